// Raw Linux system calls for x86-64: the POSIX platform layer needs no C library, so the
// program starts and runs without one.
#pragma once

namespace textfile::sys {

inline long SYSCALL1(long n, long a) {
  long r;
  // The instruction itself overwrites rcx and r11, and the kernel may read or write buffers behind
  // the arguments, hence the memory clobber. A failure comes back in r as a negated error number,
  // from -4095 to -1.
  asm volatile("syscall" : "=a"(r) : "a"(n), "D"(a) : "rcx", "r11", "memory");
  return r;
}
inline long SYSCALL2(long n, long a, long b) {
  long r;
  asm volatile("syscall" : "=a"(r) : "a"(n), "D"(a), "S"(b) : "rcx", "r11", "memory");
  return r;
}
inline long SYSCALL3(long n, long a, long b, long c) {
  long r;
  asm volatile("syscall" : "=a"(r) : "a"(n), "D"(a), "S"(b), "d"(c) : "rcx", "r11", "memory");
  return r;
}
inline long SYSCALL4(long n, long a, long b, long c, long d) {
  long r;
  // The kernel takes the fourth argument in r10, since syscall destroys rcx. No constraint letter
  // names r10, so a register variable pins it.
  register long r10 asm("r10") = d;
  asm volatile("syscall"
               : "=a"(r)
               : "a"(n), "D"(a), "S"(b), "d"(c), "r"(r10)
               : "rcx", "r11", "memory");
  return r;
}

// These numbers belong to the x86-64 table; other architectures number the same calls differently.
inline constexpr long NR_READ = 0;
inline constexpr long NR_WRITE = 1;
inline constexpr long NR_CLOSE = 3;
inline constexpr long NR_FSTAT = 5;
inline constexpr long NR_LSEEK = 8;
inline constexpr long NR_RT_SIGACTION = 13;
inline constexpr long NR_FCNTL = 72;
inline constexpr long NR_FLOCK = 73;
inline constexpr long NR_FTRUNCATE = 77;
inline constexpr long NR_SIGALTSTACK = 131;
inline constexpr long NR_EXIT_GROUP = 231;
inline constexpr long NR_OPENAT = 257;
inline constexpr long NR_NEWFSTATAT = 262;

}  // namespace textfile::sys
