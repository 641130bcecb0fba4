// Single platform reads, writes and closes behind the slots.
#include "textrec.h"

namespace textfile {

std::int32_t DO_READ(HANDLE_T handle, std::uint8_t* address, std::int32_t count) {
  std::int32_t done = 0;
  if (!PF_READFILE(handle, address, count, &done)) {
    ERRNO = PF_GETLASTERROR();
    // A pipe whose writer has gone reads as the end of input.
    if (ERRNO == PF_ERROR_BROKEN_PIPE) {
      ERRNO = 0;
    } else {
      ERRNO2INOUTRES();
    }
  }
  return done;
}

std::int32_t DO_WRITE(HANDLE_T handle, const std::uint8_t* address, std::int32_t count) {
  std::int32_t done = 0;
  if (!PF_WRITEFILE(handle, address, count, &done)) {
    ERRNO = PF_GETLASTERROR();
    ERRNO2INOUTRES();
  }
  return done;
}

bool DO_ISDEVICE(HANDLE_T handle) { return PF_GETFILETYPE(handle) == PF_FILE_TYPE_CHAR; }

void DO_CLOSE(HANDLE_T handle) {
  if (!DO_ISDEVICE(handle)) PF_CLOSEHANDLE(handle);
}

void DO_SEEKEND(HANDLE_T handle) { PF_SEEKEND(handle); }

}  // namespace textfile
