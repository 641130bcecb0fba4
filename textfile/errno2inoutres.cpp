#include "textrec.h"

namespace textfile {

void ERRNO2INOUTRES() {
  const std::int32_t e = ERRNO;
  if (e >= 19 && e <= 31) {
    INOUTRES = static_cast<std::uint16_t>(e + 131);  // the device errors, 150 to 162
  } else if (e == 32 || e == 145 || e == 183) {
    INOUTRES = 5;  // sharing violation, directory not empty, already exists
  } else {
    INOUTRES = static_cast<std::uint16_t>(e);
  }
  ERRNO = 0;
}

}  // namespace textfile
