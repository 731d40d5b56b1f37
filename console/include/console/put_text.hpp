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

// A stream's checks, those that every writer makes first (the handle
// refers to an open record that may be written), made once for lines that
// go out one after another: each is then written as it stands.
class Checked_Output {
 public:
  explicit Checked_Output(File_Type File);

  // A line ending in its line end, of at most 513 characters with it: in
  // one write, as Put_Line writes such a line.
  void Put_Ended_Line(std::string_view Line) const;

 private:
  Text_File& Out_;
};

void New_Line(File_Type File, Positive_Count Spacing = 1);
void New_Line(Positive_Count Spacing = 1);

}  // namespace console
