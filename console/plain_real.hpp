// The fast path of the real Get: a figure in the form people type, read
// straight from the bytes already in the input block.
#pragma once

#include "console/extended.hpp"
#include "console/text_file.hpp"

namespace console {

// Takes exactly these texts, all within [Next_Byte, End_Byte):
//
//   ( blank | tab | line feed )*
//   [+-]? ( D+ ( "." D* )? | "." D+ ) ( [eE] [+-]? D{1,4} )?
//   then a blank, a tab or a line feed, which stays unread,
//
// where D is a decimal digit and the digits before and after the point
// are at most 19 in all, so that the figure is far shorter than the
// longest literal and its value is a whole number below 2^64 times a
// power of ten. Then it leaves the record as the specified load, scan and
// end-of-field check would (the same position, Col and Line), puts the
// scan's value in Value (before the single-precision test) and returns
// true. On anything else (an underscore, a based literal, a form feed, a
// carriage return, the end of the block, more digits, a longer exponent,
// any other character after the figure) it changes nothing and returns
// false, and the specified steps read the figure.
bool Get_Plain_Real(Text_File& File, Extended& Value) noexcept;

}  // namespace console
