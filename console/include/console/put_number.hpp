// Writing whole and real numbers as fields of a text stream.
#pragma once

#include <cstdint>

#include "console/image_integer.hpp"
#include "console/image_real.hpp"
#include "console/text_file.hpp"

namespace console {

void Put(File_Type File, std::int32_t Item, Field Width = Default_Width, Number_Base Base = Default_Base);
void Put(std::int32_t Item, Field Width = Default_Width, Number_Base Base = Default_Base);

void Put(File_Type File, float Item, Field Fore = Default_Fore, Field Aft = Default_Aft,
         Field Exp = Default_Exp);
void Put(float Item, Field Fore = Default_Fore, Field Aft = Default_Aft, Field Exp = Default_Exp);

}  // namespace console
