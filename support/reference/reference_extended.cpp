/*
 * Carries out extended-precision arithmetic with MPFR, using 64-bit significands, the format's
 * exponent range and rounding to nearest. Constructing a value first makes sure the thread's MPFR
 * range is set, then ties the number to storage inside the object. Rounded results go through Fit,
 * which relies on the range in force. To_Single alone narrows that range for a moment and has to
 * put it back.
 */
#include "reference_extended.hpp"

#include <array>
#include <cstdlib>

namespace reference {

namespace {

constexpr mpfr_prec_t Extended_Precision = 64;
constexpr mpfr_prec_t Single_Precision = 24;

// MPFR writes a value as m * 2^e with 1/2 <= m < 1. The largest finite
// extended value is just below 2^16384; the smallest subnormal is
// 2^-16445 = 1/2 * 2^-16444. For single precision: 2^128 and 2^-149.
constexpr mpfr_exp_t Extended_Emax = 16384;
constexpr mpfr_exp_t Extended_Emin = -16444;
constexpr mpfr_exp_t Single_Emax = 128;
constexpr mpfr_exp_t Single_Emin = -148;

void Use_Range(mpfr_exp_t Emin, mpfr_exp_t Emax) {
  if (mpfr_set_emin(Emin) != 0 || mpfr_set_emax(Emax) != 0) std::abort();
}

// Every result passes through here: overflow and gradual underflow of the
// format, without a second rounding.
void Fit(mpfr_t R, int Ternary) {
  // Ternary tells on which side of the exact result the first rounding fell. mpfr_subnormalize
  // needs it when it drops further bits: without it, a result already rounded onto a halfway point
  // would pass for a true tie.
  Ternary = mpfr_check_range(R, Ternary, MPFR_RNDN);
  mpfr_subnormalize(R, Ternary, MPFR_RNDN);
}

// The extended range is the one in force, set once per thread.
struct Extended_Range {
  Extended_Range() { Use_Range(Extended_Emin, Extended_Emax); }
};

void Enter_Extended_Range() {
  thread_local Extended_Range Range;
  (void)Range;
}

}  // namespace

void Extended::Init() {
  Enter_Extended_Range();
  static_assert(sizeof Significand_ >=
                (Extended_Precision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS * sizeof(mp_limb_t));
  // The limbs live in Significand_, so V_ points into its own object. That is why copying goes
  // through mpfr_set: a bitwise copy would refer to the other object's limbs.
  mpfr_custom_init(Significand_, Extended_Precision);
  mpfr_custom_init_set(V_, MPFR_ZERO_KIND, 0, Extended_Precision, Significand_);
}

Extended::Extended() { Init(); }

Extended::Extended(std::int64_t V) : Extended() { Fit(V_, mpfr_set_sj(V_, V, MPFR_RNDN)); }

Extended Extended::Of_Single(float V) {
  Extended R;
  Fit(R.V_, mpfr_set_flt(R.V_, V, MPFR_RNDN));  // exact
  return R;
}

Extended Extended::From_Fields(bool Negative, std::uint16_t Biased, std::uint64_t Significand) {
  Extended R;
  if (Biased == 0x7FFF) {
    if (Significand == std::uint64_t{1} << 63) {
      mpfr_set_inf(R.V_, Negative ? -1 : 1);
    } else {
      mpfr_set_nan(R.V_);
    }
    return R;
  }
  // For 1.0, Biased 16383 and Significand 2^63 give the exponent -63, and 2^63 * 2^-63 = 1. Biased
  // 0 counts as 1, so a subnormal's unit is 2^-16445.
  const long Exponent = (Biased == 0 ? 1L : static_cast<long>(Biased)) - 16383 - 63;
  Fit(R.V_, mpfr_set_uj_2exp(R.V_, Significand, Exponent, MPFR_RNDN));  // exact
  // The significand is unsigned, so the sign is put on afterwards, which also lets a zero become
  // negative.
  if (Negative) mpfr_neg(R.V_, R.V_, MPFR_RNDN);
  return R;
}

void Extended::Fields(bool& Negative, std::uint16_t& Biased, std::uint64_t& Significand) const {
  Negative = mpfr_signbit(V_) != 0;
  if (mpfr_nan_p(V_) != 0) {
    Biased = 0x7FFF;
    Significand = 0xC000000000000000ull;
    return;
  }
  if (mpfr_inf_p(V_) != 0) {
    Biased = 0x7FFF;
    Significand = std::uint64_t{1} << 63;
    return;
  }
  if (mpfr_zero_p(V_) != 0) {
    Biased = 0;
    Significand = 0;
    return;
  }
  // V = m * 2^E with 1/2 <= m < 1: the leading bit is worth 2^(E - 1).
  const long Leading = mpfr_get_exp(V_) - 1;
  long Scale;  // the significand is |V| * 2^Scale
  // MPFR holds 1.0 as 1/2 * 2^1, so Leading is 0, Biased 16383 and Scale 63, giving 2^63. Below
  // 2^-16382 the scale stays at 16445, and the smallest subnormal comes out as 1.
  if (Leading + 16383 >= 1) {
    Biased = static_cast<std::uint16_t>(Leading + 16383);
    Scale = 63 - Leading;
  } else {
    Biased = 0;
    Scale = 16383 - 1 + 63;
  }
  mpfr_t Whole;
  mpfr_init2(Whole, Extended_Precision);
  mpfr_mul_2si(Whole, V_, Scale, MPFR_RNDN);  // exact: 64 bits at most
  mpfr_abs(Whole, Whole, MPFR_RNDN);
  Significand = static_cast<std::uint64_t>(mpfr_get_uj(Whole, MPFR_RNDZ));
  mpfr_clear(Whole);
}

Extended::Extended(const Extended& Other) {
  Init();
  mpfr_set(V_, Other.V_, MPFR_RNDN);
}

Extended& Extended::operator=(const Extended& Other) {
  if (this != &Other) mpfr_set(V_, Other.V_, MPFR_RNDN);
  return *this;
}

Extended::~Extended() = default;  // nothing was allocated

Extended operator+(const Extended& A, const Extended& B) {
  Extended R;
  Fit(R.V_, mpfr_add(R.V_, A.V_, B.V_, MPFR_RNDN));
  return R;
}

Extended operator-(const Extended& A, const Extended& B) {
  Extended R;
  Fit(R.V_, mpfr_sub(R.V_, A.V_, B.V_, MPFR_RNDN));
  return R;
}

Extended operator*(const Extended& A, const Extended& B) {
  Extended R;
  Fit(R.V_, mpfr_mul(R.V_, A.V_, B.V_, MPFR_RNDN));
  return R;
}

Extended operator/(const Extended& A, const Extended& B) {
  Extended R;
  Fit(R.V_, mpfr_div(R.V_, A.V_, B.V_, MPFR_RNDN));
  return R;
}

Extended Extended::operator-() const {
  Extended R;
  mpfr_neg(R.V_, V_, MPFR_RNDN);
  return R;
}

// With a NaN on either side both comparisons are false, so neither is the negation of the other.
bool operator<(const Extended& A, const Extended& B) { return mpfr_less_p(A.V_, B.V_) != 0; }
bool operator>=(const Extended& A, const Extended& B) { return mpfr_greaterequal_p(A.V_, B.V_) != 0; }

bool Extended::Is_Zero() const { return mpfr_zero_p(V_) != 0; }
bool Extended::Is_Inf() const { return mpfr_inf_p(V_) != 0; }
bool Extended::Is_Nan() const { return mpfr_nan_p(V_) != 0; }

std::uint64_t Extended::Truncate() const { return static_cast<std::uint64_t>(mpfr_get_uj(V_, MPFR_RNDZ)); }

float Extended::To_Single() const {
  if (mpfr_nan_p(V_) != 0) return __builtin_nanf("");
  mpfr_t S;
  mpfr_init2(S, Single_Precision);
  const int Ternary = mpfr_set(S, V_, MPFR_RNDN);
  // The rounding to 24 bits was done in the wide range; Fit applies the narrow one with the same
  // Ternary. The wide range must be restored before more extended arithmetic, since
  // Enter_Extended_Range acts only once per thread.
  Use_Range(Single_Emin, Single_Emax);
  Fit(S, Ternary);
  const float R = mpfr_get_flt(S, MPFR_RNDN);  // exact now
  Use_Range(Extended_Emin, Extended_Emax);
  mpfr_clear(S);
  return R;
}

const Extended& Power_Of_Ten(int N) {
  static const std::array<Extended, 23> Table = [] {
    std::array<Extended, 23> T;
    T[0] = Extended(1);
    for (std::size_t K = 1; K < T.size(); ++K) T[K] = T[K - 1] * Extended(10);  // 5^22 < 2^64: exact
    return T;
  }();
  // An N outside 0 to 22 throws std::out_of_range; a negative one turns into a huge index and is
  // caught too.
  return Table.at(static_cast<std::size_t>(N));
}

}  // namespace reference
