// A growable text of one line, kept with its line end after it, so that
// Put_Line writes the line from where it stands, in the same single write
// as a text and its line end, with no copy.
#pragma once

#include <cstddef>
#include <functional>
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

  // The room holds a text of Longest characters from now on. It only
  // grows.
  void Make_Room(std::size_t Longest) {
    if (Longest >= Room_.size()) Room_.resize(Longest + 1);
  }

  // What follows the first Keep characters, Keep at most the length,
  // becomes Text; the room grows to hold it. Text must not view this
  // line's own room (its Text() or any part of it): growing the room
  // would leave it dangling before it is copied.
  void Replace_After(std::size_t Keep, std::string_view Text) {
    SKYTALLY_EXPECTS(Keep <= Length_);
    SKYTALLY_EXPECTS(!Views_Room(Text));
    Make_Room(Keep + Text.size());
    Replace_In_Room(Keep, Text);
  }

  // The same in the room as it stands, copied in place, the text leaving
  // the room its line end and the terminating null after that: a text as
  // long as the room would have its line end over the null.
  void Replace_In_Room(std::size_t Keep, std::string_view Text) noexcept {
    SKYTALLY_EXPECTS(Keep + Text.size() < Room_.size() && Keep <= Length_);
    const std::size_t Length = Keep + Text.size();
    Copy_Text(Room_.data() + Keep, Text.data(), Text.size());
    Room_[Length] = '\n';
    Length_ = Length;
  }

  // The text, without its line end.
  std::string_view Text() const noexcept { return {Room_.data(), Length_}; }
  std::size_t Length() const noexcept { return Length_; }

 private:
  // Whether Text starts within the room, its line end included; compared
  // in the total order of pointers, which holds for a text anywhere.
  bool Views_Room(std::string_view Text) const noexcept {
    return std::less_equal<const char*>()(Room_.data(), Text.data()) &&
           std::less<const char*>()(Text.data(), Room_.data() + Room_.size());
  }

  std::string Room_ = std::string(1, '\n');
  std::size_t Length_ = 0;
};

}  // namespace console
