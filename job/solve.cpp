// Queue relaxation: label-correcting shortest distances from vertex 1 with a FIFO queue
// whose 10000 positions are used once each.
#include "ropan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ropan {

namespace {
// One neighbour i of x, as the relaxation examines it: an edge below MAXLEN, then the
// overflow-checked sum against DIS(i), then the flag.
[[gnu::always_inline]] inline void RELAX(std::int32_t x, std::int32_t i, std::int32_t g) {
  if (g >= MAXLEN) return;
  if (CHECKEDADD(DIS(x), g) >= DIS(i)) return;
  // The sum again: nothing it depends on has changed, so it cannot fail now.
  DIS(i) = CHECKEDADD(DIS(x), g);
  if (HASH(i)) {
    HASH(i) = false;
    JOB.REAR = CHECKEDADD(JOB.REAR, 1);
    RANGECHECK(JOB.REAR, 1, QUEUESIZE);
    Q(JOB.REAR) = i;
  }
}

// Examines the neighbours 1..last of x, last at most MAXVERTEX, so that no index of the
// scan can fail its bounds test.
[[gnu::always_inline]] inline void SCANROW(std::int32_t x, std::int32_t last) {
  const std::int32_t* const row = JOB.G[x - 1];
  std::int32_t i = 1;
#if defined(__SSE2__)
  // Four neighbours at a time are tested for what would make the scan act: an edge whose
  // sum overflows or lowers the distance. Those before the first such neighbour would
  // be passed over one by one alike; from it on the scan goes on in order, since acting
  // on a neighbour changes its own distance and, for x itself, the sums after it.
  const __m128i maxlen = _mm_set1_epi32(MAXLEN);
  while (i + 3 <= last) {
    const __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i - 1));
    const __m128i dis = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&DIS(i)));
    const __m128i from = _mm_set1_epi32(DIS(x));
    const __m128i sum = _mm_add_epi32(from, g);
    const __m128i overflow =
        _mm_srai_epi32(_mm_and_si128(_mm_xor_si128(from, sum), _mm_xor_si128(g, sum)), 31);
    const __m128i acts = _mm_and_si128(_mm_cmplt_epi32(g, maxlen),
                                       _mm_or_si128(overflow, _mm_cmplt_epi32(sum, dis)));
    const int mask = _mm_movemask_ps(_mm_castsi128_ps(acts));
    if (mask == 0) {
      i += 4;
      continue;
    }
    i += __builtin_ctz(static_cast<unsigned>(mask));
    RELAX(x, i, row[i - 1]);
    ++i;
  }
#endif
  for (; i <= last; ++i) RELAX(x, i, row[i - 1]);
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
