"""The examples of the README and of the manual page, run against the
program: each command shown after "$ " that feeds skytally, and the lines
shown after it, which must be exactly what the command writes (standard
error included, as a terminal shows it)."""

import os
import re
import stat
import subprocess
import tempfile
import unittest

from program import EMULATOR, MANUAL, SKYTALLY_BINARY, SOURCE_DIR


def examples(blocks):
    """(command, expected lines) of every command in the blocks that feeds
    skytally from a pipe or a file; a session typed at a terminal (a bare
    "$ skytally") is left to the terminal tests."""
    found = []
    for block in blocks:
        lines = block.splitlines()
        for at, line in enumerate(lines):
            if not line.startswith("$ ") or not re.search(r"[|<] *skytally\b", line):
                continue
            rest = lines[at + 1:]
            end = next((k for k, later in enumerate(rest) if later.startswith("$ ")), len(rest))
            found.append((line[2:], rest[:end]))
    return found


def readme_blocks():
    with open(os.path.join(SOURCE_DIR, "README.md"), encoding="utf-8") as f:
        return re.findall(r"^```\n(.*?)^```$", f.read(), re.M | re.S)


def manual_blocks():
    with open(MANUAL, encoding="utf-8") as f:
        page = f.read()
    section = page[page.index(".SH EXAMPLES"):]
    return [block.replace("\\-", "-") for block in re.findall(r"^\.EX\n(.*?)^\.EE$", section, re.M | re.S)]


class Examples(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # skytally on the PATH of the example's shell: the binary under test,
        # under its emulator if it has one.
        cls.folder = tempfile.TemporaryDirectory()
        wrapper = os.path.join(cls.folder.name, "skytally")
        with open(wrapper, "w") as f:
            f.write('#!/bin/sh\nexec %s "$@"\n' % " ".join(
                "'%s'" % part for part in [*EMULATOR, os.path.abspath(SKYTALLY_BINARY)]))
        os.chmod(wrapper, stat.S_IRWXU)
        cls.environment = dict(os.environ, PATH=cls.folder.name + os.pathsep + os.environ["PATH"])

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def check(self, found):
        self.assertTrue(found)
        for command, expected in found:
            with self.subTest(command=command):
                p = subprocess.run(["bash", "-c", command + " 2>&1"], capture_output=True, timeout=120,
                                   env=self.environment, cwd=self.folder.name)
                # On Windows every line end arrives as CR LF.
                self.assertEqual(p.stdout.decode().replace("\r\n", "\n").splitlines(), expected)

    def test_the_readme_examples(self):
        self.check(examples(readme_blocks()))

    @unittest.skipUnless(MANUAL, "the manual page is the Linux build's")
    def test_the_manual_page_examples(self):
        self.check(examples(manual_blocks()))


if __name__ == "__main__":
    unittest.main()
