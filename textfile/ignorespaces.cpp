#include "textrec.h"

namespace textfile {

// Takes separators. False: nothing at all to read on entry; true: a separator was taken
// or a token byte is current.
bool IGNORESPACES(TEXTREC& file) {
  if (EXHAUSTED(file) || ISCTRLZ(file)) return false;
  SHORTSTRING<255> scratch;
  scratch.LEN = 0;
  while (ISSEPARATOR(file.BUFFERADDR[file.BUFFERPOS])) {
    NEXTCHAR(file, scratch.RAW(), 255);
    if (EXHAUSTED(file) || ISCTRLZ(file)) return true;
  }
  return true;
}

}  // namespace textfile
