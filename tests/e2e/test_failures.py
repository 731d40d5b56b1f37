"""How runs that cannot go on end: the one report on standard error, exit
status 1, and every line already written left in place. Bad streams are
tried for real on the skytally binary; processor faults and the report's
own rules through a test program that runs the same start-up and handler."""

import errno
import os
import resource
import signal
import subprocess
import tempfile
import unittest

from program import (EMULATOR, FAULT_PROBE, FOREIGN_PROCESSOR, QUESTION, SANITIZED, SKYTALLY, SKYTALLY_BINARY,
                     WINDOWS, Reader, device_report, figures, fill_pipe, from_text_mode, left_out, pipe_full, prompt,
                     read_within, report, results, run_command, run_years, wait_for_state, wait_until, year_line)

FAIL_ALLOC = os.environ.get("FAIL_ALLOC", "")
FAULT_SIGNALS = {signal.SIGSEGV, signal.SIGBUS, signal.SIGFPE, signal.SIGILL}

ONE_YEAR = b"1\n" + figures(range(1, 13)).encode()
ONE_YEAR_OUT = run_years(1) + results(12, "   78.000", "    6.500")


class Faults(unittest.TestCase):
    def check(self, mode, want_out, want_err):
        self.assertEqual(run_command([*FAULT_PROBE, mode]), (want_out, want_err, 1))

    # Under an emulator the probe's faults are not the real machine's: an
    # integer division by zero does not trap on every processor, a trap
    # instruction may be a breakpoint, and the emulator's memory map hides
    # which page lies above an address.
    @unittest.skipIf(FOREIGN_PROCESSOR, "not the same fault under emulation")
    def test_integer_division_by_zero(self):
        self.check("divide", "", report("CONSTRAINT_ERROR", "EXCEPTION_INT_DIVIDE_BY_ZERO"))

    def test_access_with_no_readable_page_above(self):
        self.check("wild", "", report("PROGRAM_ERROR", "EXCEPTION_ACCESS_VIOLATION"))

    @unittest.skipIf(FOREIGN_PROCESSOR, "not the same fault under emulation")
    def test_access_with_a_readable_page_above(self):
        self.check("read-only", "",
                   report("STORAGE_ERROR", "stack overflow or erroneous memory access"))

    @unittest.skipIf(FOREIGN_PROCESSOR, "not the same fault under emulation")
    def test_access_with_nothing_mapped_above(self):
        self.check("read-only-alone", "", report("PROGRAM_ERROR", "EXCEPTION_ACCESS_VIOLATION"))

    @unittest.skipIf(FOREIGN_PROCESSOR or WINDOWS, "Linux's SIGBUS, not the same under emulation")
    def test_read_past_a_mapped_files_end(self):
        # SIGBUS BUS_ADRERR follows the rule of every access fault.
        self.check("beyond-end", "", report("STORAGE_ERROR", "stack overflow or erroneous memory access"))
        self.check("beyond-end-alone", "", report("PROGRAM_ERROR", "EXCEPTION_ACCESS_VIOLATION"))

    @unittest.skipIf(FOREIGN_PROCESSOR or WINDOWS, "Linux's stack, not the same under emulation")
    def test_access_beyond_the_stacks_reach(self):
        # Far above the stack's top, and below the lowest address its limit
        # lets it grow to: no stack overflow, whether the handler goes by
        # the stack pointer or by the stack's bounds.
        def limit_stack():
            resource.setrlimit(resource.RLIMIT_STACK, (8 << 20, 8 << 20))
        for mode in ("stack-above", "stack-below"):
            with self.subTest(mode=mode):
                self.assertEqual(run_command([*FAULT_PROBE, mode], preexec=limit_stack),
                                 ("", report("PROGRAM_ERROR", "EXCEPTION_ACCESS_VIOLATION"), 1))

    # Wine 8 keeps no stack back for the handler of a 32-bit program (it
    # does not honour SetThreadStackGuarantee): the exception's dispatch
    # overflows the stack again and wine ends the process.
    @left_out("stack overflow")
    def test_stack_overflow(self):
        self.check("recurse", "", report("STORAGE_ERROR", "EXCEPTION_STACK_OVERFLOW"))

    @unittest.skipIf(FOREIGN_PROCESSOR, "not the same fault under emulation")
    def test_any_other_fault(self):
        self.check("trap", "", report("PROGRAM_ERROR", "unhandled signal"))

    def test_fault_in_the_middle_of_a_line(self):
        self.check("midline-wild", "partial\n", report("PROGRAM_ERROR", "EXCEPTION_ACCESS_VIOLATION"))

    # An emulator's fault: under qemu-hppa and qemu-sparc64 a dynamically
    # linked program started with SIGSEGV blocked dies by it while it is
    # loaded, before main, an empty C program too, which the kernel runs
    # with the same mask.
    @unittest.skipIf(WINDOWS, "a signal mask is POSIX's")
    @left_out("blocked fault signals")
    def test_fault_signals_blocked_by_the_parent(self):
        def block():
            signal.pthread_sigmask(signal.SIG_BLOCK, FAULT_SIGNALS)
        faults = [("wild", report("PROGRAM_ERROR", "EXCEPTION_ACCESS_VIOLATION")),
                  ("recurse", report("STORAGE_ERROR", "EXCEPTION_STACK_OVERFLOW"))]
        if not FOREIGN_PROCESSOR:
            faults.append(("divide", report("CONSTRAINT_ERROR", "EXCEPTION_INT_DIVIDE_BY_ZERO")))
        for mode, want in faults:
            with self.subTest(mode=mode):
                self.assertEqual(run_command([*FAULT_PROBE, mode], preexec=block), ("", want, 1))

    def test_fault_after_a_complete_report_writes_nothing_more(self):
        self.check("fault-at-exit", "", report("DATA_ERROR", "first error"))

    @unittest.skipIf(WINDOWS, "signals are POSIX's")
    def test_fault_while_the_report_waits_on_a_full_pipe(self):
        # The report blocks after its first characters; a fault then must
        # end the run with status 1 and write no second report.
        r, w = os.pipe()
        self.addCleanup(os.close, r)
        filler = fill_pipe(w, 4)
        p = subprocess.Popen([*SKYTALLY], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=w)
        os.close(w)
        self.addCleanup(p.stdout.close)
        p.stdin.write(b"many\n")
        p.stdin.close()
        # Full after the report's first four characters: the fifth waits.
        wait_until(lambda: pipe_full(r), "the report to fill the pipe")
        p.send_signal(signal.SIGSEGV)
        written = b""
        while True:
            chunk = read_within(r, 65536, "the rest of the report, or its end")
            if not chunk:
                break
            written += chunk
        self.assertEqual(p.wait(10), 1)
        self.assertTrue(written.startswith(filler))
        first = report("DATA_ERROR", "whole-number conversion: not a valid whole number").encode()
        self.assertTrue(first.startswith(written[len(filler):]), written[len(filler):])
        self.assertEqual(p.stdout.read().decode(), QUESTION)

    @unittest.skipIf(SANITIZED, "the sanitizer runtimes are libraries of their own")
    @unittest.skipIf(EMULATOR, "the emulator maps the libraries itself")
    def test_no_library_is_mapped_but_the_c_librarys(self):
        # A fault in a library truncated under the run was reported like
        # any other, the handler needing nothing of that library (the C++
        # runtime's). The program now maps no library but the C library's
        # own files, and the handler's calls are the C library's: no library
        # is left whose truncation the handler could outlive.
        p = subprocess.Popen([*SKYTALLY], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE)
        Reader(p.stdout.fileno()).expect(QUESTION)
        with open("/proc/%d/maps" % p.pid) as f:
            mapped = {fields[5] for fields in map(str.split, f) if len(fields) > 5 and fields[5].startswith("/")}
        p.communicate(b"1\n", timeout=10)
        mapped.discard(os.path.realpath(SKYTALLY_BINARY))
        self.assertTrue(mapped)
        for path in mapped:
            self.assertRegex(os.path.basename(path), r"^(libc|libm|ld[-\w.]*)\.so\.[0-9]+$")

    def test_fault_at_exit_after_a_completed_run(self):
        # The end-of-run step is over: the fault is reported as itself.
        self.check("fault-at-exit-after-completion", "",
                   report("PROGRAM_ERROR", "EXCEPTION_ACCESS_VIOLATION"))

    def test_fault_in_the_end_of_run_step(self):
        # An error escaping the end-of-run step, a fault included, is
        # reported as the step's failure. The probe's fault comes after
        # the step has ended standard output's line.
        self.check("midline-fault-in-end-of-run", "partial\n",
                   report("PROGRAM_ERROR", "finalize/adjust raised exception"))

    def test_fault_whose_end_of_run_fails(self):
        # An access to address 16, which faults alike on every processor.
        self.check("closed-wild", "partial",
                   report("PROGRAM_ERROR", "finalize/adjust raised exception"))


