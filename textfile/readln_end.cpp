#include "textrec.h"

namespace textfile {

// Takes bytes up to and including the next line end: LF, CR LF or a lone CR.
void READLN_END(TEXTREC& file) {
  if (!CHECKREAD(file)) return;
  if (EXHAUSTED(file)) {
    if (file.FLUSHSLOT != nullptr) file.FLUSHSLOT(file);
    return;
  }
  if (ISCTRLZ(file)) return;
  for (;;) {
    const std::uint8_t b = file.BUFFERADDR[file.BUFFERPOS];
    ++file.BUFFERPOS;
    if (b == 10) return;
    if (EXHAUSTED(file)) {
      file.TRANSFERSLOT(file);
      if (EXHAUSTED(file)) {
        if (file.FLUSHSLOT != nullptr) file.FLUSHSLOT(file);
        return;
      }
    }
    if (ISCTRLZ(file)) return;
    if (b == 13) {
      if (file.BUFFERADDR[file.BUFFERPOS] == 10) ++file.BUFFERPOS;
      return;
    }
  }
}

}  // namespace textfile
