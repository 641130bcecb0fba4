#pragma once
#include <cstdint>

namespace textfile {
// The Windows system error code for a POSIX error number.
std::int32_t WINERROR_FROM_ERRNO(int e);
}  // namespace textfile
