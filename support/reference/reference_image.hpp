// The real image and the dialogue's average, computed apart from the text
// layer: the steps of the algorithm in the extended format emulated with
// MPFR.
#pragma once

#include <cstdint>
#include <string>

namespace reference {

// The image of V with Fore, Aft and Exp in 0 .. 255, special forms included.
std::string Image_Real(float V, int Fore, int Aft, int Exp);

// The total divided by the count in the extended format, rounded once more
// to single precision.
float Average(float Total, std::int32_t Count);

}  // namespace reference
