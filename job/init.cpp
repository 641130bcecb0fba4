// Graph loading: the header, the matrix, the edges, symmetry, distances and flags.
#include "ropan.h"

namespace ropan {

using textfile::IOCHECK;

[[gnu::noinline]] void INIT() {
  textfile::TEXTREC& in = textfile::GET_INPUT();
  textfile::READ_INTEGER(in, JOB.N);
  IOCHECK();
  textfile::READ_INTEGER(in, JOB.M);
  IOCHECK();
  textfile::READLN_END(in);
  IOCHECK();

  // Counted loops fix their bound at the start and never step past it.
  const std::int32_t n = JOB.N;
  if (1 <= n) {
    for (JOB.I = 1;; ++JOB.I) {
      for (JOB.J = 1;; ++JOB.J) {
        RANGECHECK(JOB.I, 1, MAXVERTEX);
        RANGECHECK(JOB.J, 1, MAXVERTEX);
        G(JOB.I, JOB.J) = JOB.I == JOB.J ? 0 : MAXLEN;
        if (JOB.J == n) break;
      }
      if (JOB.I == n) break;
    }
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
    for (JOB.I = 1;; ++JOB.I) {
      for (JOB.J = 1;; ++JOB.J) {
        RANGECHECK(JOB.I, 1, MAXVERTEX);
        RANGECHECK(JOB.J, 1, MAXVERTEX);
        if (G(JOB.I, JOB.J) > G(JOB.J, JOB.I)) {
          G(JOB.I, JOB.J) = G(JOB.J, JOB.I);
        } else {
          G(JOB.J, JOB.I) = G(JOB.I, JOB.J);
        }
        if (JOB.J == n) break;
      }
      if (JOB.I == n) break;
    }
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
