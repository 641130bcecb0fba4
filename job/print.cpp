// The answer: "-1" when some vertex is unreached, else the largest distance (at least 0).
#include "ropan.h"

namespace ropan {

namespace {
constexpr std::uint8_t UNREACHED[2] = {'-', '1'};
}  // namespace

[[gnu::noinline]] void PRINT() {
  textfile::TEXTREC& out = textfile::GET_OUTPUT();
  const std::int32_t n = JOB.N;
  // J is first a flag for an unreached vertex, then, still 0, the start of the maximum.
  JOB.J = 0;
  if (1 <= n) {
    for (JOB.I = 1;; ++JOB.I) {
      // An N above 100 stops here at I = 101, before DIS is read out of bounds.
      RANGECHECK(JOB.I, 1, MAXVERTEX);
      if (DIS(JOB.I) == MAXLEN) JOB.J = 1;
      if (JOB.I == n) break;
    }
  }
  if (JOB.J == 1) {
    textfile::WRITE_CHARS(0, out, UNREACHED, 1, true);
    textfile::IOCHECK();
    textfile::WRITELN_END(out);
    textfile::IOCHECK();
  } else if (JOB.J == 0) {
    if (1 <= n) {
      for (JOB.I = 1;; ++JOB.I) {
        RANGECHECK(JOB.I, 1, MAXVERTEX);
        // Distances 0, 7, 4 leave J at 7; with N below 1 both loops are skipped and 0 is written.
        if (DIS(JOB.I) > JOB.J) JOB.J = DIS(JOB.I);
        if (JOB.I == n) break;
      }
    }
    textfile::WRITE_INTEGER(0, out, JOB.J);
    textfile::IOCHECK();
    textfile::WRITELN_END(out);
    textfile::IOCHECK();
  }
}

}  // namespace ropan
