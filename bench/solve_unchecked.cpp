// The relaxation without checks, and a loader for the generated graph files.
#include <cstdio>

#include "unchecked.h"

namespace unchecked {

constinit STATE S{};

bool LOAD(const char* path) {
  std::FILE* f = std::fopen(path, "r");
  if (f == nullptr) return false;
  int n = 0, m = 0;
  if (std::fscanf(f, "%d %d", &n, &m) != 2 || n < 1 || n > MAXVERTEX) {
    std::fclose(f);
    return false;
  }
  S = STATE{};
  S.N = n;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) S.G[i][j] = i == j ? 0 : MAXLEN;
  for (int e = 0; e < m; ++e) {
    int x, y, w;
    if (std::fscanf(f, "%d %d %d", &x, &y, &w) != 3 || x < 1 || x > MAXVERTEX || y < 1 ||
        y > MAXVERTEX) {
      std::fclose(f);
      return false;
    }
    // Of repeated edges the lightest stays: weights 7, 3, 5 for one pair leave 3. A vertex above n
    // passes the test, but its cells lie outside the loops that run to n.
    if (w < S.G[x - 1][y - 1]) S.G[x - 1][y - 1] = w;
  }
  std::fclose(f);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      if (S.G[i][j] > S.G[j][i]) {
        S.G[i][j] = S.G[j][i];
      } else {
        S.G[j][i] = S.G[i][j];
      }
    }
  for (int i = 1; i < n; ++i) S.DIS[i] = MAXLEN;
  S.DIS[0] = 0;
  // A true flag means the vertex is not waiting in the queue. Vertex 1 starts false because SOLVE
  // puts it in first.
  for (bool& h : S.HASH) h = true;
  S.HASH[0] = false;
  return true;
}

[[gnu::noinline]] void SOLVE() {
  S.FULL = false;
  S.Q[0] = 1;
  S.FRONT = 1;
  S.REAR = 1;
  while (S.FRONT <= S.REAR) {
    S.X = S.Q[S.FRONT - 1];
    const std::int32_t x = S.X;
    const std::int32_t n = S.N;
    const std::int32_t* const row = S.G[x - 1];
    for (std::int32_t i = 1; i <= n; ++i) {
      const std::int32_t g = row[i - 1];
      if (g >= MAXLEN) continue;
      // DIS[x - 1] is read afresh for each i, since a negative diagonal cell can lower it during
      // this very scan.
      const std::int32_t d = S.DIS[x - 1] + g;
      if (d >= S.DIS[i - 1]) continue;
      S.DIS[i - 1] = d;
      if (S.HASH[i - 1]) {
        // DIS and the flag are already changed when a full queue ends the search, while REAR stays
        // at 10000.
        S.HASH[i - 1] = false;
        // Not a check but the end of the search: the queue has no place left.
        if (S.REAR == QUEUESIZE) {
          S.I = i;
          S.FULL = true;
          return;
        }
        ++S.REAR;
        S.Q[S.REAR - 1] = i;
      }
    }
    S.I = n;
    // Set only after the whole row, so that x cannot append itself while it is being expanded.
    S.HASH[x - 1] = true;
    ++S.FRONT;
  }
}

}  // namespace unchecked
