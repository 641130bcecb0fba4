// Graph loading: the header, the matrix, the edges, symmetry, distances and flags.
#include "ropan.h"

namespace ropan {

using textfile::IOCHECK;

namespace {
// The loops over the square 1..n by 1..n leave the counters where they end; an n above
// the declared bounds stops at the test of J = 101 with I = 1.
[[gnu::always_inline]] inline void SQUAREBOUNDS(std::int32_t n) {
  if (n > MAXVERTEX) {
    JOB.I = 1;
    JOB.J = MAXVERTEX + 1;
    RANGECHECK(JOB.J, 1, MAXVERTEX);
  }
  JOB.I = n;
  JOB.J = n;
}
}  // namespace

// Flattened: the reading routines' common paths run inline in the loop.
[[gnu::noinline, gnu::flatten]] void INIT() {
  textfile::TEXTREC& in = textfile::GET_INPUT();
  textfile::READ_INTEGER(in, JOB.N);
  IOCHECK();
  textfile::READ_INTEGER(in, JOB.M);
  IOCHECK();
  textfile::READLN_END(in);
  IOCHECK();

  // Counted loops fix their bound at the start and never step past it. Within the
  // declared bounds no index test of the square can fail; past them the first test to
  // fail is that of J = 101 in the first row, so that is where a larger N stops.
  const std::int32_t n = JOB.N;
  const std::int32_t last = n < MAXVERTEX ? n : MAXVERTEX;
  if (1 <= n) {
    for (std::int32_t i = 1; i <= last; ++i) {
      for (std::int32_t j = 1; j <= last; ++j) G(i, j) = i == j ? 0 : MAXLEN;
    }
    SQUAREBOUNDS(n);
  }

  const std::int32_t m = JOB.M;
  if (1 <= m) {
    for (JOB.I = 1;; ++JOB.I) {
      textfile::READ_INTEGER(in, JOB.X);
      IOCHECK();
      textfile::READ_INTEGER(in, JOB.Y);
      IOCHECK();
      textfile::READ_INTEGER(in, JOB.W);
      IOCHECK();
      textfile::READLN_END(in);
      IOCHECK();
      RANGECHECK(JOB.X, 1, MAXVERTEX);
      RANGECHECK(JOB.Y, 1, MAXVERTEX);
      // Only a strictly lighter edge replaces the cell; the other direction waits for
      // the symmetry step.
      if (JOB.W < G(JOB.X, JOB.Y)) G(JOB.X, JOB.Y) = JOB.W;
      if (JOB.I == m) break;
    }
  }

  if (1 <= n) {
    // Each cell belongs to one pair {i, j}, and the first visit of a pair leaves both of
    // its cells at the smaller value: the visit from the other side, and the diagonal's
    // visit of itself, change nothing. So each pair is visited once.
    for (std::int32_t i = 1; i <= last; ++i) {
      for (std::int32_t j = i + 1; j <= last; ++j) {
        if (G(i, j) > G(j, i)) {
          G(i, j) = G(j, i);
        } else {
          G(j, i) = G(i, j);
        }
      }
    }
    SQUAREBOUNDS(n);
  }

  if (2 <= n) {
    for (JOB.I = 2;; ++JOB.I) {
      RANGECHECK(JOB.I, 1, MAXVERTEX);
      DIS(JOB.I) = MAXLEN;
      if (JOB.I == n) break;
    }
  }
  DIS(1) = 0;

  for (bool& flag : JOB.HASH) flag = true;
  HASH(1) = false;
}

}  // namespace ropan
