/*
 * Writes integers as decimal text with the length in target[0].
 */
#include "textrec.h"

namespace textfile {

namespace {
// Digits emerge lowest first: 407 gives 7, 0, 4, copied back in reverse after position at.
void DIGITS(std::uint32_t magnitude, std::uint8_t* target, std::int32_t at) {
  std::uint8_t scratch[10];
  std::int32_t n = 0;
  do {
    scratch[n++] = static_cast<std::uint8_t>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  while (n > 0) target[++at] = scratch[--n];
  target[0] = static_cast<std::uint8_t>(at);
}
}  // namespace

void INT_STR(std::int32_t value, std::uint8_t* target) {
  if (value < 0) {
    target[1] = '-';
    // Unsigned negation also covers -2147483648, whose magnitude no int32 holds.
    DIGITS(0u - static_cast<std::uint32_t>(value), target, 1);
  } else {
    DIGITS(static_cast<std::uint32_t>(value), target, 0);
  }
}

void INT_STR(std::uint32_t value, std::uint8_t* target) { DIGITS(value, target, 0); }

}  // namespace textfile
