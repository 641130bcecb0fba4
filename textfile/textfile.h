// The text file layer as a program sees it: the standard text files, opening and
// closing, reading and writing numbers and lines, and the checks that end a run.
#pragma once
#include <cstdint>

#include "shortstring.h"

namespace textfile {

struct TEXTREC;

// Pending I/O result; 0 when nothing is pending.
extern std::uint16_t INOUTRES;

// Start-up of the layer, the first thing a program body does.
void SYSINIT();

void ASSIGN(TEXTREC& file, const std::uint8_t* name);
void RESET(TEXTREC& file);
void REWRITE(TEXTREC& file);
void CLOSE(TEXTREC& file);
void FLUSH(TEXTREC& file);
void WRITELN_END(TEXTREC& file);

TEXTREC& GET_INPUT();
TEXTREC& GET_OUTPUT();
void READ_INTEGER(TEXTREC& file, std::int32_t& target);
void READLN_END(TEXTREC& file);
void WRITE_INTEGER(std::int32_t width, TEXTREC& file, std::int32_t value);
void WRITE_UNSIGNED(std::int32_t width, TEXTREC& file, std::uint32_t value);
void WRITE_CHARS(std::int32_t width, TEXTREC& file, const std::uint8_t* chars,
                 std::int32_t lastindex, bool nulends);
void WRITE_SHORTSTR(std::int32_t width, TEXTREC& file, const std::uint8_t* text);

// The stops behind the checks. Each takes its caller's return address as the place of
// the failure; they never return, yet are not declared so: the trap that follows each
// call keeps that return address inside the calling routine.
void IOCHECKFAILED();
void RANGEERROR();
void OVERFLOW();
[[noreturn]] void DO_EXIT();

// The I/O check after every file operation: stops with the pending code, if any.
[[gnu::always_inline]] inline void IOCHECK() {
  if (INOUTRES != 0) [[unlikely]] {
    IOCHECKFAILED();
    __builtin_trap();
  }
}

}  // namespace textfile
