#include "textrec.h"

namespace textfile {

// May this file be read now? Refills an exhausted input buffer.
bool CHECKREAD(TEXTREC& file) {
  if (INOUTRES != 0) return false;
  switch (file.MODE) {
    case MODE_INPUT:
      if (EXHAUSTED(file)) file.TRANSFERSLOT(file);
      return true;
    case MODE_OUTPUT:
    case MODE_APPEND:
      INOUTRES = 104;
      return false;
    default:
      INOUTRES = 103;
      return false;
  }
}

}  // namespace textfile
