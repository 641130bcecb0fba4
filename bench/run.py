#!/usr/bin/env python3
"""The benchmark suite: builds Release with the benchmarks, writes the inputs, measures
ropan against the floor program on each input and prints one table, then the targets,
a callgrind profile of the large input and the micro-benchmarks.

  wall time     hyperfine (-N, both programs in one invocation) when installed, else
                repeated spawns from this script; the median of the runs
  instructions  valgrind --tool=callgrind, whole process
  allocs        valgrind memcheck, the "total heap usage" line
  peak RSS      VmHWM of the program's own image at exit (bench/peakrss)
  syscalls      strace -f -c, when installed

usage: run.py [--quick] [--no-micro] [--no-build] [--no-hyperfine]
"""
import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build", "bench")
DATA = os.path.join(ROOT, "build", "bench-data")
ROPAN = os.path.join(BUILD, "job", "ropan")
FLOOR = os.path.join(BUILD, "bench", "floor")
UNCHECKED = os.path.join(BUILD, "bench", "solve_unchecked")
MICRO = os.path.join(BUILD, "bench", "micro")
PEAKRSS = os.path.join(BUILD, "bench", "peakrss")

# Input, timed runs (normal, quick), whether ropan ends with an error stop.
INPUTS = [("typical", (500, 100), False), ("large", (60, 20), False), ("worst", (300, 60), True)]
WARMUP = 10
ROUNDS = 10

# Issue targets: whole-process time ratios, the relaxation's instruction ratio, memory.
TARGET_TYPICAL = 1.2
TARGET_LARGE = 1.5
TARGET_SOLVE = 1.3
TARGET_RSS_KIB = 256


def sh(cmd, **kw):
    return subprocess.run(cmd, check=True, **kw)


def build():
    sh(["cmake", "--preset", "release", "-B", BUILD, "-DROPAN_BENCH=ON", "-DROPAN_TESTS=OFF"],
       cwd=ROOT, stdout=subprocess.DEVNULL)
    sh(["cmake", "--build", BUILD], cwd=ROOT, stdout=subprocess.DEVNULL)


def workdir(name, program):
    """A folder of its own for one program on one input, so that neither sees the other's
    ropan.out."""
    folder = os.path.join(DATA, "run", f"{name}-{os.path.basename(program)}")
    os.makedirs(folder, exist_ok=True)
    shutil.copyfile(os.path.join(DATA, name, "ropan.in"), os.path.join(folder, "ropan.in"))
    return folder


# ---- wall time ----

