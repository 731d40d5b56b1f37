// The contract of the extended format, for the x87 unit.
#include "console/x87/extended_format.hpp"
#include "extended_contract.hpp"

INSTANTIATE_TYPED_TEST_SUITE_P(X87, Extended_Contract, console::x87::Extended);
