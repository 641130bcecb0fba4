// The report's pieces (addresses, back-trace lines, the walk over a frame chain) and the
// stops of the three checks.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "errorstop.h"
#include "layer_fixture.h"

namespace unit {
namespace {

std::string AsString(const ADDRSTRING& s) { return FromShort(s.RAW()); }
const void* Addr(std::uintptr_t a) { return reinterpret_cast<const void*>(a); }

TEST(Report, HexstrIsFixedWidthUpperCase) {
  static_assert(ADDRESSDIGITS == 16, "64-bit build");
  struct Case {
    std::uintptr_t address;
    const char* text;
  };
  const Case cases[] = {{0, "0000000000000000"},
                        {0x401A2B, "0000000000401A2B"},
                        {0xF, "000000000000000F"},
                        {0xDEADBEEFCAFEF00Dull, "DEADBEEFCAFEF00D"},
                        {~std::uintptr_t{0}, "FFFFFFFFFFFFFFFF"}};
  for (const Case& c : cases) {
    EXPECT_EQ(AsString(HEXSTR(Addr(c.address))), c.text);
  }
  EXPECT_EQ(AsString(SYSBACKTRACESTR(Addr(0x401A2B))), "  $0000000000401A2B");
  EXPECT_EQ(BACKTRACESTRFUNC, SYSBACKTRACESTR);
}

// A chain of fake frames in an array: frame i holds its caller's frame and a return
// address. Callers lie at higher addresses, as on a stack that grows down.
class DumpStack : public LayerTest {
 public:
  static constexpr int DEPTH = 400;
  alignas(16) void* stack_[2 * DEPTH + 2] = {};
  std::uintptr_t savedlimit_ = 0;
  std::uintptr_t savedtop_ = 0;

  void SetUp() override {
    LayerTest::SetUp();
    savedlimit_ = STACKLIMIT;
    savedtop_ = STACKTOP;
    STACKLIMIT = reinterpret_cast<std::uintptr_t>(&stack_[0]);
    STACKTOP = reinterpret_cast<std::uintptr_t>(&stack_[2 * DEPTH]);
  }
  void TearDown() override {
    STACKLIMIT = savedlimit_;
    STACKTOP = savedtop_;
    LayerTest::TearDown();
  }
  void* Frame(int i) { return &stack_[2 * i]; }
  // Frames 0..depth-1 chained upward; the last has no caller.
  void Chain(int depth) {
    for (int i = 0; i < depth; ++i) {
      stack_[2 * i] = i + 1 < depth ? Frame(i + 1) : nullptr;
      stack_[2 * i + 1] = reinterpret_cast<void*>(0x1000 + i);
    }
  }
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
      lines.push_back(text.substr(at, end - at));
    }
    EXPECT_EQ(at, text.size()) << "text after the last line end";
    return lines;
  }
  static std::string Line(std::uintptr_t address) {
    return AsString(SYSBACKTRACESTR(Addr(address)));
  }
};

TEST_F(DumpStack, ChainOfThree) {
  Chain(3);
  CapturedOutput out;
  DUMP_STACK(out.rec, Frame(0));
  EXPECT_EQ(Lines(out.All()), (std::vector<std::string>{Line(0x1000), Line(0x1001), Line(0x1002)}));
  EXPECT_EQ(INOUTRES, 0);
}

TEST_F(DumpStack, DeepChainStopsAt257OnANonDevice) {
  Chain(DEPTH);
  CapturedOutput out;
  out.rec.HANDLE = UNUSEDHANDLE;
  DUMP_STACK(out.rec, Frame(0));
  const auto lines = Lines(out.All());
  ASSERT_EQ(lines.size(), 257u);
  EXPECT_EQ(lines.front(), Line(0x1000));
  EXPECT_EQ(lines.back(), Line(0x1000 + 256));
}

TEST_F(DumpStack, DeepChainStopsAt9OnACharacterDevice) {
  Chain(DEPTH);
  const int null = ::open("/dev/null", O_WRONLY);
  ASSERT_GE(null, 0);
  CapturedOutput out;
  out.rec.HANDLE = static_cast<HANDLE_T>(null);
  out.rec.FLUSHSLOT = CAPTUREWRITE;  // as on a device: each line leaves with its end
  DUMP_STACK(out.rec, Frame(0));
  ::close(null);
  const auto lines = Lines(out.All());
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines.back(), Line(0x1008));
  EXPECT_EQ(out.sink.writes.size(), 9u);
}

