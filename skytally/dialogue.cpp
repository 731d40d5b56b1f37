#include "dialogue.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "average.hpp"
#include "console/copy_text.hpp"
#include "console/errors.hpp"
#include "console/expects.hpp"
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
// image, " the month number: " and the month's image. It is kept whole,
// with its line end: the head stays the same for every prompt and is
// written once; the year part, the year's image and the label, once a
// year; and each month stores only its tail, its image and the line end,
// always in four bytes, however long it is.
constexpr std::string_view Prompt_Head = "Enter the precipitation for year: ";
constexpr std::string_view Month_Label = " the month number: ";

// A month's image and the line end after it: " 1\n" to " 12\n".
struct Month_Tail {
  char Text[4];
  std::size_t Length;
};

// The months' tails are the same every year: made once, at the start.
struct Month_Tails {
  Month_Tail Of[Months_Per_Year + 1]{};

  Month_Tails() noexcept {
    for (std::int32_t Month = 1; Month <= Months_Per_Year; ++Month) {
      const Integer_Image Image = Image_Integer(Month);
      SKYTALLY_EXPECTS(Image.Length < sizeof Of[Month].Text);
      Copy_Text(Of[Month].Text, Image.Data, Image.Length);
      Of[Month].Text[Image.Length] = '\n';
      Of[Month].Length = Image.Length + 1;
    }
  }
};

// The longest prompt: a year's image is at most an image's size.
constexpr std::size_t Prompt_Longest =
    Prompt_Head.size() + sizeof(Integer_Image::Data) + Month_Label.size() + sizeof(Month_Tail::Text);

class Month_Prompt {
 public:
  Month_Prompt() noexcept { Copy_Text(Text_, Prompt_Head.data(), Prompt_Head.size()); }

  void Set_Year(const Integer_Image& Image) noexcept {
    Copy_Text(Text_ + Prompt_Head.size(), Image.Data, Image.Length);
    Year_Part_ = Prompt_Head.size() + Image.Length + Month_Label.size();
    Copy_Text(Text_ + Year_Part_ - Month_Label.size(), Month_Label.data(), Month_Label.size());
  }

  // The month's tail after the year part: the whole prompt, its line end
  // last.
  std::string_view With_Month(const Month_Tail& Tail) noexcept {
    std::memcpy(Text_ + Year_Part_, Tail.Text, sizeof Tail.Text);
    return {Text_, Year_Part_ + Tail.Length};
  }

 private:
  char Text_[Prompt_Longest];
  std::size_t Year_Part_ = 0;
};

// The year's image right-aligned in a field of the default width, as the
// integer Put writes it to a stream of unbounded lines, as the standard
// output is: an image holds its sign or a blank, and is never wider than
// the field. The field is blanked and the image's whole room
// copied after the blanks, both of a fixed size; what lands past the
// field is never written.
class Year_Field {
 public:
  std::string_view Of(const Integer_Image& Image) noexcept {
    static_assert(sizeof Image.Data <= Width);
    std::memset(Text_, ' ', Width);
    std::memcpy(Text_ + (Width - Image.Length), Image.Data, sizeof Image.Data);
    return {Text_, Width};
  }

 private:
  static constexpr std::size_t Width = Default_Width;
  char Text_[Width + sizeof(Integer_Image::Data)];
};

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
  Month_Prompt Month_Line;
  Year_Field Year_Line;
  const Month_Tails Months;

  Prompt.Assign("For how many years to collect rain data?");
  Put_Line(Prompt);
  Get(Years_To_Collect);
  // The figures come from the stream the count came from, which passed
  // the checks that each read makes: checked once for them all.
  const Checked_Input In(Current_Input);

  do {
    // The year's image serves the year line and the month prompts alike.
    const Integer_Image Image = Image_Integer(Year);
    Put("We are on the ");
    Put(Year_Line.Of(Image));
    Put_Line("year");
    Month_Line.Set_Year(Image);
    // The month prompts go to the stream that the year line went to,
    // checked once for them all.
    const Checked_Output Out(Current_Output);
    do {
      Out.Put_Ended_Line(Month_Line.With_Month(Months.Of[Month]));
      In.Get(Rain);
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
