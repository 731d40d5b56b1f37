// A whole run: start-up, the body, and the two ways a run ends.
#pragma once

namespace rainfall {

// Sets up the floating-point unit, the fault handler and the standard
// streams, runs the body, then the end-of-run step; returns exit status 0.
// A run that cannot go on ends in the last-chance step with status 1.
int Run(void (*Body)());

}  // namespace rainfall
