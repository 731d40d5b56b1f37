/*
 * Models the reading of numeric literals in two kinds of pass over a string. The loading pass
 * skips blanks, then walks forward greedily and reports where the literal starts and where reading
 * stops, even when what it took is malformed. The judging pass takes a text by itself and applies
 * a stricter grammar that must reach the last character; for whole numbers it also yields the
 * value. Both work on string indices through small helpers that keep no state.
 */
#include "reference.hpp"

#include <cstdint>

namespace reference {

namespace {

bool Digit(char C) { return C >= '0' && C <= '9'; }
bool Hex(char C) { return Digit(C) || (C >= 'a' && C <= 'f') || (C >= 'A' && C <= 'F'); }
int Hex_Value(char C) {
  if (Digit(C)) return C - '0';
  return (C | 0x20) - 'a' + 10;
}

bool At(const std::string& S, std::size_t P, char C) { return P < S.size() && S[P] == C; }
bool At_One_Of(const std::string& S, std::size_t P, const char* Set) {
  if (P >= S.size()) return false;
  for (const char* C = Set; *C != '\0'; ++C) {
    if (S[P] == *C) return true;
  }
  return false;
}

// A run of digits where an underscore may follow a digit; returns the end.
template <typename Is_Digit>
std::size_t Take_Numeral(const std::string& S, std::size_t P, Is_Digit Is) {
  if (P >= S.size() || !Is(S[P])) return P;
  bool Last_Digit = true;
  ++P;
  while (P < S.size()) {
    if (Is(S[P])) {
      Last_Digit = true;
    } else if (S[P] == '_' && Last_Digit) {
      // An underscore is taken even when no digit follows: "12_x" ends at the x, "1__2" at the
      // second underscore. Read_Numeral is the one that refuses such forms.
      Last_Digit = false;
    } else {
      break;
    }
    ++P;
  }
  return P;
}

std::size_t Take_Decimal(const std::string& S, std::size_t P) { return Take_Numeral(S, P, Digit); }
std::size_t Take_Based(const std::string& S, std::size_t P) { return Take_Numeral(S, P, Hex); }

// The E and a sign after it are consumed with or without digits behind them: "5E+x" stops at the
// x, and nothing is given back.
std::size_t Take_Exponent(const std::string& S, std::size_t P) {
  if (!At_One_Of(S, P, "Ee")) return P;
  ++P;
  if (At_One_Of(S, P, "+-")) ++P;
  return Take_Decimal(S, P);
}

Load Skip(const std::string& S, std::size_t P, bool Regular) {
  while (P < S.size() && (S[P] == ' ' || S[P] == '\t' || S[P] == '\n' || (Regular && S[P] == '\f'))) ++P;
  return {P == S.size(), P, P};
}

// A numeral with single underscores between digits, read in Base; returns
// the position after it, or npos when the text does not start with one.
// Value saturates far above every range of interest.
constexpr std::uint64_t Cap = std::uint64_t{1} << 40;

struct Numeral {
  std::size_t End = std::string::npos;
  std::uint64_t Value = 0;
  bool Below_Base = true;  // every digit below the base
};

template <typename Is_Digit>
Numeral Read_Numeral(const std::string& T, std::size_t P, unsigned Base, Is_Digit Is) {
  Numeral N;
  if (P >= T.size() || !Is(T[P])) return N;
  while (true) {
    const unsigned D = static_cast<unsigned>(Hex_Value(T[P]));
    if (D >= Base) N.Below_Base = false;
    // Capping before the multiplication rules out overflow: a value below 2^40 times a base of at
    // most 16 stays below 2^44. A digit not below the base still counts into the value, so callers
    // must look at Below_Base.
    N.Value = N.Value >= Cap ? Cap : N.Value * Base + D;
    ++P;
    if (P < T.size() && T[P] == '_') {
      if (P + 1 >= T.size() || !Is(T[P + 1])) return N;  // End stays npos
      ++P;
      continue;
    }
    if (P >= T.size() || !Is(T[P])) break;
  }
  N.End = P;
  return N;
}

}  // namespace

std::string Logical(const std::uint8_t* Data, std::size_t Size) {
  std::string S;
  for (std::size_t K = 0; K < Size; ++K) {
    // Only the CR directly before an LF goes: CR CR LF becomes CR LF, and a CR as the last byte is
    // kept.
    if (Data[K] == '\r' && K + 1 < Size && Data[K + 1] == '\n') continue;
    S.push_back(static_cast<char>(Data[K]));
  }
  return S;
}

Load Load_Whole(const std::string& S, std::size_t Pos, bool Regular) {
  Load L = Skip(S, Pos, Regular);
  if (L.End_Of_Input) return L;
  std::size_t P = L.Start;
  if (At_One_Of(S, P, "+-")) ++P;
  const std::size_t Digits_End = Take_Decimal(S, P);
  if (Digits_End == P) {
    L.End = P;
    return L;
  }
  P = Digits_End;
  if (At_One_Of(S, P, "#:")) {
    // The closing mark must equal the character at the opening mark's place
    // in the 255-character buffer, which the last characters overwrite.
    const std::size_t Mark_Index = P - L.Start;
    ++P;
    P = Take_Based(S, P);
    const char Wanted = Mark_Index < 254 ? S[L.Start + Mark_Index] : S[P - 1];
    if (At(S, P, Wanted)) ++P;
  }
  L.End = Take_Exponent(S, P);
  return L;
}

Load Load_Real(const std::string& S, std::size_t Pos, bool Regular) {
  Load L = Skip(S, Pos, Regular);
  if (L.End_Of_Input) return L;
  std::size_t P = L.Start;
  if (At_One_Of(S, P, "+-")) ++P;
  if (At(S, P, '.')) {
    const std::size_t After = Take_Decimal(S, P + 1);
    if (After == P + 1) {
      L.End = After;
      return L;
    }
    L.End = Take_Exponent(S, After);
    return L;
  }
  const std::size_t After = Take_Decimal(S, P);
  if (After == P) {
    L.End = P;
    return L;
  }
  P = After;
  if (At_One_Of(S, P, "#:")) {
    ++P;
    if (At(S, P, '.')) {
      P = Take_Based(S, P + 1);
    } else {
      P = Take_Based(S, P);
      if (At(S, P, '.')) P = Take_Based(S, P + 1);
    }
    // Either mark closes, whichever opened: "16#F:" is loaded in full, and Is_Real_Literal then
    // refuses its unequal marks.
    if (At_One_Of(S, P, "#:")) ++P;
  } else {
    // A numeral ending in an underscore stops the read at once, so "1_.5" leaves the point unread.
    // Load_Whole has no such stop and goes on to the exponent.
    if (S[P - 1] == '_') {
      L.End = P;
      return L;
    }
    if (At(S, P, '.')) P = Take_Decimal(S, P + 1);
  }
  L.End = Take_Exponent(S, P);
  return L;
}

std::optional<std::int32_t> Whole_Value(const std::string& T) {
  std::size_t P = 0;
  const bool Minus = At(T, P, '-');
  if (At_One_Of(T, P, "+-")) ++P;
  Numeral Mantissa = Read_Numeral(T, P, 10, Digit);
  if (Mantissa.End == std::string::npos) return std::nullopt;
  P = Mantissa.End;
  unsigned Base = 10;
  if (At_One_Of(T, P, "#:")) {
    if (Mantissa.Value < 2 || Mantissa.Value > 16) return std::nullopt;
    Base = static_cast<unsigned>(Mantissa.Value);
    const char Mark = T[P];
    // Digits are scanned as hexadecimal whatever the base, so "2#12#" is read to its mark and
    // refused through Below_Base. An E between the marks is a digit, not an exponent.
    Mantissa = Read_Numeral(T, P + 1, Base, Hex);
    if (Mantissa.End == std::string::npos || !Mantissa.Below_Base || !At(T, Mantissa.End, Mark)) {
      return std::nullopt;
    }
    P = Mantissa.End + 1;
  }
  std::uint64_t Exponent = 0;
  if (At_One_Of(T, P, "Ee")) {
    ++P;
    // A minus is not stepped over, so Read_Numeral finds no digit and "5E-1" is refused.
    if (At(T, P, '+')) ++P;
    const Numeral E = Read_Numeral(T, P, 10, Digit);
    if (E.End == std::string::npos) return std::nullopt;
    Exponent = E.Value;
    P = E.End;
  }
  if (P != T.size()) return std::nullopt;

  std::uint64_t Value = Mantissa.Value;
  // A zero would never reach Cap and the loop would run for the whole exponent; any other value
  // gets there within 40 steps, the base being at least 2. The exponent scales by the literal's
  // own base: "16#F#E1" is 15 * 16 = 240.
  if (Value != 0) {
    for (std::uint64_t K = 0; K < Exponent && Value < Cap; ++K) Value *= Base;
  }
  if (Value <= 2147483647u)
    return Minus ? -static_cast<std::int32_t>(Value) : static_cast<std::int32_t>(Value);
  if (Minus && Value == 2147483648u) return INT32_MIN;
  return std::nullopt;
}

bool Is_Real_Literal(const std::string& T) {
  std::size_t P = 0;
  if (At_One_Of(T, P, "+-")) ++P;
  const Numeral Lead = Read_Numeral(T, P, 10, Digit);
  if (Lead.End != std::string::npos && At_One_Of(T, Lead.End, "#:")) {
    if (Lead.Value < 2 || Lead.Value > 16) return false;
    const auto Base = static_cast<unsigned>(Lead.Value);
    const char Mark = T[Lead.End];
    P = Lead.End + 1;
    const Numeral Int = Read_Numeral(T, P, Base, Hex);
    std::size_t Int_End = P;
    if (Int.End != std::string::npos) {
      if (!Int.Below_Base) return false;
      Int_End = Int.End;
    } else if (At(T, P, '_') || (P < T.size() && Hex(T[P]))) {
      return false;
    }
    P = Int_End;
    bool Any = Int_End > Lead.End + 1;
    if (At(T, P, '.')) {
      const Numeral Frac = Read_Numeral(T, P + 1, Base, Hex);
      if (Frac.End != std::string::npos) {
        if (!Frac.Below_Base) return false;
        P = Frac.End;
        Any = true;
      } else {
        ++P;
      }
    }
    // Digits on one side of the point are enough: "16#8.#" passes, "16#.#" does not.
    if (!Any || !At(T, P, Mark)) return false;
    ++P;
  } else if (Lead.End != std::string::npos) {
    P = Lead.End;
    if (At(T, P, '.')) {
      ++P;
      const Numeral Frac = Read_Numeral(T, P, 10, Digit);
      if (Frac.End != std::string::npos) {
        P = Frac.End;
      } else if (P < T.size() && (Digit(T[P]) || T[P] == '_')) {
        return false;
      }
    }
  } else {
    // A malformed leading numeral also ends up here: "1_.5" has a 1 where the point must be and is
    // refused.
    if (!At(T, P, '.')) return false;
    const Numeral Frac = Read_Numeral(T, P + 1, 10, Digit);
    if (Frac.End == std::string::npos) return false;
    P = Frac.End;
  }
  if (At_One_Of(T, P, "Ee")) {
    ++P;
    if (At_One_Of(T, P, "+-")) ++P;
    const Numeral E = Read_Numeral(T, P, 10, Digit);
    if (E.End == std::string::npos) return false;
    P = E.End;
  }
  return P == T.size();
}

}  // namespace reference
