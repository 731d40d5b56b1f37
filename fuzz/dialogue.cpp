// The whole dialogue over arbitrary input bytes (the first byte chooses a
// regular file or a pipe), checked against a model of the dialogue built
// here from the same readers: the question, one full year at least, the
// year lines and prompts in order, the three result lines with the total
// summed in single precision, and the error that ends a failed run.
#include <cstdint>
#include <cstdio>
#include <string>

#include "console/errors.hpp"
#include "console/get_number.hpp"
#include "console/image_real.hpp"
#include "console/text_file.hpp"
#include "dialogue.hpp"
#include "harness.hpp"

namespace {

std::string Image(std::int32_t V) { return (V >= 0 ? " " : "") + std::to_string(V); }

std::string Real_Field(float V) {
  char Buf[console::Real_Buffer_Size];
  return {Buf, console::Set_Image_Real(V, Buf, 5, 3, 0)};
}

std::string Count_Field(std::int32_t V) {
  char Buf[32];
  std::snprintf(Buf, sizeof Buf, "%11d", V);
  return Buf;
}

// The transcript the dialogue must write, and the error kind it ends with
// (-1 for a completed run).
std::string Model(console::Text_File& In, int& Error) {
  std::string Out = "For how many years to collect rain data?\n";
  Error = -1;
  try {
    std::int32_t Years;
    console::Get(&In, Years);
    float Total = 0;
    std::int64_t Count = 0;
    for (std::int64_t Year = 1; Year == 1 || Year <= Years; ++Year) {
      Out += "We are on the " + Count_Field(static_cast<std::int32_t>(Year)) + "year\n";
      for (int Month = 1; Month <= 12; ++Month) {
        Out += "Enter the precipitation for year: " + Image(static_cast<std::int32_t>(Year)) +
               " the month number: " + Image(Month) + "\n";
        float Rain;
        console::Get(&In, Rain);
        Total += Rain;
        ++Count;
      }
    }
    const auto Average = static_cast<float>(static_cast<long double>(Total) / static_cast<long double>(Count));
    Out += "The total number of months is " + Count_Field(static_cast<std::int32_t>(Count)) + "\n";
    Out += "The total rain fall is " + Real_Field(Total) + "\n";
    Out += "The average rainfall per month is: " + Real_Field(Average) + "\n";
  } catch (const console::Exception_Occurrence& E) {
    Error = static_cast<int>(E.Id);
  }
  return Out;
}

}  // namespace

namespace {

void Check(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return;
  const bool Regular = (Data[0] & 1) != 0;

  harness::Memory_Input Model_In(Data + 1, Size - 1, Regular);
  int Want_Error;
  const std::string Want = Model(Model_In.File, Want_Error);

  harness::Memory_Input In(Data + 1, Size - 1, Regular);
  harness::Memory_Output Out;
  console::Current_Input = &In.File;
  console::Current_Output = &Out.File;
  int Error = -1;
  try {
    skytally();
  } catch (const console::Exception_Occurrence& E) {
    Error = static_cast<int>(E.Id);
  }
  console::Current_Input = nullptr;
  console::Current_Output = nullptr;

  if (Out.Bytes() != Want) harness::Fail("transcript", Out.Bytes().substr(0, 300));
  if (Error != Want_Error) harness::Fail("error kind", std::to_string(Error));
  if (Error != -1 && Error != static_cast<int>(console::Error_Kind::DATA_ERROR) &&
      Error != static_cast<int>(console::Error_Kind::END_ERROR)) {
    harness::Fail("error other than DATA_ERROR or END_ERROR", std::to_string(Error));
  }
  if (Out.File.Col != 1) harness::Fail("output left mid-line", Out.Bytes().substr(0, 300));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  return harness::Run(Check, Data, Size);
}
