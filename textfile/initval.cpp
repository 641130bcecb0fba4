#include "textrec.h"

namespace textfile {

// Blanks, sign and base prefix of a number's text; gives the position of the first byte
// to convert. Positions count from 1.
std::int32_t INITVAL(const std::uint8_t* text, bool& negative, std::uint8_t& base) {
  const std::int32_t len = text[0];
  std::int32_t pos = 1;
  while (pos <= len && (text[pos] == 9 || text[pos] == 32)) ++pos;
  negative = false;
  if (pos <= len) {
    if (text[pos] == '+') {
      ++pos;
    } else if (text[pos] == '-') {
      negative = true;
      ++pos;
    }
  }
  base = 10;
  if (pos <= len) {
    switch (text[pos]) {
      case '$':
      case 'X':
      case 'x':
        base = 16;
        ++pos;
        break;
      case '%':
        base = 2;
        ++pos;
        break;
      case '&':
        base = 8;
        ++pos;
        break;
      case '0':
        if (pos < len && (text[pos + 1] == 'X' || text[pos + 1] == 'x')) {
          base = 16;
          pos += 2;
        }
        break;
      default:
        break;
    }
  }
  // Leading zeros, but never the last byte: a text of zeros keeps one to convert.
  while (pos < len && text[pos] == '0') ++pos;
  return pos;
}

}  // namespace textfile
