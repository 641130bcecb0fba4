#include "textrec.h"

namespace textfile {

void WRITELN_END(TEXTREC& file) {
  if (!OUTPUTREADY(file)) return;
  WRITEBUFFER(file, file.LINEENDING.CHARS, file.LINEENDING.LEN);
  if (file.FLUSHSLOT != nullptr) file.FLUSHSLOT(file);
}

}  // namespace textfile
