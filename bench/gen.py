#!/usr/bin/env python3
"""Writes the benchmark inputs, each as DIR/NAME/ropan.in, with a fixed seed so that every
run measures the same bytes.

  typical  N = 100, the complete graph: 4950 edge lines, weights 1..999
  large    N = 100, one million edge lines between random vertex pairs, weights 1..999
  worst    N = 100, the complete graph and one edge of weight -1: distances fall without
           end, the queue runs to its 10000th place and the run stops with 201

usage: gen.py DIR [NAME...]
"""
import os
import random
import sys

N = 100


def header(m):
    return [f"{N} {m}\n"]


def complete(rng):
    return [f"{i} {j} {rng.randint(1, 999)}\n"
            for i in range(1, N + 1) for j in range(i + 1, N + 1)]


def typical(rng):
    edges = complete(rng)
    return header(len(edges)) + edges


def large(rng):
    m = 1_000_000
    r = rng.randint
    return header(m) + [f"{r(1, N)} {r(1, N)} {r(1, 999)}\n" for _ in range(m)]


def worst(rng):
    edges = complete(rng)
    # One negative edge between two distinct vertices is a negative cycle in the
    # undirected graph: the search never settles.
    edges.append("50 51 -1\n")
    return header(len(edges)) + edges


INPUTS = {"typical": typical, "large": large, "worst": worst}


def write(folder, name):
    path = os.path.join(folder, name)
    os.makedirs(path, exist_ok=True)
    text = "".join(INPUTS[name](random.Random(name))).encode("ascii")
    target = os.path.join(path, "ropan.in")
    # Unchanged inputs are left alone, so repeated runs don't rewrite 10 MB each time.
    if os.path.isfile(target) and os.path.getsize(target) == len(text):
        with open(target, "rb") as f:
            if f.read() == text:
                return target
    with open(target, "wb") as f:
        f.write(text)
    return target


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    for name in argv[2:] or INPUTS:
        path = write(argv[1], name)
        print(f"{path}: {os.path.getsize(path)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
