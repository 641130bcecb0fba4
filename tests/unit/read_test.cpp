// Number and line reading over memory-backed records. Every case runs with several refill
// sizes, so that tokens, CR LF pairs and Ctrl-Z marks fall across refills.
#include <climits>

#include "layer_fixture.h"

namespace unit {
namespace {

constexpr int CHUNKS[] = {1, 2, 3, 4, 5, 7, 255, 256};
constexpr std::int32_t SENTINEL = 0x5A5A5A5A;

// Ops: I = READ_INTEGER (records the value), L = READLN_END, P = record the number of
// source bytes taken so far. Like the job's I/O checks, the run ends at the first code.
struct Trace {
  std::vector<std::int64_t> items;
  std::uint16_t code = 0;
  bool operator==(const Trace&) const = default;
};

void PrintTo(const Trace& t, std::ostream* os) {
  *os << "{";
  for (std::int64_t v : t.items) *os << v << " ";
  *os << "} code " << t.code;
}

Trace RunOps(MemoryInput& in, std::string_view ops) {
  Trace t;
  for (char op : ops) {
    if (op == 'I') {
      std::int32_t v = SENTINEL;
      READ_INTEGER(in.rec, v);
      t.items.push_back(v);
    } else if (op == 'L') {
      READLN_END(in.rec);
    } else {
      t.items.push_back(static_cast<std::int64_t>(in.Consumed()));
    }
    if (INOUTRES != 0) {
      t.code = INOUTRES;
      INOUTRES = 0;
      break;
    }
  }
  return t;
}

// The job's order: the header's two numbers, then three per edge, each record ended.
std::string Job(int edges) {
  std::string ops = "IIL";
  for (int i = 0; i < edges; ++i) ops += "IIIL";
  return ops;
}

struct ReadCase {
  const char* name;
  std::string input;
  std::string ops;
  Trace expected;
};

const std::string ZEROS299 = std::string(299, '0');

// clang-format off
const ReadCase READCASES[] = {
    {"lf line ends", "3 4\n1 2 5\n", "IILPIIILP", {{3, 4, 4, 1, 2, 5, 10}}},
    {"cr lf line ends", "3 4\r\n1 2 5\r\n", "IILPIIILP", {{3, 4, 5, 1, 2, 5, 12}}},
    {"lone cr line ends", "3 4\r1 2 5\r", "IILPIIILP", {{3, 4, 4, 1, 2, 5, 10}}},
    {"extra numbers skipped, numbers over lines",
     "3\n\n   4 99 77\n1\n2\n5 6 7\n", "IILPIIILP", {{3, 4, 14, 1, 2, 5, 24}}},
    {"rest of line not parsed", "3 4 abc\n1 2 5\n", Job(1), {{3, 4, 1, 2, 5}}},
    {"blank lines between records", "3 4\n\n\r\n\n1 2 5\n", Job(1), {{3, 4, 1, 2, 5}}},
    {"empty file", "", Job(1) + "P", {{0, 0, 0, 0, 0, 0}}},
    {"missing last number", "3 4\n1 2\n", Job(1), {{3, 4, 1, 2, 0}}},
    {"only separators", std::string(" \t\r\n\0 \n", 7), Job(0) + "P", {{0, 0, 7}}},
    {"no final line end", "3 4\n1 2 5", Job(1) + "P", {{3, 4, 1, 2, 5, 9}}},
    {"300 token bytes", ZEROS299 + "5\n", "IPIPLP", {{0, 255, 5, 300, 301}}},
    {"ctrl-z after a number", "12\x1a" "34 5\n", Job(1) + "P", {{12, 0, 0, 0, 0, 2}}},
    {"ctrl-z between separators", "1 \x1a 2", "IIP", {{1, 0, 2}}},
    {"ctrl-z after two separators", "1  \x1a 2", "IIP", {{1, 0, 3}}},
    {"ctrl-z in the rest of a line", "7 \x1a\n8\n", "ILIP", {{7, 0, 2}}},
    {"ctrl-z first", "\x1a" "1 2\n", Job(0) + "IP", {{0, 0, 0, 0}}},
    {"cr cr lf: lone cr first", "7\r\r\n8\n", "ILPIP", {{7, 2, 8, 5}}},
    {"lf cr: only the lf", "7\n\r8\n", "ILPIP", {{7, 2, 8, 4}}},
    {"cr lf after a token", "1\r\n2", "ILPI", {{1, 3, 2}}},
    {"nul and tab separate", std::string("1\0" "2\t3\n", 6), "IIILP", {{1, 2, 3, 6}}},
    {"signs, prefixes, zeros", "+7 -0 007 x1F &17 -x1F %101", "IIIIIII",
     {{7, 0, 7, 31, 15, -31, 5}}},
    {"limits", "2147483647 -2147483648 $FFFFFFFF\n", "III", {{INT_MAX, INT_MIN, -1}}},
    // The same, after a first token, so that they come from a buffer already filled.
    {"limits mid-buffer", "0 2147483647 -2147483648 999999999 -999999999 1000000000 $FFFFFFFF\n",
     "IIIIIII", {{0, INT_MAX, INT_MIN, 999999999, -999999999, 1000000000, -1}}},
    {"past the limit mid-buffer", "1 2147483648 7\n", "III", {{1, 0}, 106}},
    {"below the limit mid-buffer", "1 -2147483649 7\n", "III", {{1, 0}, 106}},
    {"unsigned range mid-buffer", "1 4294967295 7\n", "III", {{1, 0}, 106}},
    {"ten digits mid-buffer", "1 4294967296 7\n", "III", {{1, 0}, 106}},
    {"sign alone mid-buffer", "1 - 5\n", "III", {{1, 0}, 106}},
    {"plus alone mid-buffer", "1 + 5\n", "III", {{1, 0}, 106}},
    {"letters mid-buffer", "1 12abc 7\n", "III", {{1, 0}, 106}},
    {"byte above 127 mid-buffer", "1 5\xE9 7\n", "III", {{1, 0}, 106}},
    {"bad token after good ones", "3 4abc\n", Job(0), {{3, 0}, 106}},
    {"sign parted from digits", "- 5\n", "II", {{0}, 106}},
    {"comma in a token", "1,2 3\n", "II", {{0}, 106}},
    {"past the limit", "2147483648\n", "I", {{0}, 106}},
    {"prefix alone", "0x 1\n", "I", {{0}, 106}},
    {"byte above 127", "5\xE9 7\n", "I", {{0}, 106}},
};
// clang-format on

TEST(Reading, SameResultForEveryRefillSize) {
  for (const ReadCase& c : READCASES) {
    for (int chunk : CHUNKS) {
      INOUTRES = 0;
      MemoryInput in(c.input, chunk);
      EXPECT_EQ(RunOps(in, c.ops), c.expected) << c.name << ", refills of " << chunk;
    }
  }
}

// A rejected token is taken whole, so the next read starts after it.
TEST(Reading, RejectedTokenIsTaken) {
  for (int chunk : CHUNKS) {
    INOUTRES = 0;
    MemoryInput in("12abc 9\n", chunk);
    std::int32_t v = SENTINEL;
    READ_INTEGER(in.rec, v);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(INOUTRES, 106);
    EXPECT_EQ(in.Consumed(), 5u) << chunk;
    INOUTRES = 0;
    READ_INTEGER(in.rec, v);
    EXPECT_EQ(v, 9) << chunk;
  }
}

class ReadingRefills : public LayerTest {};

// A file of exactly one buffer: taking its last byte refills at once.
TEST_F(ReadingRefills, LastByteTakenByNextcharRefillsAtOnce) {
  MemoryInput in(std::string(254, ' ') + "42", 256);
  std::int32_t v = SENTINEL;
  READ_INTEGER(in.rec, v);
  EXPECT_EQ(v, 42);
  EXPECT_EQ(in.src.refills, 2);
  EXPECT_EQ(in.rec.BUFFEREND, 0);
  EXPECT_EQ(INOUTRES, 0);
}

// READLN_END that takes an LF as the buffer's last byte leaves the refill to the next read.
TEST_F(ReadingRefills, LineEndAsLastByteWaitsForNextRead) {
  MemoryInput in("7" + std::string(254, ' ') + "\n8\n", 256);
  std::int32_t v = SENTINEL;
  READ_INTEGER(in.rec, v);
  EXPECT_EQ(v, 7);
  EXPECT_EQ(in.src.refills, 1);
  READLN_END(in.rec);
  EXPECT_EQ(in.src.refills, 1);
  EXPECT_EQ(in.rec.BUFFERPOS, 256);
  READ_INTEGER(in.rec, v);
  EXPECT_EQ(v, 8);
  EXPECT_EQ(in.src.refills, 2);
}

// After the end of input every call asks once more; after a Ctrl-Z nothing is asked.
TEST_F(ReadingRefills, EndOfInputAsksAgainCtrlZDoesNot) {
  {
    MemoryInput in("", 256);
    std::int32_t v = SENTINEL;
    READ_INTEGER(in.rec, v);
    READ_INTEGER(in.rec, v);
    READLN_END(in.rec);
    READ_INTEGER(in.rec, v);
    READLN_END(in.rec);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(in.src.refills, 5);
  }
  {
    // clang-format off
    MemoryInput in("1\x1a" "2\n3\n", 256);
    // clang-format on
    std::int32_t v = SENTINEL;
    READ_INTEGER(in.rec, v);
    EXPECT_EQ(v, 1);
    READLN_END(in.rec);
    READ_INTEGER(in.rec, v);
    EXPECT_EQ(v, 0);
    READLN_END(in.rec);
    READ_INTEGER(in.rec, v);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(in.src.refills, 1);
    EXPECT_EQ(in.rec.BUFFERPOS, 1);
  }
  EXPECT_EQ(INOUTRES, 0);
}

int FLUSHCALLS = 0;
void COUNTFLUSH(TEXTREC&) { ++FLUSHCALLS; }

// READLN_END meeting the end of input calls a set FLUSHSLOT, on entry or after a byte.
TEST_F(ReadingRefills, LineEndAtEndOfInputCallsFlushSlot) {
  for (const char* input : {"5", "5 "}) {
    FLUSHCALLS = 0;
    MemoryInput in(input, 256);
    in.rec.FLUSHSLOT = COUNTFLUSH;
    std::int32_t v = SENTINEL;
    READ_INTEGER(in.rec, v);
    EXPECT_EQ(v, 5);
    READLN_END(in.rec);
    EXPECT_EQ(FLUSHCALLS, 1) << '"' << input << '"';
  }
}

class ReadingRefused : public LayerTest {};

TEST_F(ReadingRefused, PendingCodeLeavesEverythingUntouched) {
  MemoryInput in("5 6\n", 256);
  std::int32_t v = SENTINEL;
  READ_INTEGER(in.rec, v);  // fills the buffer; "5" taken
  ASSERT_EQ(v, 5);
  const int refills = in.src.refills;
  INOUTRES = 2;
  v = SENTINEL;
  READ_INTEGER(in.rec, v);
  EXPECT_EQ(v, 0);
  READLN_END(in.rec);
  EXPECT_EQ(INOUTRES, 2);
  EXPECT_EQ(in.src.refills, refills);
  EXPECT_EQ(in.rec.BUFFERPOS, 1);
  EXPECT_EQ(in.rec.BUFFEREND, 4);
}

TEST_F(ReadingRefused, ModeGivesCode) {
  struct ModeCase {
    std::int32_t mode;
    std::uint16_t code;
  };
  const ModeCase cases[] = {
      {MODE_OUTPUT, 104}, {MODE_APPEND, 104}, {MODE_CLOSED, 103}, {MODE_INOUT, 103}, {0, 103}};
  for (const ModeCase& c : cases) {
    MemoryInput in("5\n", 256);
    in.rec.MODE = c.mode;
    std::int32_t v = SENTINEL;
    INOUTRES = 0;
    READ_INTEGER(in.rec, v);
    EXPECT_EQ(v, 0) << c.mode;
    EXPECT_EQ(INOUTRES, c.code) << "READ_INTEGER, mode " << c.mode;
    INOUTRES = 0;
    READLN_END(in.rec);
    EXPECT_EQ(INOUTRES, c.code) << "READLN_END, mode " << c.mode;
    EXPECT_EQ(in.src.refills, 0) << c.mode;
    EXPECT_EQ(in.rec.MODE, c.mode);
  }
}

}  // namespace
}  // namespace unit
