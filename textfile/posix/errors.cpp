// The POSIX error numbers as the Windows system error codes that the layer maps.
#include "errors.h"

#include <cerrno>

namespace textfile {

std::int32_t WINERROR_FROM_ERRNO(int e) {
  switch (e) {
    case ENOENT:
      return 2;  // ERROR_FILE_NOT_FOUND; a missing directory is told apart by the caller
    case ENOTDIR:
      return 3;  // ERROR_PATH_NOT_FOUND
    case EMFILE:
    case ENFILE:
      return 4;  // ERROR_TOO_MANY_OPEN_FILES
    case EACCES:
    case EPERM:
    case EISDIR:
      return 5;  // ERROR_ACCESS_DENIED
    case EBADF:
      return 6;  // ERROR_INVALID_HANDLE
    case ENOMEM:
      return 8;  // ERROR_NOT_ENOUGH_MEMORY
    case EROFS:
      return 19;  // ERROR_WRITE_PROTECT
    case ENXIO:
    case ENODEV:
      return 21;  // ERROR_NOT_READY
    case ESPIPE:
      return 25;  // ERROR_SEEK
    case EIO:
      return 31;  // ERROR_GEN_FAILURE
    case EWOULDBLOCK:
    case ETXTBSY:
      return 32;  // ERROR_SHARING_VIOLATION
    case EEXIST:
      return 80;  // ERROR_FILE_EXISTS
    case EINVAL:
      return 87;  // ERROR_INVALID_PARAMETER
    case ENOSPC:
    case EDQUOT:
      return 112;  // ERROR_DISK_FULL
    case EBUSY:
      return 170;  // ERROR_BUSY
    case ENAMETOOLONG:
      return 206;  // ERROR_FILENAME_EXCED_RANGE
    case EFBIG:
      return 223;  // ERROR_FILE_TOO_LARGE
    case EPIPE:
      return 232;  // ERROR_NO_DATA: the pipe is being closed
    case ELOOP:
      return 1921;  // ERROR_CANT_RESOLVE_FILENAME
    default:
      return 31;  // ERROR_GEN_FAILURE
  }
}

}  // namespace textfile
