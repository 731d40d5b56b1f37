"""MACHINES.md's table against the project: every toolchain file has a row
and every row a file, every Linux row's processor is one that
skytally/linux/processor.hpp knows, CI's machine stages are the rows, the
unit tests a row leaves out are the suite's, and the README and NEWS leave
the list of machines to MACHINES.md."""

import fnmatch
import glob
import os
import re
import subprocess
import unittest

from program import SOURCE_DIR, left_out_reasons, machines


def source(*path):
    return os.path.join(SOURCE_DIR, *path)


def read(*path):
    with open(source(*path), encoding="utf-8") as f:
        return f.read()


ROWS = machines()
TOOLCHAINS = [row["toolchain"] for row in ROWS if row["toolchain"] != "none"]


class Table(unittest.TestCase):
    def test_every_toolchain_file_has_a_row_and_every_row_a_file(self):
        files = [os.path.basename(path) for pattern in ("*-linux-gnu*.cmake", "*-mingw32.cmake")
                 for path in glob.glob(source("cmake", pattern))]
        self.assertEqual(sorted(TOOLCHAINS), sorted(files))

    def test_every_linux_processor_is_known_to_the_fault_handler(self):
        # Each processor's line of the header names it, as uname -m does.
        named = " ".join(re.findall(r"^#(?:el)?if .*// (.*)$", read("skytally", "linux", "processor.hpp"), re.M))
        for row in ROWS:
            if "Linux" in row["machine"]:
                self.assertRegex(named, r"\b%s\b" % re.escape(row["processor"]), row["machine"])

    def test_every_unit_test_left_out_is_the_suites(self):
        # Named as GoogleTest names it, SUITE.TEST (* for any name), and the
        # probe its reason names is a test of the build.
        cases = ["%s.%s" % case for path in glob.glob(source("tests", "**", "*.cpp"), recursive=True)
                 for case in re.findall(r"^TEST(?:_F|_P)?\((\w+), (\w+)\)", read(path), re.M)]
        tests = read("tests", "CMakeLists.txt")
        for row in ROWS:
            for name, reason in left_out_reasons(row).items():
                if "." not in name:
                    continue
                self.assertTrue(fnmatch.filter(cases, name), "%s: no unit test is %s" % (row["machine"], name))
                for probe in re.findall(r"the probe (\w+)", reason):
                    self.assertTrue("add_test(NAME %s " % probe in tests,
                                    "%s: no test of the build is the probe %s" % (row["machine"], probe))

    @unittest.skipUnless(os.path.isdir(source(".ci")), "CI's scripts are not in the source release")
    def test_the_machine_stages_are_the_rows(self):
        rows = subprocess.run(["bash", "-c", "source .ci/machines && machine_rows"], cwd=SOURCE_DIR,
                              capture_output=True, text=True, check=True).stdout.splitlines()
        self.assertEqual([name + ".cmake" for name in rows], TOOLCHAINS)
        self.assertIn('stage "$(machine_title "$machine")" machine_stage "$machine"', read(".ci", "run"))

    def test_the_readme_and_news_point_to_the_table(self):
        # No list of their own: at most a few of the machines named.
        architectures = {row["debian"] for row in ROWS} - {"none"}
        for document in ("README.md", "NEWS"):
            text = read(document)
            self.assertTrue("MACHINES.md" in text, "%s does not point to MACHINES.md" % document)
            named = {arch for arch in architectures if re.search(r"\b%s\b" % re.escape(arch), text)}
            self.assertLessEqual(len(named), 3, "%s names %s" % (document, sorted(named)))
