#include <cstring>

#include "textrec.h"

namespace textfile {

// Binds a record to a name, closed. Tests nothing: an open file is forgotten, not closed.
void ASSIGN(TEXTREC& file, const std::uint8_t* name) {
  std::memset(&file, 0, sizeof file);
  file.HANDLE = UNUSEDHANDLE;
  file.MODE = MODE_CLOSED;
  file.BUFFERSIZE = TEXTBUFFERSIZE;
  file.BUFFERADDR = file.INNERBUFFER;
  file.OPENSLOT = FILEOPENFUNC;
  switch (DEFAULTTEXTLINEBREAKSTYLE) {
    case 0:
      file.LINEENDING.LEN = 1;
      file.LINEENDING.CHARS[0] = 10;
      break;
    case 2:
      file.LINEENDING.LEN = 1;
      file.LINEENDING.CHARS[0] = 13;
      break;
    default:
      file.LINEENDING.LEN = 2;
      file.LINEENDING.CHARS[0] = 13;
      file.LINEENDING.CHARS[1] = 10;
      break;
  }
  // The zero fill supplies the terminator; a short string holds at most 255 characters.
  std::memcpy(file.NAME, name + 1, name[0]);
}

}  // namespace textfile
