#include "textrec.h"

namespace textfile {

// Start-up, at the head of the program body: the standard text files are bound and no
// I/O result is pending.
void SYSINIT() {
  SYSINITSTDIO();
  INOUTRES = 0;
  ERRNO = 0;
}

}  // namespace textfile
