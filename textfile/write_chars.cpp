#include "write_padded.h"

namespace textfile {

// Writes chars[0..lastindex]; with nulends the first NUL ends the text.
void WRITE_CHARS(std::int32_t width, TEXTREC& file, const std::uint8_t* chars,
                 std::int32_t lastindex, bool nulends) {
  if (!OUTPUTREADY(file)) return;
  std::int32_t n = lastindex + 1;
  if (nulends) {
    for (std::int32_t p = 0; p < n; ++p) {
      if (chars[p] == 0) {
        n = p;
        break;
      }
    }
  }
  WRITEPADDED(width, file, chars, n);
}

}  // namespace textfile
