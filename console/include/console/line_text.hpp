// A text of one line in a room of its own, kept with its line end after
// it, so that Put_Line writes the line from where it stands, in the same
// single write as a text and its line end, with no copy.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/copy_text.hpp"
#include "console/expects.hpp"

namespace console {

class Line_Text {
 public:
  // Room for a text of at most Longest characters: its line end stands
  // after it, and the room's terminating null after that. The room never
  // grows, so that an edit only copies.
  explicit Line_Text(std::size_t Longest) : Room_(Longest + 1, '\n') {}

  // The text becomes Text.
  void Assign(std::string_view Text) { Replace_After(0, Text); }

  // What follows the first Keep characters, Keep at most the length,
  // becomes Text, which leaves the room its line end and terminating null.
  void Replace_After(std::size_t Keep, std::string_view Text) {
    SKYTALLY_EXPECTS(Keep <= Length_);
    SKYTALLY_EXPECTS(Keep + Text.size() < Room_.size());
    const std::size_t Length = Keep + Text.size();
    Copy_Text(Room_.data() + Keep, Text.data(), Text.size());
    Room_[Length] = '\n';
    Length_ = Length;
  }

  // The text, without its line end.
  std::string_view Text() const noexcept { return {Room_.data(), Length_}; }
  std::size_t Length() const noexcept { return Length_; }

 private:
  std::string Room_;
  std::size_t Length_ = 0;
};

}  // namespace console
