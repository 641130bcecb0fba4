// Number and text writing into a record whose write-outs are captured in memory.
#include <climits>

#include "layer_fixture.h"

namespace unit {
namespace {

// INT_MIN is the case to watch: its magnitude, 2147483648, does not fit a signed 32-bit integer,
// so code that negates the value before taking digits would overflow.
TEST(IntStr, DecimalText) {
  struct SignedCase {
    std::int32_t value;
    const char* text;
  };
  // clang-format off
  const SignedCase cases[] = {{0, "0"},     {7, "7"},   {-1, "-1"},   {10, "10"},
                              {-42, "-42"}, {INT_MAX, "2147483647"},
                              {INT_MIN, "-2147483648"}};
  // clang-format on
  for (const SignedCase& c : cases) {
    SHORTSTRING<255> s{};
    INT_STR(c.value, s.RAW());
    EXPECT_EQ(FromShort(s.RAW()), c.text) << c.value;
  }
  struct UnsignedCase {
    std::uint32_t value;
    const char* text;
  };
  // The last two values have the top bit set. Read as signed, 4294967295 would come out as "-1".
  const UnsignedCase ucases[] = {
      {0u, "0"}, {4294967295u, "4294967295"}, {2147483648u, "2147483648"}};
  for (const UnsignedCase& c : ucases) {
    SHORTSTRING<255> s{};
    INT_STR(c.value, s.RAW());
    EXPECT_EQ(FromShort(s.RAW()), c.text) << c.value;
  }
}

// The width is a minimum. "-42" has 3 characters, so width 6 adds 3 blanks, while widths 3, 2, 0
// and -1 leave the text whole.
TEST(StrInteger, WidthPadsOnTheLeftOnly) {
  struct WidthCase {
    std::int32_t value;
    std::int32_t width;
    std::int32_t capacity;
    std::string text;
  };
  // In the two capacity rows the padding comes first and the cut second. Width 20 makes 17 blanks
  // and "-42", of which the first 11 characters are all blanks; width 13 makes 10 blanks and
  // "-42", and capacity 12 drops just the "2".
  const WidthCase cases[] = {
      {-42, 6, 255, "   -42"},
      {-42, 3, 255, "-42"},
      {-42, 2, 255, "-42"},
      {-42, 0, 255, "-42"},
      {-42, -1, 255, "-42"},
      {0, 1, 255, "0"},
      {INT_MIN, 12, 255, " -2147483648"},
      {5, 255, 255, std::string(254, ' ') + "5"},
      // The padded text is cut to the target's capacity from its end.
      {-42, 20, 11, std::string(11, ' ')},
      {-42, 13, 12, std::string(10, ' ') + "-4"},
  };
  for (const WidthCase& c : cases) {
    SHORTSTRING<255> s{};
    STR_INTEGER(c.value, c.width, s.RAW(), c.capacity);
    EXPECT_EQ(FromShort(s.RAW()), c.text) << c.value << " width " << c.width;
  }
  SHORTSTRING<255> s{};
  STR_UNSIGNED(4294967295u, 12, s.RAW(), 255);
  EXPECT_EQ(FromShort(s.RAW()), "  4294967295");
  // The string is reused, so this 10-character result must also replace the length of 12 left by
  // the call before.
  STR_UNSIGNED(4294967295u, 5, s.RAW(), 255);
  EXPECT_EQ(FromShort(s.RAW()), "4294967295");
}

class Writers : public LayerTest {};

TEST_F(Writers, IntegerFieldWidths) {
  struct Case {
    std::int32_t width;
    std::int32_t value;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {{6, -42, "   -42"}, {3, -42, "-42"},  {2, -42, "-42"},
                        {0, -42, "-42"},    {-5, -42, "-42"}, {0, 0, "0"},
                        {0, INT_MIN, "-2147483648"},          {0, 39999, "39999"}};
  // clang-format on
  for (const Case& c : cases) {
    // A fresh record for each case, since text from an earlier case would still be waiting in the
    // buffer.
    CapturedOutput out;
    WRITE_INTEGER(c.width, out.rec, c.value);
    EXPECT_EQ(out.All(), c.text) << c.value << " width " << c.width;
    EXPECT_TRUE(out.sink.writes.empty());
    EXPECT_EQ(INOUTRES, 0);
  }
  CapturedOutput out;
  WRITE_UNSIGNED(0, out.rec, 4294967295u);
  WRITE_UNSIGNED(3, out.rec, 7u);
  EXPECT_EQ(out.All(), "4294967295  7");
}

TEST_F(Writers, CharsAndNulEnds) {
  const std::uint8_t anulbc[] = {'a', 0, 'b', 'c'};
  const std::uint8_t nulfirst[] = {0, 'x', 'y'};
  const std::uint8_t minusone[] = {'-', '1', 0};
  struct Case {
    const char* name;
    std::int32_t width;
    const std::uint8_t* chars;
    // The index of the last character, not a count: 3 covers four characters and -1 covers none.
    std::int32_t lastindex;
    bool nulends;
    std::string text;
  };
  // Padding is worked out after the text is cut at the NUL: "a" in width 3 gets two blanks,
  // although four characters were passed. In the last row the NUL at index 2 lies past the last
  // index, so the search has to end without finding one.
  const Case cases[] = {
      {"flag set stops at NUL", 0, anulbc, 3, true, "a"},
      {"flag set, padded to the shortened text", 3, anulbc, 3, true, "  a"},
      {"flag clear writes the NUL", 0, anulbc, 3, false, std::string("a\0bc", 4)},
      {"NUL first: padding only", 2, nulfirst, 2, true, "  "},
      {"last index -1: padding only", 3, anulbc, -1, false, "   "},
      {"search stops at the last index", 0, minusone, 1, true, "-1"},
  };
  for (const Case& c : cases) {
    CapturedOutput out;
    WRITE_CHARS(c.width, out.rec, c.chars, c.lastindex, c.nulends);
    EXPECT_EQ(out.All(), c.text) << c.name;
  }
}

TEST_F(Writers, ShortStrings) {
  CapturedOutput out;
  WRITE_SHORTSTR(2, out.rec, ShortStr("").p());
  EXPECT_EQ(out.All(), "  ");
  WRITE_SHORTSTR(0, out.rec, ShortStr("ab").p());
  WRITE_SHORTSTR(1, out.rec, ShortStr("cd").p());
  WRITE_SHORTSTR(4, out.rec, ShortStr("ef").p());
  // Nothing has filled the buffer, so the text of all four calls is still there in order.
  EXPECT_EQ(out.All(), "  abcd  ef");
}

TEST_F(Writers, PaddingOverflowWritesOutWholeBuffers) {
  CapturedOutput out;
  WRITE_SHORTSTR(300, out.rec, ShortStr("").p());
  // The 300 blanks fill the 256-byte buffer once, which goes out whole, and 300 - 256 = 44 stay
  // behind.
  EXPECT_EQ(out.sink.writes, std::vector<int>{256});
  EXPECT_EQ(out.sink.out, std::string(256, ' '));
  EXPECT_EQ(out.rec.BUFFERPOS, 44);
  EXPECT_EQ(out.Waiting(), std::string(44, ' '));

  // Padding of 600 around a 2-character text: the pieces after the first are 256.
  CapturedOutput big;
  // This one character puts the padding off the buffer's start: 255 blanks complete the first
  // buffer, 256 fill the second, and the last 89 wait with "yz", which makes 91.
  WRITE_SHORTSTR(0, big.rec, ShortStr("x").p());
  WRITE_SHORTSTR(602, big.rec, ShortStr("yz").p());
  EXPECT_EQ(big.sink.writes, (std::vector<int>{256, 256}));
  EXPECT_EQ(big.All(), "x" + std::string(600, ' ') + "yz");
  EXPECT_EQ(big.rec.BUFFERPOS, 603 - 512);
}

TEST_F(Writers, ExactFitIsNotWrittenOut) {
  CapturedOutput out;
  const std::string head(200, 'h');
  WRITE_CHARS(0, out.rec, reinterpret_cast<const std::uint8_t*>(head.data()), 199, false);
  // 200 + 56 = 256 fills the buffer to its last byte. A full buffer stays until more text needs
  // room.
  WRITE_SHORTSTR(56, out.rec, ShortStr("").p());
  EXPECT_TRUE(out.sink.writes.empty());
  EXPECT_EQ(out.rec.BUFFERPOS, 256);
  // No room is left, so the full buffer goes out first and "!" starts the emptied one.
  WRITE_SHORTSTR(0, out.rec, ShortStr("!").p());
  EXPECT_EQ(out.sink.writes, std::vector<int>{256});
  EXPECT_EQ(out.Waiting(), "!");
  EXPECT_EQ(out.sink.out, head + std::string(56, ' '));
}

// Each writer, and WRITELN_END, on a record it may not write to.
TEST_F(Writers, RefusedWithoutTouchingTheBuffer) {
  const std::uint8_t chars[] = {'q', 'r'};
  using Writer = void (*)(TEXTREC&);
  struct Named {
    const char* name;
    Writer write;
  };
  const Named writers[] = {
      {"WRITE_INTEGER", [](TEXTREC& f) { WRITE_INTEGER(5, f, -42); }},
      {"WRITE_UNSIGNED", [](TEXTREC& f) { WRITE_UNSIGNED(5, f, 42u); }},
      {"WRITE_CHARS",
       [](TEXTREC& f) {
         // The array is local because capturing the outer one would stop the lambda from
         // converting to a plain function pointer.
         static const std::uint8_t c[] = {'q', 'r'};
         WRITE_CHARS(5, f, c, 1, false);
       }},
      {"WRITE_SHORTSTR", [](TEXTREC& f) { WRITE_SHORTSTR(5, f, ShortStr("st").p()); }},
      {"WRITELN_END", [](TEXTREC& f) { WRITELN_END(f); }},
  };
  struct State {
    const char* name;
    std::int32_t mode;
    // The value of INOUTRES before the call. A nonzero one wins over the mode and is left as it
    // was: 300 on an input record stays 300 and does not become 105.
    std::uint16_t pending;
    std::uint16_t code;
  };
  // clang-format off
  const State states[] = {
      {"input", MODE_INPUT, 0, 105},      {"closed", MODE_CLOSED, 0, 103},
      {"inout", MODE_INOUT, 0, 103},      {"append", MODE_APPEND, 0, 103},
      {"never bound", 0, 0, 103},         {"pending code", MODE_OUTPUT, 7, 7},
      {"pending code, input", MODE_INPUT, 300, 300},
  };
  // clang-format on
  for (const State& s : states) {
    for (const Named& w : writers) {
      CapturedOutput out;
      // This must come before the mode and the code are set, or this write would be refused as
      // well.
      WRITE_CHARS(0, out.rec, chars, 1, false);  // "qr" waiting
      out.rec.MODE = s.mode;
      INOUTRES = s.pending;
      w.write(out.rec);
      EXPECT_EQ(INOUTRES, s.code) << w.name << " on " << s.name;
      EXPECT_EQ(out.rec.BUFFERPOS, 2) << w.name << " on " << s.name;
      EXPECT_EQ(out.Waiting(), "qr") << w.name << " on " << s.name;
      EXPECT_TRUE(out.sink.writes.empty()) << w.name << " on " << s.name;
      // Left set, the code would make the next round's preparing write fail.
      INOUTRES = 0;
    }
  }
}

// Counted in a global because the slot is a plain function that receives only the record.
int FLUSHCALLS = 0;
void COUNTINGFLUSH(TEXTREC& file) {
  ++FLUSHCALLS;
  CAPTUREWRITE(file);
}

TEST_F(Writers, LineEndThenFlushSlot) {
  CapturedOutput out;
  WRITE_INTEGER(0, out.rec, 12);
  WRITELN_END(out.rec);
  EXPECT_TRUE(out.sink.writes.empty());
  EXPECT_EQ(out.Waiting(), "12\r\n");

  // With a flush slot, as on a character device, the line leaves with its end.
  FLUSHCALLS = 0;
  // The first line is still waiting here, so the flush at the second line end carries both out
  // together.
  out.rec.FLUSHSLOT = COUNTINGFLUSH;
  WRITE_CHARS(0, out.rec, reinterpret_cast<const std::uint8_t*>("-1"), 1, true);
  // Writing text alone does not call the slot; the line end does.
  EXPECT_EQ(FLUSHCALLS, 0);
  WRITELN_END(out.rec);
  EXPECT_EQ(FLUSHCALLS, 1);
  EXPECT_EQ(out.sink.out, "12\r\n-1\r\n");
  EXPECT_EQ(out.rec.BUFFERPOS, 0);
}

}  // namespace
}  // namespace unit
