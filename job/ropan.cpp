// The program body: start-up of the text file layer, the job's phases once each, and the
// normal end.
#include "ropan.h"

namespace ropan {
constinit JOBSTATE JOB{};
}  // namespace ropan

namespace program {

void main() {
  textfile::SYSINIT();
  ropan::SET_IO();
  ropan::INIT();
  ropan::SOLVE();
  ropan::PRINT();
  ropan::CLOSEF();
  textfile::DO_EXIT();
}

}  // namespace program
