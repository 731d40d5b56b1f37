#include "console/image_real.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "console/errors.hpp"
#include "console/extended.hpp"
#include "digits.hpp"

namespace console {

namespace {

// Digits of the largest case: 39 integer digits of a single-precision value
// and 255 fraction digits fit easily; the buffer keeps the layout's bound.
constexpr std::size_t Digs_Size = 2 * 255 + 16;

constexpr int Scale_Limit = 5000;

const Extended Half = Extended::From_Integer(1) / Extended::From_Integer(2);

// The text of an image, written left to right at the start of the buffer.
class Image_Text {
 public:
  explicit Image_Text(char* Out) noexcept : S_(Out) {}

  std::size_t Length() const noexcept { return P_; }

  void Add(char C) noexcept { S_[P_++] = C; }

  void Add_Repeat(char C, int N) noexcept {
    if (N <= 0) return;
    std::memset(S_ + P_, C, static_cast<std::size_t>(N));
    P_ += static_cast<std::size_t>(N);
  }

  void Add_Text(const char* Text, std::size_t N) noexcept {
    std::memcpy(S_ + P_, Text, N);
    P_ += N;
  }

  void Add_Text(const char* Text, int N) noexcept { Add_Text(Text, static_cast<std::size_t>(N)); }

  // N positions before the digits: a minus sign takes the last of them and
  // is written even when N is 0 or less; a plus sign never is.
  void Set_Blanks_And_Sign(bool Negative, int N) noexcept {
    if (Negative) {
      Add_Repeat(' ', N - 1);
      Add('-');
    } else {
      Add_Repeat(' ', N);
    }
  }

 private:
  char* S_;
  std::size_t P_ = 0;
};

// The decimal digits of a positive finite X: X is brought to a whole number
// by powers of ten, rounded half up, and written out; Scale counts the
// powers of ten divided out (negative when X was multiplied).
class Decimal_Digits {
 public:
  explicit Decimal_Digits(Extended X) noexcept : X_(X) {}

  const char* Digs() const noexcept { return Digs_; }
  int Ndigs() const noexcept { return Ndigs_; }
  int Scale() const noexcept { return Scale_; }

  // The digits of X * 10^NFrac rounded half up: X is multiplied by at most
  // 10^22 at a time until the power is used up, or until X reaches 10^18,
  // where its 18 leading digits are rounded and the rest are zeros.
  void Fixed(int NFrac) {
    int NF = NFrac;
    for (;;) {
      if (X_ >= Powten[18]) {
        Adjust_Scale(18);
        Convert_Integer();
        if (Scale_ + NF > 0) Append_Zeros(Scale_ + NF);
        return;
      }
      if (NF == 0) {
        X_ = X_ + Half;
        Convert_Integer();
        return;
      }
      const int Power = std::min(NF, Max_Power);
      X_ = X_ * Powten[Power];
      NF -= Power;
    }
  }

  // N significant digits rounded half up: at most 18 of them computed, the
  // rest zeros.
  void Significant(int N) {
    if (N <= 18) {
      Adjust_Scale(N);
      Convert_Integer();
    } else {
      Adjust_Scale(18);
      Convert_Integer();
      Append_Zeros(N - 18);
      Scale_ -= N - 18;
    }
  }

 private:
  // V times or divided by 10^K.
  static Extended Step(bool Up, Extended V, int K) { return Up ? V * Powten[K] : V / Powten.Divisor(K); }

  // X truncated toward zero (always below 10^18 + 1 here) as decimal digits.
  void Convert_Integer() noexcept { Ndigs_ = static_cast<int>(Set_Digits(X_.Truncate(), 10, Digs_)); }

  void Append_Zeros(int N) noexcept {
    std::memset(Digs_ + Ndigs_, '0', static_cast<std::size_t>(N));
    Ndigs_ += N;
  }

  // Brings X into 10^(S-1) <= X < 10^S, then rounds half up to a whole
  // number, which may carry it to 10^S and one more power divided out.
  void Adjust_Scale(int S) {
    const Extended Low = Powten[S - 1];
    const Extended High = Powten[S];
    if (X_ < Low) {
      Scale_By_Search(true, Low, High);
    } else if (X_ >= High) {
      Scale_By_Search(false, Low, High);
    }
    X_ = X_ + Half;
    if (X_ >= High) {
      X_ = Step(false, X_, 1);
      ++Scale_;
    }
  }

  // X brought into [Low, High) by powers of ten: multiplied when it lies
  // below (Up), divided when above.
  void Scale_By_Search(bool Up, Extended Low, Extended High) {
    Scale_By_Largest_Steps(Up, Low, High);
    Scale_By_Binary_Search(Up, Low, High);
  }

  // Steps of 10^22 while a step does not overshoot the range.
  void Scale_By_Largest_Steps(bool Up, Extended Low, Extended High) {
    for (;;) {
      const Extended XP = Step(Up, X_, Max_Power);
      if (Up ? XP >= Low : XP < High) return;
      if (Up ? Scale_ < -Scale_Limit : Scale_ > Scale_Limit) {
        Raise(Error_Kind::CONSTRAINT_ERROR,
              Up ? "Adjust_Scale: scale too small" : "Adjust_Scale: scale too large");
      }
      X_ = XP;
      Scale_ += Up ? -Max_Power : Max_Power;
    }
  }

