// Reading one whole or real number from a text stream.
#pragma once

#include <cstdint>

#include "text_file.hpp"

namespace console {

// Skips to the next number and reads it, leaving whatever follows it
// unread. DATA_ERROR for a literal that is not a number of the kind or out
// of its range, END_ERROR when the input ends first, DEVICE_ERROR when the
// stream fails.
void Get(File_Type File, std::int32_t& Item);
void Get(std::int32_t& Item);

// The same for a real, rounded to single precision; always finite.
void Get(File_Type File, float& Item);
void Get(float& Item);

}  // namespace console
