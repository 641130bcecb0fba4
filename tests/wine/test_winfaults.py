"""Processor faults of the 32-bit Windows build become error stops with their own codes,
shown under Wine by a program on the text file layer that faults on request
(tests/wine/winfaults.cpp, ROPAN_WINFAULTS)."""
import os
import shutil
import subprocess
import unittest

import harness

WINFAULTS = os.environ.get("ROPAN_WINFAULTS", "")
NM = shutil.which("i686-w64-mingw32-nm")


def symbols(binary):
    """Start and end address of every code symbol, by name."""
    out = subprocess.run([NM, "-n", binary], stdout=subprocess.PIPE, check=True,
                         text=True).stdout
    starts = []
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] in "Tt":
            starts.append((int(parts[0], 16), parts[2]))
    return {name: (start, starts[i + 1][0] if i + 1 < len(starts) else start + 1)
            for i, (start, name) in enumerate(starts)}


def run(case):
    p = subprocess.run(harness.WRAPPER + [WINFAULTS], input=b"%d\r\n" % case,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                       timeout=harness.TIMEOUT)
    return p.returncode, p.stdout


@unittest.skipUnless(WINFAULTS and harness.WRAPPER, "ROPAN_WINFAULTS and ROPAN_WRAPPER unset")
class WindowsFaults(unittest.TestCase):
    # input, code, routine that holds the faulting instruction
    CASES = [
        (1, 200, "_FAULT_DIVIDE"),       # integer division by zero
        (2, 216, "_FAULT_ACCESS"),       # access violation
        (3, 202, "_FAULT_RECURSE"),      # stack overflow
        (4, 216, "_FAULT_ILLEGAL"),      # illegal instruction
        (5, 218, "_FAULT_PRIVILEGED"),   # privileged instruction
        (6, 215, "_FAULT_INTOVERFLOW"),  # integer overflow (into)
        (7, 201, "_FAULT_BOUNDS"),       # array bounds exceeded (bound)
        (8, 200, "_FAULT_FLOATDIVIDE"),  # floating-point division by zero
        (9, 255, "_FAULT_BREAKPOINT"),   # a code without error severity
    ]

    def test_cases(self):
        syms = symbols(WINFAULTS) if NM else None
        for case, code, where in self.CASES:
            with self.subTest(where):
                status, out = run(case)
                self.assertEqual(status, code)
                rep = harness.parse_report(out)
                self.assertIsNotNone(rep, out)
                self.assertEqual(rep.code, code)
                # The recursion's chain is longer than the walk's limit for a pipe.
                self.assertEqual(len(rep.backtrace), 257 if case == 3 else 2)
                if syms is None:
                    continue

                def inside(address, name):
                    lo, hi = syms[name]
                    return lo <= int(address, 16) < hi
                self.assertTrue(inside(rep.address, where), rep.address)
                caller = where if case == 3 else "__ZN7program4mainEv"
                self.assertTrue(inside(rep.backtrace[0], caller), rep.backtrace[0])
                self.assertTrue(inside(rep.backtrace[-1], "__ZN8textfile9EXE_ENTRYEv")
                                or case == 3, rep.backtrace[-1])

    def test_no_fault(self):
        self.assertEqual(run(0), (0, b""))


if __name__ == "__main__":
    unittest.main()
