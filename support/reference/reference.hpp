// Reference models for the fuzz targets, written apart from the text layer:
// where a read stops in the input, whether the loaded literal is one of the
// accepted forms, and its value where exact arithmetic can tell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace reference {

// The input as the readers see it: CR LF as LF; any other CR stays.
std::string Logical(const std::uint8_t* Data, std::size_t Size);

// Where one read starts its literal and where the loading leaves the input.
struct Load {
  bool End_Of_Input;  // only blanks, line ends and page marks remained
  std::size_t Start;  // first character of the literal
  std::size_t End;    // first character left unread
};

Load Load_Whole(const std::string& S, std::size_t Pos, bool Regular);
Load Load_Real(const std::string& S, std::size_t Pos, bool Regular);

// A loaded text longer than this is rejected whatever it holds.
inline constexpr std::size_t Max_Literal = 255;

// The value of a whole-number literal when it is one of the accepted forms
// and lies in the 32-bit range; nothing otherwise. Exact integer arithmetic.
std::optional<std::int32_t> Whole_Value(const std::string& Text);

// Whether a text is one of the accepted real forms (digits below the base
// included; the range is not checked).
bool Is_Real_Literal(const std::string& Text);

// The single-precision value an accepted real literal must read as: the
// real scan's steps taken one by one in the extended format emulated with
// MPFR, then rounded once to single. An infinity or a NaN stands for a read
// that must fail. Nothing for a text that is no accepted form.
std::optional<float> Real_Value(const std::string& Text);

}  // namespace reference
