"""packaging/release's refusals, on a scratch clone of this checkout with
each change committed there: an uncommitted change anywhere in the tree;
a source tarball, alone or unpacked inside another git checkout, which has
no commit of skytally's to release; and a release that fails, which
removes the folder it made for the files and keeps one the user made."""

import os
import subprocess
import tempfile
import unittest

from program import FOREIGN_PROCESSOR, SOURCE_DIR, WINDOWS

CHECKOUT = os.path.isdir(os.path.join(SOURCE_DIR, ".git"))


def git(folder, *args):
    subprocess.run(["git", "-c", "user.name=skytally tests", "-c", "user.email=tests@example.invalid", *args],
                   cwd=folder, check=True, capture_output=True, timeout=120)


@unittest.skipUnless(CHECKOUT, "a release is made from a git checkout")
@unittest.skipIf(WINDOWS or FOREIGN_PROCESSOR, "a release is made on the build machine, not under its emulator")
class Refusals(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.scratch = scratch.name
        self.clone = os.path.join(self.scratch, "skytally")
        git(self.scratch, "clone", "--quiet", "--no-hardlinks", os.path.abspath(SOURCE_DIR), self.clone)

    def release(self, checkout, target):
        p = subprocess.run([os.path.join(checkout, "packaging", "release"), target], capture_output=True,
                           timeout=600)
        return p.returncode, p.stderr.decode()

    def test_an_uncommitted_change_anywhere_in_the_tree(self):
        for changed in ("man/skytally.1.in", "console/reading/get_number.cpp", "README.md"):
            with self.subTest(changed=changed):
                with open(os.path.join(self.clone, changed), "a") as f:
                    f.write("\n")
                target = os.path.join(self.scratch, "out-" + os.path.basename(changed))
                status, report = self.release(self.clone, target)
                self.assertEqual(status, 1)
                self.assertIn("uncommitted changes", report)
                self.assertFalse(os.path.exists(target))
                git(self.clone, "checkout", "--quiet", "--", changed)

    def test_a_source_tarball_alone_or_inside_another_checkout(self):
        outer = os.path.join(self.scratch, "outer")
        os.mkdir(outer)
        git(outer, "init", "--quiet")
        for place in (self.scratch, outer):
            with self.subTest(inside_a_checkout=place == outer):
                tarball = os.path.join(self.scratch, "source.tar")
                git(self.clone, "archive", "--prefix=skytally-source/", "-o", tarball, "HEAD")
                subprocess.run(["tar", "-xf", tarball, "-C", place], check=True)
                target = os.path.join(place, "out")
                status, report = self.release(os.path.join(place, "skytally-source"), target)
                self.assertEqual(status, 1)
                self.assertIn("needs a git checkout of skytally", report)
                self.assertFalse(os.path.exists(target))

    def test_a_failed_release_removes_only_the_folder_it_made(self):
        # A configuration that stops, committed, so that the release starts
        # and then fails.
        with open(os.path.join(self.clone, "CMakeLists.txt"), "a") as f:
            f.write('message(FATAL_ERROR "a configuration that stops")\n')
        git(self.clone, "commit", "--quiet", "-am", "A configuration that stops")
        for name, before in (("made by the release", None), ("the user's, empty", []),
                             ("the user's, with a file", ["notes"])):
            with self.subTest(folder=name):
                target = os.path.join(self.scratch, "out")
                if before is not None:
                    os.mkdir(target)
                for file in before or ():
                    with open(os.path.join(target, file), "w") as f:
                        f.write("the user's\n")
                status, _ = self.release(self.clone, target)
                self.assertNotEqual(status, 0)
                if before is None:
                    self.assertFalse(os.path.exists(target))
                else:
                    self.assertTrue(os.path.isdir(target), "the user's folder is gone")
                    self.assertEqual(sorted(os.listdir(target)), before)
                    for file in before:
                        with open(os.path.join(target, file)) as f:
                            self.assertEqual(f.read(), "the user's\n")
                    for file in before:
                        os.remove(os.path.join(target, file))
                    os.rmdir(target)


if __name__ == "__main__":
    unittest.main()
