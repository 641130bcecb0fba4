// The platform layer on Windows: each call of the layer is the Windows call it is named
// after, with the handle carried in 32 bits as Win32 defines it.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "../platform.h"

namespace textfile {

static_assert(sizeof(HANDLE) == sizeof(HANDLE_T), "a Win32 handle is 32 bits");
// The layer's values are the ones these calls take and give.
static_assert(PF_GENERIC_READ == GENERIC_READ && PF_GENERIC_WRITE == GENERIC_WRITE);
static_assert(PF_FILE_SHARE_READ == FILE_SHARE_READ && PF_FILE_SHARE_WRITE == FILE_SHARE_WRITE);
static_assert(PF_CREATE_ALWAYS == CREATE_ALWAYS && PF_OPEN_EXISTING == OPEN_EXISTING);
static_assert(PF_FILE_TYPE_UNKNOWN == FILE_TYPE_UNKNOWN && PF_FILE_TYPE_DISK == FILE_TYPE_DISK &&
              PF_FILE_TYPE_CHAR == FILE_TYPE_CHAR && PF_FILE_TYPE_PIPE == FILE_TYPE_PIPE);
// The system defines these as small negative numbers cast to DWORD, so the layer's signed values
// need the same cast before they compare equal.
static_assert(static_cast<DWORD>(PF_STD_INPUT_HANDLE) == STD_INPUT_HANDLE &&
              static_cast<DWORD>(PF_STD_OUTPUT_HANDLE) == STD_OUTPUT_HANDLE &&
              static_cast<DWORD>(PF_STD_ERROR_HANDLE) == STD_ERROR_HANDLE);
static_assert(PF_ERROR_FILE_NOT_FOUND == ERROR_FILE_NOT_FOUND &&
              PF_ERROR_PATH_NOT_FOUND == ERROR_PATH_NOT_FOUND &&
              PF_ERROR_ACCESS_DENIED == ERROR_ACCESS_DENIED &&
              PF_ERROR_SHARING_VIOLATION == ERROR_SHARING_VIOLATION &&
              PF_ERROR_BROKEN_PIPE == ERROR_BROKEN_PIPE);

const char PF_DIRSEPARATOR = '\\';
const char PF_OTHERSEPARATOR = '/';

namespace {
// WIN and OWN convert through uintptr_t, so the bits survive both ways, including the all-ones
// INVALID_HANDLE_VALUE.
HANDLE WIN(HANDLE_T handle) {
  return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(handle));
}
HANDLE_T OWN(HANDLE handle) {
  return static_cast<HANDLE_T>(reinterpret_cast<std::uintptr_t>(handle));
}
}  // namespace

// A failed open returns INVALID_HANDLE_VALUE, not null; the reason is then read with
// PF_GETLASTERROR.
HANDLE_T PF_CREATEFILE(const char* name, std::uint32_t access, std::uint32_t share,
                       std::uint32_t disposition) {
  // No descriptor, and a handle that child processes inherit.
  SECURITY_ATTRIBUTES security;
  security.nLength = sizeof security;
  security.lpSecurityDescriptor = nullptr;
  security.bInheritHandle = TRUE;
  return OWN(
      CreateFileA(name, access, share, &security, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Blocks until the read ends, as no OVERLAPPED is passed. Success with zero bytes done is the end
// of a disk file, while a pipe whose writer has closed fails with ERROR_BROKEN_PIPE.
bool PF_READFILE(HANDLE_T handle, void* buffer, std::int32_t count, std::int32_t* done) {
  // Starts at zero because the count is handed back on failure too.
  DWORD n = 0;
  const BOOL ok = ReadFile(WIN(handle), buffer, static_cast<DWORD>(count), &n, nullptr);
  *done = static_cast<std::int32_t>(n);
  return ok != FALSE;
}

bool PF_WRITEFILE(HANDLE_T handle, const void* buffer, std::int32_t count, std::int32_t* done) {
  DWORD n = 0;
  const BOOL ok = WriteFile(WIN(handle), buffer, static_cast<DWORD>(count), &n, nullptr);
  *done = static_cast<std::int32_t>(n);
  return ok != FALSE;
}

void PF_CLOSEHANDLE(HANDLE_T handle) { CloseHandle(WIN(handle)); }

// FILE_TYPE_UNKNOWN can mean an unknown type or a failed call; only the last error tells them
// apart.
std::uint32_t PF_GETFILETYPE(HANDLE_T handle) { return GetFileType(WIN(handle)); }

HANDLE_T PF_GETSTDHANDLE(std::int32_t which) {
  return OWN(GetStdHandle(static_cast<DWORD>(which)));
}

// The value is per thread and later calls may replace it, so read it straight after the call that
// failed.
std::int32_t PF_GETLASTERROR() { return static_cast<std::int32_t>(GetLastError()); }

// Moves to offset zero from the end, so the next write appends; the call's result is not reported.
void PF_SEEKEND(HANDLE_T handle) { SetFilePointer(WIN(handle), 0, nullptr, FILE_END); }

}  // namespace textfile
