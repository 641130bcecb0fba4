// The whole job in-process on any input bytes, given as "ropan.in" in a scratch folder.
// Each run goes from the process entry to the end of the process, which here jumps back
// (exit_to_driver.cpp); then the job and layer state are put back as at process start.
// Standard output is a scratch file, so that the report can be checked:
// - the run ends with 0, or stops on a code that input data can cause (106, 201, 215);
// - 0: nothing on standard output, and "ropan.out" holds one number and CR LF;
// - a stop: exactly the report for that code on standard output, and "ropan.out" empty.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "errorstop.h"
#include "exit_to_driver.h"
#include "ropan.h"
#include "textrec.h"

namespace {

void CHECK(bool ok, const char* what) {
  if (!ok) {
    (void)std::fprintf(stderr, "fuzz_job: %s\n", what);
    __builtin_trap();
  }
}

std::string READALL(int fd) {
  std::string s;
  char chunk[4096];
  off_t at = 0;
  for (;;) {
    const ssize_t n = pread(fd, chunk, sizeof chunk, at);
    if (n <= 0) break;
    s.append(chunk, static_cast<std::size_t>(n));
    at += n;
  }
  return s;
}

bool ISHEX(const std::string& s, std::size_t at, std::size_t count) {
  if (at + count > s.size()) return false;
  for (std::size_t i = at; i < at + count; ++i) {
    const char c = s[i];
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

// "Runtime error CODE at $ADDR", "  $ADDR", back-trace lines "  $...", an empty line.
bool ISREPORT(const std::string& s, std::uint32_t code) {
  constexpr std::size_t D = textfile::ADDRESSDIGITS;
  const std::string head = "Runtime error " + std::to_string(code) + " at $";
  if (s.compare(0, head.size(), head) != 0) return false;
  std::size_t at = head.size();
  if (!ISHEX(s, at, D)) return false;
  const std::string addr = s.substr(at, D);
  at += D;
  if (s.compare(at, 5 + D + 2, "\r\n  $" + addr + "\r\n") != 0) return false;
  at += 5 + D + 2;
  std::size_t lines = 0;
  while (s.compare(at, 3, "  $") == 0 && ISHEX(s, at + 3, D) &&
         s.compare(at + 3 + D, 2, "\r\n") == 0) {
    at += 3 + D + 2;
    ++lines;
  }
  return lines >= 1 && at + 2 == s.size() && s.compare(at, 2, "\r\n") == 0;
}

bool ISANSWER(const std::string& s) {
  if (s.size() < 3 || s.compare(s.size() - 2, 2, "\r\n") != 0) return false;
  std::size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size() - 2) return false;
  for (; i < s.size() - 2; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
  }
  return true;
}

void RESETSTATE() {
  ropan::JOB = ropan::JOBSTATE{};
  using namespace textfile;
  INOUTRES = 0;
  ERRNO = 0;
  ISCONSOLE = false;
  STDINPUTHANDLE = STDOUTPUTHANDLE = STDERRORHANDLE = 0;
  INPUT = OUTPUT = ERROUTPUT = STDOUT = STDERR = TEXTREC{};
  ERRORCODE = 0;
  ERRORADDR = nullptr;
  ERRORBASE = nullptr;
  STACKTOP = STACKLIMIT = 0;
  STOPPING = false;
  operatingsystem_result = 0;
}

// What the operating system would release at the end of the process: the data files
// that a stop leaves open, with their locks.
void RELEASEHANDLES() {
  for (textfile::TEXTREC* file : {&textfile::INPUT, &textfile::OUTPUT}) {
    if (file->MODE != textfile::MODE_CLOSED && file->HANDLE > 2 &&
        file->HANDLE != textfile::UNUSEDHANDLE) {
      close(static_cast<int>(file->HANDLE));
    }
  }
}

int STDOUTFD = -1;
// The scratch folder for the job, and the driver's own folder, where libFuzzer finds its
// corpus and writes its findings: each run goes to the first and comes back.
int SCRATCHDIR = -1;
int HOMEDIR = -1;
char SCRATCHNAME[] = "/tmp/ropan-fuzz-XXXXXX";

void REMOVESCRATCH() {
  for (const char* name : {"ropan.in", "ropan.out", "stdout"}) unlinkat(SCRATCHDIR, name, 0);
  rmdir(SCRATCHNAME);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  CHECK(mkdtemp(SCRATCHNAME) != nullptr, "no scratch folder");
  SCRATCHDIR = open(SCRATCHNAME, O_RDONLY | O_DIRECTORY);
  HOMEDIR = open(".", O_RDONLY | O_DIRECTORY);
  CHECK(SCRATCHDIR >= 0 && HOMEDIR >= 0, "no folder handles");
  // libFuzzer writes to standard error; standard output becomes the report's file.
  const int fd = openat(SCRATCHDIR, "stdout", O_RDWR | O_CREAT | O_TRUNC, 0644);
  CHECK(fd >= 0 && dup2(fd, 1) == 1, "no standard output file");
  close(fd);
  STDOUTFD = 1;
  CHECK(std::atexit(REMOVESCRATCH) == 0, "no clean-up at exit");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CHECK(fchdir(SCRATCHDIR) == 0, "cannot enter the scratch folder");
  const int in = open("ropan.in", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  CHECK(in >= 0, "cannot write ropan.in");
  CHECK(size == 0 || write(in, data, size) == static_cast<ssize_t>(size), "short write");
  close(in);
  unlink("ropan.out");
  CHECK(ftruncate(STDOUTFD, 0) == 0 && lseek(STDOUTFD, 0, SEEK_SET) == 0, "stdout reset");

  RESETSTATE();
  // The product has no exceptions; the end of the process comes back here.
  if (setjmp(fuzzdriver::ATEXIT) == 0) textfile::_mainCRTStartup();  // NOLINT(cert-err52-cpp)
  const std::uint32_t status = fuzzdriver::EXITSTATUS;
  RELEASEHANDLES();

  const std::string report = READALL(STDOUTFD);
  const int outfd = open("ropan.out", O_RDONLY);
  CHECK(outfd >= 0, "no ropan.out");
  const std::string answer = READALL(outfd);
  close(outfd);
  CHECK(fchdir(HOMEDIR) == 0, "cannot return to the driver's folder");

  if (status == 0) {
    CHECK(report.empty(), "output on standard output after a complete run");
    CHECK(ISANSWER(answer), "ropan.out is not one number and CR LF");
  } else {
    CHECK(status == 106 || status == 201 || status == 215, "unexpected exit status");
    CHECK(ISREPORT(report, status), "malformed report");
    CHECK(answer.empty(), "ropan.out not empty after a stop");
  }
  return 0;
}
