#include "textrec.h"

namespace textfile {

// Text to a signed 32-bit integer. errorpos: 0 on success, else the position of the
// byte that failed (no digit of the base, or past the limit).
std::int32_t VAL_INTEGER(const std::uint8_t* text, std::int32_t& errorpos) {
  std::uint32_t acc = 0;
  bool negative;
  std::uint8_t base;
  std::int32_t pos = INITVAL(text, negative, base);
  const std::int32_t len = text[0];
  if (pos > len) {
    errorpos = pos;
    return 0;
  }
  const std::uint32_t prevlimit = 0xFFFFFFFFu / base;
  std::uint32_t finallimit = 0xFFFFFFFFu;
  if (base == 10) finallimit = negative ? 2147483648u : 2147483647u;
  while (pos <= len) {
    const std::uint8_t c = text[pos];
    std::uint32_t digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c == 0) {
      break;  // a NUL ends the number as if the text ended there
    } else {
      digit = 16;
    }
    const std::uint32_t previous = acc;
    acc *= base;
    if (digit >= base || finallimit - digit < acc || previous > prevlimit) {
      errorpos = pos;
      return 0;
    }
    acc += digit;
    ++pos;
  }
  errorpos = 0;
  return static_cast<std::int32_t>(negative ? 0u - acc : acc);
}

}  // namespace textfile