class Report(unittest.TestCase):
    def check(self, mode, want_out, want_err):
        self.assertEqual(run_command([*FAULT_PROBE, mode]), (want_out, want_err, 1))

    def test_error_in_the_middle_of_a_line(self):
        self.check("midline", "partial\n", report("DATA_ERROR", "first error"))

    def test_error_without_a_message(self):
        self.check("no-message", "", report("CONSTRAINT_ERROR"))

    def test_carriage_returns_are_left_out(self):
        self.check("carriage-return", "", report("DATA_ERROR", "ab\nc"))

    def test_message_cut_at_200_characters(self):
        self.check("long-message", "", report("DATA_ERROR", "x" * 199 + "y"))
        self.check("full-message", "", report("DATA_ERROR", "x" * 200))

    @unittest.skipIf(SANITIZED,
                     "the sanitizers' allocator ends the process instead of failing the request")
    def test_exhausted_memory(self):
        self.check("heap", "", report("STORAGE_ERROR", "heap exhausted"))

    def test_failing_end_of_run_replaces_the_error(self):
        self.check("closed-raise", "partial",
                   report("PROGRAM_ERROR", "finalize/adjust raised exception"))

    def test_failing_end_of_run_after_a_completed_body(self):
        self.check("closed-return", "partial",
                   report("PROGRAM_ERROR", "finalize/adjust raised exception"))

    def test_completed_body(self):
        self.assertEqual(run_command([*FAULT_PROBE]), ("", "", 0))

    def test_end_of_run_step_runs_once(self):
        # Called again, and once more by the entry point, it writes and
        # raises nothing.
        self.assertEqual(run_command([*FAULT_PROBE, "end-of-run-twice"]), ("partial\nagain", "", 0))


