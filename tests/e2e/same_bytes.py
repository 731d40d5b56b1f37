#!/usr/bin/env python3
"""The same bytes on every machine: one build's program is run over the
seeded dialogues of dialogues.py and its standard output, standard error
and exit status written down, with each dialogue's input, as the
references; another build's program, under the emulator its build runs
programs with, is run over the same inputs and compared with them byte for
byte.

Usage: same_bytes.py make BUILD REFERENCES [--count N] [--jobs J]
       same_bytes.py check BUILD REFERENCES [--jobs J]

BUILD is a build folder: its program skytally/skytally (skytally.exe for
Windows, whose line ends are written as CR LF and read back as LF) and the
emulator its build wrote down (emulator.txt). REFERENCES is the file that
make writes and check reads. check names the dialogues that differ, the
first few with their seed, input, both outputs and a diff, and fails."""

import argparse
import concurrent.futures
import difflib
import json
import os
import subprocess
import sys
import tempfile
import time

from dialogues import dialogue
from program import from_text_mode

# A run not ended after this long hangs: under the slowest emulator a
# dialogue takes well under a second.
TIMEOUT = 120
# The differing dialogues shown; the rest are named. Outputs up to SHORT
# bytes are shown whole beside their diff.
SHOWN = 3
SHORT = 600


class Build:
    def __init__(self, folder):
        program = os.path.join(folder, "skytally", "skytally")
        self.windows = os.path.exists(program + ".exe")
        with open(os.path.join(folder, "emulator.txt"), encoding="utf-8") as f:
            self.command = f.read().split() + [program + ".exe" if self.windows else program]

    def run(self, stdin, data):
        """(stdout, stderr, status) of a run on the input, standard input a
        pipe or a regular file. In place of the status, what went wrong:
        the run did not end (its outputs None), or a line end was not
        written as Windows' text mode writes it."""
        try:
            if stdin == "file":
                with tempfile.TemporaryFile() as f:
                    f.write(data)
                    f.seek(0)
                    p = subprocess.run(self.command, stdin=f, capture_output=True, timeout=TIMEOUT)
            else:
                p = subprocess.run(self.command, input=data, capture_output=True, timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            return None, None, "no end after %d s" % TIMEOUT
        try:
            return from_text_mode(p.stdout, self.windows), from_text_mode(p.stderr, self.windows), p.returncode
        except AssertionError as e:
            return p.stdout, p.stderr, str(e)


def run_all(build, cases, jobs):
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        return list(pool.map(lambda case: build.run(case["stdin"], case["input"]), cases))


# JSON holds text: each byte is the character of its code.
def text(data):
    return data.decode("latin-1")


def make(args):
    build = Build(args.build)
    start = time.monotonic()
    cases = []
    for seed in range(args.count):
        kind, data = dialogue(seed)
        cases.append({"seed": seed, "stdin": kind, "input": data})
    for case, (out, err, status) in zip(cases, run_all(build, cases, args.jobs)):
        if not isinstance(status, int):
            sys.exit("same bytes: dialogue %d: %s" % (case["seed"], status))
        case.update(input=text(case["input"]), stdout=text(out), stderr=text(err), status=status)
    with open(args.references, "w", encoding="ascii") as f:
        json.dump(cases, f, indent=0)
    print("same bytes: %d dialogues of %s written down in %s, in %.0f s" % (
        len(cases), args.build, args.references, time.monotonic() - start))
    return 0


def shown_bytes(data):
    if len(data) <= 1500:
        return repr(data)
    return "%r ... (%d bytes in all) ... %r" % (data[:1000], len(data), data[-300:])


def differences(name, reference, got):
    """Lines that tell how a stream differs from its reference: where, and
    a short diff of its lines."""
    if got is None:
        return ["%s: none, the run did not end" % name]
    at = next((k for k, (a, b) in enumerate(zip(reference, got)) if a != b), min(len(reference), len(got)))
    lines = ["%s differs from byte %d on (line %d): %d bytes here, %d in the reference" % (
        name, at, reference[:at].count(b"\n") + 1, len(got), len(reference))]
    diff = difflib.unified_diff(text(reference).splitlines(True), text(got).splitlines(True),
                                "reference", "this build", n=1)
    lines += ["    " + (line[:-1] if line[:-1].isprintable() else repr(line)) for line in list(diff)[:24]]
    return lines


def report(case, got):
    out, err, status = got
    lines = ["dialogue %d (seed %d, standard input a %s), its input: %s" % (
        case["seed"], case["seed"], case["stdin"], shown_bytes(case["input"]))]
    for name, reference, mine in (("stdout", case["stdout"], out), ("stderr", case["stderr"], err)):
        if mine != reference:
            lines += differences(name, reference, mine)
            if max(len(reference), len(mine or b"")) <= SHORT:
                lines += ["  the reference's %s: %r" % (name, reference), "  this build's %s: %r" % (name, mine)]
    if status != case["status"]:
        lines.append("status: %s here, %d in the reference" % (status, case["status"]))
    return "\n".join(lines)


def check(args):
    build = Build(args.build)
    with open(args.references, encoding="ascii") as f:
        cases = json.load(f)
    for case in cases:
        for key in ("input", "stdout", "stderr"):
            case[key] = case[key].encode("latin-1")
    start = time.monotonic()
    results = run_all(build, cases, args.jobs)
    differ = [(case, got) for case, got in zip(cases, results) if got != (case["stdout"], case["stderr"], case["status"])]
    seconds = time.monotonic() - start
    if not differ:
        print("same bytes: %d dialogues, stdout, stderr and status as the references, in %.0f s" % (len(cases), seconds))
        return 0
    print("same bytes: %d of %d dialogues differ from the references (%.0f s):" % (len(differ), len(cases), seconds))
    for case, got in differ[:SHOWN]:
        print(report(case, got))
    if len(differ) > SHOWN:
        print("and the dialogues of the seeds %s" % " ".join(str(case["seed"]) for case, _ in differ[SHOWN:]))
    return 1


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("action", choices=("make", "check"))
    ap.add_argument("build")
    ap.add_argument("references")
    ap.add_argument("--count", type=int, default=300, help="the dialogues made (make)")
    ap.add_argument("--jobs", type=int, default=1, help="the programs run at once")
    args = ap.parse_args()
    return make(args) if args.action == "make" else check(args)


if __name__ == "__main__":
    sys.exit(main())