TEST_F(DumpStack, WalkEnds) {
  struct Case {
    const char* name;
    void (*damage)(DumpStack&);
    std::size_t lines;
  };
  const Case cases[] = {
      {"no damage", [](DumpStack&) {}, 5},
      {"null return address ends without a line",
       [](DumpStack& t) { t.stack_[2 * 2 + 1] = nullptr; }, 2},
      {"caller below the frame", [](DumpStack& t) { t.stack_[2 * 1] = t.Frame(0); }, 2},
      {"caller is the frame itself", [](DumpStack& t) { t.stack_[2 * 1] = t.Frame(1); }, 2},
      {"caller above STACKTOP", [](DumpStack& t) { t.stack_[2 * 1] = &t.stack_[2 * DEPTH + 2]; },
       2},
      {"caller misaligned",
       [](DumpStack& t) { t.stack_[2 * 1] = reinterpret_cast<char*>(t.Frame(3)) + 1; }, 2},
  };
  for (const Case& c : cases) {
    Chain(5);
    c.damage(*this);
    CapturedOutput out;
    DUMP_STACK(out.rec, Frame(0));
    EXPECT_EQ(Lines(out.All()).size(), c.lines) << c.name;
  }
  // A null frame, and a first frame outside the stack bounds, give no line.
  Chain(5);
  CapturedOutput none;
  DUMP_STACK(none.rec, nullptr);
  STACKLIMIT = reinterpret_cast<std::uintptr_t>(Frame(1));
  DUMP_STACK(none.rec, Frame(0));
  EXPECT_EQ(none.All(), "");
}

// The stops: the report goes to standard output, which the child points at stderr so
// that the death test sees it.
void StopAfterStartup(void (*stop)()) {
  ::dup2(2, 1);
  ISCONSOLE = true;
  SYSINIT();
  stop();
}

TEST(Stops, IocheckStopsWithThePendingCode) {
  EXPECT_EXIT(StopAfterStartup([] {
                INOUTRES = 300;
                IOCHECK();
              }),
              ::testing::ExitedWithCode(44),
              "^Runtime error 300 at \\$[0-9A-F]{16}\r\n  \\$[0-9A-F]{16}\r\n");
  EXPECT_EXIT(StopAfterStartup([] {
                INOUTRES = 106;
                IOCHECK();
              }),
              ::testing::ExitedWithCode(106), "^Runtime error 106 at \\$[0-9A-F]{16}\r\n");
}

TEST(Stops, RangeAndOverflow) {
  EXPECT_EXIT(StopAfterStartup([] { RANGEERROR(); }), ::testing::ExitedWithCode(201),
              "^Runtime error 201 at \\$[0-9A-F]{16}\r\n");
  EXPECT_EXIT(StopAfterStartup([] { OVERFLOW(); }), ::testing::ExitedWithCode(215),
              "^Runtime error 215 at \\$[0-9A-F]{16}\r\n");
}

// What was written to OUTPUT before a stop is in its file when the process has ended.
TEST(Stops, StopWritesOutTheOutputFile) {
  char tmpl[] = "/tmp/textfile_unit_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string path = std::string(tmpl) + "/stop.out";
  static std::string PATH;
  PATH = path;
  EXPECT_EXIT(StopAfterStartup([] {
                ASSIGN(OUTPUT, ShortStr(PATH).p());
                REWRITE(OUTPUT);
                WRITE_INTEGER(0, OUTPUT, 39999);
                INOUTRES = 2;
                IOCHECK();
              }),
              ::testing::ExitedWithCode(2), "^Runtime error 2 at ");
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), "39999");
  std::filesystem::remove_all(tmpl);
}

// One file that cannot be written out does not keep the report from leaving.
TEST(Stops, FailedWriteOutOfOutputStillLetsTheReportOut) {
  ASSERT_TRUE(std::filesystem::exists("/dev/full"));
  EXPECT_EXIT(StopAfterStartup([] {
                ASSIGN(OUTPUT, ShortStr("/dev/full").p());
                REWRITE(OUTPUT);
                WRITE_INTEGER(0, OUTPUT, 39999);
                INOUTRES = 2;
                IOCHECK();
              }),
              ::testing::ExitedWithCode(2), "^Runtime error 2 at \\$[0-9A-F]{16}\r\n");
}

}  // namespace
}  // namespace unit
