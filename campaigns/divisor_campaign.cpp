// The divisions by a precomputed reciprocal against the ordinary division
// over as many operands as asked (10^10 by default), in parallel: two-word
// dividends weighted toward the algorithm's edges (remainders near zero,
// the divisor and its half; the largest high words), and quotients of the
// software format over divisors made of hard-case values. Prints the
// divisions checked and every mismatch found (at most ten shown).
//
// Usage: divisor_campaign [DIVISIONS] [THREADS]   (not part of the test suite)
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "console/soft/extended_format.hpp"
#include "console/soft/invariant_divisor.hpp"
#include "division_cases.hpp"
#include "extended_cases.hpp"
#include "soft_fields.hpp"

namespace {

using Soft_Extended = console::soft::Extended;

// Of every eight divisions, one is of the format.
constexpr long Word_Divisions_Per_Round = 7;

std::atomic<long> Mismatches{0};

void Report_Words(const test::Division_Case& C) {
  if (Mismatches.fetch_add(1) < 10) {
    std::printf("mismatch: %016llx:%016llx / %016llx\n", static_cast<unsigned long long>(C.High),
                static_cast<unsigned long long>(C.Low), static_cast<unsigned long long>(C.Divisor));
  }
}

void Report_Format(const test::Fields& A, const test::Fields& B) {
  if (Mismatches.fetch_add(1) < 10) {
    std::printf("mismatch in the format: %c%04x:%016llx / %c%04x:%016llx\n", A.Negative ? '-' : '+', A.Biased,
                static_cast<unsigned long long>(A.Significand), B.Negative ? '-' : '+', B.Biased,
                static_cast<unsigned long long>(B.Significand));
  }
}

void Run(std::uint64_t Seed, long Rounds) {
  test::Division_Case_Generator Words(Seed);
  test::Case_Generator Values(Seed);
  for (long K = 0; K < Rounds; ++K) {
    for (long J = 0; J < Word_Divisions_Per_Round; ++J) {
      const test::Division_Case C = Words.Next();
      const auto Got = console::soft::Invariant_Divisor<std::uint64_t>(C.Divisor).Divide(C.High, C.Low);
      const test::Word_Quotient Want = test::Ordinary_Division(C);
      if (Got.Quotient != Want.Quotient || Got.Remainder != Want.Remainder) Report_Words(C);
    }
    const test::Fields A = Values.Operand(), B = Values.Partner(A);
    const Soft_Extended X = Soft_Extended::From_Fields(A.Negative, A.Biased, A.Significand);
    const Soft_Extended Y = Soft_Extended::From_Fields(B.Negative, B.Biased, B.Significand);
    if (Y.Is_Nan() || Y.Is_Inf() || Y.Significand() == 0) continue;
    if (!test::Same_Fields(X / Soft_Extended::Divisor(Y), X / Y)) Report_Format(A, B);
  }
}

}  // namespace

int main(int Argc, char** Argv) {
  const double Divisions = Argc > 1 ? std::atof(Argv[1]) : 1e10;
  const unsigned Threads = Argc > 2 ? static_cast<unsigned>(std::atoi(Argv[2]))
                                    : std::max(1u, std::thread::hardware_concurrency());
  const long Rounds_Per_Thread = static_cast<long>(Divisions / (Word_Divisions_Per_Round + 1) / Threads) + 1;
  const auto Start = std::chrono::steady_clock::now();
  std::vector<std::thread> Workers;
  for (unsigned T = 0; T < Threads; ++T) Workers.emplace_back(Run, 2600 + T, Rounds_Per_Thread);
  for (auto& W : Workers) W.join();
  const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  const double Done = static_cast<double>(Rounds_Per_Thread) * Threads * (Word_Divisions_Per_Round + 1);
  std::printf("%.3g divisions (of two words, and of the format) on %u threads in %.1f s: %ld mismatches\n",
              Done, Threads, Seconds, Mismatches.load());
  return Mismatches.load() == 0 ? 0 : 1;
}
