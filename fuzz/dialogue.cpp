// The whole dialogue over arbitrary input bytes (the first byte chooses a
// regular file or a pipe), checked against a model written apart from the
// text layer: the reference loaders decide where each read stops, the
// reference values decide what it reads or whether it fails (END_ERROR at
// the end of the input, DATA_ERROR for a literal that is no number of the
// kind, out of range or longer than 255 characters), and the reference
// image and average give the result lines. The model writes the question,
// one full year at least, the year lines and prompts in order, the three
// result lines with the total summed in single precision, and names the
// error that ends a failed run.
#include "dialogue.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "console/errors.hpp"
#include "console/text_file.hpp"
#include "harness.hpp"
#include "reference.hpp"
#include "reference_image.hpp"

namespace {

using console::Error_Kind;

std::string Digits(std::int64_t V) {
  std::string D;
  std::uint64_t M = V < 0 ? static_cast<std::uint64_t>(-V) : static_cast<std::uint64_t>(V);
  do {
    D.insert(D.begin(), static_cast<char>('0' + M % 10));
    M /= 10;
  } while (M != 0);
  return (V < 0 ? "-" : "") + D;
}

std::string Image(std::int64_t V) { return (V >= 0 ? " " : "") + Digits(V); }

std::string Count_Field(std::int64_t V) {
  const std::string D = Digits(V);
  return std::string(D.size() < 11 ? 11 - D.size() : 0, ' ') + D;
}

// The model's reads, over the logical input.
struct Model_Input {
  std::string S;
  bool Regular;
  std::size_t Pos = 0;

  // The literal of the next read, or the error it must end with.
  std::string Next(reference::Load (*Load)(const std::string&, std::size_t, bool)) {
    const reference::Load L = Load(S, Pos, Regular);
    if (L.End_Of_Input) throw Error_Kind::END_ERROR;
    Pos = L.End;
    const std::string Text = S.substr(L.Start, L.End - L.Start);
    if (Text.size() > reference::Max_Literal) throw Error_Kind::DATA_ERROR;
    return Text;
  }

  std::int32_t Whole() {
    const auto V = reference::Whole_Value(Next(reference::Load_Whole));
    if (!V) throw Error_Kind::DATA_ERROR;
    return *V;
  }

  float Real() {
    const auto V = reference::Real_Value(Next(reference::Load_Real));
    if (!V || !std::isfinite(*V)) throw Error_Kind::DATA_ERROR;
    return *V;
  }
};

// The transcript the dialogue must write, and the error kind it ends with
// (-1 for a completed run).
std::string Model(Model_Input In, int& Error) {
  std::string Out = "For how many years to collect rain data?\n";
  Error = -1;
  try {
    const std::int32_t Years = In.Whole();
    float Total = 0;
    std::int64_t Count = 0;
    for (std::int64_t Year = 1; Year == 1 || Year <= Years; ++Year) {
      Out += "We are on the " + Count_Field(Year) + "year\n";
      for (int Month = 1; Month <= 12; ++Month) {
        Out +=
            "Enter the precipitation for year: " + Image(Year) + " the month number: " + Image(Month) + "\n";
        Total += In.Real();
        ++Count;
      }
    }
    const float Average = reference::Average(Total, static_cast<std::int32_t>(Count));
    Out += "The total number of months is " + Count_Field(Count) + "\n";
    Out += "The total rain fall is " + reference::Image_Real(Total, 5, 3, 0) + "\n";
    Out += "The average rainfall per month is: " + reference::Image_Real(Average, 5, 3, 0) + "\n";
  } catch (Error_Kind Kind) {
    Error = static_cast<int>(Kind);
  }
  return Out;
}

void Check(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return;
  const bool Regular = (Data[0] & 1) != 0;

  int Want_Error;
  const std::string Want = Model({reference::Logical(Data + 1, Size - 1), Regular}, Want_Error);

  harness::Memory_Input In(Data + 1, Size - 1, Regular);
  harness::Memory_Output Out;
  console::Current_Input = &In.File;
  console::Current_Output = &Out.File;
  int Error = -1;
  try {
    harness::Timed([] { rainfall::skytally(); });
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
