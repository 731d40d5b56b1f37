// A growable text of one line, kept with its line end after it, so that
// Put_Line writes the line from where it stands, in the same single write
// as a text and its line end, with no copy.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/copy_text.hpp"
#include "console/expects.hpp"

namespace console {

class Line_Text {
 public:
  Line_Text() = default;

  // The text becomes Text.
  void Assign(std::string_view Text) { Replace_After(0, Text); }

  // What follows the first Keep characters, Keep at most the length,
  // becomes Text. The room only grows: a text that fits the room is
  // copied in place, and its length kept here.
  void Replace_After(std::size_t Keep, std::string_view Text) {
    SKYTALLY_EXPECTS(Keep <= Length_);
    const std::size_t Length = Keep + Text.size();
    if (Length >= Room_.size()) Room_.resize(Length + 1);
    Copy_Text(Room_.data() + Keep, Text.data(), Text.size());
    Room_[Length] = '\n';
    Length_ = Length;
  }

  // The text, without its line end.
  std::string_view Text() const noexcept { return {Room_.data(), Length_}; }
  std::size_t Length() const noexcept { return Length_; }

  // The text and its line end.
  std::string_view Line() const noexcept { return {Room_.data(), Length_ + 1}; }

 private:
  std::string Room_ = std::string(1, '\n');
  std::size_t Length_ = 0;
};

}  // namespace console
