// The long path of the real Get: a plain figure of more than 19 digits,
// read on from where the first fast path (fast_real.hpp) stopped, at its
// 20th digit, by the real scan's own digit steps (real_digits.hpp).
#pragma once

#include <cstdint>

#include "console/extended.hpp"
#include "console/text_file.hpp"
#include "scale_decimal.hpp"

namespace console {

// Where the first fast path stopped, at a 20th digit: the figure's first
// character (its sign, if it has one); the whole number, scale and zeros
// held back of its first 19 digits, as the scan has them then; the
// record's Line and Col after the skip; and whether it stopped after the
// point.
struct Long_Start {
  const unsigned char* Start;
  std::uint64_t Whole;
  std::int32_t Scale;
  std::int32_t Num_Saved_Zeroes;
  Count Line, Col;
  bool After_Point;
  bool Negative;
};

// Takes the plain figures of the first fast path with 20 to 200 digits
// before and after the point, so that the figure is still shorter than
// the longest literal, from P, its 20th digit: each further digit is a
// step of the scan, on the whole number while that is exact and rounded
// in the extended format past it, and the zeros after the point are held
// back until a nonzero digit follows. Then, as the first fast path does,
// it leaves the record as the specified load, scan and end-of-field check
// would, puts the scan's value before its last step in Value and returns
// true. On anything else it changes nothing and returns false, and the
// specified steps read the figure.
//
// Out of line: few figures come here.
bool Get_Long_Real(Text_File& File, const Long_Start& From, const unsigned char* P, Scaled& Value) noexcept;

}  // namespace console
