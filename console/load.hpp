// Phase one of a read: skip to the number, then load the longest run of
// characters that can belong to a literal of the wanted kind.
#pragma once

#include "literal.hpp"
#include "text_file.hpp"

namespace console {

// Skips blanks, line marks and (in a regular file) page marks; END_ERROR if
// the input ends first. The first other character stays unread.
void Load_Skip(Text_File& File);

void Load_Integer(Text_File& File, Literal& Lit);
void Load_Real(Text_File& File, Literal& Lit);

}  // namespace console
