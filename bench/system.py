#!/usr/bin/env python3
"""Whole-run benchmark of skytally beside the baseline (bench/baseline.c).

Usage: bench/system.py [BUILD_DIR] [--runs N] [--years 1,1000,...] [--figures mix|plain|varied|long]
                       [--program PATH] [--emulator "qemu-aarch64 -L /" --launch NATIVE_BUILD_DIR]
       bench/system.py [BUILD_DIR] --one-year [--runs N] [--figures ...] [--program PATH]
       bench/system.py [BUILD_DIR] --instructions [--figures ...] [--program PATH]
       bench/system.py [BUILD_DIR] --per-digit [--program PATH]

For 1, 1,000, 100,000 and 1,000,000 years of generated figures (the mix:
plain decimals, exponents, underscores and based literals, several to a
line and one to a line; with --figures plain the same values, every one
written in the plain form that the real Get's fast path takes; with
--figures varied, plain figures that differ from one to the next, as
measured ones do, from a seeded generator; with --figures long, such
figures of 26 digits), with standard output to /dev/null, to a regular
file and to
a pipe read by cat, it prints the median wall time of N runs of each
program (taken alternately), figures per second, skytally's time divided by
the baseline's, peak resident memory, and the read and write system calls
of one run (from the kernel's accounting in /proc/PID/io).
The ratio is the median of the paired runs' ratios; user and system CPU
are given apart, for skytally and the baseline. Then the
pathological figures: a ten-million-digit literal, exponents near 2^31,
ten million blanks, at two lengths each to show the time is linear.

Everything runs pinned to one processor (--cpu, by default the first this
script may use), the launcher, the program and the pipe's reader alike: so
a pipe's time counts the work of its writer and its reader, and the
scheduler's placement of the two does not spread the runs over a factor
of two. With --free-writes a last table gives the user CPU per figure with
every write to standard output made free (bench/free_writes.c preloaded):
the program's own work.

With --emulator both programs of a foreign build run under the emulator
given (its path and options), started by the launcher of a native build
(--launch): the ratio is then only indicative, the emulator's own cost
being in both programs' times.

Every row to a regular file also compares the bytes the two programs
wrote: they must be the same.

--one-year measures the typical run, a one-year dialogue, start-up
included: its instructions counted by callgrind from the process's start
(the dynamic loader and the C library's start included), and the median
wall time of N runs, taken in turn, of skytally, the baseline and a C
program that only starts and exits (bench/trivial.c), each linked as the
build links them. --instructions counts the instructions a figure:
callgrind's count of 2,000 years less that of one year, over the 23,988
figures between. --per-digit counts the instructions a digit past the
19th: figures of 150 digits less figures of 50 with the same scaling.
--program measures another skytally binary (by default the build's
skytally/skytally) beside the build's baseline."""

import argparse
import filecmp
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import dialogues

# One year: twelve figures in the forms users type, some lines holding
# several figures and some one. Four of them (underscores, bases) take the
# general steps of the real Get; the plain year writes the same values in
# the fast path's form.
YEARS = {
    "mix": (b"12.5 3 1_000.25 2.5e1\n"
            b"16#A#\n"
            b"0.75 4.125E+1 7_5 2#1010#\n"
            b"99.5\n"
            b"1e-1 .5\n"),
    "plain": (b"12.5 3 1000.25 2.5e1\n"
              b"10\n"
              b"0.75 4.125E+1 75 10\n"
              b"99.5\n"
              b"1e-1 .5\n"),
}


# Years whose figures differ from one to the next: "varied", up to three
# digits before the point and two after, as measured figures are; "long",
# 12 digits before the point and 14 after. Made by the dialogues' seeded
# generator, so that every run reads the same figures.
def generated_years(years, figures):
    rng = random.Random(7)
    figure = dialogues.plain_figure if figures == "varied" else dialogues.long_figure
    for _ in range(years):
        yield b" ".join(figure(rng) for _ in range(12)) + b"\n"


