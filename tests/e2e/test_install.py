"""The installed program: cmake --install puts bin/skytally and its manual
page, and the manual page formats without a warning."""

import gzip
import os
import re
import subprocess
import tempfile
import unittest

BUILD_DIR = os.environ.get("BUILD_DIR", "build")
EMULATOR = os.environ.get("SKYTALLY_EMULATOR", "").split()
WINDOWS = bool(os.environ.get("SKYTALLY_WINDOWS"))
SOURCE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
MANUAL = os.path.join(BUILD_DIR, "man", "skytally.1")
VERSION = os.environ.get("SKYTALLY_VERSION", "")


class Install(unittest.TestCase):
    def test_install_puts_the_program_and_its_manual(self):
        with tempfile.TemporaryDirectory() as prefix:
            subprocess.run(["cmake", "--install", BUILD_DIR, "--prefix", prefix],
                           check=True, stdout=subprocess.DEVNULL, timeout=120)
            if WINDOWS:
                # The release's layout: the program and how to run it.
                program = os.path.join(prefix, "skytally.exe")
                self.assertTrue(os.path.isfile(os.path.join(prefix, "README.txt")))
            else:
                program = os.path.join(prefix, "bin", "skytally")
                manual = os.path.join(prefix, "share", "man", "man1", "skytally.1.gz")
                with gzip.open(manual, "rb") as installed, open(MANUAL, "rb") as source:
                    self.assertEqual(installed.read(), source.read())
            self.assertTrue(os.access(program, os.X_OK))
            p = subprocess.run([*EMULATOR, program], input=b"1 1 2 3 4 5 6 7 8 9 10 11 12",
                               capture_output=True, timeout=60)
            self.assertEqual(p.returncode, 0)
            self.assertTrue(p.stdout.replace(b"\r\n", b"\n").endswith(b"The average rainfall per month is:     6.500\n"))


@unittest.skipIf(WINDOWS, "the manual page is the Linux install's")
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

    def test_version_in_the_footer_and_the_readme(self):
        with open(MANUAL, encoding="utf-8") as f:
            self.assertIn('"skytally %s"' % VERSION, f.readline())
        with open(os.path.join(SOURCE_DIR, "README.md"), encoding="utf-8") as f:
            self.assertIn("Version %s." % VERSION, f.read())


if __name__ == "__main__":
    unittest.main()
