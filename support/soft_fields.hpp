// Values of the software format as the tests compare and print them: the
// same fields, or both NaN; and the fields as sign, exponent and
// significand in hexadecimal.
#pragma once

#include <cstdio>
#include <string>

#include "console/soft/extended_format.hpp"

namespace test {

inline bool Same_Fields(console::soft::Extended A, console::soft::Extended B) noexcept {
  if (A.Is_Nan() && B.Is_Nan()) return true;
  return A.Sign_Bit() == B.Sign_Bit() && A.Biased_Exponent() == B.Biased_Exponent() &&
         A.Significand() == B.Significand();
}

inline std::string Show(console::soft::Extended X) {
  char Text[64];
  std::snprintf(Text, sizeof Text, "%c%04x:%016llx", X.Sign_Bit() ? '-' : '+', X.Biased_Exponent(),
                static_cast<unsigned long long>(X.Significand()));
  return Text;
}

}  // namespace test
