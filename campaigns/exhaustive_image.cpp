// Every single-precision bit pattern through Set_Image_Real in the
// dialogue's layout (Fore 5, Aft 3, Exp 0), in parallel.
//
// Below 10^18 each image must equal the exact-integer image. From 10^18 on
// only 18 significant digits are computed, rounded half up from the
// extended quotient, and zeros follow: those are compared with the exact
// value rounded half up to 18 digits, and mismatches are counted apart (the
// algorithm's defined behaviour where the extended quotient rounds across
// a half). Infinities and NaNs must have their special forms. Also counted:
// the ties, where a round-half-even formatter would differ.
//
// Usage: exhaustive_image [THREADS]   (not part of the test suite)
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "console/image_real.hpp"
#include "exact_image.hpp"
#include "values.hpp"

namespace {

struct Counts {
  std::uint64_t Below = 0, Below_Mismatch = 0;
  std::uint64_t Above = 0, Above_Differs = 0;
  std::uint64_t Special = 0, Special_Mismatch = 0;
  std::uint64_t Ties = 0;
};

std::string Image(float V) {
  char Buf[console::Real_Buffer_Size];
  return {Buf, console::Set_Image_Real(V, Buf, 5, 3, 0)};
}

// |V| >= 10^18: the exact integer value (V is an integer there) rounded
// half up to 18 significant digits, zeros after, and ".000".
std::string Eighteen_Digits(float V) {
  int Exponent;
  const float Fraction = std::frexp(std::fabs(V), &Exponent);
  const test::U128 Mantissa = static_cast<std::uint64_t>(std::ldexp(Fraction, 24));
  // Up to 3.4e38 < 2^128: the value fits 128 bits.
  const std::string D = test::Exact_Digits(Mantissa << (Exponent - 24));
  const std::size_t Drop = D.size() - 18;
  // Half up on the digits: the first 18, plus one when the next is 5 or more.
  std::string Kept = D.substr(0, 18);
  if (D[18] >= '5') {
    std::size_t K = Kept.size();
    while (K > 0 && Kept[K - 1] == '9') Kept[--K] = '0';
    if (K == 0) {
      Kept.insert(Kept.begin(), '1');
    } else {
      ++Kept[K - 1];
    }
  }
  const std::string Out = Kept + std::string(Drop, '0');
  return (std::signbit(V) ? "-" : "") + Out + ".000";
}

bool Is_Tie(float V) {
  // An odd multiple of 1/16 below 2^20: exactly halfway at 3 decimals.
  const float A = std::fabs(V);
  if (!(A < 1048576.0f)) return false;
  const float Sixteenths = A * 16.0f;
  return Sixteenths == std::floor(Sixteenths) && std::fmod(Sixteenths, 2.0f) == 1.0f;
}

void Sweep(std::uint64_t From, std::uint64_t To, Counts& C) {
  for (std::uint64_t Bits = From; Bits < To; ++Bits) {
    const float V = test::Float_Of(static_cast<std::uint32_t>(Bits));
    const std::string Got = Image(V);
    if (!std::isfinite(V)) {
      ++C.Special;
      const char* Want = std::isnan(V) ? "NaN******" : (V > 0 ? "+Inf*****" : "-Inf*****");
      if (Got != Want) ++C.Special_Mismatch;
    } else if (std::fabs(V) < 1e18f) {
      ++C.Below;
      if (Got != test::Exact_Fixed(V, 5, 3)) {
        if (++C.Below_Mismatch <= 10)
          std::printf("mismatch at %08x: %s\n", static_cast<unsigned>(Bits), Got.c_str());
      }
      if (Is_Tie(V)) ++C.Ties;
    } else {
      ++C.Above;
      if (Got != Eighteen_Digits(V)) ++C.Above_Differs;
    }
  }
}

}  // namespace

int main(int Argc, char** Argv) {
  const unsigned Threads =
      Argc > 1 ? static_cast<unsigned>(std::atoi(Argv[1])) : std::thread::hardware_concurrency();
  const std::uint64_t Total = 1ull << 32, Chunk = 1ull << 22;
  std::atomic<std::uint64_t> Next{0};
  std::vector<Counts> Per_Thread(Threads);
  std::vector<std::thread> Pool;
  const auto Start = std::chrono::steady_clock::now();
  for (unsigned T = 0; T < Threads; ++T) {
    Pool.emplace_back([&, T] {
      for (std::uint64_t From; (From = Next.fetch_add(Chunk)) < Total;)
        Sweep(From, From + Chunk, Per_Thread[T]);
    });
  }
  for (auto& Thread : Pool) Thread.join();
  const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();

  Counts Sum;
  for (const Counts& C : Per_Thread) {
    Sum.Below += C.Below;
    Sum.Below_Mismatch += C.Below_Mismatch;
    Sum.Above += C.Above;
    Sum.Above_Differs += C.Above_Differs;
    Sum.Special += C.Special;
    Sum.Special_Mismatch += C.Special_Mismatch;
    Sum.Ties += C.Ties;
  }
  std::printf("%u threads, %.1f s for 2^32 patterns\n", Threads, Seconds);
  std::printf("below 10^18:      %llu patterns, %llu mismatches (ties among them: %llu)\n",
              static_cast<unsigned long long>(Sum.Below), static_cast<unsigned long long>(Sum.Below_Mismatch),
              static_cast<unsigned long long>(Sum.Ties));
  std::printf("10^18 and above:  %llu patterns, %llu differ from exact 18-digit rounding\n",
              static_cast<unsigned long long>(Sum.Above), static_cast<unsigned long long>(Sum.Above_Differs));
  std::printf("Inf and NaN:      %llu patterns, %llu mismatches\n",
              static_cast<unsigned long long>(Sum.Special),
              static_cast<unsigned long long>(Sum.Special_Mismatch));
  return Sum.Below_Mismatch == 0 && Sum.Special_Mismatch == 0 ? 0 : 1;
}
