// Compiled when a build is configured, as the program is, into a library
// whose undefined symbols are then listed: a float division that the
// machine does in an instruction refers to none, where a soft-float ABI
// calls a routine of the compiler's runtime.
float Quotient(float Dividend, float Divisor) { return Dividend / Divisor; }
