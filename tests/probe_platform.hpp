// What the fault probe asks of the platform to misbehave on purpose.
#pragma once

// Two pages that can be read but not written.
void* Two_Read_Only_Pages();

// An address that can be read but not written, with nothing mapped 4096
// bytes above it.
void* Read_Only_Below_A_Hole();

// A fault of the platform's own, by its name: on Linux "beyond-end", a
// read of a mapped file's page past its end (SIGBUS BUS_ADRERR) with a
// readable page above, and "beyond-end-alone", the same with nothing
// mapped above; "stack-above" and "stack-below", a write to an address
// that no stack overflow reaches, above the top of the mapping that holds
// the stack and below the lowest address its size limit lets it grow to,
// with nothing mapped there or above. Returns false for a name the
// platform does not know, or a fault it cannot set up.
bool Platform_Fault(const char* Name);

// Closes the descriptor of standard output under the C stream.
void Close_Standard_Output();
