// Writing texts, lines and line ends on a text stream.
#pragma once

#include <string_view>

#include "console/line_text.hpp"
#include "console/text_file.hpp"

namespace console {

void Put(File_Type File, std::string_view Item);
void Put(std::string_view Item);

void Put_Line(File_Type File, std::string_view Item);
void Put_Line(std::string_view Item);

// The same for a line text, written from where it stands.
void Put_Line(File_Type File, const Line_Text& Item);
void Put_Line(const Line_Text& Item);

void New_Line(File_Type File, Positive_Count Spacing = 1);
void New_Line(Positive_Count Spacing = 1);

}  // namespace console
