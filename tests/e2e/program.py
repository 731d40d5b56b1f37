"""What the end-to-end suites share: the program under test and how it is
run, the texts of its dialogue and its reports, and waiting for a running
program."""

import fcntl
import os
import re
import select
import struct
import subprocess
import tempfile
import termios
import time
import unittest

# A binary built for another machine runs under its emulator, given as a
# prefix of the command.
EMULATOR = os.environ.get("SKYTALLY_EMULATOR", "").split()
SKYTALLY_BINARY = os.environ.get("SKYTALLY", "skytally")
SKYTALLY = [*EMULATOR, SKYTALLY_BINARY]
# A Windows build, run under wine: its streams are in text mode.
WINDOWS = bool(os.environ.get("SKYTALLY_WINDOWS"))
# Another processor emulated (qemu-user), not just another system (wine).
FOREIGN_PROCESSOR = bool(EMULATOR) and not WINDOWS
# The program that makes the faults and the reports of the tests.
FAULT_PROBE = [*EMULATOR, os.environ.get("FAULT_PROBE", "fault_probe")]
# Built with the sanitizers, whose allocator ends a process itself.
SANITIZED = bool(os.environ.get("SKYTALLY_SANITIZED"))
# The checkout, the build's manual page (Linux builds only) and the version.
SOURCE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
MANUAL = os.environ.get("SKYTALLY_MANUAL", "")
VERSION = os.environ.get("SKYTALLY_VERSION", "")
# The machine of the build's toolchain file, its GNU triple (none for a
# native build).
MACHINE = os.environ.get("SKYTALLY_MACHINE", "")


def machines():
    """The rows of MACHINES.md's table of the machines, each a dict of its
    cells by the first word of their column's heading in lower case, code
    marks taken off."""
    with open(os.path.join(SOURCE_DIR, "MACHINES.md"), encoding="utf-8") as f:
        lines = [line.strip() for line in f if line.startswith("| ")]
    rows = [[cell.strip().replace("`", "") for cell in line.strip("|").split("|")] for line in lines]
    keys = [heading.split()[0].lower() for heading in rows[0]]
    return [dict(zip(keys, row)) for row in rows[1:] if not row[0].startswith("---")]


def left_out_reasons(row):
    """The tests that a row leaves out, each with its reason: its "tests
    left out" cell is "TEST (REASON)" items separated by semicolons."""
    return {name.strip(): reason for name, reason in re.findall(r"([^;()]+)\(([^()]*)\)", row.get("tests", ""))}


def left_out(test):
    """Skips the test where the build's machine's row leaves it out, for the
    row's reason."""
    row = next((row for row in machines() if MACHINE and row["toolchain"] == MACHINE + ".cmake"), {})
    reasons = left_out_reasons(row)
    return unittest.skipIf(test in reasons, reasons.get(test, ""))


def from_text_mode(data, windows=WINDOWS):
    """The bytes as the program meant them: on Windows every line end must
    have reached the stream as CR LF, and is read back as LF."""
    if not windows or data is None:
        return data
    bare = data.replace(b"\r\n", b"")
    if b"\n" in bare or b"\r" in bare:
        raise AssertionError("a line end not written as CR LF: %r" % data[:200])
    return data.replace(b"\r\n", b"\n")


def prompt(year, month):
    return "Enter the precipitation for year: %s the month number: %s\n" % (
        image(year), image(month))


def image(value):
    return (" " if value >= 0 else "") + str(value)


def year_line(year):
    return "We are on the %11dyear\n" % year


def results(months, total, average):
    return ("The total number of months is %11d\n" % months +
            "The total rain fall is %s\n" % total +
            "The average rainfall per month is: %s\n" % average)


def run_years(years):
    """The prompts of a run that collects the given number of years."""
    out = "For how many years to collect rain data?\n"
    for year in range(1, years + 1):
        out += year_line(year)
        for month in range(1, 13):
            out += prompt(year, month)
    return out


QUESTION = "For how many years to collect rain data?\n"


