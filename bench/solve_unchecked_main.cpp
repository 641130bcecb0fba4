// Runs the unchecked relaxation on one graph file, for callgrind to count the
// instructions of unchecked::SOLVE alone.
#include <cstdio>

#include "unchecked.h"

int main(int argc, char** argv) {
  const char* path = argc > 1 ? argv[1] : "ropan.in";
  if (!unchecked::LOAD(path)) {
    std::fprintf(stderr, "solve_unchecked: cannot load %s\n", path);
    return 2;
  }
  unchecked::SOLVE();
  long long sum = 0;
  for (int i = 0; i < unchecked::S.N; ++i) sum += unchecked::S.DIS[i];
  std::printf("%s front=%d rear=%d i=%d dis_sum=%lld\n",
              unchecked::S.FULL ? "queue-full" : "settled", unchecked::S.FRONT, unchecked::S.REAR,
              unchecked::S.I, sum);
  return 0;
}
