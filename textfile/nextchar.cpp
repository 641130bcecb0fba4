#include "textrec.h"

namespace textfile {

// Takes one byte into the token (while it has room) and refills at once when that byte
// was the last of the buffer.
bool NEXTCHAR(TEXTREC& file, std::uint8_t* token, std::int32_t capacity) {
  if (EXHAUSTED(file) || ISCTRLZ(file)) return false;
  if (token[0] < capacity) {
    ++token[0];
    token[token[0]] = file.BUFFERADDR[file.BUFFERPOS];
  }
  ++file.BUFFERPOS;
  if (EXHAUSTED(file)) file.TRANSFERSLOT(file);
  return true;
}

}  // namespace textfile
