// Phase two of a read: parse the loaded text as a literal and convert it.
// This is what the readers call; the scanner the two scans share is in
// scan_common.hpp. The real Get's fast paths (fast_real.hpp) give the
// real scan's bits for the forms they take.
#pragma once

#include <cstdint>

#include "console/extended.hpp"
#include "literal.hpp"

namespace console {

// Each scan starts at position 1 of the loaded text and leaves in Pos the
// position after the last character it used. A rejection is DATA_ERROR
// with the conversion's own message.
std::int32_t Scan_Integer(const Literal& Lit, int& Pos);
Extended Scan_Real(const Literal& Lit, int& Pos);

}  // namespace console
