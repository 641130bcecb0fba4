// Processor faults and Ctrl-C on Linux: signals, turned into the Windows exception codes
// that the fault filter maps, handled on a stack of their own so that a stack overflow
// can still be reported.
#include <signal.h>
#include <sys/ucontext.h>

#include <cstdint>

#include "../errorstop.h"
#include "../platform.h"
#include "syscall.h"

namespace textfile {

namespace {

// The kernel's own sigaction record, which differs from the C library's.
struct KSIGACTION {
  void* HANDLER;  // a handler, or 0 for the default action, or 1 to ignore
  unsigned long FLAGS;
  void (*RESTORER)();
  unsigned long MASK;
};
constexpr unsigned long KSA_RESTORER = 0x04000000;
constexpr long KSIGSETSIZE = 8;

constinit FAULTFILTER FILTER = nullptr;
alignas(16) constinit std::uint8_t ALTSTACK[64 * 1024] = {};

extern "C" void TEXTFILE_SIGRETURN();
asm(".text\n"
    ".globl TEXTFILE_SIGRETURN\n"
    "TEXTFILE_SIGRETURN:\n"
    "  mov $15, %eax\n"
    "  syscall\n"
    "  hlt\n");

constexpr int FAULTSIGNALS[] = {SIGFPE, SIGSEGV, SIGBUS, SIGILL, SIGINT};

constexpr std::uintptr_t KSIG_DFL = 0;
constexpr std::uintptr_t KSIG_IGN = 1;

long SETACTION(int sig, void* handler, unsigned long flags) {
  KSIGACTION act{};
  act.HANDLER = handler;
  act.FLAGS = flags | KSA_RESTORER;
  act.RESTORER = TEXTFILE_SIGRETURN;
  return sys::SYSCALL4(sys::NR_RT_SIGACTION, sig, reinterpret_cast<long>(&act), 0, KSIGSETSIZE);
}

void SETDEFAULT(int sig) { SETACTION(sig, reinterpret_cast<void*>(KSIG_DFL), 0); }

// A general-protection fault at one of these opcodes is a privileged instruction.
bool ISPRIVILEGED(const std::uint8_t* ip) {
  switch (ip[0]) {
    case 0xF4:  // hlt
    case 0xFA:  // cli
    case 0xFB:  // sti
    case 0xE4:
    case 0xE5:
    case 0xE6:
    case 0xE7:  // in, out
    case 0xEC:
    case 0xED:
    case 0xEE:
    case 0xEF:
      return true;
    case 0x0F:
      // clts, invd, wbinvd, mov to and from control and debug registers, wrmsr, rdmsr,
      // lgdt and its group
      return ip[1] == 0x06 || ip[1] == 0x08 || ip[1] == 0x09 || ip[1] == 0x20 || ip[1] == 0x21 ||
             ip[1] == 0x22 || ip[1] == 0x23 || ip[1] == 0x30 || ip[1] == 0x32 || ip[1] == 0x01;
    default:
      return false;
  }
}

// How far below the stack pointer a fault still counts as the stack's own overflow.
constexpr std::uintptr_t GUARDREACH = std::uintptr_t{256} * 1024;

std::uint32_t EXCEPTIONCODE(int sig, const siginfo_t* info, const void* ip, std::uintptr_t sp) {
  switch (sig) {
    case SIGFPE:
      switch (info->si_code) {
        case FPE_INTDIV:
        case FPE_FLTDIV:
          return info->si_code == FPE_INTDIV ? 0xC0000094u : 0xC000008Eu;
        case FPE_INTOVF:
          return 0xC0000095u;
        case FPE_FLTOVF:
          return 0xC0000091u;
        case FPE_FLTUND:
          return 0xC0000093u;
        case FPE_FLTRES:
          return 0xC000008Fu;
        case FPE_FLTSUB:
          return 0xC000008Cu;
        default:
          return 0xC0000090u;
      }
    case SIGSEGV: {
      // A fault just below the stack pointer is the stack running into its guard.
      const auto addr = reinterpret_cast<std::uintptr_t>(info->si_addr);
      if (info->si_code != SI_KERNEL && addr < sp + 4096 && addr + GUARDREACH > sp) {
        return 0xC00000FDu;
      }
      if (info->si_code == SI_KERNEL && ISPRIVILEGED(static_cast<const std::uint8_t*>(ip))) {
        return 0xC0000096u;
      }
      return 0xC0000005u;
    }
    case SIGBUS:
      return 0xC0000005u;
    case SIGILL:
      return info->si_code == ILL_PRVOPC || info->si_code == ILL_PRVREG ? 0xC0000096u : 0xC000001Du;
    default:
      return 0xC000013Au;  // SIGINT: the control-C exit
  }
}

void ONSIGNAL(int sig, siginfo_t* info, void* context) {
  // An interrupt once the stop is under way is let go: the stop ends the process within
  // moments, with its own report and status.
  if (sig == SIGINT && STOPPING) return;
  auto* uc = static_cast<ucontext_t*>(context);
  FAULTINFO fault;
  fault.ADDRESS = reinterpret_cast<void*>(uc->uc_mcontext.gregs[REG_RIP]);
  fault.FRAME = reinterpret_cast<void*>(uc->uc_mcontext.gregs[REG_RBP]);
  fault.STACKPOINTER = reinterpret_cast<void*>(uc->uc_mcontext.gregs[REG_RSP]);
  fault.EXCEPTIONCODE = EXCEPTIONCODE(sig, info, fault.ADDRESS,
                                      static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[REG_RSP]));
  const FAULTDECISION decision = FILTER != nullptr ? FILTER(fault) : FAULTDECISION{0, false};
  if (decision.CODE == 0) {
    // Passed on: the system's default action, when the fault happens again on return
    // (or at once, for an interrupt).
    SETDEFAULT(sig);
    if (sig == SIGINT) {
      sys::SYSCALL2(62 /* kill */, sys::SYSCALL1(39 /* getpid */, 0), SIGINT);
    }
    return;
  }
  // The stop ends the process from here, on the signal stack.
  JUMPTOHANDLEERRORFRAME(decision.CODE, fault.ADDRESS, fault.FRAME, fault.STACKPOINTER,
                         decision.RESETFPU);
}

}  // namespace

