// A growable text of one line, kept with its line end after it, so that
// Put_Line writes the line from where it stands, in the same single write
// as a text and its line end, with no copy.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/expects.hpp"

namespace console {

class Line_Text {
 public:
  Line_Text() = default;

  // The text becomes Text.
  void Assign(std::string_view Text) {
    Line_.assign(Text);
    Line_.push_back('\n');
  }

  // Text joins the end of the text.
  void Append(std::string_view Text) { Line_.insert(Line_.size() - 1, Text); }

  // What follows the first Keep characters, Keep at most the length,
  // becomes Text.
  void Replace_After(std::size_t Keep, std::string_view Text) {
    SKYTALLY_EXPECTS(Keep <= Length());
    Line_.resize(Keep + Text.size() + 1);
    Text.copy(Line_.data() + Keep, Text.size());
    Line_.back() = '\n';
  }

  // The text, without its line end.
  std::string_view Text() const noexcept { return {Line_.data(), Length()}; }
  std::size_t Length() const noexcept { return Line_.size() - 1; }

  // The text and its line end.
  std::string_view Line() const noexcept { return Line_; }

 private:
  std::string Line_ = std::string(1, '\n');
};

}  // namespace console
