// The text file record and the layer's own state: shared by the layer's routines and
// its tests, not by programs that use the layer.
#pragma once
#include <cstdint>

#include "platform.h"
#include "shortstring.h"
#include "textfile.h"

namespace textfile {

inline constexpr std::int32_t MODE_CLOSED = 0xD7B0;
inline constexpr std::int32_t MODE_INPUT = 0xD7B1;
inline constexpr std::int32_t MODE_OUTPUT = 0xD7B2;
inline constexpr std::int32_t MODE_INOUT = 0xD7B3;
inline constexpr std::int32_t MODE_APPEND = 0xD7B4;

inline constexpr std::int32_t TEXTBUFFERSIZE = 256;

using SLOT = void (*)(TEXTREC&);

struct TEXTREC {
  HANDLE_T HANDLE;
  std::int32_t MODE;
  std::int32_t BUFFERSIZE;
  std::int32_t RESERVED;
  std::int32_t BUFFERPOS;
  std::int32_t BUFFEREND;
  std::uint8_t* BUFFERADDR;
  SLOT OPENSLOT;
  SLOT TRANSFERSLOT;
  SLOT FLUSHSLOT;
  SLOT CLOSESLOT;
  std::uint8_t RESERVEDAREA[32];
  char NAME[256];
  SHORTSTRING<3> LINEENDING;
  std::uint8_t INNERBUFFER[TEXTBUFFERSIZE];
};

// Layer state.
extern std::int32_t ERRNO;
extern std::uint8_t FILEMODE;
extern std::int32_t DEFAULTTEXTLINEBREAKSTYLE;
extern bool CTRLZMARKSEOF;
extern bool ISCONSOLE;
extern HANDLE_T STDINPUTHANDLE;
extern HANDLE_T STDOUTPUTHANDLE;
extern HANDLE_T STDERRORHANDLE;
extern TEXTREC INPUT;
extern TEXTREC OUTPUT;
extern TEXTREC ERROUTPUT;
extern TEXTREC STDOUT;
extern TEXTREC STDERR;

// Opening and the slots.
void OPENTEXT(TEXTREC& file, std::int32_t mode);
void FILEOPENFUNC(TEXTREC& file);
void FILEREADFUNC(TEXTREC& file);
void FILEWRITEFUNC(TEXTREC& file);
void FILECLOSEFUNC(TEXTREC& file);
void DO_OPEN(TEXTREC& file, char* name, std::uint32_t flags);
std::int32_t DO_READ(HANDLE_T handle, std::uint8_t* address, std::int32_t count);
std::int32_t DO_WRITE(HANDLE_T handle, const std::uint8_t* address, std::int32_t count);
void DO_CLOSE(HANDLE_T handle);
bool DO_ISDEVICE(HANDLE_T handle);
void DO_SEEKEND(HANDLE_T handle);
void ALLOWSLASH(char* name);
void ERRNO2INOUTRES();
void OPENSTDIO(TEXTREC& file, std::int32_t mode, HANDLE_T handle);
void SYSINITSTDIO();
void WRITEBUFFER(TEXTREC& file, const std::uint8_t* bytes, std::int32_t count);

// Reading.
bool CHECKREAD(TEXTREC& file);
bool NEXTCHAR(TEXTREC& file, std::uint8_t* token, std::int32_t capacity);
bool IGNORESPACES(TEXTREC& file);
void READNUMERIC(TEXTREC& file, std::uint8_t* token, std::int32_t capacity);
std::int32_t INITVAL(const std::uint8_t* text, bool& negative, std::uint8_t& base);
std::int32_t VAL_INTEGER(const std::uint8_t* text, std::int32_t& errorpos);

// Writing.
void INT_STR(std::int32_t value, std::uint8_t* target);
void INT_STR(std::uint32_t value, std::uint8_t* target);
void STR_INTEGER(std::int32_t value, std::int32_t width, std::uint8_t* target,
                 std::int32_t capacity);
void STR_UNSIGNED(std::uint32_t value, std::int32_t width, std::uint8_t* target,
                  std::int32_t capacity);
SHORTSTRING<255> SPACE(std::uint8_t count);
void WRITEBLANKS(TEXTREC& file, std::int32_t count);

// A byte that reading treats as the end of input.
inline bool ISCTRLZ(const TEXTREC& file) {
  return CTRLZMARKSEOF && file.BUFFERADDR[file.BUFFERPOS] == 26;
}
inline bool EXHAUSTED(const TEXTREC& file) { return file.BUFFERPOS >= file.BUFFEREND; }
inline bool ISSEPARATOR(std::uint8_t b) { return b <= 32; }

// The checks with which every writer and WRITELN_END begin: false, with the code left in
// INOUTRES, when nothing may be written.
inline bool OUTPUTREADY(const TEXTREC& file) {
  if (INOUTRES != 0) return false;
  if (file.MODE == MODE_OUTPUT) return true;
  INOUTRES = file.MODE == MODE_INPUT ? 105 : 103;
  return false;
}

}  // namespace textfile
