import unittest

import harness


class Smoke(unittest.TestCase):
    def test_example_answer(self):
        r = harness.run(b"4 5\n1 2 3\n2 3 4\n1 3 10\n3 4 1\n4 1 20\n")
        self.assertEqual(r.status, 0)
        self.assertEqual(r.stdout, b"")
        self.assertEqual(r.output, b"8\r\n")

    def test_missing_input(self):
        r = harness.run(None, old_output=b"old")
        self.assertEqual(r.status, 2)
        rep = harness.parse_report(r.stdout)
        self.assertIsNotNone(rep, r.stdout)
        self.assertEqual(rep.code, 2)
        self.assertEqual(len(rep.backtrace), 2)
        self.assertEqual(r.output, b"old")


if __name__ == "__main__":
    unittest.main()
