"""Faults of the program's surroundings, end to end on the real binary: a full device, a
file-size limit, standard output closed or without a reader, files the user may not
touch, FIFOs fed slowly or closed early, a second run in the same folder, an interrupt,
and a very large input. Each case gives the exit status of every run, the report code on
standard output, and what "ropan.in" and "ropan.out" hold afterwards."""
import os
import random
import resource
import shutil
import signal
import stat
import subprocess
import tempfile
import threading
import time
import unittest
from dataclasses import dataclass
from typing import Callable

import harness

PATH = b"3 2\n1 2 4\n2 3 5\n"  # answer 9
BAD_EDGE = b"2 1\n1 2 5a\n"
OLD = b"an earlier answer\r\n"
WAIT = 20.0  # seconds for any one run or wait; a run that takes longer has hung

# What a data file holds, besides bytes or None (it does not exist):
SAME = "the bytes it held before the run"
FULL = "still the link to the full device"
FIFO = "still the FIFO"

NOBODY = 65534
AS_ROOT = os.geteuid() == 0
DROP = ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups"]


def chain_graph():
    """The chain 1-2-...-100, edge i to i+1 weighing i, among heavier copies: several
    kilobytes, so that it arrives over many reads. Its answer is 1 + 2 + ... + 99."""
    rnd = random.Random(7)
    lines = [b"100 %d\n" % (99 * 4)]
    for i in range(1, 100):
        for _ in range(3):
            lines.append(b"%d %d %d\r\n" % (i + 1, i, i + rnd.randint(1, 50000)))
        lines.append(b"%d %d %d\n" % (i, i + 1, i))
    return b"".join(lines)


CHAIN = chain_graph()
CHAIN_ANSWER = b"4950\r\n"


@dataclass
class Run:
    status: int
    stdout: bytes | None  # None: standard output was not ours to read
    maxrss: int = 0       # peak resident set in kilobytes, where measured


def launch(folder, stdout=subprocess.PIPE, preexec_fn=None, unprivileged=False):
    prefix = DROP if unprivileged and AS_ROOT else []
    return subprocess.Popen(prefix + harness.command(), cwd=folder, stdin=subprocess.DEVNULL,
                            stdout=stdout, stderr=subprocess.DEVNULL, preexec_fn=preexec_fn)


def finish(p) -> Run:
    """Waits for the run; one that outlasts WAIT has hung."""
    try:
        out, _ = p.communicate(timeout=WAIT)
    except subprocess.TimeoutExpired:
        p.kill()
        p.communicate()
        raise AssertionError("the run hung") from None
    return Run(p.returncode, out)


def run(folder, **kwargs) -> list[Run]:
    return [finish(launch(folder, **kwargs))]


class Feeder(threading.Thread):
    """Writes to the FIFO "ropan.in" in pieces, after waiting for a go if asked."""

    def __init__(self, folder, data=b"", pieces=(), pause=0.0, go=None):
        super().__init__(daemon=True)
        self.path = os.path.join(folder, "ropan.in")
        self.data, self.pieces, self.pause, self.go = data, pieces, pause, go

    def run(self):
        try:
            with open(self.path, "wb", buffering=0) as f:  # waits for the program's open
                if self.go is not None:
                    self.go.wait(WAIT)
                at = 0
                sizes = iter(self.pieces)
                while at < len(self.data):
                    n = next(sizes, len(self.data) - at)
                    f.write(self.data[at:at + n])
                    at += n
                    time.sleep(self.pause)
        except BrokenPipeError:
            pass  # the program has gone; its run tells what happened


def locked_inodes(pid):
    """The inodes on which the process holds a lock, as /proc/locks lists them."""
    inodes = set()
    with open("/proc/locks") as f:
        for line in f:
            fields = line.split()
            if len(fields) > 5 and fields[1] == "FLOCK" and fields[4] == str(pid):
                inodes.add(int(fields[5].split(":")[2]))
    return inodes


