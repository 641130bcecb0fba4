#include "ropan.h"

namespace ropan {

// Closing the output writes out the answer line.
[[gnu::noinline]] void CLOSEF() {
  textfile::CLOSE(textfile::GET_INPUT());
  textfile::IOCHECK();
  textfile::CLOSE(textfile::GET_OUTPUT());
  textfile::IOCHECK();
}

}  // namespace ropan
