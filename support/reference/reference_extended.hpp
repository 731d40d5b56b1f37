// The 80-bit extended format emulated with GNU MPFR, for the references:
// a 64-bit significand, the format's exponent range with gradual
// underflow, every operation correctly rounded to nearest with ties to
// even. Nothing here uses the processor's extended arithmetic.
#pragma once

// <cstdint> first: it makes MPFR declare its intmax_t functions.
#include <cstdint>

#include <mpfr.h>

namespace reference {

class Extended {
 public:
  Extended();  // +0
  explicit Extended(std::int64_t V);
  static Extended Of_Single(float V);
  // The value of the format's fields: Significand * 2^(Biased - 16383 - 63)
  // (Biased 0 as 1), and the fields of a value; infinity and NaN as the
  // x87 unit lays them out.
  static Extended From_Fields(bool Negative, std::uint16_t Biased, std::uint64_t Significand);
  void Fields(bool& Negative, std::uint16_t& Biased, std::uint64_t& Significand) const;

  Extended(const Extended& Other);
  Extended& operator=(const Extended& Other);
  ~Extended();

  friend Extended operator+(const Extended& A, const Extended& B);
  friend Extended operator-(const Extended& A, const Extended& B);
  friend Extended operator*(const Extended& A, const Extended& B);
  friend Extended operator/(const Extended& A, const Extended& B);
  Extended operator-() const;

  friend bool operator<(const Extended& A, const Extended& B);
  friend bool operator>=(const Extended& A, const Extended& B);

  bool Is_Zero() const;
  bool Is_Inf() const;
  bool Is_Nan() const;

  // Truncated toward zero; the value must lie in 0 .. 2^64 - 1.
  std::uint64_t Truncate() const;

  // Rounded once to single precision, to nearest with ties to even, with
  // single precision's own gradual underflow.
  float To_Single() const;

 private:
  // The significand lives in the object itself: no allocation per value.
  static constexpr int Limbs = 64 / GMP_NUMB_BITS + (64 % GMP_NUMB_BITS != 0);

  void Init();

  mp_limb_t Significand_[Limbs];
  mpfr_t V_;
};

// 10^N for N in 0 .. 22, exact.
const Extended& Power_Of_Ten(int N);

}  // namespace reference
