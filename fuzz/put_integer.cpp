// The whole-number Put over any value, Width and Base (also outside
// their ranges, which must raise CONSTRAINT_ERROR and write nothing), and
// Image_Integer over any value, against images built independently.
#include <cstdint>
#include <cstring>
#include <string>

#include "console/errors.hpp"
#include "console/image_integer.hpp"
#include "console/put_number.hpp"
#include "harness.hpp"

namespace {

// Digits come out lowest first, so each goes in front of those before it. The body runs before the
// test, so zero gives "0" and not an empty string.
std::string In_Base(std::uint64_t U, unsigned Base) {
  std::string D;
  do {
    D.insert(D.begin(), "0123456789ABCDEF"[U % Base]);
    U /= Base;
  } while (U != 0);
  return D;
}

std::string Field(std::int32_t V, int Width, int Base) {
  // Widened to 64 bits before negation, because 2147483648, the magnitude of the lowest value,
  // does not fit in 32.
  const std::uint64_t Magnitude = static_cast<std::uint64_t>(V < 0 ? -static_cast<std::int64_t>(V) : V);
  std::string Text = Base == 10
                         ? In_Base(Magnitude, 10)
                         : std::to_string(Base) + "#" + In_Base(Magnitude, static_cast<unsigned>(Base)) + "#";
  // The sign goes in before the padding, so it counts towards Width: -255 in base 16 and width 9
  // becomes two blanks and -16#FF#.
  if (V < 0) Text.insert(Text.begin(), '-');
  if (Text.size() < static_cast<std::size_t>(Width))
    Text.insert(0, static_cast<std::size_t>(Width) - Text.size(), ' ');
  return Text;
}

}  // namespace

namespace {

void Check(const std::uint8_t* Data, std::size_t Size) {
  if (Size < 7) return;
  std::int32_t V;
  std::memcpy(&V, Data, 4);
  // Width runs from -100 to 499, on both sides of the accepted 0 to 255: bytes 44 and 1 make 300,
  // hence 200.
  const int Width = (Data[4] | (Data[5] << 8)) % 600 - 100;
  const int Base = Data[6] % 20;

  const std::string Image(harness::Timed([&] { return console::Image_Integer(V); }).View());
  if (Image != (V >= 0 ? " " : "") + std::to_string(V)) harness::Fail("Image_Integer", Image);

  harness::Memory_Output Out;
  const bool In_Range = Width >= 0 && Width <= 255 && Base >= 2 && Base <= 16;
  try {
    harness::Timed([&] { console::Put(&Out.File, V, Width, Base); });
    if (!In_Range)
      harness::Fail("out-of-range field accepted", std::to_string(Width) + " " + std::to_string(Base));
  } catch (const console::Exception_Occurrence& E) {
    // An error passes only if the field was out of range, the kind is CONSTRAINT_ERROR and not one
    // byte was written before it.
    if (In_Range || E.Id != console::Error_Kind::CONSTRAINT_ERROR || !Out.Bytes().empty()) {
      harness::Fail("field range check", std::to_string(Width) + " " + std::to_string(Base));
    }
    return;
  }
  if (Out.Bytes() != Field(V, Width, Base)) harness::Fail("whole-number field", Out.Bytes());
  if (Out.File.Col != 1 + static_cast<int>(Out.Bytes().size())) harness::Fail("column", Out.Bytes());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  return harness::Run(Check, Data, Size);
}
