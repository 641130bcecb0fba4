// The error state, the one error stop and the two ends of a run.
#pragma once
#include <cstdint>

#include "platform.h"
#include "shortstring.h"
#include "textfile.h"

namespace textfile {

// Hexadecimal digits of a report address: all of a code address on this build.
inline constexpr int ADDRESSDIGITS = 2 * static_cast<int>(sizeof(void*));
using ADDRSTRING = SHORTSTRING<ADDRESSDIGITS + 3>;
using BACKTRACESTRFUNC_T = ADDRSTRING (*)(const void* address);

extern std::uint16_t ERRORCODE;
extern const void* ERRORADDR;
extern void* ERRORBASE;
extern std::uint16_t MAX_FRAME_DUMP;
extern BACKTRACESTRFUNC_T BACKTRACESTRFUNC;
// Bounds of the stack in use: the top recorded at entry, and the lowest address that the
// back-trace may read, set when a stop begins.
extern std::uintptr_t STACKTOP;
extern std::uintptr_t STACKLIMIT;
// Set once the error stop has begun.
extern bool STOPPING;

inline void* GET_CALLER_FRAME(void* frame) {
  return frame == nullptr ? nullptr : static_cast<void**>(frame)[0];
}
inline const void* GET_CALLER_ADDR(void* frame) {
  return frame == nullptr ? nullptr : static_cast<void**>(frame)[1];
}

[[noreturn]] void HANDLEERRORADDRFRAME(std::int32_t code, const void* address, void* frame);
[[noreturn]] void HANDLEERRORFRAME(std::int32_t code, void* frame);
void HANDLEERROR(std::int32_t code);
void RUNERROR(std::uint16_t code);
[[noreturn]] void HALT(std::uint8_t status);
void INTERNALEXIT();
[[noreturn]] void SYSTEM_EXIT();

ADDRSTRING HEXSTR(const void* address);
ADDRSTRING SYSBACKTRACESTR(const void* address);
void DUMP_STACK(TEXTREC& file, void* frame);

// Fault filter and entry.
FAULTDECISION SYSWIN32_I386_EXCEPTION_HANDLER(const FAULTINFO& fault);
[[noreturn]] void JUMPTOHANDLEERRORFRAME(std::uint16_t code, const void* address, void* frame,
                                         void* stackpointer, bool resetfpu);
void INSTALL_EXCEPTION_HANDLERS();
void REMOVE_EXCEPTION_HANDLERS();
[[noreturn]] void EXE_ENTRY();

extern "C" {
extern std::int32_t operatingsystem_result;
[[noreturn]] void _mainCRTStartup();
}

}  // namespace textfile

namespace program {
// The program body: every program linked with this layer defines it.
[[noreturn]] void main();
}  // namespace program
