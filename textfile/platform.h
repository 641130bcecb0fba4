// The narrow interface between the text file layer and the operating system.
// Nothing above this header sees which platform it runs on: each platform has one
// implementation file that achieves what the named Windows call achieves.
#pragma once
#include <cstdint>

namespace textfile {

using HANDLE_T = std::uint32_t;
inline constexpr HANDLE_T UNUSEDHANDLE = 0xFFFFFFFFu;

// Values as the Windows calls take them; the POSIX layer translates them.
inline constexpr std::uint32_t PF_GENERIC_READ = 0x80000000u;
inline constexpr std::uint32_t PF_GENERIC_WRITE = 0x40000000u;
inline constexpr std::uint32_t PF_FILE_SHARE_READ = 1;
inline constexpr std::uint32_t PF_FILE_SHARE_WRITE = 2;
inline constexpr std::uint32_t PF_CREATE_ALWAYS = 2;
inline constexpr std::uint32_t PF_OPEN_EXISTING = 3;
inline constexpr std::uint32_t PF_FILE_TYPE_UNKNOWN = 0;
inline constexpr std::uint32_t PF_FILE_TYPE_DISK = 1;
inline constexpr std::uint32_t PF_FILE_TYPE_CHAR = 2;
inline constexpr std::uint32_t PF_FILE_TYPE_PIPE = 3;
inline constexpr std::int32_t PF_STD_INPUT_HANDLE = -10;
inline constexpr std::int32_t PF_STD_OUTPUT_HANDLE = -11;
inline constexpr std::int32_t PF_STD_ERROR_HANDLE = -12;

// Windows system error codes that the layer itself names.
inline constexpr std::int32_t PF_ERROR_FILE_NOT_FOUND = 2;
inline constexpr std::int32_t PF_ERROR_PATH_NOT_FOUND = 3;
inline constexpr std::int32_t PF_ERROR_ACCESS_DENIED = 5;
inline constexpr std::int32_t PF_ERROR_SHARING_VIOLATION = 32;
inline constexpr std::int32_t PF_ERROR_BROKEN_PIPE = 109;

// The platform's own directory separator and the other one, which names the same here.
extern const char PF_DIRSEPARATOR;
extern const char PF_OTHERSEPARATOR;

// Opens a file; UNUSEDHANDLE on failure, with the reason for PF_GETLASTERROR.
// The handle is inheritable. Share mode 0 keeps every other opener out while it is open.
HANDLE_T PF_CREATEFILE(const char* name, std::uint32_t access, std::uint32_t share,
                       std::uint32_t disposition);
// One synchronous read or write; false on failure with the reason for PF_GETLASTERROR.
bool PF_READFILE(HANDLE_T handle, void* buffer, std::int32_t count, std::int32_t* done);
bool PF_WRITEFILE(HANDLE_T handle, const void* buffer, std::int32_t count, std::int32_t* done);
void PF_CLOSEHANDLE(HANDLE_T handle);
std::uint32_t PF_GETFILETYPE(HANDLE_T handle);
HANDLE_T PF_GETSTDHANDLE(std::int32_t which);
std::int32_t PF_GETLASTERROR();
void PF_SEEKEND(HANDLE_T handle);
[[noreturn]] void PF_EXITPROCESS(std::uint32_t status);

// A processor fault or an interrupt, as the platform reports it, in Windows terms.
struct FAULTINFO {
  std::uint32_t EXCEPTIONCODE;  // a Windows exception code, such as 0xC0000005
  void* ADDRESS;                // the faulting instruction
  void* FRAME;                  // frame register of the routine that holds it
  void* STACKPOINTER;           // stack pointer at the fault
};
// What the filter decides: 0 passes the fault on to the system's default action;
// otherwise the run stops with that run-time code (RESETFPU asks for a clean FPU first).
struct FAULTDECISION {
  std::uint16_t CODE;
  bool RESETFPU;
};
using FAULTFILTER = FAULTDECISION (*)(const FAULTINFO&);

// Installs the filter for every fault the platform can report (null removes it).
// On a stop decision the platform calls JUMPTOHANDLEERRORFRAME in the faulting thread.
void PF_SETFAULTFILTER(FAULTFILTER filter);

}  // namespace textfile