def wait_held(folder, pid):
    """Until the program holds both data files locked: it is past both opens and
    reading. Looked up, not tried, since a lock tried here would keep the program out."""
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        try:
            wanted = {os.stat(os.path.join(folder, n)).st_ino for n in ("ropan.in", "ropan.out")}
        except FileNotFoundError:
            wanted = None
        if wanted and wanted <= locked_inodes(pid):
            return
        time.sleep(0.01)
    raise AssertionError("the program never held its data files")


# --- how each case runs --------------------------------------------------------------

def limit_file_size():
    resource.setrlimit(resource.RLIMIT_FSIZE, (0, 0))


def close_stdout():
    os.close(1)


def run_to_gone_reader(folder):
    r, w = os.pipe()
    os.close(r)  # the reader is gone before the first byte is written
    try:
        p = launch(folder, stdout=w)
    finally:
        os.close(w)
    return [finish(p)]


def run_fed(data, pieces=(), pause=0.0):
    def start(folder):
        p = launch(folder)
        feeder = Feeder(folder, data, pieces, pause)
        feeder.start()
        runs = [finish(p)]
        feeder.join(WAIT)
        return runs
    return start


def slow_pieces():
    rnd = random.Random(11)
    return [rnd.randint(1, 255) for _ in range(len(CHAIN))]


def run_second_while_first_holds(folder):
    """The first run waits on its FIFO input with both data files open; a second run in
    the same folder meanwhile; then the first gets its input."""
    go = threading.Event()
    first = launch(folder)
    feeder = Feeder(folder, PATH, go=go)
    feeder.start()
    try:
        wait_held(folder, first.pid)
        second = finish(launch(folder))
    except BaseException:
        first.kill()
        raise
    finally:
        go.set()
    runs = [second, finish(first)]
    feeder.join(WAIT)
    return runs


def run_interrupted(folder):
    go = threading.Event()
    p = launch(folder)
    feeder = Feeder(folder, go=go)
    feeder.start()
    try:
        wait_held(folder, p.pid)
        p.send_signal(signal.SIGINT)
        runs = [finish(p)]
    except BaseException:
        p.kill()
        raise
    finally:
        go.set()
    feeder.join(WAIT)
    return runs


LARGE_BYTES = 200 * 1000 * 1000


def write_large(path):
    """A header, then edge lines up to 200 MB that change nothing, then the two edges
    that make the answer, 9, with separators runs among them."""
    filler = b"1 2 9\n2 3 7\r\n3 1 40000\r" + b" \t" * 8 + b"\n"
    lines_per = 3
    block = filler * 4096
    blocks = LARGE_BYTES // len(block)
    count = blocks * 4096 * lines_per + 2
    with open(path, "wb") as f:
        f.write(b"3 %d\n" % count)
        for _ in range(blocks):
            f.write(block)
        f.write(b"1 2 4\n3 2 5\n")


# A child forked from this process inherits its peak resident set, so the program's own
# is taken by GNU time, a small process that starts it and reports it.
TIME = shutil.which("time", path="/usr/bin:/bin")


def run_measured(folder):
    rss = os.path.join(folder, "maxrss")
    p = subprocess.Popen([TIME, "-f", "%M", "-o", rss] + harness.command(), cwd=folder,
                         stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL)
    r = finish(p)
    with open(rss) as f:
        r.maxrss = int(f.read().split()[-1])
    os.unlink(rss)
    return r


def run_large_against_small(folder):
    """The large run, then the same program on a small input in a folder of its own:
    the peak resident set of the first may exceed the second's only by a margin."""
    runs = [run_measured(folder)]
    with tempfile.TemporaryDirectory(prefix="ropan-e2e-") as small:
        with open(os.path.join(small, "ropan.in"), "wb") as f:
            f.write(PATH)
        runs.append(run_measured(small))
    return runs


RSS_MARGIN_KB = 256


# --- the cases -----------------------------------------------------------------------

