/*
 * Collects the characters of a numeral from a text stream into a literal, without working out its
 * value. Load_Integer and Load_Real skip leading blanks, then take the sign, digits, based part
 * and exponent, putting back the first character that does not fit. A malformed numeral raises
 * nothing here: Stop marks the last character kept.
 */
#include "load.hpp"

#include "char_source.hpp"
#include "errors.hpp"

namespace console {

namespace {

constexpr int Line_Mark = '\n';
constexpr int Page_Mark = '\f';

inline void Store_Char(Text_File& File, Literal& Lit, int C) noexcept {
  Count_Up(File.Col);
  // Ptr moves before the store, so the text starts at Buf[1] and Ptr 0 means empty. Once full,
  // further characters overwrite the last slot, which keeps Buf[Ptr] the latest character taken.
  if (Lit.Ptr < Literal::Max_Length) {
    ++Lit.Ptr;
  } else {
    Lit.Too_Long = true;
  }
  Lit.Buf[Lit.Ptr] = static_cast<char>(C);
}

// Takes the next character if it is one of the two wanted; reports whether
// it did.
inline bool Load(Text_File& File, Literal& Lit, char Wanted_1, char Wanted_2) {
  const int C = Getc(File);
  if (C == static_cast<unsigned char>(Wanted_1) || C == static_cast<unsigned char>(Wanted_2)) {
    Store_Char(File, Lit, C);
    return true;
  }
  Ungetc(C, File);
  return false;
}

inline bool Load(Text_File& File, Literal& Lit, char Wanted) { return Load(File, Lit, Wanted, Wanted); }

// A numeral: digits, with an underscore allowed only right after a digit.
template <bool (*Is_Numeral_Digit)(int) noexcept>
bool Load_Numeral(Text_File& File, Literal& Lit) {
  int C = Getc(File);
  if (!Is_Numeral_Digit(C)) {
    Ungetc(C, File);
    return false;
  }
  bool After_Digit = true;
  Store_Char(File, Lit, C);
  for (;;) {
    C = Getc(File);
    if (Is_Numeral_Digit(C)) {
      After_Digit = true;
    } else if (C == '_' && After_Digit) {
      // A second underscore in a row ends the numeral: 1__2 stores 1_ and puts the other
      // underscore back.
      After_Digit = false;
    } else {
      Ungetc(C, File);
      return true;
    }
    Store_Char(File, Lit, C);
  }
}

bool Load_Digits(Text_File& File, Literal& Lit) { return Load_Numeral<Is_Digit>(File, Lit); }

void Load_Extended_Digits(Text_File& File, Literal& Lit) { Load_Numeral<Is_Extended_Digit>(File, Lit); }

void Load_Exponent(Text_File& File, Literal& Lit) {
  // The letter stays taken even when no digits follow, as only the last character read is put
  // back: 5E+x stores 5E+.
  if (Load(File, Lit, 'E', 'e')) {
    Load(File, Lit, '+', '-');
    Load_Digits(File, Lit);
  }
}

}  // namespace

void Load_Skip(Text_File& File) {
  for (;;) {
    const int C = Getc(File);
    if (C == End_Of_Input) Raise(Error_Kind::END_ERROR, "skip: input ended before a number");
    if (C == Line_Mark) {
      Count_Up(File.Line);
      File.Col = 1;
    } else if (C == Page_Mark && File.Is_Regular_File) {
      Count_Up(File.Page);
      File.Line = 1;
    } else if (Is_Blank(C)) {
      Count_Up(File.Col);
    } else {
      Ungetc(C, File);
      return;
    }
  }
}

void Load_Integer(Text_File& File, Literal& Lit) {
  Lit.Ptr = 0;
  Lit.Too_Long = false;
  Load_Skip(File);
  Load(File, Lit, '+', '-');
  if (Load_Digits(File, Lit)) {
    if (Load(File, Lit, '#', ':')) {
      const int Hash_Loc = Lit.Ptr;
      Load_Extended_Digits(File, Lit);
      // The closing mark must equal the opening one: in 16#FF# Hash_Loc is 3, and a closing colon
      // would stay unread.
      Load(File, Lit, Lit.Buf[Hash_Loc]);
    }
    Load_Exponent(File, Lit);
  }
  Lit.Stop = Lit.Ptr;
}

void Load_Real(Text_File& File, Literal& Lit) {
  Lit.Ptr = 0;
  Lit.Too_Long = false;
  Load_Skip(File);
  Load(File, Lit, '+', '-');
  if (Load(File, Lit, '.')) {
    if (!Load_Digits(File, Lit)) {
      Lit.Stop = Lit.Ptr;
      return;
    }
  } else {
    if (!Load_Digits(File, Lit)) {
      Lit.Stop = Lit.Ptr;
      return;
    }
    if (Load(File, Lit, '#', ':')) {
      if (Load(File, Lit, '.')) {
        Load_Extended_Digits(File, Lit);
      } else {
        Load_Extended_Digits(File, Lit);
        if (Load(File, Lit, '.')) Load_Extended_Digits(File, Lit);
      }
      Load(File, Lit, '#', ':');
    } else {
      // A trailing underscore ends the numeral before any point or exponent: 12_.5 stops at 12_.
      if (Lit.Buf[Lit.Ptr] == '_') {
        Lit.Stop = Lit.Ptr;
        return;
      }
      if (Load(File, Lit, '.')) Load_Digits(File, Lit);
    }
  }
  Load_Exponent(File, Lit);
  Lit.Stop = Lit.Ptr;
}

}  // namespace console
