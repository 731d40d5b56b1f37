// The value of an accepted real literal: the real scan's steps taken one
// by one in the emulated extended format, then the rounding to single.
#include <cstdint>
#include <string>

#include "reference.hpp"
#include "reference_extended.hpp"

namespace reference {

namespace {

int Digit_Value(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  return (C | 0x20) - 'a' + 10;
}

bool Is_Decimal(const std::string& T, std::size_t P) { return P < T.size() && T[P] >= '0' && T[P] <= '9'; }

// Base raised to N by squaring, every product and the quotient rounded.
Extended Power(const Extended& Base, std::int64_t N) {
  Extended Result(1);
  Extended Factor = Base;
  const bool Negative = N < 0;
  while (true) {
    if (N % 2 != 0) Result = Result * Factor;
    N /= 2;
    if (N == 0) break;
    Factor = Factor * Factor;
  }
  return Negative ? Extended(1) / Result : Result;
}

// A value that is zero, infinite or NaN no longer changes by scaling.
bool Settled(const Extended& X) { return X.Is_Zero() || X.Is_Inf() || X.Is_Nan(); }

struct Scan {
  explicit Scan(const std::string& Text) : T(Text) {}

  const std::string& T;
  std::size_t P = 0;
  Extended Uval;
  std::int64_t Scale = 0;
  int After_Point = 0;
  std::int64_t Saved_Zeroes = 0;

  // Decimal digits, with saved zeros after the point.
  void Scanf() {
    while (true) {
      const int D = T[P] - '0';
      ++P;
      if (D == 0 && After_Point == 1) {
        ++Saved_Zeroes;
      } else {
        if (Saved_Zeroes > 0) {
          while (Saved_Zeroes > 22) {
            Uval = Uval * Power_Of_Ten(22);
            Saved_Zeroes -= 22;
            Scale -= 22;
          }
          Uval = Uval * Power_Of_Ten(static_cast<int>(Saved_Zeroes));
          Scale -= Saved_Zeroes;
          Saved_Zeroes = 0;
        }
        Uval = Uval * Extended(10) + Extended(D);
        Scale -= After_Point;
      }
      if (P < T.size() && T[P] == '_') ++P;
      if (!Is_Decimal(T, P)) return;
    }
  }

  // The exponent's digits count only while the value stays below
  // 214748364 before each step.
  std::int64_t Exponent() {
    if (P >= T.size()) return 0;
    ++P;  // the mark
    bool Negative = false;
    if (T[P] == '+' || T[P] == '-') Negative = T[P++] == '-';
    std::int64_t Value = 0;
    while (P < T.size()) {
      if (T[P] != '_') {
        if (Value <= 214748363) Value = Value * 10 + (T[P] - '0');
      }
      ++P;
    }
    return Negative ? -Value : Value;
  }

  void Decimal_Scaling() {
    std::int64_t S = Scale;
    if (S < INT32_MIN) S = INT32_MIN;
    if (S > 0) {
      while (S > 22 && !Settled(Uval)) {
        Uval = Uval * Power_Of_Ten(22);
        S -= 22;
      }
      if (S <= 22) Uval = Uval * Power_Of_Ten(static_cast<int>(S));
    } else if (S < 0) {
      while (S < -22 && !Settled(Uval)) {
        Uval = Uval / Power_Of_Ten(22);
        S += 22;
      }
      if (S >= -22) Uval = Uval / Power_Of_Ten(static_cast<int>(-S));
    }
  }

  void Based(int Base_Value) {
    const Extended Base(Base_Value);
    Uval = Extended();
    const char Mark = T[P++];
    if (T[P] == '.') {
      After_Point = 1;
      ++P;
    }
    while (true) {
      const int D = Digit_Value(T[P]);
      if (D == 0 && After_Point == 1) {
        ++Saved_Zeroes;
      } else {
        if (Saved_Zeroes > 0) {
          Uval = Uval * Power(Base, Saved_Zeroes);
          Scale -= Saved_Zeroes;
          Saved_Zeroes = 0;
        }
        Scale -= After_Point;
        Uval = Uval * Base + Extended(D);
      }
      ++P;
      if (T[P] == '_') {
        ++P;
        continue;
      }
      if (T[P] == '.') {
        ++P;
        After_Point = 1;
      }
      if (T[P] == Mark) {
        ++P;
        break;
      }
    }
    Scale += Exponent();
    if (Base_Value == 10) {
      Decimal_Scaling();
    } else {
      Uval = Uval * Power(Base, Scale < INT32_MIN ? INT32_MIN : Scale);
    }
  }
};

}  // namespace

std::optional<float> Real_Value(const std::string& Text) {
  if (!Is_Real_Literal(Text)) return std::nullopt;
  Scan S(Text);
  const bool Minus = Text[0] == '-';
  if (Text[0] == '+' || Text[0] == '-') ++S.P;
  std::int64_t Lead = 0;  // the base, when one follows; it is at most 16
  if (Is_Decimal(Text, S.P)) {
    const std::size_t Start = S.P;
    S.Scanf();
    for (std::size_t K = Start; K < S.P; ++K) {
      if (Text[K] != '_' && Lead <= 16) Lead = Lead * 10 + (Text[K] - '0');
    }
  }
  if (S.P < Text.size() && (Text[S.P] == '#' || Text[S.P] == ':')) {
    S.Based(static_cast<int>(Lead));
  } else {
    S.After_Point = 1;
    if (S.P < Text.size() && Text[S.P] == '.') {
      ++S.P;
      if (Is_Decimal(Text, S.P)) S.Scanf();
    }
    S.Scale += S.Exponent();
    S.Decimal_Scaling();
  }
  return (Minus ? -S.Uval : S.Uval).To_Single();
}

}  // namespace reference
