#include <cstring>

#include "textrec.h"

namespace textfile {

// Puts spaces straight into the buffer, in pieces as large as its free room.
void WRITEBLANKS(TEXTREC& file, std::int32_t count) {
  std::int32_t room = file.BUFFERSIZE - file.BUFFERPOS;
  while (count > room) {
    std::memset(file.BUFFERADDR + file.BUFFERPOS, ' ', static_cast<std::size_t>(room));
    file.BUFFERPOS += room;
    count -= room;
    file.TRANSFERSLOT(file);
    room = file.BUFFERSIZE - file.BUFFERPOS;
  }
  std::memset(file.BUFFERADDR + file.BUFFERPOS, ' ', static_cast<std::size_t>(count));
  file.BUFFERPOS += count;
}

}  // namespace textfile
