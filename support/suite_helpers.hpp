// What the GoogleTest suites share: the occurrence an operation raises,
// and the names of table-driven cases.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>

#include "console/errors.hpp"

namespace test {

// The occurrence that the operation raises; a failure of the test when it
// raises none.
template <typename Operation>
console::Exception_Occurrence Raised(Operation&& Op) {
  try {
    Op();
  } catch (const console::Exception_Occurrence& Occurrence) {
    return Occurrence;
  }
  ADD_FAILURE() << "nothing raised";
  return console::Make_Occurrence(console::Error_Kind::PROGRAM_ERROR, "nothing raised");
}

// A case's text as a table test shows it: the unprintable bytes, and the
// backslash, escaped.
inline std::string Shown(const std::string& Text) {
  std::string Escaped;
  for (const char C : Text) {
    const auto U = static_cast<unsigned char>(C);
    if (U >= 32 && U < 127 && C != '\\') {
      Escaped.push_back(C);
    } else {
      char Escape[8];
      std::snprintf(Escape, sizeof Escape, "\\x%02X", U);
      Escaped += Escape;
    }
  }
  return Escaped;
}

// A case's name: the index, then the letters and digits of one text of the
// case, other characters spelled as letters ('.' p, '-' m, '#' and ':' h,
// '_' u) and the rest left out; of a long text, its first 12 and last 8
// of those, with the number left out between them: 41_123456789012_185_more_890em190.

template <class Case>
using Case_Text = const char* Case::*;

template <class Case, Case_Text<Case> Text>
std::string Case_Name(const ::testing::TestParamInfo<Case>& Info) {
  std::string Name = std::to_string(Info.index) + "_";
  for (const char* P = Info.param.*Text; *P != '\0'; ++P) {
    const char C = *P;
    if ((C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z')) {
      Name.push_back(C);
    } else if (C == '.') {
      Name.push_back('p');
    } else if (C == '-') {
      Name.push_back('m');
    } else if (C == '#' || C == ':') {
      Name.push_back('h');
    } else if (C == '_') {
      Name.push_back('u');
    }
  }
  constexpr std::size_t Head = 12, Tail = 8;
  const std::size_t Start = std::to_string(Info.index).size() + 1, Length = Name.size() - Start;
  if (Length <= Head + Tail + 10) return Name;
  return Name.substr(0, Start + Head) + "_" + std::to_string(Length - Head - Tail) + "_more_" +
         Name.substr(Name.size() - Tail);
}

}  // namespace test
