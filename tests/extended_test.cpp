// The contract of the extended format, for the software format, which
// every build has.
#include "console/soft/extended_format.hpp"
#include "extended_contract.hpp"

INSTANTIATE_TYPED_TEST_SUITE_P(Soft, Extended_Contract, console::soft::Extended);
