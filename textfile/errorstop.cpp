// The one error stop and the end sequence that both ends of a run share.
#include "errorstop.h"

#include "textrec.h"

namespace textfile {

constinit std::uint16_t ERRORCODE = 0;
// Null means an ordinary end: INTERNALEXIT writes a report only when this is set.
constinit const void* ERRORADDR = nullptr;
constinit void* ERRORBASE = nullptr;
constinit std::uint16_t MAX_FRAME_DUMP = 8;
constinit BACKTRACESTRFUNC_T BACKTRACESTRFUNC = SYSBACKTRACESTR;
constinit std::uintptr_t STACKTOP = 0;
constinit std::uintptr_t STACKLIMIT = 0;
extern "C" {
constinit std::int32_t operatingsystem_result = 0;
}

constinit bool STOPPING = false;

namespace {

// Pieces are dropped while INOUTRES is nonzero.
void REPORTPIECE(const std::uint8_t* chars, std::int32_t count) {
  if (INOUTRES == 0) WRITEBUFFER(STDOUT, chars, count);
}

void REPORTTEXT(const char* text) {
  std::int32_t n = 0;
  while (text[n] != 0) ++n;
  REPORTPIECE(reinterpret_cast<const std::uint8_t*>(text), n);
}

void WRITEREPORT() {
  REPORTTEXT("Runtime error ");
  SHORTSTRING<255> code;
  INT_STR(static_cast<std::uint32_t>(ERRORCODE), code.RAW());
  REPORTPIECE(code.CHARS, code.LEN);
  REPORTTEXT(" at $");
  const ADDRSTRING where = HEXSTR(ERRORADDR);
  REPORTPIECE(where.CHARS, where.LEN);
  WRITELN_END(STDOUT);
  const ADDRSTRING line = BACKTRACESTRFUNC(ERRORADDR);
  REPORTPIECE(line.CHARS, line.LEN);
  WRITELN_END(STDOUT);
  DUMP_STACK(STDOUT, ERRORBASE);
  WRITELN_END(STDOUT);
}
}  // namespace

// Fills the error state before HALT, because INTERNALEXIT reads it to build the report.
void HANDLEERRORADDRFRAME(std::int32_t code, const void* address, void* frame) {
  // A second stop while the first is under way (only a fault could bring one) ends the
  // process with the status already chosen.
  if (STOPPING) PF_EXITPROCESS(static_cast<std::uint32_t>(operatingsystem_result));
  // Set before the report starts, since the fault filter leaves faults to the system while this is
  // true.
  STOPPING = true;
  ERRORCODE = static_cast<std::uint16_t>(code);
  ERRORADDR = address;
  ERRORBASE = frame;
  // The exit status keeps only the low eight bits: 216 passes unchanged, 300 would become 44,
  // though the report would still show 300.
  HALT(static_cast<std::uint8_t>(ERRORCODE));
}

void HANDLEERRORFRAME(std::int32_t code, void* frame) {
  STACKLIMIT = reinterpret_cast<std::uintptr_t>(frame);
  HANDLEERRORADDRFRAME(code, GET_CALLER_ADDR(frame), GET_CALLER_FRAME(frame));
}

// Needs a frame of its own: if it were inlined, frame address 0 would belong to the caller and the
// report would name a place one level too far out.
[[gnu::noinline]] void HANDLEERROR(std::int32_t code) {
  HANDLEERRORFRAME(code, __builtin_frame_address(0));
}

[[gnu::noinline]] void RUNERROR(std::uint16_t code) {
  void* frame = __builtin_frame_address(0);
  STACKLIMIT = reinterpret_cast<std::uintptr_t>(frame);
  ERRORCODE = code;
  ERRORADDR = GET_CALLER_ADDR(frame);
  ERRORBASE = GET_CALLER_FRAME(frame);
  HALT(static_cast<std::uint8_t>(code));
}

void HALT(std::uint8_t status) {
  operatingsystem_result = status;
  DO_EXIT();
}

void DO_EXIT() {
  INTERNALEXIT();
  SYSTEM_EXIT();
}

void INTERNALEXIT() {
  // The report goes first because it is written to STDOUT, which the loop below then flushes.
  if (ERRORADDR != nullptr) WRITEREPORT();
  TEXTREC* const files[] = {&OUTPUT, &ERROUTPUT, &STDOUT, &STDERR};
  for (TEXTREC* file : files) {
    if (file->MODE == MODE_OUTPUT) {
      // FLUSH returns at once on a pending error, so it is cleared for each file; one failed flush
      // does not hold back the next.
      INOUTRES = 0;
      FLUSH(*file);
    }
  }
}

void SYSTEM_EXIT() {
  REMOVE_EXCEPTION_HANDLERS();
  PF_EXITPROCESS(static_cast<std::uint32_t>(operatingsystem_result));
}

}  // namespace textfile
