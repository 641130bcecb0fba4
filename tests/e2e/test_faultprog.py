"""Processor faults become error stops with their own codes, shown by a program on the
text file layer that faults on request (tests/faultprog, ROPAN_FAULTPROG)."""
import os
import signal
import subprocess
import unittest

import harness

FAULTPROG = os.environ.get("ROPAN_FAULTPROG", "")


def run(case, preexec_fn=None):
    p = subprocess.run([FAULTPROG], input=b"%d\n" % case, stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, timeout=harness.TIMEOUT, preexec_fn=preexec_fn)
    return p.returncode, p.stdout


def ignore_interrupt():
    signal.signal(signal.SIGINT, signal.SIG_IGN)


@unittest.skipIf(harness.WRAPPER, "the fault program is built for this machine only")
@unittest.skipUnless(FAULTPROG, "ROPAN_FAULTPROG is not set")
class Faults(unittest.TestCase):
    # input, code, routine holding the fault, back-trace lines (the stop's own frame is
    # not among them: a pipe is no character device, so the deep chain gives 257)
    CASES = [
        (1, 200, "DIVIDE()", 2),
        (2, 216, "NULLWRITE()", 2),
        (3, 202, "DEEP(int)", 257),
        (4, 217, "INTERRUPT()", 2),
        (5, 218, "PRIVILEGED()", 2),
    ]

    def test_cases(self):
        for case, code, where, depth in self.CASES:
            with self.subTest(where):
                status, out = run(case)
                self.assertEqual(status, code)
                rep = harness.parse_report(out)
                self.assertIsNotNone(rep, out)
                self.assertEqual(rep.code, code)
                self.assertEqual(len(rep.backtrace), depth)
                self.assertNotEqual(int(rep.address, 16), 0)
                if not harness.ADDR2LINE:
                    continue
                # The faulting instruction itself, then the callers of its routine.
                self.assertEqual(harness.routine(FAULTPROG, rep.address),
                                 "faultprog::(anonymous namespace)::" + where)
                caller = "program::main()" if depth == 2 else \
                    "faultprog::(anonymous namespace)::DEEP(int)"
                self.assertEqual(harness.routine(FAULTPROG, rep.backtrace[0]), caller)

    def test_no_fault(self):
        self.assertEqual(run(0), (0, b""))

    def test_ignored_interrupt_stays_ignored(self):
        # The program goes on after its kill and ends normally.
        self.assertEqual(run(4, preexec_fn=ignore_interrupt), (0, b""))


if __name__ == "__main__":
    unittest.main()
