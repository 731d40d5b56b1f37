/*
 * Writes a single-precision value as a decimal image and divides a total by a count, both in
 * Extended arithmetic. Image_Real settles infinity, NaN and zero itself and gives other magnitudes
 * to an Image, which scales X to an integer, cuts it into Digs and places the point. Adjust_Scale
 * keeps X * 10^Scale at the value, up to rounding. An Image serves one conversion, as its fields
 * change on the way.
 */
#include "reference_image.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "reference_extended.hpp"

namespace reference {

namespace {

// A count of zero or less gives an empty string, so callers may pass a width already used up.
std::string Repeat(char C, int N) { return N > 0 ? std::string(static_cast<std::size_t>(N), C) : ""; }

std::string Decimal(std::uint64_t N) {
  std::string D;
  do {
    D.insert(D.begin(), static_cast<char>('0' + N % 10));
    N /= 10;
  } while (N != 0);
  return D;
}

struct Image {
  Extended X;
  std::int64_t Scale = 0;
  bool Minus = false;
  std::string Digs;

  // The sign replaces the last blank; with N at 0 or below it is still written and the field
  // grows.
  std::string Blanks_And_Sign(int N) const { return Minus ? Repeat(' ', N - 1) + "-" : Repeat(' ', N); }

  void Convert_Integer() { Digs = Decimal(X.Truncate()); }

  // The search of the power that brings X into range; Up multiplies, and
  // the other way divides.
  Extended Search(bool Up, const Extended& Low, const Extended& High, int& Mid) const {
    // Bisects the powers 1 to 22: X 5 with Low 100 and High 1000 tries 11, 5 and 2 and returns
    // 500. When the candidates run out, one more factor of ten is applied and Mid moves with it.
    int Lo = 1, Hi = 22;
    while (true) {
      Mid = (Lo + Hi) / 2;
      Extended XP = Up ? X * Power_Of_Ten(Mid) : X / Power_Of_Ten(Mid);
      if (XP < Low) {
        if (Lo >= Hi) {
          Mid += Up ? 1 : -1;
          return XP * Extended(10);
        }
        if (Up) {
          Lo = Mid + 1;
        } else {
          Hi = Mid - 1;
        }
      } else if (XP >= High) {
        if (Lo >= Hi) {
          Mid += Up ? -1 : 1;
          return XP / Extended(10);
        }
        if (Up) {
          Hi = Mid - 1;
        } else {
          Lo = Mid + 1;
        }
      } else {
        return XP;
      }
    }
  }

  // 10^(S-1) <= X < 10^S, counting in Scale the power divided out, then
  // X + 1/2.
  void Adjust_Scale(int S) {
    const Extended& Low = Power_Of_Ten(S - 1);
    const Extended& High = Power_Of_Ten(S);
    int Mid = 0;
    if (X < Low) {
      // X must be above zero, or this loop never ends. The product that reaches Low is dropped,
      // leaving the last power to Search.
      while (true) {
        const Extended XP = X * Power_Of_Ten(22);
        if (XP >= Low) break;
        X = XP;
        Scale -= 22;
      }
      X = Search(true, Low, High, Mid);
      Scale -= Mid;
    } else if (X >= High) {
      while (true) {
        const Extended XP = X / Power_Of_Ten(22);
        if (XP < High) break;
        X = XP;
        Scale += 22;
      }
      X = Search(false, Low, High, Mid);
      Scale += Mid;
    }
    X = X + Extended(1) / Extended(2);
    // The half may carry X to High: 9.996 with S 3 becomes 999.6, then 1000.1, so X ends as 100.01
    // and Scale as -1.
    if (X >= High) {
      X = X / Extended(10);
      Scale += 1;
    }
  }

  std::string Fixed(int Fore, int NFrac) {
    int NF = NFrac;
    while (true) {
      // Staying below 10^18 keeps X within Truncate's range. A larger X gives 18 digits and then
      // zeros: about 1e20 with NF 2 has Scale 3 and gets five.
      if (X >= Power_Of_Ten(18)) {
        Adjust_Scale(18);
        Convert_Integer();
        if (Scale + NF > 0) Digs += std::string(static_cast<std::size_t>(Scale + NF), '0');
        break;
      }
      if (NF == 0) {
        X = X + Extended(1) / Extended(2);
        Convert_Integer();
        break;
      }
      if (NF > 21) {
        X = X * Power_Of_Ten(22);
        NF -= 22;
      } else {
        X = X * Power_Of_Ten(NF);
        NF = 0;
      }
    }
    const int Ndigs = static_cast<int>(Digs.size());
    // Below one, zeros fill the places after the point: digits 50 with NFrac 3 give 0.050.
    if (Ndigs <= NFrac) return Blanks_And_Sign(Fore - 1) + "0." + Repeat('0', NFrac - Ndigs) + Digs;
    const auto Int_Digits = static_cast<std::size_t>(Ndigs - NFrac);
    return Blanks_And_Sign(Fore - (Ndigs - NFrac)) + Digs.substr(0, Int_Digits) + "." +
           Digs.substr(Int_Digits);
  }

  std::string Exponent_Form(int Fore, int NFrac, int Exp) {
    if (NFrac < 18) {
      Adjust_Scale(NFrac + 1);
      Convert_Integer();
    } else {
      Adjust_Scale(18);
      Convert_Integer();
      Digs += std::string(static_cast<std::size_t>(NFrac - 17), '0');
      Scale -= NFrac - 17;
    }
    // The point follows the first of NFrac + 1 digits: 1234.5 with NFrac 2 gives 123, Scale 1 and
    // exponent 3.
    const std::int64_t Expon = Scale + NFrac;
    const std::string Expon_Digits = Decimal(static_cast<std::uint64_t>(Expon < 0 ? -Expon : Expon));
    return Blanks_And_Sign(Fore - 1) + Digs.substr(0, 1) + "." + Digs.substr(1) + "E" +
           (Expon >= 0 ? "+" : "-") + Repeat('0', Exp - 1 - static_cast<int>(Expon_Digits.size())) +
           Expon_Digits;
  }
};

}  // namespace

std::string Image_Real(float V, int Fore, int Aft, int Exp) {
  const int NFrac = Aft == 0 ? 1 : Aft;
  if (std::isinf(V) || std::isnan(V)) {
    const std::string Name = std::isnan(V) ? "NaN" : (V > 0 ? "+Inf" : "-Inf");
    const int Fill = Fore + 1 + Aft - static_cast<int>(Name.size()) + (Exp != 0 ? Exp + 1 : 0);
    return Name + Repeat('*', Fill);
  }
  Image I;
  I.Minus = std::signbit(V);
  I.X = Extended::Of_Single(std::fabs(V));
  if (V == 0) {
    std::string Zero = I.Blanks_And_Sign(Fore - 1) + "0." + Repeat('0', NFrac);
    if (Exp != 0) Zero += "E+" + Repeat('0', Exp - 1 > 1 ? Exp - 1 : 1);
    return Zero;
  }
  return Exp == 0 ? I.Fixed(Fore, NFrac) : I.Exponent_Form(Fore, NFrac, Exp);
}

float Average(float Total, std::int32_t Count) {
  return (Extended::Of_Single(Total) / Extended(Count)).To_Single();
}

}  // namespace reference
