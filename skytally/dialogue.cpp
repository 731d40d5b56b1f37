#include "dialogue.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "average.hpp"
#include "console/errors.hpp"
#include "console/get_number.hpp"
#include "console/image_integer.hpp"
#include "console/line_text.hpp"
#include "console/put_number.hpp"
#include "console/put_text.hpp"

namespace rainfall {

using namespace console;

namespace {

constexpr std::int32_t Months_Per_Year = 12;
constexpr Field Rain_Fore = 5;
constexpr Field Rain_Aft = 3;
constexpr Field Rain_Exp = 0;

// A counter step; passing the top of the 32-bit range ends the run.
void Increment(std::int32_t& Counter, const char* Message) {
  if (Counter == INT32_MAX) Raise(Error_Kind::CONSTRAINT_ERROR, Message);
  ++Counter;
}

// The month prompt is "Enter the precipitation for year: ", the year's
// image, " the month number: " and the month's image. Its head stays the
// same for every prompt: it is written once, after the first year line.
// The year part stays the same for a year: it is written after the head
// once a year, and each month replaces only what follows it.
constexpr std::string_view Prompt_Head = "Enter the precipitation for year: ";
constexpr std::string_view Month_Label = " the month number: ";

// The prompt's room, made with the head in the first year, holds the
// longest month prompt, a year's image and a month's being at most an
// image's size each: every edit after it is in place.
constexpr std::size_t Prompt_Longest =
    Prompt_Head.size() + sizeof(Integer_Image::Data) + Month_Label.size() + sizeof(Integer_Image::Data);

std::size_t Set_Year_Part(Line_Text& Prompt, std::int32_t Year) {
  Prompt.Replace_In_Room(Prompt_Head.size(), Image_Integer(Year).View());
  Prompt.Replace_In_Room(Prompt.Length(), Month_Label);
  return Prompt.Length();
}

// The months' images are the same every year: made once, at the start.
struct Month_Images {
  Integer_Image Of[Months_Per_Year + 1];

  Month_Images() noexcept {
    for (std::int32_t Month = 1; Month <= Months_Per_Year; ++Month) Of[Month] = Image_Integer(Month);
  }
};

void Set_Month_Prompt(Line_Text& Prompt, std::size_t Year_Part, const Integer_Image& Image) {
  Prompt.Replace_In_Room(Year_Part, Image.View());
}

}  // namespace

void skytally() { skytally(Dialogue_Start{}); }

void skytally(const Dialogue_Start& Start) {
  float Total_Rain = 0.0f;
  std::int32_t Month_Count = Start.Month_Count;
  std::int32_t Month = 1;
  float Rain = 0.0f;
  std::int32_t Year = Start.Year;
  std::int32_t Years_To_Collect;
  Line_Text Prompt;
  const Month_Images Months;

  Prompt.Assign("For how many years to collect rain data?");
  Put_Line(Prompt);
  Get(Years_To_Collect);

  do {
    Put("We are on the ");
    Put(Year, Default_Width, Default_Base);
    Put_Line("year");
    if (Year == Start.Year) {
      Prompt.Make_Room(Prompt_Longest);
      Prompt.Assign(Prompt_Head);
    }
    const std::size_t Year_Part = Set_Year_Part(Prompt, Year);
    do {
      Set_Month_Prompt(Prompt, Year_Part, Months.Of[Month]);
      Put_Line(Prompt);
      Get(Rain);
      Total_Rain = Total_Rain + Rain;
      Increment(Month_Count, "Month_Count: more than 2147483647 figures");
      ++Month;
    } while (Month <= Months_Per_Year);
    Month = 1;
    Increment(Year, "Year: more than 2147483647 years");
  } while (Year <= Years_To_Collect);

  const float Average_Rain = Average(Total_Rain, Month_Count);

  Put("The total number of months is ");
  Put(Month_Count, Default_Width, Default_Base);
  New_Line(1);
  Put("The total rain fall is ");
  Put(Total_Rain, Rain_Fore, Rain_Aft, Rain_Exp);
  New_Line(1);
  Put("The average rainfall per month is: ");
  Put(Average_Rain, Rain_Fore, Rain_Aft, Rain_Exp);
  New_Line(1);
}

}  // namespace rainfall
