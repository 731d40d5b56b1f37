"""The real skytally binary driven as a person drives it: each prompt is
read from the program's output before the answer is written, through a
pipe and through a terminal. A prompt held back makes the read time out
and the test fail instead of hanging."""

import os
import pty
import signal
import subprocess
import tempfile
import termios
import tty
import unittest

from program import (QUESTION, SKYTALLY, TIMEOUT, WINDOWS, Reader, figures, prompt, read_within, results, run_years,
                     wait_for_state, year_line)

def dialogue_steps():
    """(output to wait for, answer to write) for a one-year run."""
    steps = [(QUESTION, "1\n"), (year_line(1), None)]
    for month in range(1, 13):
        steps.append((prompt(1, month), "%d\n" % month))
    steps.append((results(12, "   78.000", "    6.500"), None))
    return steps


class Through_A_Pipe(unittest.TestCase):
    def test_every_prompt_arrives_before_its_answer(self):
        p = subprocess.Popen([*SKYTALLY], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, bufsize=0)
        try:
            reader = Reader(p.stdout.fileno())
            for text, answer in dialogue_steps():
                reader.expect(text)
                if answer is not None:
                    # The program waits: nothing more comes until it is answered.
                    self.assertTrue(reader.quiet_for(0.05))
                    p.stdin.write(answer.encode())
            p.stdin.close()
            self.assertEqual(p.wait(TIMEOUT), 0)
            self.assertEqual(p.stdout.read(), b"")
            self.assertEqual(p.stderr.read(), b"")
        finally:
            p.kill()
            p.wait()
            for stream in (p.stdin, p.stdout, p.stderr):
                stream.close()


@unittest.skipIf(WINDOWS, "a Linux terminal is not a Windows console")
class Through_A_Terminal(unittest.TestCase):
    def start(self):
        master, slave = pty.openpty()
        p = subprocess.Popen([*SKYTALLY], stdin=slave, stdout=slave, stderr=subprocess.PIPE,
                             close_fds=True)
        os.close(slave)
        self.addCleanup(os.close, master)
        self.addCleanup(p.wait)
        self.addCleanup(p.kill)
        self.addCleanup(p.stderr.close)
        return p, master

    @staticmethod
    def on_screen(text):
        # The terminal shows each line end as CR LF.
        return text.replace("\n", "\r\n")

    def test_a_typed_run(self):
        p, master = self.start()
        reader = Reader(master)
        for text, answer in dialogue_steps():
            reader.expect(self.on_screen(text))
            if answer is not None:
                os.write(master, answer.encode())
                reader.expect(self.on_screen(answer))  # the terminal's echo
        self.assertEqual(p.wait(TIMEOUT), 0)
        self.assertEqual(p.stderr.read(), b"")

    def test_an_empty_line_is_passed_over(self):
        p, master = self.start()
        reader = Reader(master)
        reader.expect(self.on_screen(QUESTION))
        os.write(master, b"\n\n")
        reader.expect("\r\n\r\n")
        self.assertTrue(reader.quiet_for(0.1))  # no prompt again: still waiting
        os.write(master, b"2\n")
        reader.expect(self.on_screen(year_line(1) + prompt(1, 1)))
        os.write(master, termios.tcgetattr(master)[6][termios.VEOF])
        self.assertEqual(p.wait(TIMEOUT), 1)
        self.assertEqual(p.stderr.read(), b"\nraised END_ERROR : skip: input ended before a number\n")

    def test_end_of_input_is_final(self):
        # A number ended by Ctrl-D, then Ctrl-D on an empty line: the read
        # that found the end is not made again, so the next number ends the
        # run at once instead of waiting for another key. So too where the
        # number ends in a carriage return (typed after the terminal's
        # literal-next key, so that it stays a CR): the reader looks past
        # it and finds the end, and the next read takes the CR alone, no
        # number, without asking the terminal again.
        ended = b"\nraised END_ERROR : skip: input ended before a number\n"
        for typed_first, number, then, report in (
                ("", "1", year_line(1) + prompt(1, 1), ended), ("1\n", "5", prompt(1, 2), ended),
                ("1\n", "5\r", prompt(1, 2), b"\nraised DATA_ERROR : real conversion: not a valid real number\n")):
            with self.subTest(typed_first=typed_first, number=number):
                p, master = self.start()
                keys = termios.tcgetattr(master)[6]
                end = keys[termios.VEOF]
                reader = Reader(master)
                reader.expect(self.on_screen(QUESTION))
                if typed_first:
                    os.write(master, typed_first.encode())
                    reader.expect(self.on_screen(year_line(1) + prompt(1, 1)))
                os.write(master, number.encode().replace(b"\r", keys[termios.VLNEXT] + b"\r") + end + end)
                reader.expect(self.on_screen(then))
                self.assertEqual(p.wait(TIMEOUT), 1)
                self.assertEqual(p.stderr.read(), report)

    def test_output_held_up_while_stopped_and_continued_arrives_whole(self):
        # The terminal is read a little at a time, so the program keeps
        # waiting on it; stopping it there ends a write that has moved part
        # of its block, and the rest must follow in order.
        years = 300
        with tempfile.TemporaryFile() as data:
            data.write(("%d\n" % years + figures([1] * 12 * years)).encode())
            data.seek(0)
            master, slave = pty.openpty()
            tty.setraw(slave)  # the bytes as written: no CR before each LF
            p = subprocess.Popen([*SKYTALLY], stdin=data, stdout=slave, stderr=subprocess.PIPE)
            os.close(slave)
            self.addCleanup(os.close, master)
            self.addCleanup(p.stderr.close)
            self.addCleanup(p.wait)
            self.addCleanup(p.kill)
            got = b""
            stops = 0
            while wait_for_state(p.pid, "S") == "S":
                p.send_signal(signal.SIGSTOP)
                wait_for_state(p.pid, "T")
                p.send_signal(signal.SIGCONT)
                stops += 1
                got += read_within(master, 997, "output after SIGCONT")
            while True:
                try:
                    chunk = read_within(master, 65536, "the rest of the output, or its end")
                except OSError:  # the program has ended and closed the terminal
                    break
                if not chunk:
                    break
                got += chunk
        self.assertGreater(stops, 0)
        self.assertEqual(p.wait(TIMEOUT), 0)
        self.assertEqual(got.decode(), run_years(years) + results(12 * years, " 3600.000", "    1.000"))

    def test_end_of_input_typed_at_the_question(self):
        p, master = self.start()
        Reader(master).expect(self.on_screen(QUESTION))
        os.write(master, termios.tcgetattr(master)[6][termios.VEOF])
        self.assertEqual(p.wait(TIMEOUT), 1)
        self.assertEqual(p.stderr.read(), b"\nraised END_ERROR : skip: input ended before a number\n")


if __name__ == "__main__":
    unittest.main()
