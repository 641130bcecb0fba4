// The three checks. Each stops with its own frame, so that the place recorded is the
// return address in the routine that made the check.
#include "errorstop.h"
#include "textrec.h"

namespace textfile {

[[gnu::noinline]] void IOCHECKFAILED() {
  const std::uint16_t code = INOUTRES;
  if (code == 0) return;
  // Cleared first, so that the end sequence's file operations work.
  INOUTRES = 0;
  HANDLEERRORFRAME(code, __builtin_frame_address(0));
}

[[gnu::noinline]] void RANGEERROR() { HANDLEERRORFRAME(201, __builtin_frame_address(0)); }

[[gnu::noinline]] void OVERFLOW() { HANDLEERRORFRAME(215, __builtin_frame_address(0)); }

}  // namespace textfile
