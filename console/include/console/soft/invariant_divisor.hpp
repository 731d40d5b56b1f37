// Division of a two-word number by a divisor that stays the same over many
// divisions: the divisor's reciprocal is made once, and each division then
// takes two products and a few corrections in place of a division (the 2/1
// division with a precomputed reciprocal of Möller and Granlund, "Improved
// division by invariant integers", IEEE Transactions on Computers, 2011,
// algorithm 4). It gives exactly the quotient and the remainder of the
// division it replaces.
//
// The word is the software format's 64-bit word; any narrower unsigned
// word works the same, so that the algorithm can be checked on every
// operand of a small word.
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

#include "console/expects.hpp"
#include "console/wide_unsigned.hpp"

namespace console::soft {

template <class Word>
struct Quotient_Remainder {
  Word Quotient;
  Word Remainder;
};

namespace divisor_detail {

template <class Word>
inline constexpr int Bits = std::numeric_limits<Word>::digits;

template <class Word>
struct Double_Word {
  Word High;
  Word Low;
};

// The product of two words in two words. Narrow words compute in 64 bits,
// never in int, into which they would be promoted.
template <class Word>
constexpr Double_Word<Word> Double_Word_Product(Word A, Word B) noexcept {
  if constexpr (Bits<Word> <= 32) {
    const std::uint64_t P = std::uint64_t{A} * B;
    return {static_cast<Word>(P >> Bits<Word>), static_cast<Word>(P)};
  } else {
    const wide::Unsigned P = wide::Full_Product(A, B);
    return {static_cast<std::uint64_t>(P >> 64), static_cast<std::uint64_t>(P)};
  }
}

// The low word of a product.
template <class Word>
constexpr Word Low_Product(Word A, Word B) noexcept {
  return static_cast<Word>(std::uint64_t{A} * B);
}

// floor((B^2 - 1) / D) - B, with B = 2^Bits and D's top bit set: the
// dividend (B - 1 - D) * B + (B - 1), by the ordinary division, once.
template <class Word>
constexpr Word Reciprocal(Word D) noexcept {
  SKYTALLY_EXPECTS((D >> (Bits<Word> - 1)) != 0);
  constexpr Word All_Ones = std::numeric_limits<Word>::max();
  const auto Not_D = static_cast<Word>(All_Ones - D);
  if constexpr (Bits<Word> <= 32) {
    return static_cast<Word>(((std::uint64_t{Not_D} << Bits<Word>) | All_Ones) / D);
  } else {
    return wide::Narrow_Quotient(Not_D, All_Ones, D);
  }
}

}  // namespace divisor_detail

template <class Word>
class Invariant_Divisor {
  static_assert(std::is_unsigned_v<Word> && divisor_detail::Bits<Word> <= 64, "an unsigned word");

 public:
  static constexpr Word Word_Top_Bit = Word{1} << (divisor_detail::Bits<Word> - 1);

  // D with its top bit set; the default divides by the top bit alone.
  constexpr Invariant_Divisor() noexcept : Invariant_Divisor(Word_Top_Bit) {}
  constexpr explicit Invariant_Divisor(Word D) noexcept : D_(D), V_(divisor_detail::Reciprocal(D)) {}

  constexpr Word Value() const noexcept { return D_; }

  // High * 2^Bits + Low divided by D, for High below D (so that the
  // quotient fits a word): the quotient is estimated from the reciprocal
  // one below the true one at most, or one above, and the remainder tells
  // which; the second correction is rare.
  constexpr Quotient_Remainder<Word> Divide(Word High, Word Low) const noexcept {
    SKYTALLY_EXPECTS(High < D_);
    const divisor_detail::Double_Word<Word> P = divisor_detail::Double_Word_Product(V_, High);
    // Estimate: P + (High + 1) * 2^Bits + Low, modulo 2^(2 Bits).
    const auto Estimate_Low = static_cast<Word>(P.Low + Low);
    const Word Carry = Estimate_Low < Low ? 1 : 0;
    auto Quotient = static_cast<Word>(P.High + High + 1 + Carry);
    auto Remainder = static_cast<Word>(Low - divisor_detail::Low_Product(Quotient, D_));
    // The first correction, as often taken as not, by a mask rather than
    // a branch.
    const auto Over = static_cast<Word>(Remainder > Estimate_Low ? 1 : 0);
    Quotient = static_cast<Word>(Quotient - Over);
    Remainder = static_cast<Word>(Remainder + (D_ & static_cast<Word>(0 - Over)));
    if (Remainder >= D_) {
      Quotient = static_cast<Word>(Quotient + 1);
      Remainder = static_cast<Word>(Remainder - D_);
    }
    return {Quotient, Remainder};
  }

 private:
  Word D_;
  Word V_;
};

}  // namespace console::soft
