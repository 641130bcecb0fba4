// The reader over a record whose refills serve bytes from memory. The first byte gives a
// count k of refill sizes (k = byte % 16) and the next k bytes the sizes, used in turn
// (0 stands for a full buffer); the rest is the file's content. The job's read sequence
// runs over it twice, once with those refill sizes and once with full-buffer refills as
// from a disk file: every value and every code must agree, since where the blocks break
// must not change what is read. The buffer bytes past the valid ones are poisoned, so
// that a look at a byte the last refill did not deliver is caught.
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "textrec.h"

namespace {

using textfile::TEXTREC;

struct SOURCE {
  const std::uint8_t* DATA;
  std::size_t SIZE;
  std::size_t AT;
  const std::uint8_t* SIZES;
  std::size_t NSIZES;
  std::size_t NEXT;
};
SOURCE SRC;

void MEMORYREAD(TEXTREC& file) {
  std::size_t want = static_cast<std::size_t>(file.BUFFERSIZE);
  if (SRC.NSIZES != 0) {
    const std::uint8_t s = SRC.SIZES[SRC.NEXT++ % SRC.NSIZES];
    if (s != 0) want = s;
  }
  const std::size_t n = std::min(want, SRC.SIZE - SRC.AT);
  ASAN_UNPOISON_MEMORY_REGION(file.BUFFERADDR, file.BUFFERSIZE);
  if (n != 0) std::memcpy(file.BUFFERADDR, SRC.DATA + SRC.AT, n);
  SRC.AT += n;
  ASAN_POISON_MEMORY_REGION(file.BUFFERADDR + n, file.BUFFERSIZE - n);
  file.BUFFEREND = static_cast<std::int32_t>(n);
  file.BUFFERPOS = 0;
}

struct STEP {
  std::int32_t VALUE;
  std::uint16_t CODE;
  bool operator==(const STEP&) const = default;
};

// The job's reads: the header, then one record per edge, each call followed by what the
// job's check would do; the job also stops on a vertex count or vertex number outside
// 1..100.
std::vector<STEP> JOBREADS(const std::uint8_t* content, std::size_t size, const std::uint8_t* sizes,
                           std::size_t nsizes) {
  SRC = SOURCE{content, size, 0, sizes, nsizes, 0};
  textfile::INOUTRES = 0;
  // On the heap, so that a read past the record's buffer, its last field, leaves it.
  auto file = std::make_unique<TEXTREC>();
  static constexpr std::uint8_t NAME[] = {8, 'r', 'o', 'p', 'a', 'n', '.', 'i', 'n'};
  textfile::ASSIGN(*file, NAME);
  file->MODE = textfile::MODE_INPUT;
  file->HANDLE = 3;
  file->TRANSFERSLOT = MEMORYREAD;
  ASAN_POISON_MEMORY_REGION(file->BUFFERADDR, file->BUFFERSIZE);

  std::vector<STEP> steps;
  auto number = [&](std::int32_t& target) {
    textfile::READ_INTEGER(*file, target);
    steps.push_back({target, textfile::INOUTRES});
    return textfile::INOUTRES == 0;
  };
  auto line = [&]() {
    textfile::READLN_END(*file);
    steps.push_back({-1, textfile::INOUTRES});
    return textfile::INOUTRES == 0;
  };
  std::int32_t n = 0;
  std::int32_t m = 0;
  if (number(n) && number(m) && line() && n <= 100) {
    for (std::int32_t i = 1; i <= m; ++i) {
      std::int32_t x = 0;
      std::int32_t y = 0;
      std::int32_t w = 0;
      if (!(number(x) && number(y) && number(w) && line())) break;
      if (x < 1 || x > 100 || y < 1 || y > 100) break;
    }
  }
  ASAN_UNPOISON_MEMORY_REGION(file->BUFFERADDR, file->BUFFERSIZE);
  textfile::INOUTRES = 0;
  return steps;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t nsizes = std::min<std::size_t>(data[0] % 16, size - 1);
  const std::uint8_t* sizes = data + 1;
  const std::uint8_t* content = data + 1 + nsizes;
  const std::size_t length = size - 1 - nsizes;
  const std::vector<STEP> pieces = JOBREADS(content, length, sizes, nsizes);
  const std::vector<STEP> whole = JOBREADS(content, length, nullptr, 0);
  if (pieces != whole) __builtin_trap();
  return 0;
}