@dataclass
class Case:
    name: str
    start: Callable[[str], list[Run]]
    runs: list[tuple[int, int | None]]  # per run: exit status, report code (None: unseen)
    input: bytes | str | None            # "ropan.in" before the run: bytes, FIFO, "large"
    output_before: bytes | str | None    # "ropan.out" before: bytes, FULL, or None
    output_after: bytes | str | None
    input_mode: int = 0o644
    output_mode: int = 0o644
    folder_mode: int = 0o755
    unprivileged: bool = False
    check: Callable[["Case", list[Run]], str | None] | None = None


def rss_within_margin(case, runs):
    large, small = runs[0].maxrss, runs[1].maxrss
    if large > small + RSS_MARGIN_KB:
        return "peak resident set %d kB on the large input, %d kB on a small one" % (large,
                                                                                  small)
    return None


def stopped_at_input_open(case, runs):
    """The second run must be kept out at the input's open, the same check at which a
    run without "ropan.in" stops, not later at the output's."""
    with tempfile.TemporaryDirectory(prefix="ropan-e2e-") as empty:
        missing = harness.parse_report(run(empty)[0].stdout)
    second = harness.parse_report(runs[0].stdout)
    if missing is None or second is None or missing.address != second.address:
        return "the second run stopped at %s, the input's open is at %s" % (
            second and second.address, missing and missing.address)
    return None


CASES = [
    # A character device takes each line as it ends: the write fails at the line end.
    Case("ropan.out a link to a full device", run, [(101, 101)], PATH, FULL, FULL),
    # The limit lets the file be created and emptied; the answer's write fails at the
    # close, and the limit's signal must not end the process.
    Case("file-size limit 0", lambda d: run(d, preexec_fn=limit_file_size), [(101, 101)],
         PATH, OLD, b""),
    Case("standard output closed, no ropan.in", lambda d: run(d, preexec_fn=close_stdout),
         [(2, None)], None, OLD, SAME),
    Case("standard output closed, stop after ropan.out is open",
         lambda d: run(d, preexec_fn=close_stdout), [(106, None)], BAD_EDGE, OLD, b""),
    Case("standard output a pipe without reader, no ropan.in", run_to_gone_reader,
         [(2, None)], None, OLD, SAME),
    Case("standard output a pipe without reader, stop in loading", run_to_gone_reader,
         [(106, None)], BAD_EDGE, OLD, b""),
    Case("ropan.in unreadable", lambda d: run(d, unprivileged=True), [(5, 5)], PATH, OLD,
         SAME, input_mode=0o000, unprivileged=True),
    Case("ropan.out in a read-only folder", lambda d: run(d, unprivileged=True), [(5, 5)],
         PATH, None, None, folder_mode=0o555, unprivileged=True),
    Case("ropan.out read-only", lambda d: run(d, unprivileged=True), [(5, 5)], PATH, OLD,
         SAME, output_mode=0o444, folder_mode=0o777, unprivileged=True),
    Case("ropan.in a FIFO fed slowly in small pieces",
         run_fed(CHAIN, slow_pieces(), pause=0.0005), [(0, None)], FIFO, OLD, CHAIN_ANSWER),
    Case("ropan.in a FIFO whose writer closes at once", run_fed(b""), [(0, None)], FIFO,
         OLD, b"0\r\n"),
    Case("ropan.in a FIFO whose writer closes inside an edge record",
         run_fed(b"2 5\n1 2 9\n1 2"), [(201, 201)], FIFO, OLD, b""),
    Case("a second run while the first holds its data files", run_second_while_first_holds,
         [(5, 5), (0, None)], FIFO, OLD, b"9\r\n", check=stopped_at_input_open),
    Case("interrupt while waiting on a FIFO", run_interrupted, [(217, 217)], FIFO, OLD, b""),
    Case("input of 200 MB", run_large_against_small, [(0, None), (0, None)], "large", OLD,
         b"9\r\n", check=rss_within_margin),
]


