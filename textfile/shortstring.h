// Short strings: one length byte, then that many 8-bit characters, in fixed storage.
#pragma once
#include <cstddef>
#include <cstdint>

namespace textfile {

template <int CAPACITY>
struct SHORTSTRING {
  std::uint8_t LEN;
  std::uint8_t CHARS[CAPACITY];
  // The string as the layer's routines take it: the length byte, then the characters,
  // as the bytes of the whole record.
  std::uint8_t* RAW() { return reinterpret_cast<std::uint8_t*>(this); }
  const std::uint8_t* RAW() const { return reinterpret_cast<const std::uint8_t*>(this); }
};
static_assert(sizeof(SHORTSTRING<255>) == 256);
static_assert(offsetof(SHORTSTRING<255>, CHARS) == 1);

}  // namespace textfile
