"""The manual page: it formats without a warning in both formatters, its
sections stand in the usual order, it carries the version that NEWS's
latest entry names, and every report the program makes is listed in it.
The version: NEWS's latest entry, read here, is the one the build, its
manual page, its package and cmake/version.cmake name, and of two entries
the latest, at the top, is the one cmake/version.cmake takes."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

from program import FAULT_PROBE, FOREIGN_PROCESSOR, MANUAL, SANITIZED, SKYTALLY, SOURCE_DIR, VERSION, run_command

BUILD_DIR = os.environ.get("BUILD_DIR", "build")


@unittest.skipUnless(MANUAL, "the manual page is the Linux build's")
class Manual(unittest.TestCase):
    def test_formats_without_a_warning(self):
        p = subprocess.run([os.environ.get("GROFF", "groff"), "-man", "-ww", "-z", MANUAL],
                           capture_output=True, timeout=60)
        self.assertEqual((p.returncode, p.stdout, p.stderr), (0, b"", b""))

    def test_passes_mandoc_lint(self):
        p = subprocess.run([os.environ.get("MANDOC", "mandoc"), "-Tlint", "-W", "warning", MANUAL],
                           capture_output=True, timeout=60)
        self.assertEqual((p.returncode, p.stdout, p.stderr), (0, b"", b""))

    def test_sections_in_the_usual_order(self):
        with open(MANUAL, encoding="utf-8") as f:
            sections = re.findall(r"^\.SH (.+)$", f.read(), re.M)
        self.assertEqual(sections, ["NAME", "SYNOPSIS", "DESCRIPTION", "EXIT STATUS", "DIAGNOSTICS",
                                    "EXAMPLES", "SEE ALSO"])

    def test_version_in_the_footer_and_the_news(self):
        with open(MANUAL, encoding="utf-8") as f:
            self.assertIn('"skytally %s"' % VERSION, f.readline())
        # NEWS's latest entry is its first, and names the build's version.
        with open(os.path.join(SOURCE_DIR, "NEWS"), encoding="utf-8") as f:
            self.assertEqual(f.readline(), "skytally %s\n" % VERSION)


@unittest.skipUnless(MANUAL, "the manual page is the Linux build's")
class Manual_Lists_Every_Message(unittest.TestCase):
    """Every report the program makes, made for real, stands in the manual
    page's DIAGNOSTICS with its kind."""

    def test_every_report_is_listed(self):
        with open(MANUAL, encoding="utf-8") as f:
            page = f.read()
        # The page's text: escapes and macros gone, lines joined.
        text = re.sub(r"\\f[BIRP]|\\\(lq|\\\(rq", "", page.replace("\\-", "-"))
        text = " ".join(line.split(" ", 1)[1] if line.startswith(".") and " " in line else
                        ("" if line.startswith(".") else line) for line in text.splitlines())
        text = " ".join(text.split())
        readers = ["many", "3000000000", "16#FF#", "1#0#", "2#2#", "1.5e\n",
                   "0" * 300 + "1"]
        figures_ = ["x", "17#1#", "8#9#", "1e39", "16#0#E99999"]
        made = []
        for answer in readers:
            made.append(run_command([*SKYTALLY], (answer + "\n").encode())[1])
        for figure in figures_:
            made.append(run_command([*SKYTALLY], ("1\n" + figure + "\n").encode())[1])
        made.append(run_command([*SKYTALLY], b"")[1])
        with open("/dev/full", "wb") as full:
            made.append(run_command([*SKYTALLY], b"1\n", stdout=full)[1])
        modes = ["wild", "recurse", "closed-raise"]
        if not FOREIGN_PROCESSOR:  # faults that an emulated processor does not make the same
            modes += ["divide", "read-only", "trap"]
        if not SANITIZED:  # the sanitizers' allocator ends the process instead
            modes.append("heap")
        for mode in modes:
            made.append(run_command([*FAULT_PROBE, mode])[1])
        for report_ in made:
            line = report_.strip()
            self.assertTrue(line.startswith("raised "), report_)
            kind, _, message = line[len("raised "):].partition(" : ")
            with self.subTest(report=line):
                if kind == "DEVICE_ERROR" and message == "No space left on device":
                    self.assertIn("No space left on device", text)  # the system's text, as listed
                elif message.startswith("EXCEPTION_"):
                    self.assertIn(message, text)
                else:
                    self.assertIn("%s : %s" % (kind, message), text)


def version_script(source):
    """What cmake/version.cmake of the checkout SOURCE prints, run as the
    scripts that name files with it run it."""
    p = subprocess.run(["cmake", "-P", os.path.join(source, "cmake", "version.cmake")], capture_output=True,
                       timeout=60)
    return p.returncode, p.stdout.decode(), p.stderr.decode()


class Version(unittest.TestCase):
    def test_news_latest_entry_is_the_build_s_version(self):
        # The latest entry is NEWS's first line.
        with open(os.path.join(SOURCE_DIR, "NEWS"), encoding="utf-8") as f:
            latest = re.fullmatch(r"skytally (\d+\.\d+\.\d+)\n", f.readline())
        self.assertTrue(latest, "NEWS does not start with a line \"skytally X.Y.Z\"")
        latest = latest.group(1)
        self.assertEqual(VERSION, latest)
        self.assertEqual(version_script(SOURCE_DIR), (0, latest + "\n", ""))
        with open(os.path.join(BUILD_DIR, "CPackConfig.cmake"), encoding="utf-8") as f:
            self.assertIn('set(CPACK_PACKAGE_VERSION "%s")\n' % latest, f.read())
        if MANUAL:
            with open(MANUAL, encoding="utf-8") as f:
                self.assertIn('"skytally %s"' % latest, f.readline())

    def test_the_latest_of_two_entries(self):
        for news, latest in (("skytally 1.2.0\n\nThe second.\n\nskytally 1.1.0\n\nThe first.\n", "1.2.0"),
                             ("skytally 1.10.0\n\nThe second.\n\nskytally 1.9.0\n\nThe first.\n", "1.10.0")):
            with self.subTest(latest=latest), tempfile.TemporaryDirectory() as scratch:
                os.mkdir(os.path.join(scratch, "cmake"))
                shutil.copy(os.path.join(SOURCE_DIR, "cmake", "version.cmake"), os.path.join(scratch, "cmake"))
                with open(os.path.join(scratch, "NEWS"), "w", encoding="utf-8") as f:
                    f.write(news)
                self.assertEqual(version_script(scratch), (0, latest + "\n", ""))


if __name__ == "__main__":
    unittest.main()
