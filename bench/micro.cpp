// Micro-benchmarks of the number images and readers, each beside the C
// library routine that does the nearest job on the same data. Every call
// is checked to have done the work it is timed for (an image of the
// layout's length, a conversion that consumed its literal); a benchmark
// whose call did not stops with an error instead of reporting a figure.
// A result the optimiser must keep is a variable, never a constant: the
// benchmark library keeps one seen through a const reference less surely,
// and its newer releases warn of that form.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "console/errors.hpp"
#include "console/get_number.hpp"
#include "console/image_integer.hpp"
#include "console/image_real.hpp"
#include "console/put_number.hpp"
#include "console/text_file.hpp"
#include "streams.hpp"

namespace {

using namespace console;

std::vector<float> Rain_Figures() {
  std::mt19937 Random(1);
  std::uniform_real_distribution<float> Amount(0.0f, 2000.0f);
  std::vector<float> Values(4096);
  for (float& V : Values) V = Amount(Random);
  return Values;
}

std::vector<std::int32_t> Counts() {
  std::mt19937 Random(2);
  std::uniform_int_distribution<std::int32_t> Count(0, 20000000);
  std::vector<std::int32_t> Values(4096);
  for (auto& V : Values) V = Count(Random);
  return Values;
}

void Set_Image_Real_5_3_0(benchmark::State& State) {
  const auto Values = Rain_Figures();
  char Buf[Real_Buffer_Size];
  std::size_t K = 0;
  for (auto _ : State) {
    std::size_t N = Set_Image_Real(Values[K++ & 4095], Buf, 5, 3, 0);
    benchmark::DoNotOptimize(N);
    benchmark::ClobberMemory();
    if (N < 9) {
      State.SkipWithError("image shorter than the layout");
      break;
    }
  }
}
BENCHMARK(Set_Image_Real_5_3_0);

void Anchor_Snprintf_9_3f(benchmark::State& State) {
  const auto Values = Rain_Figures();
  char Buf[64];
  std::size_t K = 0;
  for (auto _ : State) {
    int N = std::snprintf(Buf, sizeof Buf, "%9.3f", static_cast<double>(Values[K++ & 4095]));
    benchmark::DoNotOptimize(N);
    benchmark::ClobberMemory();
    if (N < 9) {
      State.SkipWithError("image shorter than the layout");
      break;
    }
  }
}
BENCHMARK(Anchor_Snprintf_9_3f);

void Image_Integer_Prompt(benchmark::State& State) {
  const auto Values = Counts();
  std::size_t K = 0;
  for (auto _ : State) {
    Integer_Image Image = Image_Integer(Values[K++ & 4095]);
    benchmark::DoNotOptimize(Image);
    if (Image.Length < 2) {
      State.SkipWithError("image shorter than two characters");
      break;
    }
  }
}
BENCHMARK(Image_Integer_Prompt);

void Set_Image_Width_Integer_11(benchmark::State& State) {
  const auto Values = Counts();
  char Buf[Integer_Buffer_Size];
  std::size_t K = 0;
  for (auto _ : State) {
    std::size_t N = Set_Image_Width_Integer(Values[K++ & 4095], 11, Buf);
    benchmark::DoNotOptimize(N);
    benchmark::ClobberMemory();
    if (N != 11) {
      State.SkipWithError("field not 11 characters");
      break;
    }
  }
}
BENCHMARK(Set_Image_Width_Integer_11);

void Anchor_Snprintf_11d(benchmark::State& State) {
  const auto Values = Counts();
  char Buf[64];
  std::size_t K = 0;
  for (auto _ : State) {
    int N = std::snprintf(Buf, sizeof Buf, "%11d", Values[K++ & 4095]);
    benchmark::DoNotOptimize(N);
    benchmark::ClobberMemory();
    if (N != 11) {
      State.SkipWithError("field not 11 characters");
      break;
    }
  }
}
BENCHMARK(Anchor_Snprintf_11d);

// The whole-number Put with Width 11 on /dev/null: the image, the checks
// and the one write system call that every field costs.
void Put_Width_11(benchmark::State& State) {
  const auto Values = Counts();
  std::FILE* Null = std::fopen("/dev/null", "w");
  Text_File Out;
  Open_System_File(Out, Null, File_Mode::Out_File);
  std::size_t K = 0;
  for (auto _ : State) {
    const Count Before = Out.Col;
    Put(&Out, Values[K++ & 4095], 11, 10);
    if (Out.Col != Before + 11) {
      State.SkipWithError("field not written");
      break;
    }
    Out.Col = 1;
  }
  std::fclose(Null);
}
BENCHMARK(Put_Width_11);

// Typical figures of a rain record, blank-separated, one literal each.
std::string Literals(bool Real, std::size_t N) {
  std::mt19937 Random(3);
  std::string Text;
  for (std::size_t K = 0; K < N; ++K) {
    const auto R = static_cast<unsigned>(Random());
    if (Real) {
      Text += std::to_string(R % 300) + "." + std::to_string(R % 10) + std::to_string((R >> 8) % 10);
    } else {
      Text += std::to_string(R % 100000);
    }
    Text += (K % 12 == 11) ? '\n' : ' ';
  }
  return Text;
}

constexpr std::size_t Literal_Count = 1 << 16;

// An input record over a temporary file holding the text: one read system
// call per block of the text, as when standard input is a file.
class File_Input : public test::Stream_Record {
 public:
  explicit File_Input(const std::string& Text)
      : Stream_Record(test::Temporary_File(Text), File_Mode::In_File, &Block_) {}

