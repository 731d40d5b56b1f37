#include "image_real.hpp"

#include <cstdint>
#include <cstring>

#include "digits.hpp"
#include "errors.hpp"
#include "extended.hpp"

namespace console {

namespace {

// Digits of the largest case: 39 integer digits of a single-precision value
// and 255 fraction digits fit easily; the buffer keeps the layout's bound.
constexpr std::size_t Digs_Size = 2 * 255 + 16;

constexpr int Scale_Limit = 5000;

const Extended Ten = Powten[1];
const Extended Half = Extended::From_Integer(1) / Extended::From_Integer(2);

class Real_Image {
 public:
  Real_Image(char* Out, Field Fore, Field Aft, Field Exp) noexcept
      : S_(Out), Fore_(Fore), Aft_(Aft), Exp_(Exp), NFrac_(Aft == 0 ? 1 : Aft) {}

  std::size_t Image(Extended V) {
    if (V.Is_Inf() || V.Is_Nan()) {
      Set_Special(V);
    } else if (V.Is_Zero()) {
      Set_Zero(V.Sign_Bit());
    } else {
      Sign_ = V.Sign_Bit() ? '-' : '+';
      X_ = V.Sign_Bit() ? -V : V;
      if (Exp_ == 0) {
        Set_Fixed();
      } else {
        Set_Exponent_Form();
      }
    }
    return P_;
  }

 private:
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

  // N positions before the digits: a minus sign takes the last of them and
  // is written even when N is 0 or less; a plus sign never is.
  void Set_Blanks_And_Sign(int N) noexcept {
    if (Sign_ == '-') {
      Add_Repeat(' ', N - 1);
      Add('-');
    } else {
      Add_Repeat(' ', N);
    }
  }

  void Set_Special_Fill(int N) noexcept {
    int F = Fore_ + 1 + Aft_ - N;
    if (Exp_ != 0) F += Exp_ + 1;
    Add_Repeat('*', F);
  }

  // Beyond the largest finite value on either side: an infinity.
  void Set_Special(Extended V) noexcept {
    if (V.Is_Inf() && !V.Sign_Bit()) {
      Add_Text("+Inf", 4);
      Set_Special_Fill(4);
    } else if (V.Is_Inf()) {
      Add_Text("-Inf", 4);
      Set_Special_Fill(4);
    } else {
      Add_Text("NaN", 3);
      Set_Special_Fill(3);
    }
  }

  void Set_Zero(bool Negative) noexcept {
    Sign_ = Negative ? '-' : '+';
    Set_Blanks_And_Sign(Fore_ - 1);
    Add('0');
    Add('.');
    Add_Repeat('0', NFrac_);
    if (Exp_ != 0) {
      Add('E');
      Add('+');
      Add_Repeat('0', Exp_ - 1 > 1 ? Exp_ - 1 : 1);
    }
  }

  // X truncated toward zero (always below 10^18 + 1 here) as decimal digits.
  void Convert_Integer() noexcept { Ndigs_ = static_cast<int>(Set_Digits(X_.Truncate(), 10, Digs_)); }

  void Append_Zeros(int N) noexcept {
    std::memset(Digs_ + Ndigs_, '0', static_cast<std::size_t>(N));
    Ndigs_ += N;
  }

  // Brings X into 10^(S-1) <= X < 10^S, counting in Scale the powers of ten
  // divided out, then rounds half up to a whole number.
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
      X_ = X_ / Ten;
      ++Scale_;
    }
  }

