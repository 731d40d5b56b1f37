// What the fault probe asks of the platform to misbehave on purpose.
#pragma once

// Two pages that can be read but not written.
void* Two_Read_Only_Pages();

// An address that can be read but not written, with nothing mapped 4096
// bytes above it.
void* Read_Only_Below_A_Hole();

// Closes the descriptor of standard output under the C stream.
void Close_Standard_Output();
