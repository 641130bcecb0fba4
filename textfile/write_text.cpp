// The writers: checks, then padding on the left, then the characters.
#include "textrec.h"

namespace textfile {

namespace {
void PADDED(std::int32_t width, TEXTREC& file, const std::uint8_t* chars, std::int32_t n) {
  // Width is a minimum: 5 with two characters gives three blanks, while longer text is written
  // whole.
  if (width > n) WRITEBLANKS(file, width - n);
  WRITEBUFFER(file, chars, n);
}
}  // namespace

void WRITE_SHORTSTR(std::int32_t width, TEXTREC& file, const std::uint8_t* text) {
  if (!OUTPUTREADY(file)) return;
  PADDED(width, file, text + 1, text[0]);
}

void WRITE_CHARS(std::int32_t width, TEXTREC& file, const std::uint8_t* chars,
                 std::int32_t lastindex, bool nulends) {
  if (!OUTPUTREADY(file)) return;
  // A lastindex of -1 gives an empty text, which still gets its padding.
  std::int32_t n = lastindex + 1;
  if (nulends) {
    for (std::int32_t p = 0; p < n; ++p) {
      if (chars[p] == 0) {
        n = p;
        break;
      }
    }
  }
  PADDED(width, file, chars, n);
}

void WRITE_INTEGER(std::int32_t width, TEXTREC& file, std::int32_t value) {
  // Only a pending error is tested here; the file's mode is checked later, in WRITE_SHORTSTR.
  if (INOUTRES != 0) return;
  SHORTSTRING<255> text;
  // Width -1 is below any length, so no blanks are added here and padding happens once, at the
  // write.
  STR_INTEGER(value, -1, text.RAW(), 255);
  WRITE_SHORTSTR(width, file, text.RAW());
}

void WRITE_UNSIGNED(std::int32_t width, TEXTREC& file, std::uint32_t value) {
  if (INOUTRES != 0) return;
  SHORTSTRING<255> text;
  STR_UNSIGNED(value, -1, text.RAW(), 255);
  WRITE_SHORTSTR(width, file, text.RAW());
}

}  // namespace textfile
