#include "textrec.h"

namespace textfile {

// Collects one token; the separator that ends it is not taken, and a run longer than
// the capacity leaves its rest for the next token.
void READNUMERIC(TEXTREC& file, std::uint8_t* token, std::int32_t capacity) {
  for (;;) {
    if (!NEXTCHAR(file, token, capacity)) return;
    if (token[0] >= capacity) return;
    if (EXHAUSTED(file) || ISSEPARATOR(file.BUFFERADDR[file.BUFFERPOS])) return;
  }
}

}  // namespace textfile
