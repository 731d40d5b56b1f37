#!/usr/bin/env python3
"""Peak resident memory and time of skytally on long and pathological input.

Usage: bench/constant_memory.py [path/to/skytally]

Each row feeds skytally its input through a pipe and takes the peak
resident set of the whole run when it has ended, whatever its end, from
the build's launcher (bench/launch beside skytally/, which reads the
child's own accounting). The first rows answer 2147483647 and feed 1,
1,000 and 100,000 years of figures, ending at the end of input (exit 1):
their peak memory must not grow with the work. The others feed one long
figure each: the longest literal that is read
(255 characters), long runs of blanks and line ends before a figure, and
literals of ten million characters, which the program refuses (exit 1)
after reading them through in constant memory. The script exits 1 when
memory grows by 1 MiB or more."""

import os
import subprocess
import sys
import threading

SKYTALLY = sys.argv[1] if len(sys.argv) > 1 else "build/skytally/skytally"
LAUNCH = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(SKYTALLY))), "bench", "launch")


def drain(stream):
    while stream.read1(1 << 16):
        pass


def measure(name, head, rest):
    p = subprocess.Popen([LAUNCH, SKYTALLY], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE)
    reader = threading.Thread(target=drain, args=(p.stdout,), daemon=True)
    reader.start()
    size = 0
    try:
        for block in head():
            p.stdin.write(block)
            size += len(block)
        p.stdin.write(rest)
        p.stdin.close()
    except BrokenPipeError:  # a refused figure ends the run before its input does
        pass
    # The launcher's line comes last, after the program's own report.
    wall, _, _, peak, _, _, status = p.stderr.read().decode().splitlines()[-1].split()
    p.wait()
    reader.join()
    print("%-48s %11d %9.3f s %7d KiB   exit %s" % (name, size, float(wall), int(peak), status))
    return int(peak)


def years_of_figures(years):
    line = b"1.5 16#A# 2_0.25e-1 3 4 5 6 7 8 9 10 11\n"
    def head():
        yield b"2147483647\n"
        for _ in range(years // 1000):
            yield line * 1000
        yield line * (years % 1000)
    return head


def one_figure(literal):
    def head():
        yield b"1\n"
        step = 1 << 20
        for k in range(0, len(literal), step):
            yield literal[k:k + step]
        yield b"\n"
    return head


def main():
    print("%-48s %11s %11s %11s" % ("input", "bytes", "time", "peak RSS"))
    peaks = {}
    for years in (1, 1000, 100000):
        peaks[years] = measure("answer 2147483647, %d years" % years, years_of_figures(years), b"")
    for name, literal in (
            ("a figure of 255 characters", b"0" * 254 + b"7"),
            ("ten million blanks before a figure", b" " * 10_000_000 + b"1"),
            ("ten million line ends before a figure", b"\n" * 10_000_000 + b"1"),
            ("1e-2147483639", b"1e-2147483639"),
            ("a figure of ten million digits (refused)", b"0" * 9_999_999 + b"7"),
            ("1.{ten million zeros}e-2147483639 (refused)", b"1." + b"0" * 10_000_000 + b"e-2147483639")):
        measure(name, one_figure(literal), b"1\n" * 11)
    growth = peaks[100000] - peaks[1]
    print("peak RSS growth from 1 to 100,000 years: %d KiB (%s)" %
          (growth, "constant" if growth < 1024 else "GROWS"))
    return 0 if growth < 1024 else 1


if __name__ == "__main__":
    sys.exit(main())
