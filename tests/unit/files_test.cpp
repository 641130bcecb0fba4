// Records on real files in a scratch folder: the error table, the mode state machine,
// buffering at the edge, devices and pipes, names, and exclusive opening.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "layer_fixture.h"

namespace unit {
namespace {

namespace fs = std::filesystem;

// A plain TEST without the LayerTest fixture, so it sets and clears INOUTRES itself.
TEST(Errno2Inoutres, Table) {
  struct Case {
    std::int32_t e;
    std::uint16_t code;
  };
  // 19, 20 and 31 come out 131 higher, 32, 145 and 183 become 5, and the other rows keep their
  // number cut to 16 bits, so 70000 gives 4464.
  const Case cases[] = {
      {19, 150}, {20, 151},  {31, 162}, {32, 5}, {145, 5}, {183, 5}, {18, 18},
      {33, 33},  {112, 112}, {2, 2},    {3, 3},  {5, 5},   {0, 0},   {70000, 70000 & 0xFFFF}};
  for (const Case& c : cases) {
    INOUTRES = 0;
    ERRNO = c.e;
    ERRNO2INOUTRES();
    EXPECT_EQ(INOUTRES, c.code) << c.e;
    EXPECT_EQ(ERRNO, 0) << c.e;
  }
  // The last row leaves 4464 pending, and no TearDown clears it here.
  INOUTRES = 0;
}

// F_GETFD only queries the descriptor. It fails on a closed number, but a number that has since
// been given out again counts as open.
bool FdOpen(int fd) { return fcntl(fd, F_GETFD) != -1; }

// Reads in binary, so CR LF pairs are compared byte for byte. A file that cannot be opened gives
// an empty string.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream closes on return, so the bytes are in the file before the layer opens it.
void Spit(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Runs in a fresh scratch folder as the current directory.
class Files : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    old_ = fs::current_path();
    // mkdtemp writes the chosen name over the six X characters, so this must be a writable array.
    char tmpl[] = "/tmp/textfile_unit_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    fs::current_path(dir_);
  }
  // Leaves the scratch folder before deleting it. The error_code overload keeps a failed removal
  // from throwing.
  void TearDown() override {
    fs::current_path(old_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
    LayerTest::TearDown();
  }
  // The ShortStr is a temporary that ends with this statement; later calls rely on the name ASSIGN
  // has put into the record.
  static void Bind(TEXTREC& file, const std::string& name) { ASSIGN(file, ShortStr(name).p()); }
  // WRITE_CHARS is given the highest index of the text, not its length: "abc" passes 2 and moves
  // BUFFERPOS by 3.
  static void Put(TEXTREC& file, const std::string& text) {
    WRITE_CHARS(0, file, reinterpret_cast<const std::uint8_t*>(text.data()),
                static_cast<std::int32_t>(text.size()) - 1, false);
  }
  fs::path dir_;
  fs::path old_;
};

TEST_F(Files, AssignResetsTheWholeRecord) {
  TEXTREC f;
  // Filled with a nonzero pattern, so a field that ASSIGN failed to set cannot pass by happening
  // to be zero.
  std::memset(&f, 0xA5, sizeof f);
  // 255 is the most a short string's length byte can state; the closing zero then falls on
  // NAME[255].
  const std::string name(255, 'n');
  Bind(f, name);
  EXPECT_EQ(f.HANDLE, UNUSEDHANDLE);
  EXPECT_EQ(f.MODE, MODE_CLOSED);
  EXPECT_EQ(f.BUFFERSIZE, 256);
  EXPECT_EQ(f.RESERVED, 0);
  EXPECT_EQ(f.BUFFERPOS, 0);
  EXPECT_EQ(f.BUFFEREND, 0);
  EXPECT_EQ(f.BUFFERADDR, f.INNERBUFFER);
  EXPECT_EQ(f.OPENSLOT, FILEOPENFUNC);
  EXPECT_EQ(f.TRANSFERSLOT, nullptr);
  EXPECT_EQ(f.FLUSHSLOT, nullptr);
  EXPECT_EQ(f.CLOSESLOT, nullptr);
  EXPECT_EQ(std::count(std::begin(f.RESERVEDAREA), std::end(f.RESERVEDAREA), 0), 32);
  EXPECT_EQ(std::string(f.NAME, 255), name);
  EXPECT_EQ(f.NAME[255], 0);
  EXPECT_EQ(FromShort(f.LINEENDING.RAW()), "\r\n");
  EXPECT_EQ(INOUTRES, 0);

  // The 255-character name opens, relative to the current directory.
  REWRITE(f);
  EXPECT_EQ(INOUTRES, 0);
  CLOSE(f);
  EXPECT_TRUE(fs::exists(dir_ / name));
}

// ASSIGN neither writes out nor closes what the record held: the three waiting characters are lost
// and the descriptor stays open.
TEST_F(Files, AssignOnAnOpenFileForgetsIt) {
  TEXTREC f;
  Bind(f, "out.txt");
  REWRITE(f);
  ASSERT_EQ(INOUTRES, 0);
  Put(f, "abc");
  // Kept because ASSIGN overwrites HANDLE; without the number the descriptor could be neither
  // checked nor closed.
  const int fd = static_cast<int>(f.HANDLE);
  Bind(f, "out.txt");
  EXPECT_EQ(f.MODE, MODE_CLOSED);
  EXPECT_EQ(f.BUFFERPOS, 0);
  EXPECT_TRUE(FdOpen(fd));
  EXPECT_EQ(fs::file_size("out.txt"), 0u);
  ::close(fd);
}

TEST_F(Files, OpenAndCloseStates) {
  Spit("in.txt", "5 6\n");
  TEXTREC f;
  Bind(f, "in.txt");
  RESET(f);
  ASSERT_EQ(INOUTRES, 0);
  EXPECT_EQ(f.MODE, MODE_INPUT);
  EXPECT_GT(f.HANDLE, 2u);
  EXPECT_NE(f.HANDLE, UNUSEDHANDLE);
  EXPECT_EQ(f.TRANSFERSLOT, FILEREADFUNC);
  EXPECT_EQ(f.CLOSESLOT, FILECLOSEFUNC);
  EXPECT_EQ(f.FLUSHSLOT, nullptr);
  EXPECT_EQ(f.BUFFEREND, 0);  // opening reads nothing
  std::int32_t v = 0;
  READ_INTEGER(f, v);
  EXPECT_EQ(v, 5);

  // Open again while open: closed first (else the exclusive open would fail), read anew.
  const int first = static_cast<int>(f.HANDLE);
  RESET(f);
  ASSERT_EQ(INOUTRES, 0);
  // The system hands out the lowest free number, so the new open may get the old one back. The old
  // descriptor counts as leaked only if it is open while the record holds a different number.
  EXPECT_FALSE(FdOpen(first) && static_cast<int>(f.HANDLE) != first);
  READ_INTEGER(f, v);
  EXPECT_EQ(v, 5);

  // Closing an input file empties its buffer.
  CLOSE(f);
  EXPECT_EQ(INOUTRES, 0);
  EXPECT_EQ(f.MODE, MODE_CLOSED);
  EXPECT_EQ(f.BUFFERPOS, 0);
  EXPECT_EQ(f.BUFFEREND, 0);
  RESET(f);
  ASSERT_EQ(INOUTRES, 0);

  // From input to output.
  REWRITE(f);
  ASSERT_EQ(INOUTRES, 0);
  EXPECT_EQ(f.MODE, MODE_OUTPUT);
  EXPECT_EQ(f.TRANSFERSLOT, FILEWRITEFUNC);
  EXPECT_EQ(f.FLUSHSLOT, nullptr);
  EXPECT_EQ(fs::file_size("in.txt"), 0u);

  // Every open chooses the flush slot afresh.
  f.FLUSHSLOT = FILEWRITEFUNC;
  REWRITE(f);
  ASSERT_EQ(INOUTRES, 0);
  EXPECT_EQ(f.FLUSHSLOT, nullptr);

  // CLOSE puts UNUSEDHANDLE into the record, so the number is saved for the check that follows.
  const int fd = static_cast<int>(f.HANDLE);
  CLOSE(f);
  EXPECT_EQ(INOUTRES, 0);
  EXPECT_EQ(f.MODE, MODE_CLOSED);
  EXPECT_EQ(f.HANDLE, UNUSEDHANDLE);
  EXPECT_FALSE(FdOpen(fd));

  // A second close is refused by MODE with 103 and changes nothing.
  CLOSE(f);
  EXPECT_EQ(INOUTRES, 103);
  EXPECT_EQ(f.MODE, MODE_CLOSED);
}

// RESET and REWRITE test MODE before they touch anything. The made-up handle 77 shows that a
// refused record is neither closed nor given a new handle.
TEST_F(Files, NeverBoundOrAppendIsRefused) {
  for (std::int32_t mode : {0, 12345, MODE_APPEND}) {
    for (void (*open)(TEXTREC&) : {RESET, REWRITE}) {
      TEXTREC f{};
      f.MODE = mode;
      f.HANDLE = 77;
      INOUTRES = 0;
      open(f);  // the empty OPENSLOT would crash if it were called
      EXPECT_EQ(INOUTRES, 102) << mode;
      EXPECT_EQ(f.MODE, mode);
      EXPECT_EQ(f.HANDLE, 77u);
    }
  }
  INOUTRES = 0;
}

TEST_F(Files, MissingFileThenClose) {
  TEXTREC f;
  Bind(f, "missing.txt");
  RESET(f);
  EXPECT_EQ(INOUTRES, 2);
  EXPECT_EQ(f.MODE, MODE_CLOSED);
  EXPECT_EQ(f.HANDLE, UNUSEDHANDLE);
  // The transfer and close slots are set even though the open failed, so a filled slot does not
  // mean an open file; MODE decides that.
  EXPECT_EQ(f.TRANSFERSLOT, FILEREADFUNC);
  EXPECT_EQ(f.CLOSESLOT, FILECLOSEFUNC);
  EXPECT_EQ(f.FLUSHSLOT, nullptr);
  EXPECT_EQ(ERRNO, 0);
  // The pending 2 has to go first, since CLOSE does nothing while a code waits and 103 would never
  // appear.
  INOUTRES = 0;
  CLOSE(f);
  EXPECT_EQ(INOUTRES, 103);
  EXPECT_FALSE(fs::exists("missing.txt"));
}

TEST_F(Files, OpenFailureCodes) {
  fs::create_directory("adir");
  Spit("plain", "x");
  struct Case {
    const char* name;
    void (*open)(TEXTREC&);
    std::uint16_t code;
  };
  // A missing file in an existing folder gives 2. A missing folder gives 3, as does a plain file
  // used as one, and opening a folder itself gives 5.
  const Case cases[] = {
      {"nodir/x.txt", RESET, 3}, {"nodir/x.txt", REWRITE, 3}, {"plain/x.txt", RESET, 3},
      {"adir", RESET, 5},        {"adir", REWRITE, 5},        {"adir/none", RESET, 2},
  };
  for (const Case& c : cases) {
    TEXTREC f;
    Bind(f, c.name);
    INOUTRES = 0;
    c.open(f);
    EXPECT_EQ(INOUTRES, c.code) << c.name;
    EXPECT_EQ(f.MODE, MODE_CLOSED) << c.name;
    EXPECT_EQ(f.HANDLE, UNUSEDHANDLE) << c.name;
  }
  INOUTRES = 0;
  EXPECT_FALSE(fs::exists("nodir"));
}

// Two refusals are told apart: 105 for an output operation on a file open for input, 103 for a
// record that is not open.
TEST_F(Files, LineEndAndFlushRefused) {
  Spit("in.txt", "1\n");
  TEXTREC in;
  Bind(in, "in.txt");
  RESET(in);
  ASSERT_EQ(INOUTRES, 0);
  FLUSH(in);
  EXPECT_EQ(INOUTRES, 105);
  INOUTRES = 0;
  WRITELN_END(in);
  EXPECT_EQ(INOUTRES, 105);
  INOUTRES = 0;
  EXPECT_EQ(in.MODE, MODE_INPUT);
  CLOSE(in);

  TEXTREC closed;
  Bind(closed, "in.txt");
  for (void (*op)(TEXTREC&) : {FLUSH, WRITELN_END, CLOSE}) {
    INOUTRES = 0;
    op(closed);
    EXPECT_EQ(INOUTRES, 103);
    EXPECT_EQ(closed.MODE, MODE_CLOSED);
  }
  // MODE_INOUT is not a mode that CLOSE takes as open, so it gets the same 103 as a closed record.
  closed.MODE = MODE_INOUT;
  INOUTRES = 0;
  CLOSE(closed);
  EXPECT_EQ(INOUTRES, 103);
  INOUTRES = 0;
}

TEST_F(Files, PendingCodeFreezesAnOpenFile) {
  TEXTREC f;
  Bind(f, "out.txt");
  REWRITE(f);
  ASSERT_EQ(INOUTRES, 0);
  Put(f, "abc");
  const HANDLE_T handle = f.HANDLE;
  // With a nonzero code pending, each of the six calls below returns without acting and leaves the
  // code as it was.
  INOUTRES = 7;
  CLOSE(f);
  FLUSH(f);
  WRITELN_END(f);
  RESET(f);
  REWRITE(f);
  Put(f, "zz");
  EXPECT_EQ(INOUTRES, 7);
  EXPECT_EQ(f.MODE, MODE_OUTPUT);
  EXPECT_EQ(f.HANDLE, handle);
  // Still the 3 bytes of "abc": neither the line end nor "zz" was added.
  EXPECT_EQ(f.BUFFERPOS, 3);
  EXPECT_TRUE(FdOpen(static_cast<int>(handle)));
  EXPECT_EQ(fs::file_size("out.txt"), 0u);
  INOUTRES = 0;
  CLOSE(f);
  EXPECT_EQ(INOUTRES, 0);
  EXPECT_EQ(Slurp("out.txt"), "abc");
}

TEST_F(Files, RewriteEmptiesAtOpen) {
  Spit("data.txt", "old content\n");
  TEXTREC f;
  Bind(f, "data.txt");
  REWRITE(f);
  ASSERT_EQ(INOUTRES, 0);
  EXPECT_EQ(fs::file_size("data.txt"), 0u);
  Put(f, "new");
  WRITELN_END(f);
  EXPECT_EQ(fs::file_size("data.txt"), 0u);  // a disk file waits for the buffer
  CLOSE(f);
  EXPECT_EQ(Slurp("data.txt"), "new\r\n");
}

TEST_F(Files, ResetOfAnOutputFileWritesItOutFirst) {
  TEXTREC f;
  Bind(f, "round.txt");
  REWRITE(f);
  ASSERT_EQ(INOUTRES, 0);
  WRITE_INTEGER(0, f, 12);
  // -34 takes three characters, so width 4 adds one blank. That blank separates the numbers;
  // without it the line would read "12-34", a single token.
  WRITE_INTEGER(4, f, -34);
  WRITELN_END(f);
  // RESET first closes the open output, which writes the 8 waiting bytes, and then opens the same
  // name for input.
  RESET(f);
  ASSERT_EQ(INOUTRES, 0);
  EXPECT_EQ(f.MODE, MODE_INPUT);
  std::int32_t a = 0;
  std::int32_t b = 0;
  READ_INTEGER(f, a);
  READ_INTEGER(f, b);
  EXPECT_EQ(INOUTRES, 0);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, -34);
  CLOSE(f);
  EXPECT_EQ(Slurp("round.txt"), "12 -34\r\n");
}

// Several buffers' worth out and back in, through the real write-outs and refills.
TEST_F(Files, RoundTripOverSeveralBuffers) {
  TEXTREC f;
  Bind(f, "many.txt");
  REWRITE(f);
  ASSERT_EQ(INOUTRES, 0);
  std::string expected;
  for (std::int32_t i = 0; i < 300; ++i) {
    // The longest value is -2367781 at i = 299, 8 characters, so it fits width 9 and the padding
    // below cannot go negative. Each line is 11 bytes, 3300 in all: 12 full buffers of 256 and 228
    // bytes left for CLOSE, with lines lying across buffer ends.
    const std::int32_t v = (i % 2 == 0 ? 1 : -1) * i * 7919;
    WRITE_INTEGER(9, f, v);
    WRITELN_END(f);
    const std::string text = std::to_string(v);
    expected += std::string(9 - text.size(), ' ') + text + "\r\n";
  }
  ASSERT_EQ(INOUTRES, 0);
  CLOSE(f);
  // Compared before reading back, so a writing error is not mistaken for a reading error.
  ASSERT_EQ(Slurp("many.txt"), expected);
  RESET(f);
  for (std::int32_t i = 0; i < 300; ++i) {
    std::int32_t v = 0;
    READ_INTEGER(f, v);
    READLN_END(f);
    ASSERT_EQ(INOUTRES, 0);
    ASSERT_EQ(v, (i % 2 == 0 ? 1 : -1) * i * 7919) << i;
  }
  // Starts at 1 to show that a read at the end of the file stores 0, and does so without a code.
  std::int32_t v = 1;
  READ_INTEGER(f, v);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(INOUTRES, 0);
  CLOSE(f);
}

TEST_F(Files, WriteBufferAtTheEdge) {
  const std::string block(257, 'b');
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(block.data());
  // 256 bytes fill the buffer exactly and stay there; the 257th forces the write-out and is then
  // alone in the buffer, at BUFFERPOS 1.
  for (int count : {256, 257}) {
    TEXTREC f;
    Bind(f, "edge.txt");
    REWRITE(f);
    ASSERT_EQ(INOUTRES, 0);
    WRITEBUFFER(f, bytes, count);
    EXPECT_EQ(fs::file_size("edge.txt"), count == 256 ? 0u : 256u) << count;
    EXPECT_EQ(f.BUFFERPOS, count == 256 ? 256 : 1) << count;
    CLOSE(f);
    EXPECT_EQ(Slurp("edge.txt"), block.substr(0, static_cast<std::size_t>(count)));
  }
}

TEST_F(Files, FlushSlotOnlyOnACharacterDevice) {
  // Disk file.
  TEXTREC disk;
  Bind(disk, "disk.txt");
  REWRITE(disk);
  ASSERT_EQ(INOUTRES, 0);
  EXPECT_EQ(disk.FLUSHSLOT, nullptr);
  CLOSE(disk);

  // Named pipe, with a reader waiting.
  ASSERT_EQ(mkfifo("fifo", 0600), 0);
  // Opened before REWRITE, because opening a pipe for writing needs a reader. O_NONBLOCK lets this
  // open return before there is a writer, and lets the read below fail on an empty pipe instead of
  // waiting.
  const int reader = ::open("fifo", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  TEXTREC pipe;
  Bind(pipe, "fifo");
  REWRITE(pipe);
  ASSERT_EQ(INOUTRES, 0);
  EXPECT_EQ(pipe.FLUSHSLOT, nullptr);
  Put(pipe, "p");
  WRITELN_END(pipe);
  char got[8];
  EXPECT_EQ(::read(reader, got, sizeof got), -1);  // nothing left yet
  FLUSH(pipe);
  EXPECT_EQ(::read(reader, got, sizeof got), 3);
  EXPECT_EQ(std::string(got, 3), "p\r\n");
  CLOSE(pipe);
  ::close(reader);

  // The null device: each line leaves with its end.
  TEXTREC dev;
  Bind(dev, "/dev/null");
  REWRITE(dev);
  ASSERT_EQ(INOUTRES, 0);
  EXPECT_EQ(dev.FLUSHSLOT, FILEWRITEFUNC);
  Put(dev, "line");
  // The flush slot is not used by the write itself, only by the line end that follows.
  EXPECT_EQ(dev.BUFFERPOS, 4);
  WRITELN_END(dev);
  EXPECT_EQ(dev.BUFFERPOS, 0);
  const int devfd = static_cast<int>(dev.HANDLE);
  CLOSE(dev);
  EXPECT_EQ(INOUTRES, 0);
  EXPECT_EQ(dev.MODE, MODE_CLOSED);
  EXPECT_TRUE(FdOpen(devfd));  // a character device handle is not released
  // Devices are not locked, so the handle left open keeps nobody out.
  REWRITE(dev);
  EXPECT_EQ(INOUTRES, 0);
  TEXTREC other;
  Bind(other, "/dev/null");
  RESET(other);
  EXPECT_EQ(INOUTRES, 0);
  ::close(devfd);
  ::close(static_cast<int>(dev.HANDLE));
  ::close(static_cast<int>(other.HANDLE));
}

// OPENSTDIO takes a descriptor that is already open and chooses the flush slot by its kind: none
// for a pipe, FILEWRITEFUNC for a character device.
TEST_F(Files, StandardHandlesFromOpenstdio) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  TEXTREC p;
  OPENSTDIO(p, MODE_OUTPUT, static_cast<HANDLE_T>(fds[1]));
  EXPECT_EQ(p.MODE, MODE_OUTPUT);
  EXPECT_EQ(p.FLUSHSLOT, nullptr);
  EXPECT_EQ(p.TRANSFERSLOT, FILEWRITEFUNC);
  EXPECT_EQ(p.NAME[0], 0);
  const int null = ::open("/dev/null", O_WRONLY);
  ASSERT_GE(null, 0);
  TEXTREC d;
  OPENSTDIO(d, MODE_OUTPUT, static_cast<HANDLE_T>(null));
  EXPECT_EQ(d.FLUSHSLOT, FILEWRITEFUNC);
  TEXTREC i;
  OPENSTDIO(i, MODE_INPUT, static_cast<HANDLE_T>(fds[0]));
  EXPECT_EQ(i.TRANSFERSLOT, FILEREADFUNC);
  EXPECT_EQ(i.FLUSHSLOT, nullptr);
  EXPECT_EQ(INOUTRES, 0);
  ::close(fds[0]);
  ::close(fds[1]);
  ::close(null);
}

TEST_F(Files, EmptyNameMeansTheStandardHandles) {
  // The checks below use the literal descriptors 0 and 1, so the layer's handles must have these
  // values.
  ASSERT_EQ(STDINPUTHANDLE, 0u);
  ASSERT_EQ(STDOUTPUTHANDLE, 1u);
  TEXTREC f;
  Bind(f, "");
  RESET(f);
  ASSERT_EQ(INOUTRES, 0);
  EXPECT_EQ(f.MODE, MODE_INPUT);
  EXPECT_EQ(f.HANDLE, STDINPUTHANDLE);
  CLOSE(f);
  EXPECT_EQ(INOUTRES, 0);
  EXPECT_EQ(f.MODE, MODE_CLOSED);
  EXPECT_EQ(f.HANDLE, STDINPUTHANDLE);  // the close slot was not called
  EXPECT_TRUE(FdOpen(0));

  REWRITE(f);
  ASSERT_EQ(INOUTRES, 0);
  EXPECT_EQ(f.MODE, MODE_OUTPUT);
  EXPECT_EQ(f.HANDLE, STDOUTPUTHANDLE);
  CLOSE(f);
  EXPECT_EQ(INOUTRES, 0);
  EXPECT_TRUE(FdOpen(1));
  // The empty name led to no file being created in the scratch folder.
  EXPECT_TRUE(fs::is_empty(dir_));

  // A record on the standard error handle keeps it too.
  TEXTREC e;
  OPENSTDIO(e, MODE_OUTPUT, STDERRORHANDLE);
  CLOSE(e);
  EXPECT_EQ(INOUTRES, 0);
  EXPECT_EQ(e.MODE, MODE_CLOSED);
  EXPECT_EQ(e.HANDLE, STDERRORHANDLE);
  EXPECT_TRUE(FdOpen(2));
}

// "\" names the directory separator too on this platform, and NAME keeps the change.
TEST_F(Files, BackslashBecomesSlash) {
  fs::create_directory("sub");
  TEXTREC f;
  Bind(f, "sub\\f.txt");
  REWRITE(f);
  ASSERT_EQ(INOUTRES, 0);
  EXPECT_STREQ(f.NAME, "sub/f.txt");
  Put(f, "x");
  CLOSE(f);
  EXPECT_EQ(Slurp("sub/f.txt"), "x");

  // ALLOWSLASH changes the text in place, so it needs a writable array. Each backslash is replaced
  // by itself, so a double one becomes "//" and is not merged.
  char name[] = "a\\b/c\\\\d";
  ALLOWSLASH(name);
  EXPECT_STREQ(name, "a/b/c//d");
}

TEST_F(Files, ExclusiveOpen) {
  Spit("shared.txt", "keep me");
  // Another open file description holds the lock, as another process would.
  const int other = ::open("shared.txt", O_RDONLY);
  ASSERT_GE(other, 0);
  // flock locks belong to the open file description, so a second open conflicts even within one
  // process.
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  for (void (*open)(TEXTREC&) : {RESET, REWRITE}) {
    TEXTREC f;
    Bind(f, "shared.txt");
    INOUTRES = 0;
    open(f);
    EXPECT_EQ(INOUTRES, 5);
    EXPECT_EQ(f.MODE, MODE_CLOSED);
    EXPECT_EQ(f.HANDLE, UNUSEDHANDLE);
  }
  // The contents survive the refused REWRITE, so the file is emptied only after the lock is
  // obtained.
  EXPECT_EQ(Slurp("shared.txt"), "keep me");
  ::close(other);

  // While the layer holds it, nobody else gets it: not another record either.
  INOUTRES = 0;
  TEXTREC a;
  Bind(a, "shared.txt");
  RESET(a);
  ASSERT_EQ(INOUTRES, 0);
  TEXTREC b;
  Bind(b, "shared.txt");
  REWRITE(b);
  EXPECT_EQ(INOUTRES, 5);
  INOUTRES = 0;
  EXPECT_EQ(Slurp("shared.txt"), "keep me");
  const int probe = ::open("shared.txt", O_RDONLY);
  EXPECT_NE(flock(probe, LOCK_EX | LOCK_NB), 0);
  ::close(probe);
  CLOSE(a);
  // Closing a released the lock, and b can be opened without a new ASSIGN, because the failed open
  // left it closed with its name intact.
  REWRITE(b);
  EXPECT_EQ(INOUTRES, 0);
  CLOSE(b);
}

// In a child with the standard descriptors closed, the data files still get others.
TEST_F(Files, DataFileNeverTakesAStandardDescriptor) {
  Spit("in.txt", "1\n");
  // A child process is used because closing descriptors 0 to 2 here would cut off the test runner
  // itself.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(0);
    ::close(1);
    ::close(2);
    TEXTREC in;
    ASSIGN(in, ShortStr("in.txt").p());
    RESET(in);
    TEXTREC out;
    ASSIGN(out, ShortStr("out.txt").p());
    REWRITE(out);
    // Test macros in the child would not report to the parent, so the outcome is gathered in one
    // flag and passed back as the exit status.
    const bool ok = INOUTRES == 0 && in.MODE == MODE_INPUT && in.HANDLE > 2 &&
                    in.HANDLE != UNUSEDHANDLE && out.MODE == MODE_OUTPUT && out.HANDLE > 2 &&
                    out.HANDLE != UNUSEDHANDLE && !FdOpen(0) && !FdOpen(1) && !FdOpen(2);
    // _exit skips destructors and the fixture's TearDown, which would otherwise delete the scratch
    // folder from within the child.
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A failed write-out drops the buffer with 101; the writer finishes, CLOSE still closes.
TEST_F(Files, FailedWriteOut) {
  // Writes to /dev/full fail with "no space left", though opening it succeeds.
  ASSERT_TRUE(fs::exists("/dev/full"));
  TEXTREC f;
  Bind(f, "/dev/full");
  REWRITE(f);
  ASSERT_EQ(INOUTRES, 0);
  // CLOSE does not release a character device's handle but still resets HANDLE, so the number is
  // kept to close it by hand.
  const int fd = static_cast<int>(f.HANDLE);
  // The first 256 of the 300 bytes fill the buffer, fail to go out and are dropped; the other 44
  // then go into the emptied buffer.
  Put(f, std::string(300, 'w'));
  EXPECT_EQ(INOUTRES, 101);
  EXPECT_EQ(f.BUFFERPOS, 44);
  EXPECT_EQ(ERRNO, 0);
  INOUTRES = 0;
  // Tries to write the 44 waiting bytes, which fails with 101 again, yet the record still ends up
  // closed and empty.
  CLOSE(f);
  EXPECT_EQ(INOUTRES, 101);
  EXPECT_EQ(f.MODE, MODE_CLOSED);
  EXPECT_EQ(f.BUFFERPOS, 0);
  EXPECT_EQ(f.HANDLE, UNUSEDHANDLE);
  INOUTRES = 0;
  ::close(fd);
}

}  // namespace
}  // namespace unit