@unittest.skipIf(SANITIZED, "the sanitizers bring an allocator and an address space of their own")
@unittest.skipIf(EMULATOR, "the emulator brings an allocator and an address space of its own")
class Exhausted_Memory(unittest.TestCase):
    """Memory refused at every point of a run, the start-up included: either
    the run completes, or it ends with the one report and status 1."""

    HEAP = report("STORAGE_ERROR", "heap exhausted")

    def check_outcome(self, out, err, status):
        if status == 0:
            self.assertEqual((out, err), (ONE_YEAR_OUT, ""))
        else:
            self.assertEqual((err, status), (self.HEAP, 1))
            self.assertTrue(ONE_YEAR_OUT.startswith(out) and (out == "" or out.endswith("\n")), out)

    def refusing_after(self, granted):
        env = dict(os.environ, LD_PRELOAD=FAIL_ALLOC, FAIL_ALLOC_AFTER=str(granted))
        p = subprocess.run([*SKYTALLY], input=ONE_YEAR, capture_output=True, env=env, timeout=60)
        return p.stdout.decode(), p.stderr.decode(), p.returncode

    def test_every_request_refused_from_the_start(self):
        self.assertEqual(self.refusing_after(0), ("", self.HEAP, 1))

    def test_requests_refused_from_any_point_on(self):
        for granted in range(0, 1000):
            out, err, status = self.refusing_after(granted)
            with self.subTest(granted=granted):
                self.check_outcome(out, err, status)
            if status == 0:
                break
        self.assertEqual(status, 0, "no run completed")

    def test_address_space_limits(self):
        # Under any limit at which the program's own code runs, shown by a
        # byte of output or its report, the run completes or ends with the
        # one report. A run that fails with neither never showed the
        # program running: the dynamic loader could not start it (and may
        # have reported and exited 127, or died of a signal while mapping
        # the libraries), which is not the program's outcome to check.
        outcomes = set()
        for kib in range(1024, 32768, 64):
            limit = kib * 1024
            def set_limit():
                resource.setrlimit(resource.RLIMIT_AS, (limit, limit))
            out, err, status = run_command([*SKYTALLY], ONE_YEAR, preexec=set_limit)
            if out == "" and not err.startswith("\nraised ") and status != 0:
                continue
            outcomes.add(status)
            with self.subTest(kib=kib):
                self.check_outcome(out, err, status)
        self.assertIn(0, outcomes)