def make_input(path, years, figures="mix"):
    with open(path, "wb") as f:
        f.write(b"%d\n" % years)
        if figures not in YEARS:
            f.writelines(generated_years(years, figures))
            return
        block = YEARS[figures] * 1000
        for _ in range(years // 1000):
            f.write(block)
        f.write(YEARS[figures] * (years % 1000))


# The emulator's command, put in front of every program run; none by default.
EMULATOR = []


def run_once(launch, program, input_path, sink):
    """One run; returns (wall, user, system, peak KiB, reads, writes, status)."""
    program = EMULATOR + [program]
    with open(input_path, "rb") as stdin:
        if sink == "pipe":
            cat = subprocess.Popen(["cat"], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
            p = subprocess.run([launch] + program, stdin=stdin, stdout=cat.stdin,
                               stderr=subprocess.PIPE, check=True)
            cat.stdin.close()
            cat.wait()
        else:
            target = "/dev/null" if sink == "/dev/null" else sink
            with open(target, "wb") as out:
                p = subprocess.run([launch] + program, stdin=stdin, stdout=out,
                                   stderr=subprocess.PIPE, check=True)
    # The launcher's line comes last, after any report of the program's own.
    wall, user, system, rss, reads, writes, status = p.stderr.splitlines()[-1].split()
    return float(wall), float(user), float(system), int(rss), int(reads), int(writes), int(status)


def launcher(build):
    return LAUNCH or os.path.join(build, "bench", "launch")


LAUNCH = None
# The skytally measured: the build's, unless --program names another.
PROGRAM = None


def skytally(build):
    return PROGRAM or os.path.join(build, "skytally", "skytally")


def baseline(build):
    return os.path.join(build, "bench", "baseline")


def compare(build, years, runs, input_path, sink, label):
    """Paired runs of skytally and the baseline; prints one row."""
    launch = launcher(build)
    sky, base = skytally(build), baseline(build)
    # To a regular file, each program writes its own, and the two are compared.
    sky_sink, base_sink = (sink + ".skytally", sink + ".baseline") if label == "file" else (sink, sink)
    sky_runs, base_runs, ratios = [], [], []
    for _ in range(runs):
        s = run_once(launch, sky, input_path, sky_sink)
        b = run_once(launch, base, input_path, base_sink)
        sky_runs.append(s)
        base_runs.append(b)
        ratios.append(s[0] / b[0])
    med = lambda runs_, k: statistics.median(r[k] for r in runs_)
    _, _, _, rss, reads, writes, status = sky_runs[0]
    _, _, _, _, base_reads, base_writes, base_status = base_runs[0]
    assert status == 0 and base_status == 0, (status, base_status)
    same = label != "file" or filecmp.cmp(sky_sink, base_sink, shallow=False)
    verdict = ("BYTES DIFFER" if not same
               else "NO COUNTS: the launcher may not trace its child (ptrace)" if writes < 0
               else "ok" if writes == 15 * years + 10 and writes == base_writes
               else "WRITES DIFFER")
    print("%9d  %-9s %8.3f s %8.3f s %6.3f  %6.3f %6.3f  %6.3f %6.3f %8d KiB %9d %9d %9d %s" % (
        years, label, med(sky_runs, 0), med(base_runs, 0), statistics.median(ratios),
        med(sky_runs, 1), med(sky_runs, 2), med(base_runs, 1), med(base_runs, 2),
        rss, reads, writes, base_writes, verdict))
    return rss, verdict


def free_writes(build, years, runs, input_path):
    """User CPU per figure of both programs with the writes made free."""
    launch = launcher(build)
    preload = os.path.join(build, "bench", "libfree_writes.so")
    # Under the emulator the preload is the foreign machine's, for its loader.
    preload_env = "QEMU_SET_ENV" if EMULATOR else "LD_PRELOAD"
    preload_value = "LD_PRELOAD=" + preload if EMULATOR else preload
    rows = []
    for program in (skytally(build), baseline(build)):
        users = []
        for _ in range(runs):
            with open(input_path, "rb") as stdin, open(os.devnull, "wb") as out:
                p = subprocess.run([launch] + EMULATOR + [program], stdin=stdin, stdout=out,
                                   stderr=subprocess.PIPE, env=dict(os.environ, **{preload_env: preload_value}),
                                   check=True)
            users.append(float(p.stderr.splitlines()[-1].split()[1]))
        rows.append(statistics.median(users) / (12 * years) * 1e9)
    print("%9d  writes free: user CPU %6.1f ns a figure, baseline %6.1f ns, ratio %5.2f" % (
        years, rows[0], rows[1], rows[0] / rows[1]))


def trivial(build):
    return os.path.join(build, "bench", "trivial")


def written(program, input_path):
    """The bytes a run writes to standard output."""
    with open(input_path, "rb") as stdin:
        return subprocess.run(EMULATOR + [program], stdin=stdin, stdout=subprocess.PIPE, check=True).stdout


def instructions(program, input_path):
    """callgrind's count of a run's instructions, from the process's start:
    the dynamic loader's and the C library's start-up included."""
    with open(input_path, "rb") as stdin:
        p = subprocess.run(["valgrind", "--tool=callgrind", "--trace-children=no", "--callgrind-out-file=/dev/null",
                            program], stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
    return int([line for line in p.stderr.decode().splitlines() if "Collected :" in line][-1].split()[-1])


def same_bytes(build, input_path, years):
    same = written(skytally(build), input_path) == written(baseline(build), input_path)
    print("%9d year%s: %s" % (years, "" if years == 1 else "s",
                             "skytally and the baseline wrote the same bytes" if same else "BYTES DIFFER"))
    return same


def one_year(build, runs, input_path):
    """The one-year dialogue, start-up included: instructions and the median
    wall time of skytally, the baseline and a trivial C program, in turn."""
    launch = launcher(build)
    programs = (("skytally", skytally(build)), ("baseline", baseline(build)), ("trivial C", trivial(build)))
    counts = {name: instructions(program, input_path) for name, program in programs} if not EMULATOR else {}
    walls = {name: [] for name, _ in programs}
    for _ in range(runs):
        for name, program in programs:
            walls[name].append(run_once(launch, program, input_path, "/dev/null")[0])
    print("program      instructions  / baseline    wall, median  / baseline")
    for name, _ in programs:
        count = ("{:,}".format(counts[name]), "%.2fx" % (counts[name] / counts["baseline"])) if counts else ("-", "-")
        ratio = statistics.median(w / b for w, b in zip(walls[name], walls["baseline"]))
        print("%-10s %12s %11s %11.1f us %9.2fx" % ((name,) + count + (statistics.median(walls[name]) * 1e6, ratio)))


def per_figure(build, figures, tmp):
    """Instructions a figure: 2,000 years less one, over the figures between."""
    counts, same = {}, []
    for years in (1, 2000):
        path = os.path.join(tmp, "input-%d" % years)
        make_input(path, years, figures)
        for name, program in (("skytally", skytally(build)), ("baseline", baseline(build))):
            counts[(name, years)] = instructions(program, path)
        same.append(same_bytes(build, path, years))
    sky, base = ((counts[(name, 2000)] - counts[(name, 1)]) / (12 * 1999) for name in ("skytally", "baseline"))
    print("instructions a figure: skytally %.1f, baseline %.1f, ratio %.2f" % (sky, base, sky / base))
    return all(same)


def per_digit(build, tmp):
    """Instructions a digit past the 19th: 2,000 years of figures of 150
    digits (12 before the point, 138 after) less 2,000 years of figures of
    50 (12 and 38) with e-100 after them, the same scaling, over the 100
    digits more each of the 24,000 figures has. skytally only: the floor
    knows no exponent."""
    counts = {}
    for after, exponent in ((138, b""), (38, b"e-100")):
        rng = random.Random(7)
        path = os.path.join(tmp, "digits-%d" % after)
        with open(path, "wb") as f:
            f.write(b"2000\n")
            for _ in range(2000):
                f.write(b" ".join(b"%012d." % rng.randrange(10**12) + dialogues.digits(rng, after) + exponent
                                  for _ in range(12)) + b"\n")
        counts[after] = instructions(skytally(build), path)
    print("instructions a digit past the 19th: skytally %.1f" % ((counts[138] - counts[38]) / (24000 * 100)))


def pathological(build, runs):
    launch = launcher(build)
    sky = skytally(build)
    cases = [
        ("digits", lambda n: b"0" * (n - 1) + b"7"),
        ("blanks", lambda n: b" " * n + b"7"),
        ("line ends", lambda n: b"\n" * n + b"7"),
        ("zeros, then e-2147483639", lambda n: b"1." + b"0" * n + b"e-2147483639"),
    ]
    print("\npathological figure                    length      time    per char")
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "input")
        for name, make in cases + [("1e-2147483639", None), ("1e2147483639 (rejected)", None)]:
            for n in ((5_000_000, 10_000_000) if make else (0,)):
                with open(path, "wb") as f:
                    f.write(b"1\n")
                    f.write(make(n) if make else name.split()[0].encode())
                    f.write(b"\n" + b"1\n" * 11)
                times = [run_once(launch, sky, path, "/dev/null")[0] for _ in range(runs)]
                t = statistics.median(times)
                print("%-36s %10d %9.4f s %8.2f ns" % (name, n, t, t / n * 1e9 if n else 0))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build", nargs="?", default="build")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--years", default="1,1000,100000,1000000")  # 1 year: the start-up
    ap.add_argument("--cpu", type=int, default=min(os.sched_getaffinity(0)))
    ap.add_argument("--free-writes", action="store_true")
    ap.add_argument("--figures", choices=sorted(YEARS) + ["long", "varied"], default="mix")
    ap.add_argument("--emulator", help="the emulator's command, for a foreign build")
    ap.add_argument("--launch", help="a native build, whose launcher starts the emulator")
    ap.add_argument("--no-pathological", action="store_true")
    ap.add_argument("--program", help="the skytally to measure, by default the build's")
    ap.add_argument("--one-year", action="store_true", help="the one-year dialogue: instructions and wall")
    ap.add_argument("--instructions", action="store_true", help="callgrind's instructions a figure")
    ap.add_argument("--per-digit", action="store_true", help="callgrind's instructions a digit past the 19th")
    args = ap.parse_args()
    global LAUNCH, PROGRAM
    PROGRAM = args.program
    if args.emulator:
        if not args.launch:
            ap.error("--emulator needs --launch")
        if args.instructions:
            ap.error("callgrind counts a native build's instructions only")
        EMULATOR.extend(args.emulator.split())
        EMULATOR[0] = shutil.which(EMULATOR[0]) or EMULATOR[0]
        LAUNCH = os.path.join(args.launch, "bench", "launch")
    years_list = [int(y) for y in args.years.split(",")]
    os.sched_setaffinity(0, {args.cpu})
    print("pinned to processor %d: every program, and a pipe's writer and reader, run on it" % args.cpu)
    print("figures: %s; skytally: %s" % (args.figures, skytally(args.build)))
    if args.one_year or args.instructions or args.per_digit:
        return short_runs(args)
    print("    years  stdout     skytally   baseline  ratio   user    sys    b.user b.sys "
          "  peak RSS       reads    writes  b.writes")
    peaks, verdicts = {}, []
    with tempfile.TemporaryDirectory() as tmp:
        input_path = os.path.join(tmp, "input")
        out_path = os.path.join(tmp, "output")
        for years in years_list:
            make_input(input_path, years, args.figures)
            for sink in ("/dev/null", "file", "pipe"):
                peaks[(years, sink)], verdict = compare(args.build, years, args.runs, input_path,
                                                        out_path if sink == "file" else sink, sink)
                verdicts.append(verdict)
            if args.free_writes and years >= 1000:
                free_writes(args.build, years, args.runs, input_path)
    lo, hi = min(years_list), max(years_list)
    print("\npeak RSS growth from %d to %d years: %d KiB" % (
        lo, hi, max(peaks[(hi, s)] - peaks[(lo, s)] for s in ("/dev/null", "file", "pipe"))))
    if not args.no_pathological:
        pathological(args.build, args.runs)
    return 1 if any(verdict.endswith("DIFFER") for verdict in verdicts) else 0


def short_runs(args):
    """--one-year and --instructions; 1 when the two programs' bytes differ."""
    same = True
    with tempfile.TemporaryDirectory() as tmp:
        if args.one_year:
            input_path = os.path.join(tmp, "input")
            make_input(input_path, 1, args.figures)
            print("\none-year dialogue: instructions from the process's start (callgrind), "
                  "wall the median of %d runs in turn" % args.runs)
            one_year(args.build, args.runs, input_path)
            same = same_bytes(args.build, input_path, 1)
        if args.instructions:
            print("\ninstructions a figure (callgrind: 2,000 years less one, over 23,988 figures)")
            same = per_figure(args.build, args.figures, tmp) and same
        if args.per_digit:
            per_digit(args.build, tmp)
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())
