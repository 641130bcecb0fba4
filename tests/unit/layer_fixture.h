// Shared test helpers: text file records served from memory or captured into memory,
// short strings from std::string, and a reset of the layer's global state.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "textrec.h"

namespace unit {

using namespace textfile;

// A short string (length byte, then the characters) built from a std::string.
struct ShortStr {
  std::array<std::uint8_t, 256> raw{};
  explicit ShortStr(std::string_view s) {
    raw[0] = static_cast<std::uint8_t>(s.size());
    std::memcpy(raw.data() + 1, s.data(), std::min<std::size_t>(s.size(), 255));
  }
  const std::uint8_t* p() const { return raw.data(); }
};

inline std::string FromShort(const std::uint8_t* s) {
  return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

// Every test starts with nothing pending and the standard handles fetched.
class LayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    INOUTRES = 0;
    ERRNO = 0;
    SYSINITSTDIO();
  }
  void TearDown() override { INOUTRES = 0; }
};

// --- Input from memory -------------------------------------------------------------

// Serves bytes to a record's buffer in chunks of a chosen size, like a pipe that hands
// out what it has; counts every refill.
struct MemorySource {
  std::string bytes;
  std::size_t served = 0;
  int chunk = 256;
  int refills = 0;
};
inline MemorySource* CURRENTSOURCE = nullptr;

inline void MEMORYREAD(TEXTREC& file) {
  MemorySource& src = *CURRENTSOURCE;
  ++src.refills;
  const std::size_t left = src.bytes.size() - src.served;
  const std::size_t n = std::min(
      {left, static_cast<std::size_t>(src.chunk), static_cast<std::size_t>(file.BUFFERSIZE)});
  std::memcpy(file.BUFFERADDR, src.bytes.data() + src.served, n);
  src.served += n;
  file.BUFFEREND = static_cast<std::int32_t>(n);
  file.BUFFERPOS = 0;
}

struct MemoryInput {
  TEXTREC rec;
  MemorySource src;
  MemoryInput(std::string bytes, int chunk) {
    ASSIGN(rec, ShortStr("mem").p());
    rec.MODE = MODE_INPUT;
    rec.TRANSFERSLOT = MEMORYREAD;
    src.bytes = std::move(bytes);
    src.chunk = chunk;
    CURRENTSOURCE = &src;
  }
  MemoryInput(const MemoryInput&) = delete;
  MemoryInput& operator=(const MemoryInput&) = delete;
  ~MemoryInput() { CURRENTSOURCE = nullptr; }
  // Bytes of the source taken so far by the reader.
  std::size_t Consumed() const {
    return src.served - static_cast<std::size_t>(rec.BUFFEREND - rec.BUFFERPOS);
  }
};

// --- Output into memory ------------------------------------------------------------

struct CaptureSink {
  std::string out;
  std::vector<int> writes;  // size of each write-out
};
inline CaptureSink* CURRENTSINK = nullptr;

inline void CAPTUREWRITE(TEXTREC& file) {
  CaptureSink& sink = *CURRENTSINK;
  sink.writes.push_back(file.BUFFERPOS);
  sink.out.append(reinterpret_cast<const char*>(file.BUFFERADDR),
                  static_cast<std::size_t>(file.BUFFERPOS));
  file.BUFFERPOS = 0;
}

struct CapturedOutput {
  TEXTREC rec;
  CaptureSink sink;
  CapturedOutput() {
    ASSIGN(rec, ShortStr("cap").p());
    rec.MODE = MODE_OUTPUT;
    rec.TRANSFERSLOT = CAPTUREWRITE;
    CURRENTSINK = &sink;
  }
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;
  ~CapturedOutput() { CURRENTSINK = nullptr; }
  std::string Waiting() const {
    return std::string(reinterpret_cast<const char*>(rec.BUFFERADDR),
                       static_cast<std::size_t>(rec.BUFFERPOS));
  }
  // What was written out followed by what still waits in the buffer.
  std::string All() const { return sink.out + Waiting(); }
};

}  // namespace unit
