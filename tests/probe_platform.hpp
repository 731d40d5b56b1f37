// What the fault probe asks of the platform to misbehave on purpose.
#pragma once

// Two pages that can be read but not written.
void* Two_Read_Only_Pages();

// Closes the descriptor of standard output under the C stream.
void Close_Standard_Output();
