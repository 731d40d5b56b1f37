// Checking the divisions of the software format's invariant divisors: the
// quotient and remainder of the ordinary division to compare with (the
// compiler's 128-bit integers where it has them, else the two words' long
// division), and operands weighted toward the edges of the algorithm.
#pragma once

#include <cstdint>
#include <random>

#include "console/soft/invariant_divisor.hpp"
#include "console/wide_unsigned.hpp"

namespace test {

using Word_Quotient = console::soft::Quotient_Remainder<std::uint64_t>;

// A two-word dividend over a divisor with its top bit set, the high word
// below the divisor.
struct Division_Case {
  std::uint64_t Divisor;
  std::uint64_t High;
  std::uint64_t Low;
};

// High * 2^64 + Low divided by D by the ordinary division: the compiler's
// own wherever it has 128-bit integers, also where the format takes its
// words.
inline Word_Quotient Ordinary_Division(const Division_Case& C) {
#if defined(__SIZEOF_INT128__)
  __extension__ typedef unsigned __int128 Wide;
  const auto Quotient = static_cast<std::uint64_t>(((Wide(C.High) << 64) | Wide(C.Low)) / C.Divisor);
#else
  const std::uint64_t Quotient = console::wide::Quotient_In_Words(C.High, C.Low, C.Divisor);
#endif
  return {Quotient, C.Low - Quotient * C.Divisor};
}

// The significands of 10^1 .. 10^22 with their leading bit set: the
// divisors the format divides by most.
inline std::uint64_t Power_Of_Ten_Significand(int K) {
  std::uint64_t Five_To_K = 1;
  for (int J = 0; J < K; ++J) Five_To_K *= 5;
  return Five_To_K << __builtin_clzll(Five_To_K);
}

class Division_Case_Generator {
 public:
  explicit Division_Case_Generator(std::uint64_t Seed) : Random_(Seed) {}

  std::uint64_t Bits() { return Random_(); }
  std::uint64_t Below(std::uint64_t N) { return Random_() % N; }

  std::uint64_t Divisor() {
    constexpr std::uint64_t Top = std::uint64_t{1} << 63;
    switch (Below(6)) {
      case 0: return Power_Of_Ten_Significand(1 + static_cast<int>(Below(22)));
      case 1: return Top | Below(4);
      case 2: return ~std::uint64_t{0} - Below(4);
      case 3: return Top | (~std::uint64_t{0} >> Below(64));  // runs of ones
      default: return Top | Bits();
    }
  }

  // A dividend Quotient * D + Remainder with the remainder near 0, near
  // the divisor or near its half (where a quotient rounds), or either
  // word at an edge; else random.
  Division_Case Next() {
    const std::uint64_t D = Divisor();
    switch (Below(4)) {
      case 0: {
        const std::uint64_t Edges[] = {0, 1, 2, D / 2 - 1, D / 2, D / 2 + 1, D - 2, D - 1};
        return Of_Quotient(D, Quotient(), Edges[Below(8)]);
      }
      case 1: {
        const std::uint64_t High[] = {0, 1, D - 1, D - 2, D / 2, Below(D)};
        const std::uint64_t Low[] = {0, 1, ~std::uint64_t{0}, std::uint64_t{1} << 63, Bits()};
        return {D, High[Below(6)], Low[Below(5)]};
      }
      case 2: return Of_Quotient(D, Quotient(), Below(D));
      default: return {D, Below(D), Bits()};
    }
  }

 private:
  std::uint64_t Quotient() {
    switch (Below(4)) {
      case 0: return ~std::uint64_t{0} - Below(4);
      case 1: return (std::uint64_t{1} << 63) + Below(4) - 2;
      default: return Bits();
    }
  }

  // Quotient * D + Remainder, Remainder below D: below D * 2^64.
  static Division_Case Of_Quotient(std::uint64_t D, std::uint64_t Quotient, std::uint64_t Remainder) {
    const console::wide::Words Product = console::wide::Product_In_Words(Quotient, D);
    const console::wide::Words Dividend = Product + console::wide::Words(Remainder);
    return {D, Dividend.High, Dividend.Low};
  }

  std::mt19937_64 Random_;
};

}  // namespace test
