"""A million edge lines: the reading keeps its place over some 50000 buffer refills."""
import os
import random
import tempfile
import unittest

import harness

N = 100
EDGES = 1_000_000


def graph():
    """The chain 1-2-...-100 with edge i to i+1 weighing i, so that vertex 100 lies at
    1 + 2 + ... + 99 = 4950, the answer, behind a crowd of edges that change nothing:
    heavier copies of chain edges (either direction), non-edges of 40000 or more, and
    self-edges of positive weight. The true chain edges come last, one of them on the
    very last line, so an edge lost anywhere in the reading shows in the answer."""
    rnd = random.Random(20240601)
    lines = []
    for _ in range(EDGES - (N - 1)):
        kind = rnd.randrange(3)
        a = rnd.randint(1, N - 1)
        if kind == 0:
            w = a + rnd.randint(1, 100000)
            lines.append((a, a + 1, w) if rnd.randrange(2) else (a + 1, a, w))
        elif kind == 1:
            lines.append((rnd.randint(1, N), rnd.randint(1, N), rnd.randint(40000, 2**31 - 1)))
        else:
            lines.append((a, a, rnd.randint(0, 1000)))
    chain = [(i, i + 1, i) for i in range(1, N) if i != 50] + [(51, 50, 50)]
    lines += chain
    ends = [b"\n", b"\r\n", b"\r"]
    out = [b"%d %d\n" % (N, EDGES)]
    for k, (x, y, w) in enumerate(lines):
        out.append(b"%d %d %d%s" % (x, y, w, ends[k % 3]))
    return b"".join(out)


class LargeInput(unittest.TestCase):
    def test_million_edges(self):
        with tempfile.TemporaryDirectory(prefix="ropan-e2e-") as d:
            with open(os.path.join(d, "ropan.in"), "wb") as f:
                f.write(graph())
            r = harness.run_in(d)
            self.assertEqual((r.status, r.stdout, r.output), (0, b"", b"4950\r\n"))


if __name__ == "__main__":
    unittest.main()
