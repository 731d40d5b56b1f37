// The rainfall dialogue.
#pragma once

// Asks for the number of years, prompts for and reads twelve monthly
// figures a year (one full year at least), then prints the number of
// figures, their total and their average. Errors of the text layer pass
// out unhandled.
void skytally();
