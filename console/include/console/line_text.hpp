// A growable text of one line, kept with its line end after it, so that
// Put_Line writes the line from where it stands, in the same single write
// as a text and its line end, with no copy. Its room is taken from the C
// library's heap; when the heap refuses to grow it, STORAGE_ERROR is
// raised with "heap exhausted".
#pragma once

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "console/copy_text.hpp"
#include "console/expects.hpp"

namespace console {

class Line_Text {
 public:
  Line_Text() = default;
  Line_Text(const Line_Text&) = delete;
  Line_Text& operator=(const Line_Text&) = delete;
  ~Line_Text() {
    if (Room_ != &Empty_Room_) std::free(Room_);
  }

  // The text becomes Text.
  void Assign(std::string_view Text) { Replace_After(0, Text); }

  // The room holds a text of Longest characters from now on. It only
  // grows.
  void Make_Room(std::size_t Longest) {
    if (Longest >= Room_Size_) Grow(Longest + 1);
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
  // the room its line end: a text as long as the room would have its line
  // end past the room.
  void Replace_In_Room(std::size_t Keep, std::string_view Text) noexcept {
    SKYTALLY_EXPECTS(Keep + Text.size() < Room_Size_ && Keep <= Length_);
    const std::size_t Length = Keep + Text.size();
    Copy_Text(Room_ + Keep, Text.data(), Text.size());
    Room_[Length] = '\n';
    Length_ = Length;
  }

  // The text, without its line end.
  std::string_view Text() const noexcept { return {Room_, Length_}; }
  std::size_t Length() const noexcept { return Length_; }

 private:
  // Whether Text starts within the room, its line end included; compared
  // in the total order of pointers, which holds for a text anywhere.
  bool Views_Room(std::string_view Text) const noexcept {
    return std::less_equal<const char*>()(Room_, Text.data()) &&
           std::less<const char*>()(Text.data(), Room_ + Room_Size_);
  }

  // The room becomes Size characters long, the text and its line end kept.
  void Grow(std::size_t Size);

  // The room of a text that has never grown: its line end alone.
  char Empty_Room_ = '\n';
  char* Room_ = &Empty_Room_;
  std::size_t Room_Size_ = 1;
  std::size_t Length_ = 0;
};

}  // namespace console
