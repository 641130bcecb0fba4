// The report's pieces: addresses in hexadecimal and the back-trace walk.
#include "errorstop.h"
#include "textrec.h"

namespace textfile {

namespace {
constexpr char HEXTBL[] = "0123456789ABCDEF";

// A frame may be read only where the stack in use lies, so that a damaged chain ends
// the walk instead of faulting.
bool FRAMEREADABLE(const void* frame) {
  const auto f = reinterpret_cast<std::uintptr_t>(frame);
  return f % alignof(void*) == 0 && f >= STACKLIMIT && STACKTOP >= 2 * sizeof(void*) &&
         f <= STACKTOP - 2 * sizeof(void*);
}
}  // namespace

ADDRSTRING HEXSTR(const void* address) {
  ADDRSTRING s;
  auto value = reinterpret_cast<std::uintptr_t>(address);
  s.LEN = ADDRESSDIGITS;
  for (int i = ADDRESSDIGITS - 1; i >= 0; --i) {
    s.CHARS[i] = static_cast<std::uint8_t>(HEXTBL[value & 0xF]);
    value >>= 4;
  }
  return s;
}

ADDRSTRING SYSBACKTRACESTR(const void* address) {
  const ADDRSTRING hex = HEXSTR(address);
  ADDRSTRING s;
  s.LEN = static_cast<std::uint8_t>(3 + hex.LEN);
  s.CHARS[0] = ' ';
  s.CHARS[1] = ' ';
  s.CHARS[2] = '$';
  for (int i = 0; i < hex.LEN; ++i) s.CHARS[3 + i] = hex.CHARS[i];
  return s;
}

void DUMP_STACK(TEXTREC& file, void* frame) {
  auto current = reinterpret_cast<std::uintptr_t>(frame);
  std::uintptr_t previous = current - 1;
  std::uint32_t count = 0;
  const bool isdevice = DO_ISDEVICE(file.HANDLE);
  while (current > previous) {
    void* const here = reinterpret_cast<void*>(current);
    if (!FRAMEREADABLE(here)) break;
    const void* const address = GET_CALLER_ADDR(here);
    void* const caller = GET_CALLER_FRAME(here);
    if (address == nullptr) break;
    const ADDRSTRING line = BACKTRACESTRFUNC(address);
    if (INOUTRES == 0) WRITEBUFFER(file, line.CHARS, line.LEN);
    WRITELN_END(file);
    if (caller == nullptr) break;
    ++count;
    if (count > MAX_FRAME_DUMP && isdevice) break;
    if (count > 256) break;
    previous = current;
    current = reinterpret_cast<std::uintptr_t>(caller);
  }
}

}  // namespace textfile
