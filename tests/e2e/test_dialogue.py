"""Transcripts of the real skytally binary: input bytes to exact output
bytes, error report and exit status, with standard input as a pipe and as
a regular file."""

import errno
import os
import socket
import subprocess
import tempfile
import threading
import unittest

from program import QUESTION, SKYTALLY, WINDOWS, figures, from_text_mode, prompt, results, run, run_years, year_line


class Transcripts(unittest.TestCase):
    def check(self, data, want_out, want_err="", want_status=0, args=()):
        if isinstance(data, str):
            data = data.encode()
        for kind in ("pipe", "file"):
            with self.subTest(stdin=kind):
                out, err, status = run(data, args, kind)
                self.assertEqual(out.decode(), want_out)
                self.assertEqual(err.decode(), want_err)
                self.assertEqual(status, want_status)

    def test_worked_run(self):
        # Written out in full, so that the helpers the other tests build
        # their transcripts with are checked against the real bytes too.
        want = ("For how many years to collect rain data?\n"
                "We are on the           1year\n" +
                "".join("Enter the precipitation for year:  1 the month number:  %d\n" % m
                        for m in range(1, 10)) +
                "Enter the precipitation for year:  1 the month number:  10\n"
                "Enter the precipitation for year:  1 the month number:  11\n"
                "Enter the precipitation for year:  1 the month number:  12\n"
                "The total number of months is          12\n"
                "The total rain fall is    78.000\n"
                "The average rainfall per month is:     6.500\n")
        self.check("1\n" + figures(range(1, 13)), want)
        self.assertEqual(run_years(1) + results(12, "   78.000", "    6.500"), want)

    def test_one_year_whatever_the_answer(self):
        for answer in ("0", "-5", "1", "-2147483648"):
            with self.subTest(answer=answer):
                self.check(answer + "\n" + figures(range(1, 13)),
                           run_years(1) + results(12, "   78.000", "    6.500"))

    def test_two_years(self):
        self.check("2\n" + figures([1] * 24),
                   run_years(2) + results(24, "   24.000", "    1.000"))

    def test_year_ten_and_later(self):
        out, _, status = run(("10\n" + figures([0.5] * 120)).encode())
        self.assertEqual(status, 0)
        text = out.decode()
        self.assertIn("We are on the          10year\n", text)
        self.assertIn("Enter the precipitation for year:  10 the month number:  12\n", text)
        self.assertEqual(text, run_years(10) + results(120, "   60.000", "    0.500"))

    def test_figures_ahead_several_per_line_and_blank_lines(self):
        data = "1 1 2 3\n\n\n   4 5\t6\r\n7 8 9 10 11 12 more words 3.x\n\n"
        self.check(data, run_years(1) + results(12, "   78.000", "    6.500"))

    def test_line_ends_across_read_blocks(self):
        # 80,000 bytes of CR LF line ends before the figures, the pairs at
        # either parity, so that some CR is the last byte of a read on every
        # platform; a figure also straddles the blocks.
        for shift in (b"", b" "):
            with self.subTest(shift=shift):
                data = b"1" + shift + b"\r\n" * 40000 + b"1 2 3 4 5 6 7 8 9 10 11 12\r\n"
                self.check(data, run_years(1) + results(12, "   78.000", "    6.500"))
        data = b"1\n" + b" " * 65530 + b"1234567 " + b"0 " * 11
        self.check(data, run_years(1) + results(12, "1234567.000", "102880.586"))

    def test_every_number_form(self):
        data = "+1\n16#A#E0 1_0.0 .5e1 2#1.1# 8:7: 1e1 -5 0.000 5. 1E+1 10#1# 1_3.5\n"
        self.check(data, run_years(1) + results(12, "   68.000", "    5.667"))

    def test_single_precision_accumulation(self):
        self.check("1\n16777216\n" + figures([1] * 11),
                   run_years(1) + results(12, "16777216.000", "1398101.375"))

    def test_negative_figures(self):
        self.check("1\n" + figures(range(-1, -13, -1)),
                   run_years(1) + results(12, "  -78.000", "   -6.500"))

    def test_infinite_total(self):
        self.check("1\n" + figures(["3.0E38"] * 12),
                   run_years(1) + results(12, "+Inf*****", "+Inf*****"))

    def test_arguments_are_ignored(self):
        self.check("1\n" + figures(range(1, 13)),
                   run_years(1) + results(12, "   78.000", "    6.500"),
                   args=("--help", "-x", "file"))

    def test_letters_for_an_answer(self):
        self.check("many\n", QUESTION,
                   "\nraised DATA_ERROR : whole-number conversion: not a valid whole number\n", 1)

    def test_empty_input(self):
        self.check("", QUESTION, "\nraised END_ERROR : skip: input ended before a number\n", 1)

    def test_input_ending_mid_year(self):
        self.check("1\n1 2 3\n", run_years(1)[:len(QUESTION + year_line(1)) + 4 * len(prompt(1, 1))],
                   "\nraised END_ERROR : skip: input ended before a number\n", 1)

    def test_a_word_for_a_figure(self):
        want = QUESTION + year_line(1) + prompt(1, 1) + prompt(1, 2)
        self.check("1\n4.5 rain\n", want,
                   "\nraised DATA_ERROR : real conversion: not a valid real number\n", 1)

    def test_answer_out_of_range(self):
        self.check("3000000000\n", QUESTION,
                   "\nraised DATA_ERROR : whole-number conversion: outside -2147483648 .. 2147483647\n", 1)

    def test_figure_out_of_range(self):
        self.check("1\n1e39\n", QUESTION + year_line(1) + prompt(1, 1),
                   "\nraised DATA_ERROR : single-precision test: beyond the single-precision range\n", 1)

    def test_figure_longer_than_255_characters(self):
        # Padded to 306 characters, 12.5 is not silently read as another number.
        self.check("1\n" + "0" * 302 + "12.5\n", QUESTION + year_line(1) + prompt(1, 1),
                   "\nraised DATA_ERROR : literal buffer: longer than 255 characters\n", 1)

    @unittest.skipUnless(WINDOWS, "Windows' text mode")
    def test_a_sub_character_ends_the_input_on_windows(self):
        # Three figures, then the SUB: within a read, as its last byte, as
        # the first of the next, and with more than a read's bytes after it.
        head, rest = b"1\n1 2 3", b" 4 5 6 7 8 9 10 11 12\n"
        cases = [("within a read", head + b"\x1a" + rest),
                 ("last byte of a read", head + b" " * (WINDOWS_READ - len(head) - 1) + b"\x1a" + rest),
                 ("first byte of a read", head + b" " * (WINDOWS_READ - len(head)) + b"\x1a" + rest),
                 ("before more than a read", head + b"\x1a" + rest * (2 * WINDOWS_READ // len(rest)))]
        want = (QUESTION + year_line(1) + "".join(prompt(1, m) for m in range(1, 5)),
                "\nraised END_ERROR : skip: input ended before a number\n", 1)
        for name, data in cases:
            for kind in ("pipe", "file"):
                with self.subTest(case=name, stdin=kind):
                    out, err, status = run(data, stdin_kind=kind)
                    self.assertEqual((out.decode(), err.decode(), status), want)

    def test_form_feed_is_a_page_mark_only_in_a_regular_file(self):
        data = b"\f1\n" + figures(range(1, 13)).encode()
        out, _, status = run(data, stdin_kind="file")
        self.assertEqual((out.decode(), status),
                         (run_years(1) + results(12, "   78.000", "    6.500"), 0))
        out, err, status = run(data, stdin_kind="pipe")
        self.assertEqual((out.decode(), status), (QUESTION, 1))
        self.assertTrue(err.startswith(b"\nraised DATA_ERROR"))

    def test_output_on_a_full_device(self):
        with open("/dev/full", "wb") as full:
            _, err, status = run(b"1\n", stdout=full)
        if WINDOWS:  # the runtime's text for the error number
            self.assertRegex(err.decode(), r"^\nraised DEVICE_ERROR : [^\n]+\n$")
        else:
            self.assertEqual(err.decode(), "\nraised DEVICE_ERROR : %s\n" % os.strerror(errno.ENOSPC))
        self.assertEqual(status, 1)


# How many bytes of standard input one read may take: the program's input
# block, less the byte it keeps for handing the last one back.
READ_AHEAD = 65535
# One read on Windows takes at most this, as the runtime's streams read.
WINDOWS_READ = 4096

TWELVE = b"1 2 3 4 5 6 7 8 9 10 11 12"
NOT_A_REAL = "\nraised DATA_ERROR : real conversion: not a valid real number\n"


def line_end_cases():
    """Every form of line end, the same on every platform: (name, input,
    prompts written before the run stops or None for a completed run, what
    a regular file has left after it)."""
    cases = [
        ("LF", b"1\n" + TWELVE + b"\n", None, b"\n"),
        ("CR LF", b"1\r\n" + TWELVE + b"\r\n", None, b"\n"),  # the CR LF is one line end
        ("CR CR LF", b"1\r\r\n" + TWELVE + b"\n", 1, b"\r\r\n" + TWELVE + b"\n"),
        ("lone CR", b"1\r" + TWELVE + b"\n", 1, b"\r" + TWELVE + b"\n"),
        ("CR at the end", b"1\n" + TWELVE + b"\r", None, b"\r"),
    ]
    # The first CR the last byte of a read, on Windows and on Linux; and a
    # CR right after the last figure, the last byte of a read and of the
    # input.
    for last in (WINDOWS_READ, READ_AHEAD):
        gap = b"1\n" + b" " * (last - 3 - len(TWELVE) - 1)
        cases.append(("CR at the end of a read and of the input", gap + TWELVE + b"\r", None, b"\r"))
    for last in (WINDOWS_READ - 1, READ_AHEAD - 1):
        gap = b"1\n" + b" " * (last - 2)
        cases += [("CR LF split at byte %d" % last, gap + b"\r\n" + TWELVE + b"\n", None, b"\n"),
                  ("CR CR LF split at byte %d" % last, gap + b"\r\r\n" + TWELVE + b"\n", 1,
                   b"\r\r\n" + TWELVE + b"\n")]
    return cases


class Line_Ends(unittest.TestCase):
    """Only a CR directly before an LF is dropped: CR LF is one line end,
    any other CR an ordinary character, on every platform alike."""

    def test_every_form_reads_alike(self):
        for name, data, prompts, left in line_end_cases():
            if prompts is None:
                want = (run_years(1) + results(12, "   78.000", "    6.500"), "", 0)
            else:
                want = (QUESTION + year_line(1) + "".join(prompt(1, m) for m in range(1, prompts + 1)),
                        NOT_A_REAL, 1)
            for kind in ("pipe", "file"):
                with self.subTest(case=name, stdin=kind):
                    out, err, status = run(data, stdin_kind=kind)
                    self.assertEqual((out.decode(), err.decode(), status), want)
            if not WINDOWS:  # Windows leaves the offset where its last read stopped
                with self.subTest(case=name, left=True):
                    self.assertEqual(Input_Left_For_The_Next_Reader.rest_of_file(data)[0], left)



def twelve_figures_then(rest, padding=0):
    """One year's input whose twelfth figure, 12, ends at the given offset
    past the padding blanks, followed by the rest."""
    return b"1\n" + b" " * padding + b"1 2 3 4 5 6 7 8 9 10 11 12" + rest


class Large_Files(unittest.TestCase):
    def test_a_file_past_4_gib(self):
        # Sparse, 5 GiB long, with the text at its start or past 4 GiB, the
        # run starting there: known for a regular file all the same, so a
        # form feed is a page mark, and left right after the last figure
        # (Windows leaves the offset where its last read stopped).
        text = b"\f1\n" + TWELVE + b" rest\n"
        for start in (0, 9 << 29):
            with self.subTest(start=start), tempfile.TemporaryFile() as f:
                f.truncate(5 << 30)
                os.pwrite(f.fileno(), text, start)
                os.lseek(f.fileno(), start, os.SEEK_SET)
                p = subprocess.run([*SKYTALLY], stdin=f, stdout=subprocess.PIPE, timeout=60)
                self.assertEqual((from_text_mode(p.stdout).decode(), p.returncode),
                                 (run_years(1) + results(12, "   78.000", "    6.500"), 0))
                if not WINDOWS:
                    self.assertEqual(os.lseek(f.fileno(), 0, os.SEEK_CUR), start + len(text) - len(b" rest\n"))


@unittest.skipIf(WINDOWS, "Windows leaves the offset where its last read stopped")
class Input_Left_For_The_Next_Reader(unittest.TestCase):
    """What the next reader of standard input gets after a run, as in
    { skytally; cat; } < file: exactly the bytes after the last one the
    readers used; a byte they looked at and handed back is not used."""

    @staticmethod
    def rest_of_file(data):
        with tempfile.TemporaryFile() as f:
            f.write(data)
            f.seek(0)
            p = subprocess.run(SKYTALLY, stdin=f, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, timeout=60)
            return f.read(), p.returncode

    def test_a_regular_file_is_left_after_the_last_byte_used(self):
        cases = [
            # (the input after the twelfth figure, what is left, status)
            (b"x rest\nmore\n", b"x rest\nmore\n", 0),
            (b"\nrest\n", b"\nrest\n", 0),
            (b"\r\nrest\n", b"\nrest\n", 0),     # CR LF is one line end
            (b"\r\r\nrest\n", b"\r\r\nrest\n", 0),
            (b"5.25 more", b" more", 0),         # the figure 125.25
            (b".x rest", b"x rest", 0),          # 12. is a real
            (b"#1x rest", b"x rest", 1),         # 12#1 then x: not a number
            (b"", b"", 0),
        ]
        for tail, want, status in cases:
            # The input before the tail is 28 bytes and the padding: these
            # put the tail's first bytes on either side of the first and
            # the second block boundary.
            for padding in (0, *range(READ_AHEAD - 30, READ_AHEAD - 25),
                            2 * READ_AHEAD - 29, 2 * READ_AHEAD - 28, 200000):
                with self.subTest(tail=tail, padding=padding):
                    self.assertEqual(self.rest_of_file(twelve_figures_then(tail, padding)),
                                     (want, status))

    def test_a_pipe_keeps_all_but_at_most_one_read(self):
        for padding in (0, 100000):
            with self.subTest(padding=padding):
                data = twelve_figures_then(b" tail" * 40000, padding)
                used = len(twelve_figures_then(b"", padding))  # up to the twelfth figure
                # The program reads the pipe; this test writes the data
                # and then reads what the program left.
                r, w = os.pipe()
                writer = threading.Thread(target=lambda: (os.write(w, data), os.close(w)))
                try:
                    p = subprocess.Popen(SKYTALLY, stdin=r, stdout=subprocess.DEVNULL)
                    writer.start()
                    self.assertEqual(p.wait(timeout=60), 0)
                    with os.fdopen(r, "rb", closefd=False) as left:
                        rest = left.read()
                    writer.join(timeout=60)
                finally:
                    os.close(r)
                self.assertTrue(data.endswith(rest))
                self.assertLessEqual(used, len(data) - len(rest))
                self.assertLessEqual(len(data) - len(rest), used + READ_AHEAD)


@unittest.skipIf(WINDOWS, "a packet socket is Linux's")
class Figures_Cut_By_A_Read(unittest.TestCase):
    """Standard input in pieces, each piece one read (a packet of a packet
    socket): a figure cut at the end of a read, just after an underscore or
    before a based literal's closing mark, is read whole with the next one,
    and nothing at or past the end of what was read is taken for it."""

    def test_an_underscore_or_an_open_based_literal_at_the_end_of_a_read(self):
        for pieces, total, average in (
                ((b"1 0 0 0 0          \n", b"5 1_", b"5 6 7 8 9 10 11 12\n"), "   71.000", "    5.917"),
                ((b"1 0 0 0 0          \n", b"5 16#F", b"# 7 8 9 10 11 12\n"), "   77.000", "    6.417")):
            with self.subTest(pieces=pieces):
                ours, theirs = socket.socketpair(socket.AF_UNIX, socket.SOCK_SEQPACKET)
                with ours, theirs:
                    for piece in pieces:
                        ours.send(piece)
                    ours.shutdown(socket.SHUT_WR)
                    p = subprocess.run(SKYTALLY, stdin=theirs, capture_output=True, timeout=60)
                self.assertEqual((p.stdout.decode(), p.stderr, p.returncode),
                                 (run_years(1) + results(12, total, average), b"", 0))


@unittest.skipIf(WINDOWS, "a packet socket is Linux's")
class Platform_Writes(unittest.TestCase):
    def test_one_write_per_text_number_field_and_line(self):
        # Standard output a packet socket, which keeps every write as one
        # packet. The question; per year the three parts of the year line and
        # twelve prompts; three writes for each of the three result lines.
        for years in (1, 3):
            with self.subTest(years=years):
                ours, theirs = socket.socketpair(socket.AF_UNIX, socket.SOCK_SEQPACKET)
                with ours:
                    data = ("%d\n" % years + figures([2.5] * 12 * years)).encode()
                    p = subprocess.Popen(SKYTALLY, stdin=subprocess.PIPE, stdout=theirs)
                    theirs.close()
                    p.communicate(data, timeout=60)
                    self.assertEqual(p.returncode, 0)
                    writes = list(iter(lambda: ours.recv(65536), b""))
                self.assertEqual(len(writes), 10 + 15 * years)
                self.assertEqual(b"".join(writes).decode(),
                                 run_years(years) + results(12 * years, "%9.3f" % (30 * years), "    2.500"))


if __name__ == "__main__":
    unittest.main()