def run(data, args=(), stdin_kind="pipe", stdout=subprocess.PIPE):
    """Runs skytally on the input bytes; returns (stdout, stderr, status)."""
    if stdin_kind == "file":
        with tempfile.TemporaryFile() as f:
            f.write(data)
            f.seek(0)
            p = subprocess.run([*SKYTALLY, *args], stdin=f, stdout=stdout,
                               stderr=subprocess.PIPE, timeout=60)
    else:
        p = subprocess.run([*SKYTALLY, *args], input=data, stdout=stdout,
                           stderr=subprocess.PIPE, timeout=60)
    return from_text_mode(p.stdout), from_text_mode(p.stderr), p.returncode


def figures(values):
    return "".join("%s\n" % v for v in values)


def report(kind, message=None):
    return "\nraised " + kind + (" : " + message if message is not None else "") + "\n"


def device_report(number):
    """The report of a write refused with the error number: its message is
    the C library's text for the number."""
    return report("DEVICE_ERROR", os.strerror(number))


def fill_pipe(w, room):
    """Writes into an empty pipe until only the given room is left; returns
    what was written."""
    filler = b"x" * (fcntl.fcntl(w, fcntl.F_GETPIPE_SZ) - room)
    os.write(w, filler)
    return filler


def pipe_full(r):
    held = struct.unpack("i", fcntl.ioctl(r, termios.FIONREAD, b"\0" * 4))[0]
    return held == fcntl.fcntl(r, fcntl.F_GETPIPE_SZ)


# How long a wait for the program may take before the test fails: a
# response takes milliseconds natively, and under an emulator (wine's
# start among them) on a loaded machine it has taken more than 10 s.
TIMEOUT = 60.0 if EMULATOR else 10.0


class Reader:
    """Accumulates what arrives on a descriptor and waits for expected text."""

    def __init__(self, fd):
        self.fd = fd
        self.seen = b""

    def expect(self, text):
        want = text.encode()
        if WINDOWS:  # text mode: every line end as CR LF
            want = want.replace(b"\n", b"\r\n")
        deadline = time.monotonic() + TIMEOUT
        while want not in self.seen:
            left = deadline - time.monotonic()
            if left <= 0:
                raise AssertionError("timed out waiting for %r; got %r" % (want, self.seen[-200:]))
            ready, _, _ = select.select([self.fd], [], [], left)
            if ready:
                try:
                    chunk = os.read(self.fd, 4096)
                except OSError:  # the terminal closed
                    chunk = b""
                if not chunk:
                    raise AssertionError("output ended waiting for %r; got %r" % (want, self.seen[-200:]))
                self.seen += chunk
        # Keep only what follows the expected text.
        self.seen = self.seen[self.seen.index(want) + len(want):]

    def quiet_for(self, seconds):
        """True when nothing more arrives for the given time."""
        ready, _, _ = select.select([self.fd], [], [], seconds)
        return not ready


def process_state(pid):
    """The state letter of a process (S: asleep in a call, T: stopped), or
    None once it has ended."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            state = f.read().rpartition(")")[2].split()[0]
    except FileNotFoundError:
        return None
    return None if state in ("Z", "X") else state


def wait_until(condition, what):
    """Polls until the condition holds; fails after TIMEOUT."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.001)


def read_within(fd, size, what):
    """One read of the descriptor once it has something to give (data, its
    end, or an error); fails after TIMEOUT."""
    ready, _, _ = select.select([fd], [], [], TIMEOUT)
    if not ready:
        raise AssertionError("timed out waiting for " + what)
    return os.read(fd, size)


def wait_for_state(pid, states):
    """Waits until the process is in one of the states or has ended; the
    state it was found in, or None."""
    found = []

    def reached():
        found[:] = [process_state(pid)]
        return found[0] is None or found[0] in states

    wait_until(reached, "process %d to enter a state of %r" % (pid, states))
    return found[0]


def run_command(args, data=b"", preexec=None, **streams):
    """Runs any command of the suite on the input bytes; returns (stdout,
    stderr, status), decoded, with the line ends of text mode undone."""
    streams.setdefault("stdout", subprocess.PIPE)
    p = subprocess.run(args, input=data if "stdin" not in streams else None,
                       stderr=subprocess.PIPE, preexec_fn=preexec, timeout=60, **streams)
    out = from_text_mode(p.stdout).decode() if p.stdout is not None else None
    return out, from_text_mode(p.stderr).decode(), p.returncode