def close_fd(fd):
    return lambda: os.close(fd)


class Bad_Streams(unittest.TestCase):
    def test_output_closed(self):
        self.assertEqual(run_command([*SKYTALLY], b"1\n", preexec=close_fd(1), stdout=None),
                         (None, device_report(errno.EBADF), 1))

    def test_error_output_closed(self):
        self.assertEqual(run_command([*SKYTALLY], b"many\n", preexec=close_fd(2)), (QUESTION, "", 1))

    def check_read_error(self, got, number):
        """A failed read: the system's text for its error number, which on
        Windows is the runtime's, for the number it chose."""
        out, err, status = got
        self.assertEqual((out, status), (QUESTION, 1))
        if WINDOWS:
            self.assertRegex(err, r"^\nraised DEVICE_ERROR : [^\n]+\n$")
        else:
            self.assertEqual(err, device_report(number))

    def test_input_closed(self):
        self.check_read_error(run_command([*SKYTALLY], preexec=close_fd(0), stdin=subprocess.DEVNULL), errno.EBADF)

    def test_input_a_directory(self):
        fd = os.open("/", os.O_RDONLY | os.O_DIRECTORY)
        try:
            self.check_read_error(run_command([*SKYTALLY], stdin=fd), errno.EISDIR)
        finally:
            os.close(fd)

    def test_output_pipe_closed_by_its_reader(self):
        p = subprocess.Popen([*SKYTALLY], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE)
        Reader(p.stdout.fileno()).expect(QUESTION)
        p.stdout.close()
        p.stdin.write(b"1\n")
        p.stdin.close()
        self.assertEqual(p.wait(10), 1)
        # On Windows, the runtime's text for the error number it chose.
        err = from_text_mode(p.stderr.read()).decode()
        if WINDOWS:
            self.assertRegex(err, r"^\nraised DEVICE_ERROR : [^\n]+\n$")
        else:
            self.assertEqual(err, device_report(errno.EPIPE))
        p.stderr.close()

    @unittest.skipIf(WINDOWS, "a file size limit is Linux's")
    def test_file_size_limit_mid_line(self):
        # The limit falls right after "We are on the ": the year field is
        # refused, and then so is the line end of the end-of-run step.
        limit = len(QUESTION) + len("We are on the ")
        def set_limit():
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
        with tempfile.TemporaryFile() as out:
            _, err, status = run_command([*SKYTALLY], b"1\n", preexec=set_limit, stdout=out)
            out.seek(0)
            self.assertEqual(out.read().decode(), QUESTION + "We are on the ")
        self.assertEqual((err, status), (report("PROGRAM_ERROR", "finalize/adjust raised exception"), 1))

    @unittest.skipIf(WINDOWS, "a file size limit is Linux's")
    def test_file_size_limit_at_a_line_end(self):
        limit = len(QUESTION)
        def set_limit():
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
        with tempfile.TemporaryFile() as out:
            _, err, status = run_command([*SKYTALLY], b"1\n", preexec=set_limit, stdout=out)
            out.seek(0)
            self.assertEqual(out.read().decode(), QUESTION)
        self.assertEqual((err, status), (device_report(errno.EFBIG), 1))

    def test_input_ending_mid_year_loses_the_figures(self):
        out, err, status = run_command([*SKYTALLY], b"2\n" + figures(range(1, 16)).encode())
        self.assertEqual(out, QUESTION + year_line(1) +
                         "".join(prompt(1, m) for m in range(1, 13)) + year_line(2) +
                         "".join(prompt(2, m) for m in range(1, 5)))
        self.assertEqual((err, status), (report("END_ERROR", "skip: input ended before a number"), 1))


