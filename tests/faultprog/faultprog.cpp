// A program on the text file layer that makes one processor fault of its own choosing,
// so that the tests can see each kind stop with its run-time code. The first number on
// standard input picks it: 1 divides by zero, 2 writes through a null pointer, 3 recurses
// until the stack runs out, 4 interrupts itself, 5 runs a privileged instruction. Any
// other number, or an interrupt that was ignored, ends the run normally.
#include <cstdint>

#include "posix/syscall.h"
#include "textfile.h"

namespace program {
[[noreturn]] void main();
}  // namespace program

namespace faultprog {

namespace {

// Volatile, so that the compiler can neither fold a fault away nor prove it. Each
// faulting routine keeps a volatile local, which gives it a frame of its own even as a
// leaf: the back-trace then starts at its caller, as for a failed check.
volatile std::int32_t ONE = 1;
volatile std::int32_t ZERO = 0;
volatile std::int32_t SINK = 0;
volatile std::int32_t* volatile NOWHERE = nullptr;
volatile std::int32_t GOON = 1;

// The sanitizers would report these themselves; the fault must reach the layer.
[[gnu::noinline, gnu::no_sanitize("undefined", "address")]] void DIVIDE() {
  volatile std::int32_t divisor = ZERO;
  SINK = ONE / divisor;
}

[[gnu::noinline, gnu::no_sanitize("undefined", "address")]] void NULLWRITE() {
  volatile std::int32_t value = ONE;
  *NOWHERE = value;
}

// The addition after the call keeps it from becoming a loop; GOON keeps the compiler
// from calling the recursion infinite.
[[gnu::noinline]] std::int32_t DEEP(std::int32_t depth) {
  volatile std::uint8_t pad[512];
  pad[0] = static_cast<std::uint8_t>(depth);
  if (GOON != 0) return DEEP(depth + 1) + pad[0];
  return pad[0];
}

[[gnu::noinline]] void INTERRUPT() {
  constexpr long NR_GETPID = 39;
  constexpr long NR_KILL = 62;
  volatile long signal = 2;  // SIGINT
  textfile::sys::SYSCALL2(NR_KILL, textfile::sys::SYSCALL1(NR_GETPID, 0), signal);
}

[[gnu::noinline]] void PRIVILEGED() {
  volatile std::int32_t mark = ONE;
  asm volatile("hlt" : : "r"(mark));
}

}  // namespace

}  // namespace faultprog

namespace program {

void main() {
  textfile::SYSINIT();
  std::int32_t what = 0;
  textfile::READ_INTEGER(textfile::GET_INPUT(), what);
  textfile::IOCHECK();
  switch (what) {
    case 1:
      faultprog::DIVIDE();
      break;
    case 2:
      faultprog::NULLWRITE();
      break;
    case 3:
      faultprog::SINK = faultprog::DEEP(0);
      break;
    case 4:
      faultprog::INTERRUPT();
      break;
    case 5:
      faultprog::PRIVILEGED();
      break;
    default:
      break;
  }
  textfile::DO_EXIT();
}

}  // namespace program