void PF_SETFAULTFILTER(FAULTFILTER filter) {
  // Without a filter the handlers pass every signal on to its default action, as if they
  // were not there; the end of the process needs no system call to remove them.
  FILTER = filter;
  if (filter == nullptr) return;
  stack_t ss{};
  ss.ss_sp = ALTSTACK;
  ss.ss_size = sizeof ALTSTACK;
  ss.ss_flags = 0;
  sys::SYSCALL2(sys::NR_SIGALTSTACK, reinterpret_cast<long>(&ss), 0);
  // An interrupt that was ignored when the process started, as for a background job,
  // stays ignored.
  KSIGACTION old{};
  sys::SYSCALL4(sys::NR_RT_SIGACTION, SIGINT, 0, reinterpret_cast<long>(&old), KSIGSETSIZE);
  const bool interruptignored = reinterpret_cast<std::uintptr_t>(old.HANDLER) == KSIG_IGN;
  for (const int sig : FAULTSIGNALS) {
    if (sig == SIGINT && interruptignored) continue;
    SETACTION(sig, reinterpret_cast<void*>(ONSIGNAL), SA_SIGINFO | SA_ONSTACK);
  }
  // A write to a pipe without a reader, or past the file-size limit, fails with a code
  // instead of killing the process.
  SETACTION(SIGPIPE, reinterpret_cast<void*>(KSIG_IGN), 0);
  SETACTION(SIGXFSZ, reinterpret_cast<void*>(KSIG_IGN), 0);
}

void PF_EXITPROCESS(std::uint32_t status) {
  for (;;) sys::SYSCALL1(sys::NR_EXIT_GROUP, static_cast<long>(status));
}

}  // namespace textfile
