// Where the job's process end returns to in the in-process fuzz driver.
#pragma once
#include <csetjmp>
#include <cstdint>

namespace fuzzdriver {
extern std::jmp_buf ATEXIT;
extern std::uint32_t EXITSTATUS;
}  // namespace fuzzdriver
