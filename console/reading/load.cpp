/*
 * Reads the text of one number from a file, a character at a time, into a literal, and leaves its
 * value to the scan. After the skip, both loads try the parts of a literal in order: a part that
 * matches is stored and moves the column on, one that does not is put back and stays unread. A
 * text that breaks off early is no error here: the load ends and Stop gives the length gathered so
 * far.
 */
#include "load.hpp"

#include "console/char_source.hpp"
#include "console/errors.hpp"

namespace console {

namespace {

constexpr int Line_Mark = '\n';
constexpr int Page_Mark = '\f';

// The column counts characters taken from the input, so it moves on even when the buffer is full
// and Ptr stays at 255.
inline void Store_Char(Char_Source& Source, Literal& Lit, int C) noexcept {
  Count_Up(Source.Col());
  if (Lit.Ptr < Literal::Max_Length) {
    ++Lit.Ptr;
  } else {
    Lit.Too_Long = true;
  }
  Lit.Buf[Lit.Ptr] = static_cast<char>(C);
}

// Takes the next character if it is one of the two wanted; reports whether
// it did.
inline bool Load(Char_Source& Source, Literal& Lit, char Wanted_1, char Wanted_2) {
  const int C = Source.Getc();
  if (C == static_cast<unsigned char>(Wanted_1) || C == static_cast<unsigned char>(Wanted_2)) {
    Store_Char(Source, Lit, C);
    return true;
  }
  Source.Ungetc(C);
  return false;
}

inline bool Load(Char_Source& Source, Literal& Lit, char Wanted) { return Load(Source, Lit, Wanted, Wanted); }

// A numeral: digits, with an underscore allowed only right after a digit.
template <bool (*Is_Numeral_Digit)(int) noexcept>
inline bool Load_Numeral(Char_Source& Source, Literal& Lit) {
  int C = Source.Getc();
  if (!Is_Numeral_Digit(C)) {
    Source.Ungetc(C);
    return false;
  }
  bool After_Digit = true;
  Store_Char(Source, Lit, C);
  for (;;) {
    C = Source.Getc();
    if (Is_Numeral_Digit(C)) {
      After_Digit = true;
    } else if (C == '_' && After_Digit) {
      // A second underscore in a row ends the numeral: of 1__2 the load takes 1_ and leaves _2
      // unread. An underscore at the end is thus loaded too.
      After_Digit = false;
    } else {
      Source.Ungetc(C);
      return true;
    }
    Store_Char(Source, Lit, C);
  }
}

inline bool Load_Digits(Char_Source& Source, Literal& Lit) { return Load_Numeral<Is_Digit>(Source, Lit); }

inline void Load_Extended_Digits(Char_Source& Source, Literal& Lit) {
  Load_Numeral<Is_Extended_Digit>(Source, Lit);
}

// A mark once taken is not given back when no digits follow: 1E+ is loaded whole.
inline void Load_Exponent(Char_Source& Source, Literal& Lit) {
  if (Load(Source, Lit, 'E', 'e')) {
    Load(Source, Lit, '+', '-');
    Load_Digits(Source, Lit);
  }
}

// The skip of the start of a read: blanks, line marks and (in a regular
// file) page marks; END_ERROR if the input ends first. The first other
// character stays unread.
inline void Load_Skip(Char_Source& Source) {
  for (;;) {
    const int C = Source.Getc();
    if (C == End_Of_Input) Raise(Error_Kind::END_ERROR, "skip: input ended before a number");
    if (C == Line_Mark) {
      Count_Up(Source.File().Line);
      Source.Col() = 1;
    } else if (C == Page_Mark && Source.File().Is_Regular_File) {
      Count_Up(Source.File().Page);
      Source.File().Line = 1;
    } else if (Is_Blank(C)) {
      Count_Up(Source.Col());
    } else {
      Source.Ungetc(C);
      return;
    }
  }
}

}  // namespace

void Load_Integer(Text_File& File, Literal& Lit) {
  Char_Source Source(File);
  Lit.Ptr = 0;
  Lit.Too_Long = false;
  Load_Skip(Source);
  Load(Source, Lit, '+', '-');
  if (Load_Digits(Source, Lit)) {
    if (Load(Source, Lit, '#', ':')) {
      // The closing mark is compared with the opening one kept here: in 16#FF# that is position 3,
      // and 16#FF: leaves the colon unread.
      const int Hash_Loc = Lit.Ptr;
      Load_Extended_Digits(Source, Lit);
      Load(Source, Lit, Lit.Buf[Hash_Loc]);
    }
    Load_Exponent(Source, Lit);
  }
  Lit.Stop = Lit.Ptr;
}

void Load_Real(Text_File& File, Literal& Lit) {
  Char_Source Source(File);
  Lit.Ptr = 0;
  Lit.Too_Long = false;
  Load_Skip(Source);
  Load(Source, Lit, '+', '-');
  if (Load(Source, Lit, '.')) {
    if (!Load_Digits(Source, Lit)) {
      Lit.Stop = Lit.Ptr;
      return;
    }
  } else {
    if (!Load_Digits(Source, Lit)) {
      Lit.Stop = Lit.Ptr;
      return;
    }
    if (Load(Source, Lit, '#', ':')) {
      if (Load(Source, Lit, '.')) {
        Load_Extended_Digits(Source, Lit);
      } else {
        Load_Extended_Digits(Source, Lit);
        if (Load(Source, Lit, '.')) Load_Extended_Digits(Source, Lit);
      }
      // Either mark is taken here, whichever one opened the digits.
      Load(Source, Lit, '#', ':');
    } else {
      // After an underscore at the end only a base mark may follow, so this test comes after that
      // one: 12_.5 loads as 12_ and leaves .5 unread.
      if (Lit.Buf[Lit.Ptr] == '_') {
        Lit.Stop = Lit.Ptr;
        return;
      }
      // Digits after the point are optional here, so 5.E3 is loaded whole; a literal that starts
      // with its point needs them.
      if (Load(Source, Lit, '.')) Load_Digits(Source, Lit);
    }
  }
  Load_Exponent(Source, Lit);
  Lit.Stop = Lit.Ptr;
}

}  // namespace console
