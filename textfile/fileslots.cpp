// The four operations that the record's slots hold.
#include "textrec.h"

namespace textfile {

void FILEOPENFUNC(TEXTREC& file) {
  std::uint32_t flags;
  // MODE already holds the requested mode here, not the state of HANDLE. Each flag word therefore
  // includes 0x10000, or DO_OPEN would close a handle that is no longer current.
  switch (file.MODE) {
    case MODE_INPUT:
      flags = 0x10000;
      break;
    case MODE_OUTPUT:
      flags = 0x11001;
      break;
    case MODE_APPEND:
      flags = 0x10101;
      break;
    default:
      INOUTRES = 102;
      return;
  }
  DO_OPEN(file, file.NAME, flags);
  file.CLOSESLOT = FILECLOSEFUNC;
  file.FLUSHSLOT = nullptr;
  // DO_OPEN has turned MODE_APPEND into MODE_OUTPUT by now, so appending takes the write branch.
  if (file.MODE == MODE_INPUT) {
    file.TRANSFERSLOT = FILEREADFUNC;
  } else {
    file.TRANSFERSLOT = FILEWRITEFUNC;
    if (INOUTRES == 0 && DO_ISDEVICE(file.HANDLE)) file.FLUSHSLOT = FILEWRITEFUNC;
  }
}

// Overwrites the buffer from its start, so unread bytes must be used up first.
void FILEREADFUNC(TEXTREC& file) {
  file.BUFFEREND = DO_READ(file.HANDLE, file.BUFFERADDR, file.BUFFERSIZE);
  file.BUFFERPOS = 0;
}

void FILEWRITEFUNC(TEXTREC& file) {
  if (file.BUFFERPOS == 0) return;
  const std::int32_t n = DO_WRITE(file.HANDLE, file.BUFFERADDR, file.BUFFERPOS);
  if (n != file.BUFFERPOS) INOUTRES = 101;
  // Bytes that were not written are dropped, not retried.
  file.BUFFERPOS = 0;
}

void FILECLOSEFUNC(TEXTREC& file) {
  DO_CLOSE(file.HANDLE);
  file.HANDLE = UNUSEDHANDLE;
}

}  // namespace textfile
