// The extended format in software, where the processor has no x87 unit.
#pragma once

#include "console/soft_extended.hpp"

namespace console {

using Extended = Soft_Extended;

inline constexpr const Extended (&Powten)[23] = Soft_Powten;

// Every operation of the software format rounds to nearest by itself.
inline void Set_Extended_Mode() noexcept {}

}  // namespace console
