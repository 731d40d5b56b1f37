#include "console/get_number.hpp"

#include <cmath>

#include "console/errors.hpp"
#include "fast_real.hpp"
#include "load.hpp"
#include "marked_real.hpp"
#include "scan.hpp"
#include "single_quotient.hpp"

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

// The specified steps of the real Get: load, scan, end-of-field check.
Extended Load_And_Scan_Real(Text_File& In) {
  Literal Lit;
  Load_Real(In, Lit);
  Check_Length(Lit);
  int Pos = 1;
  const Extended Value = Scan_Real(Lit, Pos);
  Check_End_Of_Field(Lit, Pos);
  return Value;
}

// The single-precision test: the value rounded once, and finite.
float Checked_Single(float Single) {
  if (std::isinf(Single))
    Raise(Error_Kind::DATA_ERROR, "single-precision test: beyond the single-precision range");
  if (std::isnan(Single)) {
    Raise(Error_Kind::DATA_ERROR, "single-precision test: no value (zero digits times an overflowing power)");
  }
  return Single;
}

float Single_Of(Extended Value) { return Checked_Single(Value.To_Single()); }

// Whether small quotients are divided in single: where the configure found
// the machine's float division an instruction (cmake/single_division.cmake).
constexpr bool Small_Quotients_In_Single = SKYTALLY_SINGLE_DIVISION;

// The same of a value before the scan's last step. Where that step is one
// division by a power of ten, the format rounds the quotient and then its
// single in one step (Quotient_To_Single), with the same bits; the sign
// comes after, as both roundings are to nearest. A small quotient is one
// division of singles, with the same bits again.
float Single_Of(const Scaled& Value) {
  if (Small_Quotients_In_Single && Is_Small_Quotient(Value.Whole, Value.Scale))
    return Small_Quotient(Value.Whole, Value.Scale, Value.Negative);
  if (Value.Scale >= 0 || Value.Scale < -Max_Power) return Single_Of(Value_Of(Value));
  const float Magnitude = Quotient_To_Single(Unscaled(Value), Powten.Divisor(-Value.Scale));
  return Checked_Single(Value.Negative ? -Magnitude : Magnitude);
}

// The real Get, from a stream whose checks are made.
void Get_Real(Text_File& In, float& Item) {
  Set_Extended_Mode();
  Scaled Value;
  const Fast_Result Plain = Get_Plain_Real(In, Value);
  if (Plain == Fast_Result::Declined || (Plain == Fast_Result::Marked && !Get_Marked_Real(In, Value))) {
    Item = Single_Of(Load_And_Scan_Real(In));
    return;
  }
  Item = Single_Of(Value);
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

void Get(File_Type File, float& Item) { Get_Real(Check_Read_Status(File), Item); }

namespace detail {

void Get_By_The_Steps(File_Type File, float& Item) {
  Text_File& In = Check_Read_Status(File);
  Item = Single_Of(Load_And_Scan_Real(In));
}

}  // namespace detail

void Get(float& Item) { Get(Current_Input, Item); }

Checked_Input::Checked_Input(File_Type File) : In_(Check_Read_Status(File)) {}

void Checked_Input::Get(float& Item) const { Get_Real(In_, Item); }

}  // namespace console
