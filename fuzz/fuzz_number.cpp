// Number text conversion. The first four bytes are a 32-bit value: its decimal text (and
// a hexadecimal one) must read back as that value. The rest is a text of up to 255 bytes
// for VAL_INTEGER, held in a heap block of exactly its size, so that a read past its end
// is caught.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "textrec.h"

namespace {

using textfile::INT_STR;
using textfile::VAL_INTEGER;

// A short string in a block of exactly its length byte and characters.
std::unique_ptr<std::uint8_t[]> EXACT(const std::uint8_t* chars, std::size_t len) {
  auto text = std::make_unique<std::uint8_t[]>(len + 1);
  text[0] = static_cast<std::uint8_t>(len);
  if (len != 0) std::memcpy(&text[1], chars, len);
  return text;
}

void CHECK(bool ok) {
  if (!ok) __builtin_trap();
}

void ROUNDTRIP(std::uint32_t pattern) {
  const auto value = static_cast<std::int32_t>(pattern);
  std::int32_t errorpos = -1;

  // The signed text: at most a sign and ten digits, written into exactly that room.
  auto written = std::make_unique<std::uint8_t[]>(12);
  INT_STR(value, written.get());
  CHECK(written[0] >= 1 && written[0] <= 11);
  auto text = EXACT(&written[1], written[0]);
  CHECK(VAL_INTEGER(text.get(), errorpos) == value && errorpos == 0);

  // The unsigned text of the same pattern reads back when it fits the signed range, and
  // otherwise fails at its tenth digit, the one that carries it past the limit.
  auto unsig = std::make_unique<std::uint8_t[]>(11);
  INT_STR(pattern, unsig.get());
  text = EXACT(&unsig[1], unsig[0]);
  const std::int32_t back = VAL_INTEGER(text.get(), errorpos);
  if (pattern <= 2147483647u) {
    CHECK(back == value && errorpos == 0);
  } else {
    CHECK(back == 0 && errorpos == 10 && unsig[0] == 10);
  }

  // "$" and eight hexadecimal digits give the pattern itself.
  std::uint8_t hex[9];
  hex[0] = '$';
  for (int i = 0; i < 8; ++i) {
    const unsigned nibble = (pattern >> (28 - 4 * i)) & 0xF;
    hex[1 + i] = static_cast<std::uint8_t>(nibble < 10 ? '0' + nibble : 'a' + nibble - 10);
  }
  text = EXACT(hex, sizeof hex);
  CHECK(VAL_INTEGER(text.get(), errorpos) == value && errorpos == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t head[4] = {0, 0, 0, 0};
  std::memcpy(head, data, size < 4 ? size : 4);
  ROUNDTRIP(static_cast<std::uint32_t>(head[0]) | static_cast<std::uint32_t>(head[1]) << 8 |
            static_cast<std::uint32_t>(head[2]) << 16 | static_cast<std::uint32_t>(head[3]) << 24);

  if (size <= 4) return 0;
  std::size_t len = size - 4;
  if (len > 255) len = 255;
  auto text = EXACT(data + 4, len);
  std::int32_t errorpos = -1;
  const std::int32_t value = VAL_INTEGER(text.get(), errorpos);
  // A failure points into the text or just past it, and gives 0.
  CHECK(errorpos >= 0 && errorpos <= static_cast<std::int32_t>(len) + 1);
  CHECK(errorpos == 0 || value == 0);
  return 0;
}
