// Set_Image_Real over arbitrary single-precision bits and any Fore, Aft
// and Exp in 0 .. 255. Every image must have the layout's shape and fit
// the buffer; the special values must have their exact forms; and with
// Exp = 0, Aft <= 16 and |V| * 10^NFrac < 10^18 (NFrac = max(Aft, 1)) the
// digits must be exactly those of floor(|V| * 10^NFrac + 1/2).
//
// Why that domain is exact: V = m * 2^e with m < 2^24, so V * 10^NFrac has
// the significand m * 5^NFrac, below 2^24 * 5^16 < 2^62: the product is
// exact in 64 bits, and below 2^60 the sum with 1/2 needs at most 64 bits
// too, so no rounding can move the integer part. From NFrac = 17 on the
// product may need all 64 bits and the addition may round up across an
// integer, and from 10^18 on only 18 digits are computed: both are the
// algorithm's defined behaviour, so the oracle stops there.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "console/image_real.hpp"
#include "exact_image.hpp"
#include "harness.hpp"

namespace {

bool Is_Digit(char C) { return C >= '0' && C <= '9'; }

// Blanks, an optional minus, digits, the point, NFrac digits, and with an
// exponent field "E", a sign and at least max(1, Exp - 1) digits.
bool Has_Layout(const std::string& S, int NFrac, int Exp) {
  std::size_t P = 0;
  while (P < S.size() && S[P] == ' ') ++P;
  if (P < S.size() && S[P] == '-') ++P;
  const std::size_t Int_Start = P;
  while (P < S.size() && Is_Digit(S[P])) ++P;
  if (P == Int_Start || P >= S.size() || S[P] != '.') return false;
  ++P;
  for (int K = 0; K < NFrac; ++K, ++P) {
    if (P >= S.size() || !Is_Digit(S[P])) return false;
  }
  if (Exp == 0) return P == S.size();
  if (P + 2 > S.size() || S[P] != 'E' || (S[P + 1] != '+' && S[P + 1] != '-')) return false;
  P += 2;
  const std::size_t Exp_Digits = S.size() - P;
  for (; P < S.size(); ++P) {
    if (!Is_Digit(S[P])) return false;
  }
  return Exp_Digits >= static_cast<std::size_t>(Exp - 1 > 1 ? Exp - 1 : 1);
}

std::string Special(float V, int Fore, int Aft, int Exp) {
  const char* Name = std::isnan(V) ? "NaN" : (V > 0 ? "+Inf" : "-Inf");
  int Fill = Fore + 1 + Aft - static_cast<int>(std::strlen(Name)) + (Exp != 0 ? Exp + 1 : 0);
  return Name + std::string(Fill > 0 ? static_cast<std::size_t>(Fill) : 0, '*');
}

}  // namespace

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
  const std::string Image(Buf, console::Set_Image_Real(V, Buf, Fore, Aft, Exp));
  if (Buf[console::Real_Buffer_Size] != '\x7f' || Image.size() > console::Real_Buffer_Size) {
    harness::Fail("image overran its buffer", std::to_string(Image.size()));
  }
  const std::string Detail = std::to_string(Bits) + " " + std::to_string(Fore) + "," +
                             std::to_string(Aft) + "," + std::to_string(Exp) + ": " + Image;

  if (!std::isfinite(V)) {
    if (Image != Special(V, Fore, Aft, Exp)) harness::Fail("special value", Detail);
    return;
  }
  if (!Has_Layout(Image, NFrac, Exp)) harness::Fail("layout", Detail);
  if (std::signbit(V) != (Image.find('-') != std::string::npos && Image.find('-') < Image.find('.'))) {
    harness::Fail("sign", Detail);
  }
  if (Exp == 0 && NFrac <= 16 && std::fabs(static_cast<long double>(V)) * std::pow(10.0L, NFrac) < 1e18L) {
    if (Image != exact::Fixed(V, Fore, NFrac)) harness::Fail("exact digits", Detail + " wanted " + exact::Fixed(V, Fore, NFrac));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  return harness::Run(Check, Data, Size);
}
