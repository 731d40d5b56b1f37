// The contract of the extended format, for the software format, which
// every build has.
#include "console/soft/extended_format.hpp"
#include "extended_contract.hpp"

INSTANTIATE_TYPED_TEST_SUITE_P(Soft, Extended_Contract, console::soft::Extended);

#include <cstdint>

#include "soft_fields.hpp"

namespace {

using console::soft::Extended;

// At the bottom of the normal range: a product that rounds up out of the
// subnormal range is the smallest normal, with its exponent field (as the
// x87 unit gives it), and one that is exact stays subnormal.
TEST(Soft_Extended, A_Result_Rounded_Up_Out_Of_The_Subnormal_Range_Is_The_Smallest_Normal) {
  const Extended Smallest_Normal = Extended::From_Fields(false, 1, std::uint64_t{1} << 63);
  struct Row {
    std::uint64_t Factor;  // of 2^-1: 1 - 2^-64, 1 - 2^-63
    const char* Product;
  };
  for (const Row R :
       {Row{~std::uint64_t{0}, "+0001:8000000000000000"}, Row{~std::uint64_t{1}, "+0000:7fffffffffffffff"}}) {
    const Extended Factor = Extended::From_Fields(false, 0x3FFE, R.Factor);
    EXPECT_EQ(test::Show(Smallest_Normal * Factor), R.Product) << test::Show(Factor);
    EXPECT_EQ(test::Show(Factor * Smallest_Normal), R.Product) << test::Show(Factor);
  }
}

}  // namespace