def digest(path):
    if not os.path.lexists(path):
        return None
    st = os.lstat(path)
    if stat.S_ISFIFO(st.st_mode):
        return FIFO
    if stat.S_ISLNK(st.st_mode):
        target = os.readlink(path)
        return FULL if target in ("/dev/full", os.path.join(os.path.dirname(path), "full")) \
            else "a link"
    if st.st_size > 1 << 20:
        return ("large", st.st_size, st.st_mtime_ns)
    with open(path, "rb") as f:
        return f.read()


def readable(folder):
    """Gives this process back what the case took from it: the folder and its files."""
    os.chmod(folder, 0o700)
    for name in ("ropan.in", "ropan.out"):
        path = os.path.join(folder, name)
        if os.path.lexists(path) and stat.S_ISREG(os.lstat(path).st_mode):
            os.chmod(path, 0o644)


def full_device(folder):
    """A full device of the folder's own where one can be made: another process that
    holds /dev/full locked, as any run of the program does, would keep this one out."""
    node = os.path.join(folder, "full")
    try:
        os.mknod(node, stat.S_IFCHR | 0o666, os.makedev(1, 7))
        return node
    except OSError:
        return "/dev/full"


def prepare(case, folder):
    inp = os.path.join(folder, "ropan.in")
    out = os.path.join(folder, "ropan.out")
    if case.input == FIFO:
        os.mkfifo(inp)
        os.chmod(inp, 0o666)
    elif case.input == "large":
        write_large(inp)
    elif case.input is not None:
        with open(inp, "wb") as f:
            f.write(case.input)
        os.chmod(inp, case.input_mode)
    if case.output_before == FULL:
        os.symlink(full_device(folder), out)
    elif case.output_before is not None:
        with open(out, "wb") as f:
            f.write(case.output_before)
        os.chmod(out, case.output_mode)
    os.chmod(folder, case.folder_mode)


def unprivileged_possible():
    if not AS_ROOT:
        return True
    if shutil.which("setpriv") is None:
        return False
    p = subprocess.run(DROP + ["test", "-x", harness.ROPAN], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
    return p.returncode == 0


@unittest.skipIf(harness.WRAPPER, "needs the program to run natively on Linux")
class Faults(unittest.TestCase):
    def test_cases(self):
        can_drop = unprivileged_possible()
        for case in CASES:
            if case.unprivileged and not can_drop:
                continue
            if case.output_before == FULL and not os.path.exists("/dev/full"):
                continue
            if case.input == "large" and (TIME is None or
                                          shutil.disk_usage(tempfile.gettempdir()).free
                                          < 4 * LARGE_BYTES):
                continue
            with self.subTest(case.name):
                self.check_case(case)

    def check_case(self, case):
        folder = tempfile.mkdtemp(prefix="ropan-e2e-")
        try:
            prepare(case, folder)
            inp = os.path.join(folder, "ropan.in")
            out = os.path.join(folder, "ropan.out")
            in_before = digest(inp) if case.input == "large" else case.input
            runs = case.start(folder)
            self.assertEqual(len(runs), len(case.runs))
            for n, (r, (status, code)) in enumerate(zip(runs, case.runs)):
                self.assertEqual(r.status, status, "run %d" % (n + 1))
                if code is not None:
                    rep = harness.parse_report(r.stdout)
                    self.assertIsNotNone(rep, r.stdout)
                    self.assertEqual(rep.code, code)
                elif r.stdout is not None:
                    self.assertEqual(r.stdout, b"", "run %d" % (n + 1))
            readable(folder)
            self.assertEqual(digest(inp), in_before, "ropan.in")
            after = case.output_before if case.output_after == SAME else case.output_after
            self.assertEqual(digest(out), after, "ropan.out")
            problem = case.check(case, runs) if case.check is not None else None
            if problem:
                self.fail(problem)
        finally:
            readable(folder)
            shutil.rmtree(folder)


if __name__ == "__main__":
    unittest.main()
