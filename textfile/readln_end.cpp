#include "textrec.h"

namespace textfile {

namespace {
// The steps of a line end as the rules give them, across refills.
[[gnu::noinline]] void READLNGENERAL(TEXTREC& file) {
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
}  // namespace

// Takes bytes up to and including the next line end: LF, CR LF or a lone CR. A line end
// that is current and wholly in the buffer is taken at once: the general steps would
// take the same bytes with no refill.
void READLN_END(TEXTREC& file) {
  if (INOUTRES == 0 && file.MODE == MODE_INPUT) {
    const std::uint8_t* const p = file.BUFFERADDR + file.BUFFERPOS;
    const std::uint8_t* const end = file.BUFFERADDR + file.BUFFEREND;
    if (p < end) {
      if (*p == 10) {
        ++file.BUFFERPOS;
        return;
      }
      if (*p == 13 && p + 1 < end && p[1] == 10) {
        file.BUFFERPOS += 2;
        return;
      }
    }
  }
  READLNGENERAL(file);
}

}  // namespace textfile
