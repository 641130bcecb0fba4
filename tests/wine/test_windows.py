"""What only the 32-bit Windows build shows, under Wine: processor faults become error
stops with their own codes, shown by a program on the text file layer that faults on
request (tests/wine/winfaults.cpp, ROPAN_WINFAULTS); and the system's own share modes
keep a data file that another Windows process holds open out of reach."""
import os
import shutil
import subprocess
import tempfile
import time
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


@unittest.skipUnless(harness.WRAPPER and harness.ROPAN, "ROPAN_WRAPPER and ROPAN_BIN unset")
class NativeSharing(unittest.TestCase):
    def test_file_held_by_another_process(self):
        for name in ("ropan.in", "ropan.out"):
            with self.subTest(name):
                folder = tempfile.mkdtemp(prefix="ropan-wine-")
                if name == "ropan.out":
                    with open(os.path.join(folder, "ropan.in"), "wb") as f:
                        f.write(b"2 1\n1 2 7\n")
                # The command shell holds the file open for appending, sharing it for
                # reading and writing, until its standard input ends.
                holder = subprocess.Popen(harness.WRAPPER + ["cmd", "/c", "more >> " + name],
                                          cwd=folder, stdin=subprocess.PIPE,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                try:
                    deadline = time.monotonic() + harness.TIMEOUT
                    while not os.path.exists(os.path.join(folder, name)):
                        self.assertLess(time.monotonic(), deadline, "the holder never opened it")
                        time.sleep(0.05)
                    r = harness.run_in(folder)
                finally:
                    holder.communicate(b"", timeout=harness.TIMEOUT)
                self.assertEqual(r.status, 5)
                rep = harness.parse_report(r.stdout)
                self.assertIsNotNone(rep, r.stdout)
                self.assertEqual(rep.code, 5)
                # Once the holder is gone, the same folder runs.
                if name == "ropan.out":
                    r = harness.run_in(folder)
                    self.assertEqual((r.status, r.output), (0, b"7\r\n"))


if __name__ == "__main__":
    unittest.main()
