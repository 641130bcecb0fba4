#include <cstring>

#include "textrec.h"

namespace textfile {

namespace {
// Pads the text in the target on the left to the width, cut to the target's capacity.
// Widths above 255 pad to 255 characters, the most a short string holds.
void PADLEFT(std::int32_t width, std::uint8_t* target, std::int32_t capacity) {
  const std::int32_t len = target[0];
  if (len >= width) return;
  std::int32_t pad = width - len;
  if (pad > 255) pad = 255;
  SHORTSTRING<255> padded = SPACE(static_cast<std::uint8_t>(pad));
  std::int32_t total = pad + len;
  if (total > 255) total = 255;
  std::memcpy(padded.CHARS + pad, target + 1, static_cast<std::size_t>(total - pad));
  if (total > capacity) total = capacity;
  target[0] = static_cast<std::uint8_t>(total);
  std::memcpy(target + 1, padded.CHARS, static_cast<std::size_t>(total));
}
}  // namespace

void STR_INTEGER(std::int32_t value, std::int32_t width, std::uint8_t* target,
                 std::int32_t capacity) {
  INT_STR(value, target);
  PADLEFT(width, target, capacity);
}

void STR_UNSIGNED(std::uint32_t value, std::int32_t width, std::uint8_t* target,
                  std::int32_t capacity) {
  INT_STR(value, target);
  PADLEFT(width, target, capacity);
}

SHORTSTRING<255> SPACE(std::uint8_t count) {
  SHORTSTRING<255> s;
  s.LEN = count;
  std::memset(s.CHARS, ' ', count);
  return s;
}

}  // namespace textfile
