// Every small quotient, N / 10^K for every whole number N below 2^24 and
// K from 1 to 10, divided in single (console/reading/single_quotient.hpp)
// against the scan's last step in the extended format, rounded to single
// after it: the x87 unit's steps in its build, the software format's in
// the other builds. Prints the quotients checked, every mismatch (at most ten shown),
// and for each power the N whose quotient comes nearest a midpoint of
// singles, with its distance in halves of the extended format's unit: the
// argument of single_quotient.hpp needs it above 1.
//
// Usage: single_quotient_campaign [THREADS]   (not part of the test suite)
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "console/extended.hpp"
#include "reading/scale_decimal.hpp"
#include "reading/single_quotient.hpp"
#include "values.hpp"

namespace {

using namespace console;

std::atomic<long> Mismatches{0};

void Report(std::uint64_t N, int K) {
  if (Mismatches.fetch_add(1) < 10)
    std::printf("mismatch: %llu / 10^%d\n", static_cast<unsigned long long>(N), K);
}

// The distance of N / 10^K from the nearest midpoint of singles, as the
// whole number |N * 2^(24-e) - M * 10^K| of single_quotient.hpp, M odd:
// N * 2^(24-e) taken modulo 2 * 10^K, against 10^K.
std::uint64_t Midpoint_Distance(std::uint64_t N, int K) {
  const std::uint64_t Power = fast_detail::Whole_Powten[K];
  int Shift = 24;  // 24 - e, with 2^e <= N / 10^K < 2^(e+1)
  while ((N << Shift) >= Power << 25) --Shift;
  while ((N << Shift) < Power << 24) ++Shift;
  const std::uint64_t R = (N << Shift) % (2 * Power);
  return R > Power ? R - Power : Power - R;
}

struct Nearest {
  std::uint64_t N = 0;
  std::uint64_t Distance = ~std::uint64_t{0};
};

void Run(int K, std::uint64_t First, std::uint64_t Last, Nearest& Found) {
  for (std::uint64_t N = First; N < Last; ++N) {
    const float Got = Small_Quotient(N, -K, false);
    const float Steps = Value_Of(Scaled{Extended::From_Unsigned(N), -K, false}).To_Single();
    if (test::Bits_Of(Got) != test::Bits_Of(Steps)) Report(N, K);
    if (N == 0) continue;
    const std::uint64_t Distance = Midpoint_Distance(N, K);
    if (Distance < Found.Distance) Found = {N, Distance};
  }
}

}  // namespace

int main(int Argc, char** Argv) {
  const unsigned Threads = Argc > 1 ? static_cast<unsigned>(std::atoi(Argv[1]))
                                    : std::max(1u, std::thread::hardware_concurrency());
  const auto Start = std::chrono::steady_clock::now();
  for (int K = 1; K <= Max_Single_Power; ++K) {
    std::vector<Nearest> Found(Threads);
    std::vector<std::thread> Workers;
    for (unsigned T = 0; T < Threads; ++T) {
      Workers.emplace_back(Run, K, Small_Whole_Limit * T / Threads, Small_Whole_Limit * (T + 1) / Threads,
                           std::ref(Found[T]));
    }
    for (auto& W : Workers) W.join();
    const Nearest Best =
        *std::min_element(Found.begin(), Found.end(),
                          [](const Nearest& A, const Nearest& B) { return A.Distance < B.Distance; });
    // In halves of the extended unit: Distance * 2^(e-24) / 10^K over
    // 2^(e-64), that is Distance * 2^40 / 10^K.
    std::printf("10^%-2d nearest a midpoint: %llu, %.3g halves of the extended unit\n", K,
                static_cast<unsigned long long>(Best.N),
                static_cast<double>(Best.Distance) * 1099511627776.0 /
                    static_cast<double>(fast_detail::Whole_Powten[K]));
  }
  const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  const std::uint64_t Quotients = Small_Whole_Limit * Max_Single_Power;
  std::printf("%llu quotients on %u threads in %.1f s: %ld mismatches\n",
              static_cast<unsigned long long>(Quotients), Threads, Seconds, Mismatches.load());
  return Mismatches.load() == 0 ? 0 : 1;
}
