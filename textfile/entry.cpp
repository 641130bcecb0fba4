// Process entry: the fault filter first, then the program body with an empty frame chain.
#include "errorstop.h"
#include "textrec.h"

namespace textfile {

// Called from the start-up code, which the compiler cannot see.
extern "C" [[gnu::used]] void _mainCRTStartup() {
  ISCONSOLE = true;
  EXE_ENTRY();
}

[[gnu::noinline]] void EXE_ENTRY() {
  INSTALL_EXCEPTION_HANDLERS();
  STACKTOP = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  // The body is entered with a null frame register, so that every chain of frames ends
  // at the body's own frame. It never returns; the trap keeps the return address that
  // the back-trace shows inside this routine.
  void (*const body)() = program::main;
#if defined(__x86_64__)
  asm volatile(
      "fninit\n\t"
      "xor %%ebp, %%ebp\n\t"
      "and $-16, %%rsp\n\t"
      "call *%0\n\t"
      "ud2"
      :
      : "a"(body)
      : "memory");
#elif defined(__i386__)
  asm volatile(
      "fninit\n\t"
      "xor %%ebp, %%ebp\n\t"
      "and $-16, %%esp\n\t"
      "call *%0\n\t"
      "ud2"
      :
      : "a"(body)
      : "memory");
#else
#error "no entry sequence for this processor"
#endif
  __builtin_unreachable();
}

}  // namespace textfile
