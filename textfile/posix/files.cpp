// The platform layer on Linux: what each Windows call of the layer must achieve, done
// with raw system calls.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "../platform.h"
#include "errors.h"
#include "syscall.h"

namespace textfile {

const char PF_DIRSEPARATOR = '/';
const char PF_OTHERSEPARATOR = '\\';

namespace {

constinit std::int32_t LASTERROR = 0;

void SETLASTERROR(long negerrno) { LASTERROR = WINERROR_FROM_ERRNO(static_cast<int>(-negerrno)); }

bool FILESTAT(int fd, struct stat* st) {
  return sys::SYSCALL2(sys::NR_FSTAT, fd, reinterpret_cast<long>(st)) == 0;
}

// ENOENT names a missing file (2) or a missing directory on the path (3).
std::int32_t MISSINGCODE(const char* name) {
  const char* slash = nullptr;
  for (const char* p = name; *p != 0; ++p) {
    if (*p == '/') slash = p;
  }
  if (slash == nullptr) return PF_ERROR_FILE_NOT_FOUND;
  char dir[256];
  long n = slash - name;
  if (n == 0) return PF_ERROR_FILE_NOT_FOUND;  // directly under the root, which exists
  if (n > 255) n = 255;
  for (long i = 0; i < n; ++i) dir[i] = name[i];
  dir[n] = 0;
  struct stat st;
  const long r = sys::SYSCALL4(sys::NR_NEWFSTATAT, AT_FDCWD, reinterpret_cast<long>(dir),
                               reinterpret_cast<long>(&st), 0);
  return r == 0 && S_ISDIR(st.st_mode) ? PF_ERROR_FILE_NOT_FOUND : PF_ERROR_PATH_NOT_FOUND;
}

void CLOSEFD(long fd) { sys::SYSCALL1(sys::NR_CLOSE, fd); }

}  // namespace

HANDLE_T PF_CREATEFILE(const char* name, std::uint32_t access, std::uint32_t share,
                       std::uint32_t disposition) {
  long flags = O_NOCTTY;  // no O_CLOEXEC: the handle is inheritable
  if ((access & PF_GENERIC_READ) != 0 && (access & PF_GENERIC_WRITE) != 0) {
    flags |= O_RDWR;
  } else if ((access & PF_GENERIC_WRITE) != 0) {
    flags |= O_WRONLY;
  } else {
    flags |= O_RDONLY;
  }
  const bool create = disposition == PF_CREATE_ALWAYS;
  // Never O_TRUNC: the file is emptied only once the lock is held.
  if (create) flags |= O_CREAT;
  long fd;
  do {
    fd = sys::SYSCALL4(sys::NR_OPENAT, AT_FDCWD, reinterpret_cast<long>(name), flags, 0666);
  } while (fd == -EINTR);
  if (fd < 0) {
    if (fd == -ENOENT) {
      LASTERROR = create ? PF_ERROR_PATH_NOT_FOUND : MISSINGCODE(name);
    } else {
      SETLASTERROR(fd);
    }
    return UNUSEDHANDLE;
  }
  // A data file never takes a standard descriptor, even when the process was started
  // with one closed: the report and the answer must not reach the wrong file.
  if (fd <= 2) {
    const long moved = sys::SYSCALL3(sys::NR_FCNTL, fd, F_DUPFD, 3);
    CLOSEFD(fd);
    if (moved < 0) {
      SETLASTERROR(moved);
      return UNUSEDHANDLE;
    }
    fd = moved;
  }
  struct stat st;
  if (!FILESTAT(static_cast<int>(fd), &st)) {
    CLOSEFD(fd);
    LASTERROR = 31;
    return UNUSEDHANDLE;
  }
  // A directory opens read-only here; on Windows it is no data file.
  if (S_ISDIR(st.st_mode)) {
    CLOSEFD(fd);
    LASTERROR = PF_ERROR_ACCESS_DENIED;
    return UNUSEDHANDLE;
  }
  // Share mode 0: an exclusive lock taken before anything is emptied keeps out every
  // other opener that asks the same. Devices are shared by everyone, as on Windows, and a
  // device's handle outlives CLOSE, so they are not locked.
  if (share == 0 && !S_ISCHR(st.st_mode)) {
    long r;
    do {
      r = sys::SYSCALL2(sys::NR_FLOCK, fd, LOCK_EX | LOCK_NB);
    } while (r == -EINTR);
    if (r == -EWOULDBLOCK) {
      CLOSEFD(fd);
      LASTERROR = PF_ERROR_SHARING_VIOLATION;
      return UNUSEDHANDLE;
    }
    // Other failures (a file system without locks) leave the file unlocked but usable.
  }
  if (create && S_ISREG(st.st_mode) && st.st_size != 0) {
    const long r = sys::SYSCALL2(sys::NR_FTRUNCATE, fd, 0);
    if (r < 0) {
      CLOSEFD(fd);
      SETLASTERROR(r);
      return UNUSEDHANDLE;
    }
  }
  return static_cast<HANDLE_T>(fd);
}

namespace {
// One read or write, repeated only when a signal interrupted it before any byte moved.
bool TRANSFER(long nr, HANDLE_T handle, long buffer, std::int32_t count, std::int32_t* done) {
  long r;
  do {
    r = sys::SYSCALL3(nr, static_cast<int>(handle), buffer, count);
  } while (r == -EINTR);
  if (r < 0) {
    SETLASTERROR(r);
    *done = 0;
    return false;
  }
  *done = static_cast<std::int32_t>(r);
  return true;
}
}  // namespace

bool PF_READFILE(HANDLE_T handle, void* buffer, std::int32_t count, std::int32_t* done) {
  return TRANSFER(sys::NR_READ, handle, reinterpret_cast<long>(buffer), count, done);
}

bool PF_WRITEFILE(HANDLE_T handle, const void* buffer, std::int32_t count, std::int32_t* done) {
  return TRANSFER(sys::NR_WRITE, handle, reinterpret_cast<long>(buffer), count, done);
}

void PF_CLOSEHANDLE(HANDLE_T handle) { CLOSEFD(static_cast<int>(handle)); }

std::uint32_t PF_GETFILETYPE(HANDLE_T handle) {
  struct stat st;
  if (!FILESTAT(static_cast<int>(handle), &st)) return PF_FILE_TYPE_UNKNOWN;
  if (S_ISCHR(st.st_mode)) return PF_FILE_TYPE_CHAR;
  if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) return PF_FILE_TYPE_PIPE;
  return PF_FILE_TYPE_DISK;
}

HANDLE_T PF_GETSTDHANDLE(std::int32_t which) {
  switch (which) {
    case PF_STD_INPUT_HANDLE:
      return 0;
    case PF_STD_OUTPUT_HANDLE:
      return 1;
    case PF_STD_ERROR_HANDLE:
      return 2;
    default:
      return UNUSEDHANDLE;
  }
}

std::int32_t PF_GETLASTERROR() { return LASTERROR; }

void PF_SEEKEND(HANDLE_T handle) {
  sys::SYSCALL3(sys::NR_LSEEK, static_cast<int>(handle), 0, SEEK_END);
}

}  // namespace textfile
