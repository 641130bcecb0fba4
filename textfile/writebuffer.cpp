#include <cstring>

#include "textrec.h"

namespace textfile {

// Appends bytes to the output buffer, writing it out each time it overflows. The caller
// has checked INOUTRES and MODE; a failed write-out does not stop the remaining bytes.
void WRITEBUFFER(TEXTREC& file, const std::uint8_t* bytes, std::int32_t count) {
  std::int32_t room = file.BUFFERSIZE - file.BUFFERPOS;
  while (count > room) {
    std::memcpy(file.BUFFERADDR + file.BUFFERPOS, bytes, static_cast<std::size_t>(room));
    file.BUFFERPOS += room;
    bytes += room;
    count -= room;
    file.TRANSFERSLOT(file);
    room = file.BUFFERSIZE - file.BUFFERPOS;
  }
  std::memcpy(file.BUFFERADDR + file.BUFFERPOS, bytes, static_cast<std::size_t>(count));
  file.BUFFERPOS += count;
}

}  // namespace textfile
