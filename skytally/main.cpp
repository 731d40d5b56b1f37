// The entry point. Arguments and environment are accepted and ignored.
#include "dialogue.hpp"
#include "run.hpp"

int main() { return rainfall::Run(rainfall::skytally); }
