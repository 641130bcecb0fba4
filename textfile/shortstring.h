// Short strings: one length byte, then that many 8-bit characters, in fixed storage.
#pragma once
#include <cstdint>

namespace textfile {

template <int CAPACITY>
struct SHORTSTRING {
  std::uint8_t LEN;
  std::uint8_t CHARS[CAPACITY];
  // The string as the layer's routines take it: the length byte, then the characters.
  std::uint8_t* RAW() { return &LEN; }
  const std::uint8_t* RAW() const { return &LEN; }
};
static_assert(sizeof(SHORTSTRING<255>) == 256);

}  // namespace textfile
