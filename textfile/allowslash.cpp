#include "textrec.h"

namespace textfile {

// Lets a name use either separator. On Windows "/" becomes "\"; on POSIX, where "/" is
// the native separator, "\" becomes "/" so that both name the same file here too.
void ALLOWSLASH(char* name) {
  for (char* p = name; *p != 0; ++p) {
    if (*p == PF_OTHERSEPARATOR) *p = PF_DIRSEPARATOR;
  }
}

}  // namespace textfile
