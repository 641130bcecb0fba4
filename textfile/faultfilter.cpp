// The fault filter: a processor fault, as an exception code, becomes a run-time error.
#include "errorstop.h"

namespace textfile {

namespace {
// How far below the top recorded at entry the stack in use may reach.
constexpr std::uintptr_t STACKRESERVE = std::uintptr_t{1} << 30;

void RESETFPU() {
#if defined(__x86_64__) || defined(__i386__)
  const std::uint32_t mxcsr = 0x1F80;
  asm volatile("fninit\n\tldmxcsr %0" : : "m"(mxcsr));
#endif
}
}  // namespace

FAULTDECISION SYSWIN32_I386_EXCEPTION_HANDLER(const FAULTINFO& fault) {
  const auto sp = reinterpret_cast<std::uintptr_t>(fault.STACKPOINTER);
  // A fault on another stack than the one recorded at entry (the stop's own, say) or
  // during the stop is left to the system.
  if (STOPPING || STACKTOP == 0 || sp > STACKTOP || STACKTOP - sp > STACKRESERVE) {
    return {0, false};
  }
  switch (fault.EXCEPTIONCODE) {
    case 0xC0000094u:  // integer division by zero
    case 0xC000008Eu:  // floating-point division by zero
      return {200, true};
    case 0xC000008Cu:  // array bounds exceeded
      return {201, false};
    case 0xC00000FDu:  // stack overflow
      return {202, false};
    case 0xC0000091u:  // floating-point overflow
      return {205, true};
    case 0xC0000093u:  // floating-point underflow
    case 0xC000008Du:  // denormal operand
      return {206, true};
    case 0xC0000090u:  // floating-point invalid operation
    case 0xC000008Fu:  // inexact result
    case 0xC0000092u:  // floating-point stack check
      return {207, true};
    case 0xC0000095u:  // integer overflow
      return {215, false};
    case 0xC0000005u:  // access violation
    case 0xC000001Du:  // illegal instruction
      return {216, true};
    case 0xC0000096u:  // privileged instruction
      return {218, false};
    case 0xC000013Au:  // control-C exit
      return {217, true};
    default:
      // Any other error-severity code counts as an interrupt.
      if ((fault.EXCEPTIONCODE & 0xC0000000u) == 0xC0000000u) return {217, true};
      return {255, true};
  }
}

void JUMPTOHANDLEERRORFRAME(std::uint16_t code, const void* address, void* frame,
                            void* stackpointer, bool resetfpu) {
  if (resetfpu) RESETFPU();
  STACKLIMIT = reinterpret_cast<std::uintptr_t>(stackpointer);
  HANDLEERRORADDRFRAME(code, address, frame);
}

void INSTALL_EXCEPTION_HANDLERS() { PF_SETFAULTFILTER(SYSWIN32_I386_EXCEPTION_HANDLER); }

void REMOVE_EXCEPTION_HANDLERS() { PF_SETFAULTFILTER(nullptr); }

}  // namespace textfile
