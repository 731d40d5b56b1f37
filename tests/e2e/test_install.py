"""The installed program: cmake --install puts bin/skytally, its manual
page and upstream's documents, COPYRIGHT and NEWS, and nothing else (on
Windows, skytally.exe and the README), and the program runs."""

import gzip
import os
import re
import subprocess
import tempfile
import unittest

from program import EMULATOR, MANUAL, SOURCE_DIR, VERSION, WINDOWS

BUILD_DIR = os.environ.get("BUILD_DIR", "build")


class Install(unittest.TestCase):
    def test_install_puts_the_program_and_its_manual(self):
        with tempfile.TemporaryDirectory() as prefix:
            subprocess.run(["cmake", "--install", BUILD_DIR, "--prefix", prefix],
                           check=True, stdout=subprocess.DEVNULL, timeout=120)
            if WINDOWS:
                # The release's layout: the program, with its version in its
                # version resource, and how to run it, in CR LF.
                program = os.path.join(prefix, "skytally.exe")
                with open(program, "rb") as f:
                    resource = re.search(b"P\0r\0o\0d\0u\0c\0t\0V\0e\0r\0s\0i\0o\0n\0(?:\0\0)+((?:[^\0]\0)+)",
                                         f.read())
                self.assertEqual(resource and resource.group(1).decode("utf-16-le"), VERSION)
                with open(os.path.join(prefix, "README.txt"), "rb") as f:
                    readme = f.read()
                self.assertIn(b"skytally " + VERSION.encode() + b" ", readme)
                self.assertEqual(readme.count(b"\n"), readme.count(b"\r\n"))
            else:
                # The program, its manual page and upstream's own documents:
                # nothing of the Debian package's own (its copyright file and
                # changelog).
                files = sorted(os.path.relpath(os.path.join(folder, name), prefix)
                               for folder, _, names in os.walk(prefix) for name in names)
                self.assertEqual(files, ["bin/skytally", "share/doc/skytally/COPYRIGHT", "share/doc/skytally/NEWS",
                                         "share/man/man1/skytally.1.gz"])
                program = os.path.join(prefix, "bin", "skytally")
                manual = os.path.join(prefix, "share", "man", "man1", "skytally.1.gz")
                with gzip.open(manual, "rb") as installed, open(MANUAL, "rb") as source:
                    self.assertEqual(installed.read(), source.read())
                for document in ("COPYRIGHT", "NEWS"):
                    with open(os.path.join(prefix, "share", "doc", "skytally", document), "rb") as installed, \
                            open(os.path.join(SOURCE_DIR, document), "rb") as source:
                        self.assertEqual(installed.read(), source.read())
            self.assertTrue(os.access(program, os.X_OK))
            p = subprocess.run([*EMULATOR, program], input=b"1 1 2 3 4 5 6 7 8 9 10 11 12",
                               capture_output=True, timeout=60)
            self.assertEqual(p.returncode, 0)
            self.assertTrue(p.stdout.replace(b"\r\n", b"\n").endswith(b"The average rainfall per month is:     6.500\n"))


if __name__ == "__main__":
    unittest.main()
