#include "textrec.h"

namespace textfile {

// The bare decimal text, then WRITE_SHORTSTR for the checks and the padding.
void WRITE_INTEGER(std::int32_t width, TEXTREC& file, std::int32_t value) {
  if (INOUTRES != 0) return;
  SHORTSTRING<255> text;
  STR_INTEGER(value, -1, text.RAW(), 255);
  WRITE_SHORTSTR(width, file, text.RAW());
}

void WRITE_UNSIGNED(std::int32_t width, TEXTREC& file, std::uint32_t value) {
  if (INOUTRES != 0) return;
  SHORTSTRING<255> text;
  STR_UNSIGNED(value, -1, text.RAW(), 255);
  WRITE_SHORTSTR(width, file, text.RAW());
}

}  // namespace textfile
