"""Runs the built program in fresh temporary folders and reports what it left behind.

ROPAN_BIN names the program; ROPAN_WRAPPER, if set, is a command put before it (for
example "wine" for the Windows build). ROPAN_ADDRDIGITS is the width of report addresses
(16 on the 64-bit build, 8 on the 32-bit one).
"""
import atexit
import os
import re
import shlex
import shutil
import subprocess
import tempfile
from dataclasses import dataclass

ROPAN = os.environ.get("ROPAN_BIN", "")
WRAPPER = shlex.split(os.environ.get("ROPAN_WRAPPER", ""))
ADDRDIGITS = int(os.environ.get("ROPAN_ADDRDIGITS", "16"))
TIMEOUT = float(os.environ.get("ROPAN_TIMEOUT", "60"))

_ADDR = "[0-9A-F]{%d}" % ADDRDIGITS
REPORT = re.compile(
    rb"\ARuntime error (\d+) at \$(" + _ADDR.encode() + rb")\r\n"
    rb"  \$\2\r\n"
    rb"((?:  \$" + _ADDR.encode() + rb"\r\n)*)"
    rb"\r\n\Z")


# Folders made by run(), removed when the test process ends.
_FOLDERS: list[str] = []


@atexit.register
def _remove_folders():
    for folder in _FOLDERS:
        shutil.rmtree(folder, ignore_errors=True)


@dataclass
class Result:
    status: int          # exit status (negative: killed by that signal)
    stdout: bytes
    stderr: bytes
    output: bytes | None  # "ropan.out" afterwards, None when it does not exist
    folder: str


@dataclass
class Report:
    code: int
    address: str
    backtrace: list[str]


def parse_report(stdout: bytes) -> Report | None:
    """The error report on standard output, or None when it is not well formed."""
    m = REPORT.match(stdout)
    if not m:
        return None
    lines = [l[3:].decode() for l in m.group(3).split(b"\r\n") if l]
    return Report(int(m.group(1)), m.group(2).decode(), lines)


def command():
    if not ROPAN:
        raise RuntimeError("ROPAN_BIN is not set")
    return WRAPPER + [ROPAN]


def run_in(folder, stdin=subprocess.DEVNULL, **kwargs) -> Result:
    """Runs the program in an existing folder."""
    p = subprocess.run(command(), cwd=folder, stdin=stdin, stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, timeout=TIMEOUT, **kwargs)
    out = os.path.join(folder, "ropan.out")
    output = None
    if os.path.isfile(out):
        with open(out, "rb") as f:
            output = f.read()
    return Result(p.returncode, p.stdout, p.stderr, output, folder)


def run(input_bytes: bytes | None, old_output: bytes | None = None, **kwargs) -> Result:
    """Runs the program in a fresh folder holding "ropan.in" with these bytes (none when
    None) and, if given, an earlier "ropan.out"."""
    folder = tempfile.mkdtemp(prefix="ropan-e2e-")
    _FOLDERS.append(folder)
    if input_bytes is not None:
        with open(os.path.join(folder, "ropan.in"), "wb") as f:
            f.write(input_bytes)
    if old_output is not None:
        with open(os.path.join(folder, "ropan.out"), "wb") as f:
            f.write(old_output)
    return run_in(folder, **kwargs)


ADDR2LINE = shutil.which("addr2line")


def routine(binary: str, address: str) -> str:
    """The name of the routine whose code holds the address: the outermost one, when
    the address lies in code inlined into it."""
    p = subprocess.run([ADDR2LINE, "-i", "-f", "-C", "-e", binary, "0x" + address],
                       stdout=subprocess.PIPE, check=True, text=True)
    # One function line and one place line per inlining level, innermost first.
    return p.stdout.splitlines()[-2]
