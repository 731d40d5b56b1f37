"""same_bytes.py, which compares a machine's bytes with x86-64's: a seed
gives its dialogue in any process, and references that differ from the
program's own bytes by one byte of stdout or stderr, or by the status,
fail the comparison, which names that dialogue and that difference."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

E2E = os.path.dirname(os.path.abspath(__file__))
TOOL = [sys.executable, os.path.join(E2E, "same_bytes.py")]
BUILD = os.environ.get("BUILD_DIR", "")
COUNT = 4


def changed_byte(text):
    middle = len(text) // 2
    return text[:middle] + chr(ord(text[middle]) ^ 1) + text[middle + 1:]


class Same_Bytes(unittest.TestCase):
    def test_a_seed_gives_its_dialogue_in_any_process(self):
        # Each process hashes texts with a seed of its own: a generator
        # that iterated over a set of them would not give the same twice.
        script = ("import hashlib, dialogues; "
                  "print(hashlib.sha256(repr([dialogues.dialogue(seed) for seed in range(300)]).encode()).hexdigest())")
        made = {subprocess.run([sys.executable, "-c", script], cwd=E2E, capture_output=True, check=True,
                               env=dict(os.environ, PYTHONHASHSEED=hash_seed)).stdout
                for hash_seed in ("1", "2")}
        self.assertEqual(len(made), 1)

    def test_a_changed_byte_or_status_is_reported(self):
        with tempfile.TemporaryDirectory() as tmp:
            references = os.path.join(tmp, "references.json")
            subprocess.run(TOOL + ["make", BUILD, references, "--count", str(COUNT)], check=True)
            with open(references, encoding="ascii") as f:
                cases = json.load(f)
            p = subprocess.run(TOOL + ["check", BUILD, references], capture_output=True, text=True)
            self.assertEqual(p.returncode, 0, p.stdout)
            # Each change in a dialogue of its own, stderr's in one that fails.
            failed = next(case for case in cases if case["stderr"])
            others = [case for case in cases if case is not failed]
            changes = (
                (others[0], "stdout", "stdout differs from byte %d" % (len(others[0]["stdout"]) // 2)),
                (failed, "stderr", "stderr differs from byte %d" % (len(failed["stderr"]) // 2)),
                (others[1], "status", "status: %d here, %d in the reference" % (
                    others[1]["status"], 1 - others[1]["status"])),
            )
            for case, key, _ in changes:
                case[key] = 1 - case[key] if key == "status" else changed_byte(case[key])
            with open(references, "w", encoding="ascii") as f:
                json.dump(cases, f)
            p = subprocess.run(TOOL + ["check", BUILD, references], capture_output=True, text=True)
            self.assertEqual(p.returncode, 1, p.stdout)
            self.assertIn("3 of %d dialogues differ" % COUNT, p.stdout)
            for case, key, said in changes:
                with self.subTest(key):
                    self.assertIn("dialogue %d (seed %d" % (case["seed"], case["seed"]), p.stdout)
                    self.assertIn(said, p.stdout)
