// Operands for checking an implementation of the extended format, weighted
// toward the hard cases: exact ties, subnormal inputs and results, the
// overflow and underflow boundaries, cancellation, operands near powers of
// ten and near the rounding points of single precision.
#pragma once

#include <cstdint>
#include <random>

namespace test {

// The format's fields: Significand * 2^(Biased - 16383 - 63), Biased 0 as 1.
struct Fields {
  bool Negative;
  std::uint16_t Biased;
  std::uint64_t Significand;
};

inline constexpr std::uint64_t Lead_Bit = std::uint64_t{1} << 63;

// Fields of a finite value M * 2^E, M normalized when it can be.
inline Fields Make_Fields(bool Negative, long E, std::uint64_t M) {
  if (M == 0) return {Negative, 0, 0};
  while ((M & Lead_Bit) == 0 && E + 63 + 16383 > 1) {
    M <<= 1;
    --E;
  }
  const long Biased = E + 63 + 16383;
  if (Biased >= 0x7FFF) return {Negative, 0x7FFF, Lead_Bit};
  if (Biased < 1) {
    // Below the normal range: shifted down to a subnormal, losing the bits
    // that fall off, so that the leading bit is never set with a zero
    // exponent (a form no operation makes).
    const long Shift = 1 - Biased;  // M * 2^E = (M >> Shift) * 2^-16445
    return {Negative, 0, Shift >= 64 ? 0 : M >> Shift};
  }
  if ((M & Lead_Bit) == 0) return {Negative, 0, M};  // subnormal already
  return {Negative, static_cast<std::uint16_t>(Biased), M};
}

class Case_Generator {
 public:
  explicit Case_Generator(std::uint64_t Seed) : Random_(Seed) {}

  std::uint64_t Bits() { return Random_(); }
  unsigned Below(unsigned N) { return static_cast<unsigned>(Random_() % N); }

  // One operand on its own.
  Fields Operand() {
    const bool Negative = Below(4) == 0;
    switch (Below(12)) {
      case 0:  // subnormal and the smallest normals
        return Make_Fields(Negative, -16445 + static_cast<long>(Below(70)), Bits() >> Below(64));
      case 1:  // near the largest finite values
        return Make_Fields(Negative, 16383 - 63 - static_cast<long>(Below(3)), Bits() | Lead_Bit);
      case 2:  // significands all ones or a lone leading bit, plus a little
        return Make_Fields(Negative, static_cast<long>(Below(200)) - 163,
                           Below(2) != 0 ? ~std::uint64_t{0} - (Bits() & 0xFF) : Lead_Bit | (Bits() & 0xFF));
      case 3: {  // near a power of ten
        std::uint64_t P = 1;
        const unsigned K = Below(20);
        for (unsigned J = 0; J < K; ++J) P *= 10;
        return Make_Fields(Negative, 0, P + (Bits() & 3) - 1);
      }
      case 4:  // near the rounding points of single precision: bit 39 is the half
        return Make_Fields(
            Negative, static_cast<long>(Below(300)) - 150 - 63,
            Lead_Bit | (Bits() & 0x7FFFFF0000000000ull) | (std::uint64_t{1} << 39) | (Bits() & Below(2)));
      case 5:  // a single-precision value
        return Make_Fields(Negative, static_cast<long>(Below(280)) - 149 - 23,
                           (Bits() & 0xFFFFFF) | 0x800000);
      case 6:  // a small whole number
        return Make_Fields(Negative, 0, Below(100000));
      case 7:  // zero, infinity, NaN
        switch (Below(3)) {
          case 0: return {Negative, 0, 0};
          case 1: return {Negative, 0x7FFF, Lead_Bit};
          default: return {Negative, 0x7FFF, Lead_Bit | (Lead_Bit >> 1) | (Bits() >> 2)};
        }
      default:  // any normal value
        return Make_Fields(Negative, static_cast<long>(Below(32766)) - 16382 - 63, Bits() | Lead_Bit);
    }
  }

  // A second operand, often made from the first: a half or a quarter of
  // its last place (ties), itself a little changed (cancellation), or one
  // whose product or quotient with it falls below or beyond the range.
  Fields Partner(const Fields& A) {
    const long E = static_cast<long>(A.Biased == 0 ? 1 : A.Biased) - 16383 - 63;
    switch (Below(9)) {
      case 0:
        return Make_Fields(Below(2) != 0, E - 64 - static_cast<long>(Below(2)),
                           Lead_Bit | (Bits() & Below(2)));
      case 1: return Make_Fields(Below(2) != 0 ? A.Negative : !A.Negative, E, A.Significand ^ (Bits() & 0x7));
      case 2: {  // a product near the bottom or the top of the range
        const long Target = (Below(2) != 0 ? -16445L : 16384L) + static_cast<long>(Below(140)) - 70;
        return Make_Fields(Below(2) != 0, Target - E - 126, Bits() | Lead_Bit);
      }
      case 3: {  // a quotient near the bottom or the top of the range
        const long Target = (Below(2) != 0 ? -16445L : 16384L) + static_cast<long>(Below(140)) - 70;
        return Make_Fields(Below(2) != 0, E - Target, Bits() | Lead_Bit);
      }
      case 4:  // an exponent near the first's: alignment and carries
        return Make_Fields(Below(2) != 0, E + static_cast<long>(Below(130)) - 65, Bits() | Lead_Bit);
      default: return Operand();
    }
  }

  // A value whose significand lies at or next to a rounding point of
  // single precision (bit 39 the half), between about 2^-40 and 2^40: its
  // product by a power of ten, divided by the power again, has the first
  // rounding of the quotient decide the second.
  Fields Single_Rounding_Point() {
    static const std::uint64_t Low_Bits[] = {0,
                                             1,
                                             (std::uint64_t{1} << 39) - 1,
                                             std::uint64_t{1} << 39,
                                             (std::uint64_t{1} << 39) + 1,
                                             (std::uint64_t{1} << 40) - 1};
    return Make_Fields(false, static_cast<long>(Below(80)) - 40 - 63,
                       Lead_Bit | (Bits() & 0x7FFFFF0000000000ull) | Low_Bits[Below(6)]);
  }

 private:
  std::mt19937_64 Random_;
};

}  // namespace test