def time_hyperfine(name, runs, failing):
    """Medians in seconds of ropan and the floor, measured side by side: several rounds of
    one hyperfine invocation each, the order of the two swapped from round to round, all
    samples pooled, so that a change of load on the machine falls on both."""
    folder = os.path.join(DATA, "run", f"{name}-time")
    os.makedirs(folder, exist_ok=True)
    shutil.copyfile(os.path.join(DATA, name, "ropan.in"), os.path.join(folder, "ropan.in"))
    samples = {ROPAN: [], FLOOR: []}
    per_round = max(1, runs // ROUNDS)
    for r in range(ROUNDS):
        order = [ROPAN, FLOOR] if r % 2 == 0 else [FLOOR, ROPAN]
        with tempfile.NamedTemporaryFile(suffix=".json") as js:
            cmd = ["hyperfine", "-N", "--style", "none", "--warmup", str(WARMUP), "--runs",
                   str(per_round), "--export-json", js.name]
            if failing:
                cmd.append("-i")
            sh(cmd + order, cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            with open(js.name) as f:
                results = json.load(f)["results"]
        for program, result in zip(order, results):
            samples[program] += result["times"]
    return statistics.median(samples[ROPAN]), statistics.median(samples[FLOOR])


def time_spawn(name, runs, failing):
    """The same without hyperfine: spawns interleaved run by run."""
    del failing
    folder = os.path.join(DATA, "run", f"{name}-time")
    os.makedirs(folder, exist_ok=True)
    shutil.copyfile(os.path.join(DATA, name, "ropan.in"), os.path.join(folder, "ropan.in"))
    samples = {ROPAN: [], FLOOR: []}
    null = os.open(os.devnull, os.O_RDWR)
    old = os.getcwd()
    os.chdir(folder)
    try:
        for k in range(WARMUP + runs):
            for program in (ROPAN, FLOOR):
                t0 = time.perf_counter()
                pid = os.posix_spawn(program, [program], os.environ,
                                     file_actions=[(os.POSIX_SPAWN_DUP2, null, 0),
                                                   (os.POSIX_SPAWN_DUP2, null, 1)])
                os.waitpid(pid, 0)
                if k >= WARMUP:
                    samples[program].append(time.perf_counter() - t0)
    finally:
        os.chdir(old)
        os.close(null)
    return statistics.median(samples[ROPAN]), statistics.median(samples[FLOOR])


# ---- valgrind, memory, system calls ----

def callgrind(program, folder, args=(), toggles=(), keep=None):
    """Instructions callgrind collected (with toggles: inside those functions only)."""
    out = keep or os.path.join(folder, "callgrind.out")
    if os.path.exists(out):
        os.remove(out)
    cmd = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}"]
    cmd += [f"--toggle-collect={t}" for t in toggles]
    subprocess.run(cmd + [program, *args], cwd=folder, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    with open(out) as f:
        for line in f:
            if line.startswith("summary:") or line.startswith("totals:"):
                return int(line.split()[1])
    raise RuntimeError(f"no instruction total in {out}")


def allocs(program, folder):
    p = subprocess.run(["valgrind", "--tool=memcheck", program], cwd=folder,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    m = re.search(r"total heap usage: ([\d,]+) allocs", p.stderr)
    if not m:
        raise RuntimeError(f"no heap summary from memcheck for {program}:\n{p.stderr}")
    return int(m.group(1).replace(",", ""))


def peak_rss(program, folder):
    p = subprocess.run([PEAKRSS, program], cwd=folder, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, text=True)
    kb, status = (int(v) for v in p.stderr.split()[-2:])
    if kb <= 0:
        raise RuntimeError(f"no peak RSS for {program}")
    return kb, status


def syscalls(program, folder):
    if shutil.which("strace") is None:
        return None
    with tempfile.NamedTemporaryFile(mode="r", suffix=".strace") as log:
        subprocess.run(["strace", "-f", "-c", "-o", log.name, program], cwd=folder,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        text = log.read()
    # The closing line: % time, seconds, usecs/call, calls, [errors,] "total".
    m = re.search(r"^\s*\S+\s+\S+\s+\S+\s+(\d+)\s+(?:\d+\s+)?total\s*$", text, re.M)
    return int(m.group(1)) if m else None


# ---- the relaxation against the unchecked loop ----

def solve_instructions():
    """Instructions inside the job's SOLVE up to the range error at the 10001st append (the
    error stop itself toggled out), and inside the unchecked loop to the same point."""
    folder = workdir("worst", ROPAN)
    checked = callgrind(ROPAN, folder, toggles=("ropan::SOLVE()", "textfile::RANGEERROR()"),
                        keep=os.path.join(folder, "callgrind.solve"))
    ufolder = workdir("worst", UNCHECKED)
    done = subprocess.run([UNCHECKED, "ropan.in"], cwd=ufolder, capture_output=True, text=True)
    if not done.stdout.startswith("queue-full"):
        raise RuntimeError(f"the unchecked loop did not run to the queue's end: {done.stdout}")
    plain = callgrind(UNCHECKED, ufolder, args=("ropan.in",), toggles=("unchecked::SOLVE()",),
                      keep=os.path.join(ufolder, "callgrind.solve"))
    return checked, plain


# ---- the binary itself ----

def binary_checks():
    """Static, non-PIE, no iostream or locale machinery."""
    header = subprocess.run(["readelf", "-h", "-l", ROPAN], capture_output=True, text=True).stdout
    exec_type = re.search(r"Type:\s+EXEC", header) is not None
    interp = "INTERP" in header
    syms = subprocess.run(["nm", "-C", ROPAN], capture_output=True, text=True).stdout
    iostream = re.findall(r"std::(?:basic_[io]stream|basic_ios|ios_base|locale|ctype|num_put|num_get)\b", syms)
    return exec_type, interp, len(set(iostream))


# ---- output ----

def fmt_time(s):
    return f"{s * 1e3:.3f} ms"


def fmt_int(n):
    return "n/a" if n is None else f"{n:,}"


def table(rows, head):
    widths = [max(len(str(r[i])) for r in [head] + rows) for i in range(len(head))]
    line = lambda r: "| " + " | ".join(str(c).ljust(w) for c, w in zip(r, widths)) + " |"
    print(line(head))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line(r))


def profile(path, top=12):
    """Top functions by their own instructions."""
    p = subprocess.run(["callgrind_annotate", "--threshold=100", "--auto=no", path],
                       capture_output=True, text=True)
    rows = []
    for line in p.stdout.splitlines():
        m = re.match(r"\s*([\d,]+)\s+\(\s*([\d.]+)%\)\s+(.*)$", line)
        if m and "PROGRAM TOTALS" not in m.group(3):
            fn = m.group(3).split(" [")[0]
            fn = re.sub(r"^.*/((?:job|textfile)/[^:]*):", r"\1:", fn)
            fn = fn.removeprefix("???:")  # a build without debug records names no file
            rows.append((m.group(1), m.group(2) + "%", fn))
    return rows[:top]


def machine():
    model = "unknown"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    return f"{os.cpu_count()} CPUs (nproc {len(os.sched_getaffinity(0))}), {model}, Linux {os.uname().release}"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--quick", action="store_true", help="fewer timed runs")
    ap.add_argument("--no-micro", action="store_true", help="skip the micro-benchmarks")
    ap.add_argument("--no-build", action="store_true", help="use the build as it is")
    ap.add_argument("--no-hyperfine", action="store_true", help="time with the spawn loop")
    opts = ap.parse_args()
    for tool in ("cmake", "valgrind", "callgrind_annotate", "readelf", "nm"):
        if shutil.which(tool) is None:
            sys.exit(f"run.py: {tool} is needed (Debian: cmake, valgrind, binutils)")
    if not opts.no_build:
        build()
    sh([sys.executable, os.path.join(ROOT, "bench", "gen.py"), DATA], stdout=subprocess.DEVNULL)
    timer = time_hyperfine if shutil.which("hyperfine") and not opts.no_hyperfine else time_spawn

    rows, facts = [], {}
    for name, runs, failing in INPUTS:
        size = os.path.getsize(os.path.join(DATA, name, "ropan.in"))
        t_ropan, t_floor = timer(name, runs[1] if opts.quick else runs[0], failing)
        rf, ff = workdir(name, ROPAN), workdir(name, FLOOR)
        keep = os.path.join(rf, "callgrind.full")
        i_ropan, i_floor = callgrind(ROPAN, rf, keep=keep), callgrind(FLOOR, ff)
        a_ropan, a_floor = allocs(ROPAN, rf), allocs(FLOOR, ff)
        (r_ropan, status), (r_floor, _) = peak_rss(ROPAN, rf), peak_rss(FLOOR, ff)
        s_ropan, s_floor = syscalls(ROPAN, rf), syscalls(FLOOR, ff)
        facts[name] = dict(ratio=t_ropan / t_floor, allocs=a_ropan, rss=(r_ropan, r_floor),
                           status=status, profile=keep)
        rows.append([name, f"{size:,} B", fmt_time(t_ropan), fmt_time(t_floor),
                     f"{t_ropan / t_floor:.2f}", fmt_int(i_ropan), fmt_int(i_floor),
                     f"{a_ropan} / {a_floor}", f"{r_ropan} / {r_floor} KiB",
                     f"{fmt_int(s_ropan)} / {fmt_int(s_floor)}", str(status)])
    checked, plain = solve_instructions()
    exec_type, interp, iostream = binary_checks()

    print(f"Machine: {machine()}")
    how = f"hyperfine -N in {ROUNDS} rounds" if timer is time_hyperfine else "spawn loop, interleaved"
    print(f"Timing: {how}, median of {'/'.join(str(r[1 if opts.quick else 0]) for _, r, _ in INPUTS)} "
          f"runs (typical/large/worst) per program\n")
    table(rows, ["input", "size", "ropan", "floor", "ratio", "instr ropan", "instr floor",
                 "allocs r/f", "peak RSS r/f", "syscalls r/f", "exit"])
    print(f"\nRelaxation, worst case to the 10001st append: SOLVE {checked:,} instructions, "
          f"unchecked loop {plain:,}, ratio {checked / plain:.3f}")

    def verdict(ok):
        return "met" if ok else "MISSED"
    rss_ok = all(f["rss"][0] <= f["rss"][1] + TARGET_RSS_KIB for f in facts.values())
    print("\nTargets:")
    print(f"  1. typical  <= {TARGET_TYPICAL}x floor: {facts['typical']['ratio']:.2f}x  {verdict(facts['typical']['ratio'] <= TARGET_TYPICAL)}")
    print(f"  2. large    <= {TARGET_LARGE}x floor: {facts['large']['ratio']:.2f}x  {verdict(facts['large']['ratio'] <= TARGET_LARGE)}")
    print(f"  3. SOLVE    <= {TARGET_SOLVE}x unchecked instructions: {checked / plain:.3f}x  {verdict(checked / plain <= TARGET_SOLVE)}")
    print(f"  4. allocs 0 (complete runs and the error stop): "
          f"{', '.join(str(f['allocs']) for f in facts.values())}  {verdict(all(f['allocs'] == 0 for f in facts.values()))}; "
          f"peak RSS <= floor + {TARGET_RSS_KIB} KiB: {verdict(rss_ok)}")
    print(f"  5. static non-PIE (EXEC, no interpreter): {verdict(exec_type and not interp)}; "
          f"iostream/locale symbols: {iostream}  {verdict(iostream == 0)}")
    if facts["worst"]["status"] != 201:
        print(f"  note: the worst case ended with {facts['worst']['status']}, not 201")

    for name, top in (("large", 12), ("typical", 6)):
        print(f"\nProfile of the {name} input (callgrind, instructions by function, self):")
        table([list(r) for r in profile(facts[name]["profile"], top)], ["instructions", "share", "function"])

    if not opts.no_micro:
        print("\nMicro-benchmarks:", flush=True)
        sh([MICRO, "--benchmark_min_time=0.5" if not opts.quick else "--benchmark_min_time=0.1"],
           env=dict(os.environ, ROPAN_BENCH_DATA=DATA))
    return 0


if __name__ == "__main__":
    sys.exit(main())
