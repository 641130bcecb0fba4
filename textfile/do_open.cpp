/*
 * Opens the file behind a text record and leaves any failure in INOUTRES. The flag word picks
 * mode, access and creation, while FILEMODE alone picks the sharing.
 */
#include "textrec.h"

namespace textfile {

namespace {
constexpr std::uint32_t OPEN_ACCESSMASK = 0x3;
constexpr std::uint32_t OPEN_APPEND = 0x100;
constexpr std::uint32_t OPEN_CREATE = 0x1000;
constexpr std::uint32_t OPEN_NOCLOSE = 0x10000;
}  // namespace

void DO_OPEN(TEXTREC& file, char* name, std::uint32_t flags) {
  ALLOWSLASH(name);
  // Without OPEN_NOCLOSE the old handle is given up first; an unknown mode stops with 102 before
  // HANDLE changes.
  if ((flags & OPEN_NOCLOSE) == 0) {
    switch (file.MODE) {
      case MODE_INPUT:
      case MODE_OUTPUT:
      case MODE_INOUT:
        DO_CLOSE(file.HANDLE);
        break;
      case MODE_CLOSED:
        break;
      default:
        INOUTRES = 102;
        return;
    }
  }
  file.HANDLE = UNUSEDHANDLE;

  std::uint32_t share = 0;
  // The first match wins: 0x10 beats the other bits. A FILEMODE of 2 matches no branch and stays
  // exclusive.
  if ((FILEMODE & 0x10) != 0) {
    share = 0;
  } else if (FILEMODE == 0 || (FILEMODE & 0x20) != 0) {
    share = PF_FILE_SHARE_READ;
  } else if ((FILEMODE & 0x40) != 0) {
    share = PF_FILE_SHARE_READ | PF_FILE_SHARE_WRITE;
  }

  std::uint32_t access;
  // An append request of 0x10101 has low bits 1, so the record ends up in MODE_OUTPUT.
  switch (flags & OPEN_ACCESSMASK) {
    case 1:
      file.MODE = MODE_OUTPUT;
      access = PF_GENERIC_WRITE;
      break;
    case 2:
      file.MODE = MODE_INOUT;
      access = PF_GENERIC_READ | PF_GENERIC_WRITE;
      break;
    default:
      file.MODE = MODE_INPUT;
      access = PF_GENERIC_READ;
      break;
  }
  const std::uint32_t disposition =
      (flags & OPEN_CREATE) != 0 ? PF_CREATE_ALWAYS : PF_OPEN_EXISTING;

  // The empty name means the standard handles, with no platform call.
  if (name[0] == 0) {
    file.HANDLE = file.MODE == MODE_INPUT ? STDINPUTHANDLE : STDOUTPUTHANDLE;
    return;
  }

  file.HANDLE = PF_CREATEFILE(name, access, share, disposition);
  const bool opened = file.HANDLE != 0 && file.HANDLE != UNUSEDHANDLE;
  if ((flags & OPEN_APPEND) != 0 && opened) DO_SEEKEND(file.HANDLE);
  if (!opened) {
    // ERRNO2INOUTRES takes its input from ERRNO and then clears it.
    ERRNO = PF_GETLASTERROR();
    ERRNO2INOUTRES();
  }
}

}  // namespace textfile
