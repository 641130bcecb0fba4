#pragma once
#include "textrec.h"

namespace textfile {

// The writers' padding rule: spaces on the left up to the width, then the characters.
inline void WRITEPADDED(std::int32_t width, TEXTREC& file, const std::uint8_t* chars,
                        std::int32_t n) {
  if (width > n) WRITEBLANKS(file, width - n);
  WRITEBUFFER(file, chars, n);
}

}  // namespace textfile
