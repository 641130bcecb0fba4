/*
 * Moves a record into input or output mode, closing it first if open.
 */
#include "textrec.h"

namespace textfile {

void OPENTEXT(TEXTREC& file, std::int32_t mode) {
  switch (file.MODE) {
    case MODE_CLOSED:
      break;
    case MODE_INPUT:
    case MODE_OUTPUT:
    case MODE_INOUT:
      CLOSE(file);
      break;
    default:
      INOUTRES = 102;
      return;
  }
  // Set before the slot runs, because FILEOPENFUNC chooses its flags from MODE.
  file.MODE = mode;
  file.BUFFERPOS = 0;
  file.BUFFEREND = 0;
  file.OPENSLOT(file);
  if (INOUTRES != 0) file.MODE = MODE_CLOSED;
}

void RESET(TEXTREC& file) {
  if (INOUTRES != 0) return;
  OPENTEXT(file, MODE_INPUT);
}

void REWRITE(TEXTREC& file) {
  if (INOUTRES != 0) return;
  OPENTEXT(file, MODE_OUTPUT);
}

}  // namespace textfile
