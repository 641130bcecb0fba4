#include "textrec.h"

namespace textfile {

void READ_INTEGER(TEXTREC& file, std::int32_t& target) {
  target = 0;
  if (!CHECKREAD(file)) return;
  SHORTSTRING<255> token;
  token.LEN = 0;
  if (IGNORESPACES(file)) {
    if (EXHAUSTED(file) || ISCTRLZ(file)) return;
    READNUMERIC(file, token.RAW(), 255);
  }
  if (token.LEN == 0) return;
  std::int32_t errorpos;
  target = VAL_INTEGER(token.RAW(), errorpos);
  // Replaces any code that a failed refill left during this call.
  if (errorpos != 0) INOUTRES = 106;
}

}  // namespace textfile