  void Restart() {
    test::Rewind(Stream());
    Reopen(File_Mode::In_File, &Block_);
  }

 private:
  Input_Block Block_;
};

// Reads the Count literals of the text again and again; every Get must
// consume one literal, raising or not as Raises says.
template <typename Item>
void Get_Literals(benchmark::State& State, const std::string& Text, std::size_t Count, bool Raises) {
  File_Input In(Text);
  std::size_t Left = Count;
  for (auto _ : State) {
    if (Left-- == 0) {
      State.PauseTiming();
      In.Restart();
      Left = Count - 1;
      State.ResumeTiming();
    }
    Item Value{};
    bool Raised = false;
    try {
      Get(&In.File, Value);
    } catch (const Exception_Occurrence&) {
      Raised = true;
    }
    benchmark::DoNotOptimize(Value);
    if (Raised != Raises) {
      State.SkipWithError(Raised ? "a literal was refused" : "a literal was accepted");
      break;
    }
  }
}

template <typename Item>
void Get_From_File(benchmark::State& State) {
  const std::string Text = Literals(std::is_same_v<Item, float>, Literal_Count);
  Get_Literals<Item>(State, Text, Literal_Count, false);
}
BENCHMARK(Get_From_File<float>)->Name("Get_Real");
BENCHMARK(Get_From_File<std::int32_t>)->Name("Get_Whole");

// An exponent at the top of its range: the scaling stops once the value
// has settled at zero or infinity, so the read stops there, not after
// the 97 million steps of 10^22 that the exponent would ask for.
void Get_Real_Extreme_Exponent(benchmark::State& State, const char* Literal, bool Raises) {
  std::string Text;
  for (int K = 0; K < 1024; ++K) Text += std::string(Literal) + "\n";
  Get_Literals<float>(State, Text, 1024, Raises);
}
BENCHMARK_CAPTURE(Get_Real_Extreme_Exponent, Underflow, "1e-2147483639", false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Get_Real_Extreme_Exponent, Overflow, "1e2147483639", true)->Unit(benchmark::kMicrosecond);

// The C library's conversions over the same literals: every call must
// convert one, and the text starts again after its last literal.
template <bool Real>
void Anchor_Strto(benchmark::State& State) {
  const std::string Text = Literals(Real, Literal_Count);
  const char* P = Text.c_str();
  for (auto _ : State) {
    char* End;
    if constexpr (Real) {
      benchmark::DoNotOptimize(std::strtof(P, &End));
    } else {
      benchmark::DoNotOptimize(std::strtol(P, &End, 10));
    }
    if (End == P) {
      State.SkipWithError("no literal converted");
      break;
    }
    P = End;
    while (*P == ' ' || *P == '\n') ++P;
    if (*P == '\0') P = Text.c_str();
  }
}
BENCHMARK(Anchor_Strto<true>)->Name("Anchor_strtof");
BENCHMARK(Anchor_Strto<false>)->Name("Anchor_strtol");

}  // namespace

BENCHMARK_MAIN();
