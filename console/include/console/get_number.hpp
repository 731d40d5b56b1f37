// Reading one whole or real number from a text stream.
#pragma once

#include <cstdint>

#include "console/text_file.hpp"

namespace console {

// Skips to the next number and reads it, leaving whatever follows it
// unread. DATA_ERROR for a literal that is not a number of the kind or out
// of its range, END_ERROR when the input ends first, DEVICE_ERROR when the
// stream fails.
void Get(File_Type File, std::int32_t& Item);
void Get(std::int32_t& Item);

// The same for a real, rounded to single precision; always finite. A
// figure in the common form is read by a fast path that gives exactly what
// the general steps give.
void Get(File_Type File, float& Item);
void Get(float& Item);

// A stream's checks, those that every reader makes first (the handle
// refers to an open record that may be read), made once for figures read
// one after another: each is then read as the real Get reads it.
class Checked_Input {
 public:
  explicit Checked_Input(File_Type File);

  void Get(float& Item) const;

 private:
  Text_File& In_;
};

namespace detail {
// The real Get by the general steps alone, without the fast path: what the
// fast path is checked against.
void Get_By_The_Steps(File_Type File, float& Item);
}  // namespace detail

}  // namespace console
