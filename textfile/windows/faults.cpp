// Processor faults on Windows: the process's unhandled-exception filter hands each fault
// to the layer's filter and, on a stop, resumes the faulting thread at a small routine
// that enters the stop on the same stack.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "../errorstop.h"
#include "../platform.h"

#if !defined(__i386__)
#error "the Windows platform layer is the 32-bit one"
#endif

namespace textfile {

// Entered from the resumption routine below with the fault's particulars as arguments.
[[noreturn]] void FAULTSTOP(std::uint32_t code, const void* address, void* frame,
                            void* stackpointer, std::uint32_t resetfpu) asm("textfile_faultstop");

void FAULTSTOP(std::uint32_t code, const void* address, void* frame, void* stackpointer,
               std::uint32_t resetfpu) {
  JUMPTOHANDLEERRORFRAME(static_cast<std::uint16_t>(code), address, frame, stackpointer,
                         resetfpu != 0);
}

namespace {

constinit FAULTFILTER FILTER = nullptr;
// Faults turned into a stop so far. The stop never returns, so more than one means the
// way into it faulted again; after this many the system's own handling takes over.
constinit std::uint32_t CONVERTED = 0;
constexpr std::uint32_t MAXCONVERTED = 16;

// The resumption routine. The filter leaves code, address, frame, stack pointer and the
// reset flag in eax, edx, ecx, ebx and esi, and the stack pointer 4 above a multiple of
// 16, so that the call below meets the usual alignment. It runs on what is left of the
// faulting stack (after an overflow, the page that the system keeps in reserve) and
// takes only these 24 bytes of it.
extern "C" void TEXTFILE_FAULTRESUME() asm("textfile_faultresume");
asm(".text\n"
    "textfile_faultresume:\n"
    "  pushl %esi\n"
    "  pushl %ebx\n"
    "  pushl %ecx\n"
    "  pushl %edx\n"
    "  pushl %eax\n"
    "  call textfile_faultstop\n"
    "  ud2\n");

[[gnu::force_align_arg_pointer]] LONG WINAPI UNHANDLEDFILTER(EXCEPTION_POINTERS* info) {
  if (FILTER == nullptr || CONVERTED >= MAXCONVERTED) return EXCEPTION_CONTINUE_SEARCH;
  CONTEXT& context = *info->ContextRecord;
  FAULTINFO fault;
  fault.EXCEPTIONCODE = info->ExceptionRecord->ExceptionCode;
  fault.ADDRESS = reinterpret_cast<void*>(context.Eip);
  fault.FRAME = reinterpret_cast<void*>(context.Ebp);
  fault.STACKPOINTER = reinterpret_cast<void*>(context.Esp);
  const FAULTDECISION decision = FILTER(fault);
  if (decision.CODE == 0) return EXCEPTION_CONTINUE_SEARCH;
  ++CONVERTED;
  context.Eax = decision.CODE;
  context.Edx = context.Eip;
  context.Ecx = context.Ebp;
  context.Ebx = context.Esp;
  context.Esi = decision.RESETFPU ? 1 : 0;
  // Below everything the faulting code still had on its stack.
  context.Esp = (context.Esp & ~DWORD{15}) - 12;
  context.Eip = reinterpret_cast<DWORD>(&TEXTFILE_FAULTRESUME);
  context.EFlags &= ~DWORD{0x400};  // direction flag clear, as calls expect
  return EXCEPTION_CONTINUE_EXECUTION;
}

}  // namespace

void PF_SETFAULTFILTER(FAULTFILTER filter) {
  FILTER = filter;
  SetUnhandledExceptionFilter(filter != nullptr ? UNHANDLEDFILTER : nullptr);
}

void PF_EXITPROCESS(std::uint32_t status) { ExitProcess(status); }

}  // namespace textfile
