// A program on the text file layer that faults on purpose: it reads a number from
// standard input and commits the fault of that number, so that the report and the exit
// status of each kind that the processor raises can be checked. Each fault lies in a
// routine of its own, called from the body, so the report's first address falls inside
// that routine and the back-trace starts in the body. Each routine calls another after
// its fault, which keeps its frame in place around the faulting instruction.
#include <cstdint>

#include "errorstop.h"
#include "textfile.h"

#if !defined(__i386__)
#error "these faults are the 32-bit processor's"
#endif

extern "C" {

volatile std::int32_t FAULT_ZERO = 0;

[[gnu::noinline]] void FAULT_AFTER() { FAULT_ZERO = 0; }

[[gnu::noinline]] void FAULT_DIVIDE() {
  asm volatile("xorl %%ecx, %%ecx\n\tmovl $1, %%eax\n\tcltd\n\tidivl %%ecx"
               :
               :
               : "eax", "ecx", "edx", "memory");
  FAULT_AFTER();
}

[[gnu::noinline]] void FAULT_ACCESS() {
  asm volatile("movl $16, %%eax\n\tmovl $1, (%%eax)" : : : "eax", "memory");
  FAULT_AFTER();
}

[[gnu::noinline]] std::int32_t FAULT_RECURSE(std::int32_t depth) {
  volatile std::uint8_t pad[200];
  pad[0] = static_cast<std::uint8_t>(depth);
  if (FAULT_ZERO != 0) return 0;
  return FAULT_RECURSE(depth + 1) + pad[0];
}

[[gnu::noinline]] void FAULT_ILLEGAL() {
  asm volatile("ud2");
  FAULT_AFTER();
}

[[gnu::noinline]] void FAULT_PRIVILEGED() {
  asm volatile("hlt");
  FAULT_AFTER();
}

[[gnu::noinline]] void FAULT_INTOVERFLOW() {
  asm volatile("movl $0x7FFFFFFF, %%eax\n\taddl $1, %%eax\n\tinto" : : : "eax", "cc");
  FAULT_AFTER();
}

[[gnu::noinline]] void FAULT_BOUNDS() {
  static const std::int32_t range[2] = {0, 9};
  asm volatile("movl $10, %%eax\n\tboundl %%eax, %0" : : "m"(range) : "eax");
  FAULT_AFTER();
}

[[gnu::noinline]] void FAULT_FLOATDIVIDE() {
  // Division by zero unmasked in the control word; the fault is raised at the wait.
  std::uint16_t control;
  asm volatile(
      "fnstcw %0\n\t"
      "andw $0xFFFB, %0\n\t"
      "fldcw %0\n\t"
      "fld1\n\t"
      "fldz\n\t"
      "fdivrp\n\t"
      "fwait"
      : "=m"(control)
      :
      : "memory");
  FAULT_AFTER();
}

[[gnu::noinline]] void FAULT_BREAKPOINT() {
  asm volatile("int3");
  FAULT_AFTER();
}
}

namespace program {

void main() {
  textfile::SYSINIT();
  std::int32_t kind = 0;
  textfile::READ_INTEGER(textfile::GET_INPUT(), kind);
  textfile::IOCHECK();
  switch (kind) {
    case 1:
      FAULT_DIVIDE();
      break;
    case 2:
      FAULT_ACCESS();
      break;
    case 3:
      FAULT_RECURSE(0);
      break;
    case 4:
      FAULT_ILLEGAL();
      break;
    case 5:
      FAULT_PRIVILEGED();
      break;
    case 6:
      FAULT_INTOVERFLOW();
      break;
    case 7:
      FAULT_BOUNDS();
      break;
    case 8:
      FAULT_FLOATDIVIDE();
      break;
    case 9:
      FAULT_BREAKPOINT();
      break;
    default:
      break;
  }
  textfile::DO_EXIT();
}

}  // namespace program
