/* A C program that starts and ends: the start-up and exit of a process
 * linked to the C library alone, beside a one-year dialogue's. For
 * bench/system.py --one-year. */
int main(void) { return 0; }