@unittest.skipIf(WINDOWS, "signals are POSIX's")
class Signals(unittest.TestCase):
    def waiting_skytally(self):
        p = subprocess.Popen([*SKYTALLY], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE)
        self.addCleanup(lambda: [s.close() for s in (p.stdin, p.stdout, p.stderr)])
        self.addCleanup(p.wait)
        self.addCleanup(p.kill)
        Reader(p.stdout.fileno()).expect(QUESTION)
        wait_for_state(p.pid, "S")  # waiting on its read
        return p

    def test_fault_signals_sent_by_a_process(self):
        for sig in (signal.SIGSEGV, signal.SIGFPE, signal.SIGBUS, signal.SIGILL):
            with self.subTest(signal=sig.name):
                p = self.waiting_skytally()
                p.send_signal(sig)
                self.assertEqual(p.wait(10), 1)
                self.assertEqual(p.stderr.read().decode(), report("PROGRAM_ERROR", "unhandled signal"))
                self.assertEqual(p.stdout.read(), b"")

    def test_a_fault_gives_the_unused_input_back(self):
        # Standard input a regular file, read whole at the first read;
        # standard output a pipe with room for the output up to the first
        # prompt. The run waits on the pipe with the second prompt once it
        # has used the 7, and the fault comes there.
        with tempfile.TemporaryFile() as data:
            data.write(b"1\n7 8 9 rest\n")
            data.seek(0)
            r, w = os.pipe()
            self.addCleanup(os.close, r)
            first = (QUESTION + year_line(1) + prompt(1, 1)).encode()
            filler = fill_pipe(w, len(first))
            p = subprocess.Popen([*SKYTALLY], stdin=data, stdout=w, stderr=subprocess.PIPE)
            os.close(w)
            self.addCleanup(p.stderr.close)
            wait_until(lambda: pipe_full(r), "the first prompt")
            self.assertEqual(wait_for_state(p.pid, "S"), "S")
            p.send_signal(signal.SIGSEGV)
            self.assertEqual(p.wait(10), 1)
            self.assertEqual(p.stderr.read().decode(), report("PROGRAM_ERROR", "unhandled signal"))
            with os.fdopen(r, "rb", closefd=False) as out:
                self.assertEqual(out.read(), filler + first)
            self.assertEqual(data.read(), b" 8 9 rest\n")

    def test_stop_signals_keep_their_effect(self):
        for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal=sig.name):
                p = self.waiting_skytally()
                p.send_signal(sig)
                self.assertEqual(p.wait(10), -sig)
                self.assertEqual(p.stderr.read(), b"")


if __name__ == "__main__":
    unittest.main()
