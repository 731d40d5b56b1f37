// Phase one of a read: skip to the number, then load the longest run of
// characters that can belong to a literal of the wanted kind. The real
// Get's fast paths (fast_real.hpp) take a subset of the same forms
// straight from the block, on the same rules: the skip, where a numeral's
// underscores may stand, where a literal ends. A change here changes them
// too.
#pragma once

#include "console/text_file.hpp"
#include "literal.hpp"

namespace console {

// Each skips blanks, line marks and (in a regular file) page marks first;
// END_ERROR if the input ends before anything else.
void Load_Integer(Text_File& File, Literal& Lit);
void Load_Real(Text_File& File, Literal& Lit);

}  // namespace console
