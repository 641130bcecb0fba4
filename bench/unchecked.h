// The relaxation written without range and overflow checks, over a state laid out as the
// job's own: the reference that the checked loop's instruction count is held against.
#pragma once
#include <cstdint>

namespace unchecked {

inline constexpr std::int32_t MAXLEN = 40000;
inline constexpr std::int32_t MAXVERTEX = 100;
inline constexpr std::int32_t HASHSIZE = 200;
inline constexpr std::int32_t QUEUESIZE = 10000;

struct STATE {
  std::int32_t G[MAXVERTEX][MAXVERTEX];
  bool HASH[HASHSIZE];
  std::int32_t DIS[MAXVERTEX];
  std::int32_t Q[QUEUESIZE];
  std::int32_t FRONT;
  std::int32_t REAR;
  std::int32_t X;
  std::int32_t I;
  std::int32_t N;
  bool FULL;  // the search stopped at the append that found the queue full
};

extern STATE S;

// Reads a graph file as the job loads it (header, edges, symmetry, distances, flags) into
// S. Only plain decimal numbers separated by blanks and line ends; false when the file
// cannot be read or holds a vertex outside 1..100.
bool LOAD(const char* path);

// The search; returns when the queue is exhausted or at the 10001st append, the point
// where the checked program stops with 201.
void SOLVE();

}  // namespace unchecked
