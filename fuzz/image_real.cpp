// Set_Image_Real over arbitrary single-precision bits and any Fore, Aft
// and Exp in 0 .. 255. Every image must fit the buffer and equal the
// reference's, which takes the algorithm's steps in the extended format
// emulated with MPFR, special forms included. Where the exact decimal
// value settles the digits (Exp = 0, Aft <= 16, |V| * 10^NFrac < 10^18,
// NFrac = max(Aft, 1)), they must also be exactly those of
// floor(|V| * 10^NFrac + 1/2), computed in integer arithmetic.
//
// Why that domain is exact: V = m * 2^e with m < 2^24, so V * 10^NFrac has
// the significand m * 5^NFrac, below 2^24 * 5^16 < 2^62: the product is
// exact in 64 bits, and below 2^60 the sum with 1/2 needs at most 64 bits
// too, so no rounding can move the integer part.
#include "console/image_real.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "exact_image.hpp"
#include "harness.hpp"
#include "reference_image.hpp"

namespace {

void Check(const std::uint8_t* Data, std::size_t Size) {
  if (Size < 7) return;
  std::uint32_t Bits;
  std::memcpy(&Bits, Data, 4);
  float V;
  std::memcpy(&V, &Bits, 4);
  const int Fore = Data[4], Aft = Data[5], Exp = Data[6];
  const int NFrac = Aft == 0 ? 1 : Aft;

  char Buf[console::Real_Buffer_Size + 1];
  Buf[console::Real_Buffer_Size] = '\x7f';
  const std::string Image(Buf,
                          harness::Timed([&] { return console::Set_Image_Real(V, Buf, Fore, Aft, Exp); }));
  if (Buf[console::Real_Buffer_Size] != '\x7f' || Image.size() > console::Real_Buffer_Size) {
    harness::Fail("image overran its buffer", std::to_string(Image.size()));
  }
  const std::string Detail = std::to_string(Bits) + " " + std::to_string(Fore) + "," + std::to_string(Aft) +
                             "," + std::to_string(Exp) + ": " + Image;

  const std::string Want = reference::Image_Real(V, Fore, Aft, Exp);
  if (Image != Want) harness::Fail("image", Detail + " wanted " + Want);
  if (std::isfinite(V) && Exp == 0 && NFrac <= 16 &&
      std::fabs(static_cast<long double>(V)) * std::pow(10.0L, NFrac) < 1e18L) {
    if (Image != test::Exact_Fixed(V, Fore, NFrac))
      harness::Fail("exact digits", Detail + " wanted " + test::Exact_Fixed(V, Fore, NFrac));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  return harness::Run(Check, Data, Size);
}
