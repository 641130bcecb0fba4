"""The golden cases of tests/golden: one folder per run, input and expected end."""
import os
import unittest

import harness

GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "golden")


def cases():
    for name in sorted(os.listdir(GOLDEN)):
        folder = os.path.join(GOLDEN, name)
        if not os.path.isdir(folder):
            continue
        with open(os.path.join(folder, "ropan.in"), "rb") as f:
            data = f.read()
        answer = os.path.join(folder, "ropan.out")
        if os.path.exists(answer):
            with open(answer, "rb") as f:
                yield name, data, f.read(), None
        else:
            with open(os.path.join(folder, "code")) as f:
                yield name, data, None, int(f.read())


class Golden(unittest.TestCase):
    def test_cases(self):
        seen = 0
        for name, data, answer, code in cases():
            seen += 1
            with self.subTest(name):
                r = harness.run(data)
                if code is None:
                    self.assertEqual((r.status, r.stdout, r.output), (0, b"", answer))
                    continue
                self.assertEqual(r.status, code % 256)
                rep = harness.parse_report(r.stdout)
                self.assertIsNotNone(rep, r.stdout)
                self.assertEqual(rep.code, code)
                # Every job routine is called from the body directly.
                self.assertEqual(len(rep.backtrace), 2, r.stdout)
                self.assertEqual(r.output, b"", "a stop while loading or searching")
        self.assertGreater(seen, 0, "no golden cases found in " + GOLDEN)


if __name__ == "__main__":
    unittest.main()