  // X brought into range by powers of ten: multiplied when it lies below
  // (Up), divided when above. First in steps of 10^22 while a step does
  // not overshoot, then by the power that a binary search over 1 .. 22
  // finds, one step of 10 correcting the search's last guess.
  void Scale_By_Search(bool Up, Extended Low, Extended High) {
    const auto Step = [Up](Extended V, Extended P) { return Up ? V * P : V / P; };
    for (;;) {
      const Extended XP = Step(X_, Powten[Max_Power]);
      if (Up ? XP >= Low : XP < High) break;
      if (Up ? Scale_ < -Scale_Limit : Scale_ > Scale_Limit) {
        Raise(Error_Kind::CONSTRAINT_ERROR,
              Up ? "Adjust_Scale: scale too small" : "Adjust_Scale: scale too large");
      }
      X_ = XP;
      Scale_ += Up ? -Max_Power : Max_Power;
    }
    int Lo = 1, Hi = Max_Power, Mid;
    Extended XP;
    for (;;) {
      Mid = (Lo + Hi) / 2;
      XP = Step(X_, Powten[Mid]);
      if (XP < Low) {
        // Too small: more multiplying, or less dividing.
        if (Lo >= Hi) {
          Mid += Up ? 1 : -1;
          XP = XP * Ten;
          break;
        }
        if (Up) {
          Lo = Mid + 1;
        } else {
          Hi = Mid - 1;
        }
      } else if (XP >= High) {
        if (Lo >= Hi) {
          Mid += Up ? -1 : 1;
          XP = XP / Ten;
          break;
        }
        if (Up) {
          Hi = Mid - 1;
        } else {
          Lo = Mid + 1;
        }
      } else {
        break;
      }
    }
    X_ = XP;
    Scale_ += Up ? -Mid : Mid;
  }

  // Exp = 0: the digits of X * 10^NFrac rounded half up, then laid out
  // with NFrac digits after the point.
  void Set_Fixed() {
    int NF = NFrac_;
    for (;;) {
      if (X_ >= Powten[18]) {
        Adjust_Scale(18);
        Convert_Integer();
        if (Scale_ + NF > 0) Append_Zeros(Scale_ + NF);
        break;
      }
      if (NF == 0) {
        X_ = X_ + Half;
        Convert_Integer();
        break;
      }
      if (NF > 21) {
        X_ = X_ * Powten[Max_Power];
        NF -= Max_Power;
      } else {
        X_ = X_ * Powten[NF];
        NF = 0;
      }
    }
    if (Ndigs_ <= NFrac_) {
      Set_Blanks_And_Sign(Fore_ - 1);
      Add('0');
      Add('.');
      Add_Repeat('0', NFrac_ - Ndigs_);
      Add_Text(Digs_, static_cast<std::size_t>(Ndigs_));
    } else {
      const int Int_Digits = Ndigs_ - NFrac_;
      Set_Blanks_And_Sign(Fore_ - Int_Digits);
      Add_Text(Digs_, static_cast<std::size_t>(Int_Digits));
      Add('.');
      Add_Text(Digs_ + Int_Digits, static_cast<std::size_t>(NFrac_));
    }
  }

  // Exp /= 0: one digit, the point, NFrac digits, then the exponent.
  void Set_Exponent_Form() {
    if (NFrac_ < 18) {
      Adjust_Scale(NFrac_ + 1);
      Convert_Integer();
    } else {
      Adjust_Scale(18);
      Convert_Integer();
      Append_Zeros(NFrac_ - 17);
      Scale_ -= NFrac_ - 17;
    }
    Set_Blanks_And_Sign(Fore_ - 1);
    Add(Digs_[0]);
    Add('.');
    Add_Text(Digs_ + 1, static_cast<std::size_t>(Ndigs_ - 1));

    const int Expon = Scale_ + NFrac_;
    Add('E');
    Add(Expon >= 0 ? '+' : '-');
    char Exp_Digits[Max_Digits];
    const int N =
        static_cast<int>(Set_Digits(static_cast<std::uint64_t>(Expon >= 0 ? Expon : -Expon), 10, Exp_Digits));
    Add_Repeat('0', Exp_ - 1 - N);
    Add_Text(Exp_Digits, static_cast<std::size_t>(N));
  }

  char* S_;
  std::size_t P_ = 0;
  const int Fore_, Aft_, Exp_, NFrac_;
  char Sign_ = '+';
  Extended X_;
  int Scale_ = 0;
  char Digs_[Digs_Size];
  int Ndigs_ = 0;
};

}  // namespace

std::size_t Set_Image_Real(float V, char* S, Field Fore, Field Aft, Field Exp) {
  Set_Extended_Mode();
  return Real_Image(S, Fore, Aft, Exp).Image(Extended::From_Single(V));
}

}  // namespace console
