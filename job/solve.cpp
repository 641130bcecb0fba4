// Queue relaxation: label-correcting shortest distances from vertex 1 with a FIFO queue
// whose 10000 positions are used once each.
#include "ropan.h"

namespace ropan {

namespace {
// Examines the neighbours 1..last of x, last at most MAXVERTEX, so that no index of the
// scan can fail its bounds test.
[[gnu::always_inline]] inline void SCANROW(std::int32_t x, std::int32_t last) {
  const std::int32_t* const row = JOB.G[x - 1];
  for (std::int32_t i = 1; i <= last; ++i) {
    const std::int32_t g = row[i - 1];
    if (g >= MAXLEN) continue;
    if (CHECKEDADD(DIS(x), g) >= DIS(i)) continue;
    // The sum again: nothing it depends on has changed, so it cannot fail now.
    DIS(i) = CHECKEDADD(DIS(x), g);
    if (HASH(i)) {
      HASH(i) = false;
      JOB.REAR = CHECKEDADD(JOB.REAR, 1);
      RANGECHECK(JOB.REAR, 1, QUEUESIZE);
      Q(JOB.REAR) = i;
    }
  }
}
}  // namespace

[[gnu::noinline]] void SOLVE() {
  Q(1) = 1;
  JOB.FRONT = 1;
  JOB.REAR = 1;
  while (JOB.FRONT <= JOB.REAR) {
    RANGECHECK(JOB.FRONT, 1, QUEUESIZE);
    JOB.X = Q(JOB.FRONT);
    const std::int32_t n = JOB.N;
    if (1 <= n) {
      const std::int32_t x = JOB.X;
      // x is the same at every access of the scan; its first access decides them all.
      RANGECHECK(x, 1, MAXVERTEX);
      // Neighbours past MAXVERTEX fail their test at the first of them, 101.
      SCANROW(x, n < MAXVERTEX ? n : MAXVERTEX);
      if (n > MAXVERTEX) {
        JOB.I = MAXVERTEX + 1;
        RANGECHECK(JOB.I, 1, MAXVERTEX);
      }
      JOB.I = n;
    }
    RANGECHECK(JOB.X, 1, HASHSIZE);
    HASH(JOB.X) = true;
    JOB.FRONT = CHECKEDADD(JOB.FRONT, 1);
  }
}

}  // namespace ropan
