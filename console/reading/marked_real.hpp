// The second fast path of the real Get: a figure with underscores between
// its digits, or a based whole number, read straight from the bytes
// already in the input block, by the fast paths' one reader
// (fast_real.hpp). Tried when the first fast path hands a figure on.
#pragma once

#include "console/extended.hpp"
#include "console/text_file.hpp"
#include "scale_decimal.hpp"

namespace console {

// Takes exactly these texts, all within [Next_Byte, End_Byte):
//
//   ( blank | tab | line feed )*
//   [+-]? ( N ( "." N? )? | "." N ) ( [eE] [+-]? D{1,4} )?
//   or [+-]? N M X M, where M is "#" or ":", the same both times,
//   then a blank, a tab or a line feed, which stays unread,
//
// where D is a decimal digit, N is decimal digits with single underscores
// between them, and X the same of digits below the base (0-9, A-F, a-f).
// In the decimal form the digits before and after the point are at most
// 19 in all, as in the first fast path. In the based form the base is 2
// to 16, written in at most 19 digits, and the value is a whole number
// that the scan takes exactly (Exact_Whole_Limit), in at most 64 digits.
// Then, as the first fast path does, it leaves the record as the
// specified load, scan and end-of-field check would, puts the scan's
// value before its last step in Value and returns true. On anything else (a point or an
// exponent in a based literal, a bad base or digit, a double or trailing
// underscore, an underscore in the exponent, a form feed, a carriage
// return, the end of the block, more digits, any other character after
// the figure) it changes nothing and returns false, and the specified
// steps read the figure.
//
// The caller sets the extended format's mode (Set_Extended_Mode) first.
// Out of line: most figures never come here.
bool Get_Marked_Real(Text_File& File, Scaled& Value) noexcept;

}  // namespace console
