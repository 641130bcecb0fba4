"""How a whole run ends: the data files it leaves, its report and its exit status."""
import contextlib
import fcntl
import os
import tempfile
import unittest

import harness

# Cases that need this machine's own processes, descriptors or tools, not a wrapper's.
posix_only = unittest.skipIf(harness.WRAPPER, "needs the program to run natively")

PATH = b"3 2\n1 2 4\n2 3 5\n"  # answer 9
PATH_ANSWER = b"9\r\n"
SOURCE_0 = b"2 1\n0 2 1\n"
TARGET_0 = b"2 1\n1 0 1\n"
TOO_MANY = b"101 0\n"
QUEUE_OUT = b"2 1\n1 2 -1\n"
OVERFLOWS = b"2 1\n1 2 -2147483648\n"
BAD_HEADER = b"x 1\n"
BAD_EDGE = b"2 1\n1 2 5a\n"


def report(test, r, code):
    """Checks the report of a stop with this code from a job routine; gives it."""
    test.assertEqual(r.status, code % 256)
    rep = harness.parse_report(r.stdout)
    test.assertIsNotNone(rep, r.stdout)
    test.assertEqual(rep.code, code)
    # The place, the place again, main's call, the entry's call, an empty line.
    test.assertEqual(len(rep.backtrace), 2, r.stdout)
    test.assertEqual(r.stdout.count(b"\r\n"), 5)
    return rep


def place(path, content):
    if content == "dir":
        os.mkdir(path)
    elif content is not None:
        with open(path, "wb") as f:
            f.write(content)


@contextlib.contextmanager
def held(path):
    """Another process's exclusive lock on the file, for as long as the block runs."""
    if path is None:
        yield
        return
    fd = os.open(path, os.O_RDONLY)
    try:
        fcntl.flock(fd, fcntl.LOCK_EX)
        yield
    finally:
        os.close(fd)


class CompleteRun(unittest.TestCase):
    def test_old_answer_is_replaced(self):
        r = harness.run(PATH, old_output=b"a longer answer of an earlier run\r\n")
        self.assertEqual((r.status, r.stdout, r.output), (0, b"", PATH_ANSWER))
        if not harness.WRAPPER:  # a wrapper may speak on its own
            self.assertEqual(r.stderr, b"")


class OpenFailure(unittest.TestCase):
    # name, "ropan.in", earlier "ropan.out", file held by another process, code,
    # "ropan.out" afterwards ("dir": still the folder; None: does not exist)
    CASES = [
        ("no input", None, None, None, 2, None),
        ("no input, earlier answer", None, b"old\r\n", None, 2, b"old\r\n"),
        ("input is a folder", "dir", b"old\r\n", None, 5, b"old\r\n"),
        ("output is a folder", PATH, "dir", None, 5, "dir"),
        ("input held", PATH, b"old\r\n", "ropan.in", 5, b"old\r\n"),
        ("output held", PATH, b"old\r\n", "ropan.out", 5, b"old\r\n"),
    ]

    def test_cases(self):
        for name, data, old, lock, code, after in self.CASES:
            if lock is not None and harness.WRAPPER:
                continue  # a lock of this machine's processes
            with self.subTest(name), tempfile.TemporaryDirectory(prefix="ropan-e2e-") as d:
                place(os.path.join(d, "ropan.in"), data)
                place(os.path.join(d, "ropan.out"), old)
                with held(None if lock is None else os.path.join(d, lock)):
                    r = harness.run_in(d)
                report(self, r, code)
                if after == "dir":
                    self.assertTrue(os.path.isdir(os.path.join(d, "ropan.out")))
                else:
                    self.assertEqual(r.output, after)
                if isinstance(data, bytes):
                    with open(os.path.join(d, "ropan.in"), "rb") as f:
                        self.assertEqual(f.read(), data)


class Addresses(unittest.TestCase):
    def test_same_input_same_report(self):
        for data in (None, SOURCE_0, QUEUE_OUT, BAD_EDGE):
            with self.subTest(data):
                first, second = harness.run(data), harness.run(data)
                self.assertIsNotNone(harness.parse_report(first.stdout), first.stdout)
                self.assertEqual(first.stdout, second.stdout)

    def test_each_check_its_own_place(self):
        # two stops with the same code, whether they lie in the same job routine
        pairs = [
            ("source vs target vertex", SOURCE_0, TARGET_0, 201, True),
            ("matrix vs queue", TOO_MANY, QUEUE_OUT, 201, False),
            ("header vs edge token", BAD_HEADER, BAD_EDGE, 106, True),
        ]
        for name, a, b, code, same_routine in pairs:
            with self.subTest(name):
                ra, rb = report(self, harness.run(a), code), report(self, harness.run(b), code)
                self.assertNotEqual(ra.address, rb.address)
                # Return addresses in main tell the routines apart; the entry's is shared.
                self.assertEqual(ra.backtrace[0] == rb.backtrace[0], same_routine)
                self.assertEqual(ra.backtrace[1], rb.backtrace[1])

    @posix_only
    @unittest.skipUnless(harness.ADDR2LINE, "addr2line is not installed")
    def test_places_name_their_routines(self):
        cases = [
            ("no input", None, None, 2, "ropan::SET_IO()"),
            ("bad vertex", SOURCE_0, None, 201, "ropan::INIT()"),
            ("bad token", BAD_EDGE, None, 106, "ropan::INIT()"),
            ("queue limit", QUEUE_OUT, None, 201, "ropan::SOLVE()"),
            ("overflow", OVERFLOWS, None, 215, "ropan::SOLVE()"),
            # A character device takes each line as it ends: the failed write shows
            # at the line end, not at the close.
            ("output on a full device", PATH, "/dev/full", 101, "ropan::PRINT()"),
        ]
        for name, data, link, code, where in cases:
            if link is not None and not os.path.exists(link):
                continue
            with self.subTest(name), tempfile.TemporaryDirectory(prefix="ropan-e2e-") as d:
                place(os.path.join(d, "ropan.in"), data)
                if link is not None:
                    os.symlink(link, os.path.join(d, "ropan.out"))
                rep = report(self, harness.run_in(d), code)
                self.assertEqual(harness.routine(harness.ROPAN, rep.address), where)
                self.assertEqual(harness.routine(harness.ROPAN, rep.backtrace[0]),
                                 "program::main()")
                self.assertEqual(harness.routine(harness.ROPAN, rep.backtrace[1]),
                                 "textfile::EXE_ENTRY()")


def close_standard_files():
    os.closerange(0, 3)


@posix_only
class ClosedStandardFiles(unittest.TestCase):
    """Started with descriptors 0, 1 and 2 closed, the data files must not take their
    place: neither the answer nor a report may land in the wrong file."""

    def test_cases(self):
        for data, code, answer in [(PATH, 0, PATH_ANSWER), (BAD_EDGE, 106, b""),
                                   (QUEUE_OUT, 201, b"")]:
            with self.subTest(data), tempfile.TemporaryDirectory(prefix="ropan-e2e-") as d:
                place(os.path.join(d, "ropan.in"), data)
                r = harness.run_in(d, preexec_fn=close_standard_files)
                self.assertEqual((r.status, r.stdout, r.output), (code, b"", answer))
                with open(os.path.join(d, "ropan.in"), "rb") as f:
                    self.assertEqual(f.read(), data)


if __name__ == "__main__":
    unittest.main()