  // The last power, 1 .. 22, found by a binary search; when the search
  // closes on a power that leaves X out of range, one step of 10 corrects it.
  void Scale_By_Binary_Search(bool Up, Extended Low, Extended High) {
    int Lo = 1, Hi = Max_Power, Mid;
    Extended XP;
    for (;;) {
      Mid = (Lo + Hi) / 2;
      XP = Step(Up, X_, Mid);
      const bool Below = XP < Low;
      if (!Below && !(XP >= High)) break;
      // Below: more multiplying, or less dividing; above: the other way.
      const bool More_Power = Below == Up;
      if (Lo >= Hi) {
        Mid += More_Power ? 1 : -1;
        XP = Step(Below, XP, 1);
        break;
      }
      if (More_Power) {
        Lo = Mid + 1;
      } else {
        Hi = Mid - 1;
      }
    }
    X_ = XP;
    Scale_ += Up ? -Mid : Mid;
  }

  Extended X_;
  int Scale_ = 0;
  char Digs_[Digs_Size];
  int Ndigs_ = 0;
};

// The layout of one image: the field widths, and NFrac, the digits after
// the point (at least one).
struct Layout {
  int Fore, Aft, Exp, NFrac;
};

// An infinity or a NaN: its name, then asterisks for the rest of the field.
void Set_Special(Image_Text& Text, const Layout& L, Extended V) noexcept {
  const char* const Name = V.Is_Nan() ? "NaN" : V.Sign_Bit() ? "-Inf" : "+Inf";
  const int N = V.Is_Nan() ? 3 : 4;
  Text.Add_Text(Name, N);
  Text.Add_Repeat('*', L.Fore + 1 + L.Aft - N + (L.Exp != 0 ? L.Exp + 1 : 0));
}

void Set_Zero(Image_Text& Text, const Layout& L, bool Negative) noexcept {
  Text.Set_Blanks_And_Sign(Negative, L.Fore - 1);
  Text.Add('0');
  Text.Add('.');
  Text.Add_Repeat('0', L.NFrac);
  if (L.Exp != 0) {
    Text.Add('E');
    Text.Add('+');
    Text.Add_Repeat('0', L.Exp - 1 > 1 ? L.Exp - 1 : 1);
  }
}

// Exp = 0: the digits of X * 10^NFrac, with NFrac of them after the point.
void Set_Fixed(Image_Text& Text, const Layout& L, bool Negative, const Decimal_Digits& D) noexcept {
  if (D.Ndigs() <= L.NFrac) {
    Text.Set_Blanks_And_Sign(Negative, L.Fore - 1);
    Text.Add('0');
    Text.Add('.');
    Text.Add_Repeat('0', L.NFrac - D.Ndigs());
    Text.Add_Text(D.Digs(), D.Ndigs());
  } else {
    const int Int_Digits = D.Ndigs() - L.NFrac;
    Text.Set_Blanks_And_Sign(Negative, L.Fore - Int_Digits);
    Text.Add_Text(D.Digs(), Int_Digits);
    Text.Add('.');
    Text.Add_Text(D.Digs() + Int_Digits, L.NFrac);
  }
}

// The exponent: E, its sign, its digits padded with zeros to Exp - 1.
void Set_Exponent(Image_Text& Text, const Layout& L, int Expon) noexcept {
  Text.Add('E');
  Text.Add(Expon >= 0 ? '+' : '-');
  char Exp_Digits[Max_Set_Digits];
  const int N =
      static_cast<int>(Set_Digits(static_cast<std::uint64_t>(Expon >= 0 ? Expon : -Expon), 10, Exp_Digits));
  Text.Add_Repeat('0', L.Exp - 1 - N);
  Text.Add_Text(Exp_Digits, N);
}

// Exp /= 0: one digit, the point, NFrac digits, then the exponent.
void Set_Exponent_Form(Image_Text& Text, const Layout& L, bool Negative, const Decimal_Digits& D) noexcept {
  Text.Set_Blanks_And_Sign(Negative, L.Fore - 1);
  Text.Add(D.Digs()[0]);
  Text.Add('.');
  Text.Add_Text(D.Digs() + 1, D.Ndigs() - 1);
  Set_Exponent(Text, L, D.Scale() + L.NFrac);
}

}  // namespace

std::size_t Set_Image_Real(float V, char* S, Field Fore, Field Aft, Field Exp) {
  Set_Extended_Mode();
  const Layout L{Fore, Aft, Exp, Aft == 0 ? 1 : Aft};
  const Extended X = Extended::From_Single(V);
  const bool Negative = X.Sign_Bit();
  Image_Text Text(S);
  if (X.Is_Inf() || X.Is_Nan()) {
    Set_Special(Text, L, X);
  } else if (X.Is_Zero()) {
    Set_Zero(Text, L, Negative);
  } else {
    Decimal_Digits D(Negative ? -X : X);
    if (L.Exp == 0) {
      D.Fixed(L.NFrac);
      Set_Fixed(Text, L, Negative, D);
    } else {
      D.Significant(L.NFrac + 1);
      Set_Exponent_Form(Text, L, Negative, D);
    }
  }
  return Text.Length();
}

}  // namespace console
