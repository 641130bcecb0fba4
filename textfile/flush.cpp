/*
 * Pushes an output record's buffer through TRANSFERSLOT, unless an earlier error is pending.
 */
#include "textrec.h"

namespace textfile {

void FLUSH(TEXTREC& file) {
  if (INOUTRES != 0) return;
  if (file.MODE == MODE_OUTPUT) {
    file.TRANSFERSLOT(file);
  } else if (file.MODE == MODE_INPUT) {
    INOUTRES = 105;
  } else {
    INOUTRES = 103;
  }
}

}  // namespace textfile
