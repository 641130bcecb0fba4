// Text to integer: bases and prefixes, signs, blanks, limits and error positions.
#include <climits>

#include "layer_fixture.h"

namespace unit {
namespace {

struct ValCase {
  std::string text;
  std::int32_t value;
  std::int32_t errorpos;
};

std::string Ones(int n) { return std::string(static_cast<std::size_t>(n), '1'); }

// clang-format off
const ValCase VALCASES[] = {
    // Plain decimal, signs, blanks before the sign, leading zeros.
    {"0", 0, 0},
    {"7", 7, 0},
    {"+7", 7, 0},
    {"-0", 0, 0},
    {"007", 7, 0},
    {"000", 0, 0},
    {"000000000000000000042", 42, 0},
    {"\t-5", -5, 0},
    {" \t +12", 12, 0},
    // Every prefix, in either case, with sign and leading zeros after the prefix.
    {"x1F", 31, 0},
    {"X1f", 31, 0},
    {"0x1F", 31, 0},
    {"0X1f", 31, 0},
    {"$1F", 31, 0},
    {"$aBc", 2748, 0},
    {"$0000000000FF", 255, 0},
    {"$000", 0, 0},
    {"%101", 5, 0},
    {"%" + std::string(40, '0') + "1", 1, 0},
    {"&17", 15, 0},
    {"-0x10", -16, 0},
    {"-x1F", -31, 0},
    {"+$10", 16, 0},
    // Limits and one past them.
    {"2147483647", INT_MAX, 0},
    {"-2147483648", INT_MIN, 0},
    {"2147483648", 0, 10},
    {"-2147483649", 0, 11},
    {"4294967295", 0, 10},
    {"$FFFFFFFF", -1, 0},
    {"$80000000", INT_MIN, 0},
    {"-$80000000", INT_MIN, 0},
    {"-$FFFFFFFF", 1, 0},
    {"-$1", -1, 0},
    {"$100000000", 0, 10},
    {"%" + Ones(32), -1, 0},
    {"%" + Ones(33), 0, 34},
    {"&37777777777", -1, 0},
    {"&40000000000", 0, 12},
    // Bytes that are no digit of the base.
    {"12abc", 0, 3},
    {"4abc", 0, 2},
    {"1,2", 0, 2},
    {"1e3", 0, 2},
    {"5-", 0, 2},
    {"+-5", 0, 2},
    {"--5", 0, 2},
    {"$-5", 0, 2},
    {"- 5", 0, 2},
    {"$1G", 0, 3},
    {"$fg", 0, 3},
    {"%102", 0, 4},
    {"%12", 0, 3},
    {"&18", 0, 3},
    {"&9", 0, 2},
    {"00x10", 0, 3},
    {"5\xE9", 0, 2},
    // Nothing to convert: empty, blanks only, a sign or a prefix alone.
    {"", 0, 1},
    {" ", 0, 2},
    {"+", 0, 2},
    {"-", 0, 2},
    {"\t-", 0, 3},
    {"x", 0, 2},
    {"$", 0, 2},
    {"%", 0, 2},
    {"&", 0, 2},
    {"0x", 0, 3},
    {"0X", 0, 3},
    {"-0x", 0, 4},
    // A NUL ends the number as if the text ended there.
    {std::string("12\0" "3", 4), 12, 0},
    {std::string("-7\0" "x", 4), -7, 0},
};
// clang-format on

TEST(ValInteger, Table) {
  for (const ValCase& c : VALCASES) {
    const ShortStr text(c.text);
    std::int32_t errorpos = -99;
    const std::int32_t value = VAL_INTEGER(text.p(), errorpos);
    EXPECT_EQ(value, c.value) << "text \"" << c.text << "\"";
    EXPECT_EQ(errorpos, c.errorpos) << "text \"" << c.text << "\"";
  }
}

// Conversion never looks past the length byte, whatever the storage holds after it.
TEST(ValInteger, LengthByteBoundsTheText) {
  struct Case {
    std::string storage;
    std::uint8_t length;
    std::int32_t value;
  };
  const Case cases[] = {{"0x1F", 1, 0}, {"12abc", 2, 12}, {"-5x", 2, -5}, {"$FFz", 3, 255}};
  for (const Case& c : cases) {
    ShortStr text(c.storage);
    text.raw[0] = c.length;
    std::int32_t errorpos = -99;
    EXPECT_EQ(VAL_INTEGER(text.p(), errorpos), c.value) << c.storage;
    EXPECT_EQ(errorpos, 0) << c.storage;
  }
}

// The prefix and sign that INITVAL reports, and where conversion starts.
TEST(ValInteger, InitvalPrefixAndSign) {
  struct InitCase {
    std::string text;
    bool negative;
    int base;
    std::int32_t pos;
  };
  const InitCase cases[] = {
      {"", false, 10, 1},      {"  -$7", true, 16, 5}, {"+%1", false, 2, 3}, {"&7", false, 8, 2},
      {"-0x1", true, 16, 4},   {"0x", false, 16, 3},   {"0", false, 10, 1},  {"0007", false, 10, 4},
      {"$0000", false, 16, 5}, {"x0", false, 16, 2},   {"- 1", true, 10, 2}, {"0y", false, 10, 2},
  };
  for (const InitCase& c : cases) {
    bool negative = !c.negative;
    std::uint8_t base = 0;
    const std::int32_t pos = INITVAL(ShortStr(c.text).p(), negative, base);
    EXPECT_EQ(negative, c.negative) << c.text;
    EXPECT_EQ(base, c.base) << c.text;
    EXPECT_EQ(pos, c.pos) << c.text;
  }
}

}  // namespace
}  // namespace unit
