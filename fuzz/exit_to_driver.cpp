// Stands in for the platform file that ends the process and turns signals into faults:
// in the fuzz driver the end of a run jumps back to the driver with the exit status, and
// faults are left to the sanitizers and libFuzzer, which report them.
#include "exit_to_driver.h"

#include "platform.h"

namespace fuzzdriver {
std::jmp_buf ATEXIT;
std::uint32_t EXITSTATUS = 0;
}  // namespace fuzzdriver

namespace textfile {

void PF_SETFAULTFILTER(FAULTFILTER /*filter*/) {}

void PF_EXITPROCESS(std::uint32_t status) {
  fuzzdriver::EXITSTATUS = status;
  std::longjmp(fuzzdriver::ATEXIT, 1);  // NOLINT(cert-err52-cpp): back to the driver
}

}  // namespace textfile
