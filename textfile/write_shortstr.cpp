/*
 * Writes a length-prefixed string, padded on the left, once OUTPUTREADY allows it.
 */
#include "write_padded.h"

namespace textfile {

void WRITE_SHORTSTR(std::int32_t width, TEXTREC& file, const std::uint8_t* text) {
  if (!OUTPUTREADY(file)) return;
  WRITEPADDED(width, file, text + 1, text[0]);
}

}  // namespace textfile
