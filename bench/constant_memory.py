#!/usr/bin/env python3
"""Peak resident memory and time of skytally on long and pathological input.

Usage: bench/constant_memory.py [path/to/skytally]

Each row feeds skytally through a pipe, waits until it prompts for the next
figure (so it has consumed everything fed so far and is waiting), reads its
peak resident set (VmHWM) from /proc, then lets it finish. The first rows
feed the answer 2147483647 and 1, 1,000 and 100,000 years of figures: their
peak memory must not grow with the work. The others feed one pathological
figure each. The script exits 1 when memory grows by 1 MiB or more."""

import subprocess
import sys
import threading
import time

SKYTALLY = sys.argv[1] if len(sys.argv) > 1 else "build/skytally/skytally"


def peak_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


class Watcher(threading.Thread):
    """Drains standard output and notes when the awaited prompt appears."""

    def __init__(self, stream, awaited):
        super().__init__(daemon=True)
        self.stream, self.awaited, self.seen = stream, awaited, threading.Event()

    def run(self):
        tail = b""
        while True:
            chunk = self.stream.read1(1 << 16)
            if not chunk:
                break
            tail = (tail + chunk)[-200:]
            if self.awaited in tail:
                self.seen.set()
        self.seen.set()


def measure(name, head, rest, awaited):
    p = subprocess.Popen([SKYTALLY], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL)
    watcher = Watcher(p.stdout, awaited)
    watcher.start()
    start = time.monotonic()
    size = 0
    for block in head():
        p.stdin.write(block)
        size += len(block)
    p.stdin.flush()
    watcher.seen.wait()
    elapsed = time.monotonic() - start
    peak = peak_kib(p.pid)
    p.stdin.write(rest)
    p.stdin.close()
    status = p.wait()
    watcher.join()
    print("%-42s %11d %9.3f s %7d KiB   exit %d" % (name, size, elapsed, peak, status))
    return peak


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
    print("%-42s %11s %11s %11s" % ("input", "bytes", "time", "peak RSS"))
    peaks = {}
    for years in (1, 1000, 100000):
        awaited = b"year:  %d the month number:  1\n" % (years + 1)
        peaks[years] = measure("answer 2147483647, %d years" % years, years_of_figures(years),
                               b"", awaited)
    second_prompt = b"the month number:  2\n"
    for name, literal in (
            ("a figure of ten million digits", b"0" * 9_999_999 + b"7"),
            ("ten million blanks before a figure", b" " * 10_000_000 + b"1"),
            ("ten million line ends before a figure", b"\n" * 10_000_000 + b"1"),
            ("1e-2147483639", b"1e-2147483639"),
            ("1.{ten million zeros}e-2147483639", b"1." + b"0" * 10_000_000 + b"e-2147483639")):
        measure(name, one_figure(literal), b"1\n" * 11, second_prompt)
    growth = peaks[100000] - peaks[1]
    print("peak RSS growth from 1 to 100,000 years: %d KiB (%s)" %
          (growth, "constant" if growth < 1024 else "GROWS"))
    return 0 if growth < 1024 else 1


if __name__ == "__main__":
    sys.exit(main())
