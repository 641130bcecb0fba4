#include "textrec.h"

namespace textfile {

void CLOSE(TEXTREC& file) {
  if (INOUTRES != 0) return;
  if (file.MODE != MODE_INPUT && file.MODE != MODE_OUTPUT && file.MODE != MODE_APPEND) {
    INOUTRES = 103;
    return;
  }
  if (file.MODE == MODE_OUTPUT) file.TRANSFERSLOT(file);
  // A record on a standard handle keeps the handle open.
  if (file.HANDLE != STDINPUTHANDLE && file.HANDLE != STDOUTPUTHANDLE &&
      file.HANDLE != STDERRORHANDLE) {
    file.CLOSESLOT(file);
  }
  file.MODE = MODE_CLOSED;
  file.BUFFERPOS = 0;
  file.BUFFEREND = 0;
}

}  // namespace textfile
