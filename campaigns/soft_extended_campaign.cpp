// The software extended format against the x87 unit over as many
// operations as asked (10^9 by default), in parallel: sums, differences,
// products, quotients, comparisons and the rounding to single, on the
// hard-case operands of extended_cases.hpp, and as many steps of runs of
// digit steps (digit_run_cases.hpp). Prints the operations checked and
// every mismatch found (at most ten shown).
//
// Usage: soft_extended_campaign [OPERATIONS] [THREADS]   (not part of the test suite)
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "console/soft/extended_format.hpp"
#include "digit_run_cases.hpp"
#include "extended_cases.hpp"
#include "values.hpp"
#include "x87_fields.hpp"

namespace {

using Soft_Extended = console::soft::Extended;

// Run makes eight checks on each pair: four arithmetic results, three comparisons and one rounding
// to single. main divides and multiplies by this number, so it must change with the checks.
constexpr int Operations_Per_Pair = 8;

std::atomic<long> Mismatches{0};

void Report(const char* What, const test::Fields& A, const test::Fields& B) {
  // fetch_add returns the count before this mismatch, so exactly the first ten print, whichever
  // threads find them, and later ones are still counted.
  if (Mismatches.fetch_add(1) < 10) {
    std::printf("mismatch in %s: %c%04x:%016llx and %c%04x:%016llx\n", What, A.Negative ? '-' : '+', A.Biased,
                static_cast<unsigned long long>(A.Significand), B.Negative ? '-' : '+', B.Biased,
                static_cast<unsigned long long>(B.Significand));
  }
}

void Run(std::uint64_t Seed, long Pairs) {
  // The x87 control state belongs to a thread, so each worker sets it before its first hardware
  // operation.
  console::x87::Extended::Set_Mode();
  test::Case_Generator Cases(Seed);
  for (long K = 0; K < Pairs; ++K) {
    const test::Fields A = Cases.Operand(), B = Cases.Partner(A);
    const Soft_Extended X = Soft_Extended::From_Fields(A.Negative, A.Biased, A.Significand);
    const Soft_Extended Y = Soft_Extended::From_Fields(B.Negative, B.Biased, B.Significand);
    // volatile forces the operands to be loaded at run time, so the compiler cannot fold the
    // reference operations itself.
    const volatile long double HX = test::X87_Value(A), HY = test::X87_Value(B);
    if (!test::Same_As_X87(X + Y, HX + HY)) Report("sum", A, B);
    if (!test::Same_As_X87(X - Y, HX - HY)) Report("difference", A, B);
    if (!test::Same_As_X87(X * Y, HX * HY)) Report("product", A, B);
    if (!test::Same_As_X87(X / Y, HX / HY)) Report("quotient", A, B);
    // The three comparisons share one report, so a pair adds at most six mismatches for its eight
    // operations.
    if ((X < Y) != (HX < HY) || (X == Y) != (HX == HY) || (X >= Y) != (HX >= HY)) Report("comparison", A, B);
    // Only X is rounded to single; B is printed in a report but plays no part here.
    const float S = X.To_Single(), H = static_cast<float>(HX);
    if (!test::Same_Single(S, H)) Report("single", A, B);
  }
}

void Report_Run(const test::Fields& Start, unsigned Base) {
  if (Mismatches.fetch_add(1) < 10) {
    std::printf("mismatch in a run of digit steps in base %u from +%04x:%016llx\n", Base, Start.Biased,
                static_cast<unsigned long long>(Start.Significand));
  }
}

// Runs of digit steps, Steps steps in all, each against the unit's
// product and sum; a mismatch shows the run's start.
void Run_Digit_Steps(std::uint64_t Seed, long Steps) {
  console::x87::Extended::Set_Mode();
  test::Digit_Run_Cases Cases(Seed);
  while (Steps > 0) {
    const test::Fields Start = Cases.Start();
    const unsigned Base = Cases.Base();
    Soft_Extended::Digit_Run Run(Soft_Extended::From_Fields(Start.Negative, Start.Biased, Start.Significand));
    volatile long double Want = test::X87_Value(Start);
    for (unsigned Length = Cases.Length(); Length > 0; --Length, --Steps) {
      const test::Digit_Step S = Cases.Step(Base);
      test::Step_Both(Run, Want, S);
      if (!test::Same_As_X87(Run.Value(), Want)) {
        Report_Run(Start, Base);
        break;
      }
    }
  }
}

}  // namespace

int main(int Argc, char** Argv) {
  const double Operations = Argc > 1 ? std::atof(Argv[1]) : 1e9;
  const unsigned Threads = Argc > 2 ? static_cast<unsigned>(std::atoi(Argv[2]))
                                    : std::max(1u, std::thread::hardware_concurrency());
  const long Pairs_Per_Thread = static_cast<long>(Operations / Operations_Per_Pair / Threads) + 1;
  const auto Start = std::chrono::steady_clock::now();
  std::vector<std::thread> Workers;
  for (unsigned T = 0; T < Threads; ++T) Workers.emplace_back(Run, 1000 + T, Pairs_Per_Thread);
  for (auto& W : Workers) W.join();
  Workers.clear();
  const long Steps_Per_Thread = static_cast<long>(Operations / Threads) + 1;
  for (unsigned T = 0; T < Threads; ++T) Workers.emplace_back(Run_Digit_Steps, 2000 + T, Steps_Per_Thread);
  for (auto& W : Workers) W.join();
  const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  const double Done = static_cast<double>(Pairs_Per_Thread) * Threads * Operations_Per_Pair;
  std::printf(
      "%.3g operations (sum, difference, product, quotient, three comparisons, single) "
      "and %.3g digit steps on %u threads in %.1f s: %ld mismatches\n",
      Done, static_cast<double>(Steps_Per_Thread) * Threads, Threads, Seconds, Mismatches.load());
  return Mismatches.load() == 0 ? 0 : 1;
}
