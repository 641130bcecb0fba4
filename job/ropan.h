// The graph job: its state and its five procedures.
#pragma once
#include <cstdint>

#include "textfile.h"

namespace ropan {

inline constexpr std::int32_t MAXLEN = 40000;
inline constexpr std::int32_t MAXVERTEX = 100;
inline constexpr std::int32_t HASHSIZE = 200;
inline constexpr std::int32_t QUEUESIZE = 10000;

// All of the job's variables, in their declared order. Arrays are indexed from 1 through
// the accessors below.
struct JOBSTATE {
  std::int32_t G[MAXVERTEX][MAXVERTEX];
  bool HASH[HASHSIZE];
  std::int32_t DIS[MAXVERTEX];
  std::int32_t Q[QUEUESIZE];
  std::int32_t FRONT;
  std::int32_t REAR;
  std::int32_t X;
  std::int32_t Y;
  std::int32_t W;
  std::int32_t I;
  std::int32_t J;
  std::int32_t N;
  std::int32_t M;
};

// Zero-filled at start, never allocated or freed.
extern JOBSTATE JOB;

void SET_IO();
void INIT();
void SOLVE();
void PRINT();
void CLOSEF();

// An index test against declared bounds. Inlined at every use, so each test has a call
// of its own and a failure shows where it was made.
[[gnu::always_inline]] inline void RANGECHECK(std::int32_t index, std::int32_t low,
                                              std::int32_t high) {
  if (index < low || index > high) [[unlikely]] {
    textfile::RANGEERROR();
    __builtin_trap();
  }
}

// A signed 32-bit addition that stops with 215 when it overflows.
[[gnu::always_inline]] inline std::int32_t CHECKEDADD(std::int32_t a, std::int32_t b) {
  std::int32_t sum;
  if (__builtin_add_overflow(a, b, &sum)) [[unlikely]] {
    textfile::OVERFLOW();
    __builtin_trap();
  }
  return sum;
}

// Element access, 1-based, after the caller's range checks.
inline std::int32_t& G(std::int32_t a, std::int32_t b) { return JOB.G[a - 1][b - 1]; }
inline bool& HASH(std::int32_t v) { return JOB.HASH[v - 1]; }
inline std::int32_t& DIS(std::int32_t v) { return JOB.DIS[v - 1]; }
inline std::int32_t& Q(std::int32_t p) { return JOB.Q[p - 1]; }

}  // namespace ropan
