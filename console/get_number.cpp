#include "get_number.hpp"

#include <cmath>

#include "errors.hpp"
#include "load.hpp"
#include "scan.hpp"

namespace console {

namespace {

Text_File& Check_Read_Status(File_Type File) {
  if (File == nullptr) Raise(Error_Kind::STATUS_ERROR, "file not open");
  if (File->Mode != File_Mode::In_File && File->Mode != File_Mode::Inout_File) {
    Raise(Error_Kind::MODE_ERROR, "file not readable");
  }
  return *File;
}

// A literal longer than the buffer has lost characters: whatever its
// remains would scan as, it is not the number in the input.
void Check_Length(const Literal& Lit) {
  if (Lit.Too_Long) Raise(Error_Kind::DATA_ERROR, "literal buffer: longer than 255 characters");
}

// The scan must have used every loaded character.
void Check_End_Of_Field(const Literal& Lit, int Pos) {
  if (Pos <= Lit.Stop) Raise(Error_Kind::DATA_ERROR, "end-of-field check: literal not used up");
}

}  // namespace

void Get(File_Type File, std::int32_t& Item) {
  Text_File& In = Check_Read_Status(File);
  Literal Lit;
  Load_Integer(In, Lit);
  Check_Length(Lit);
  int Pos = 1;
  const std::int32_t Value = Scan_Integer(Lit, Pos);
  Check_End_Of_Field(Lit, Pos);
  Item = Value;
}

void Get(std::int32_t& Item) { Get(Current_Input, Item); }

void Get(File_Type File, float& Item) {
  Text_File& In = Check_Read_Status(File);
  Literal Lit;
  Load_Real(In, Lit);
  Check_Length(Lit);
  int Pos = 1;
  const Extended Value = Scan_Real(Lit, Pos);
  Check_End_Of_Field(Lit, Pos);
  const float Single = Value.To_Single();
  if (std::isinf(Single))
    Raise(Error_Kind::DATA_ERROR, "single-precision test: beyond the single-precision range");
  if (std::isnan(Single)) {
    Raise(Error_Kind::DATA_ERROR, "single-precision test: no value (zero digits times an overflowing power)");
  }
  Item = Single;
}

void Get(float& Item) { Get(Current_Input, Item); }

}  // namespace console
