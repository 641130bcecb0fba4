/* The floor: the least a program can do and still follow ropan's I/O pattern. No C
 * library and no start-up code: open "ropan.in", read it 256 bytes at a time to its
 * end, touching every byte, create or empty "ropan.out", write one short line, close
 * both, exit 0. Whatever ropan spends beyond this is its own. x86-64 Linux only. */

#define NR_READ 0
#define NR_WRITE 1
#define NR_CLOSE 3
#define NR_EXIT_GROUP 231
#define NR_OPENAT 257

#define AT_FDCWD (-100)
#define O_RDONLY 0
#define O_WRONLY 01
#define O_CREAT 0100
#define O_TRUNC 01000

static long sys3(long n, long a, long b, long c) {
  long r;
  __asm__ volatile("syscall" : "=a"(r) : "a"(n), "D"(a), "S"(b), "d"(c) : "rcx", "r11", "memory");
  return r;
}

static long sys4(long n, long a, long b, long c, long d) {
  long r;
  register long r10 __asm__("r10") = d;
  __asm__ volatile("syscall"
                   : "=a"(r)
                   : "a"(n), "D"(a), "S"(b), "d"(c), "r"(r10)
                   : "rcx", "r11", "memory");
  return r;
}

static unsigned char buffer[256];

__attribute__((noreturn, used)) static void floor_main(void) {
  const long in = sys4(NR_OPENAT, AT_FDCWD, (long)"ropan.in", O_RDONLY, 0);
  unsigned sum = 0;
  if (in >= 0) {
    for (;;) {
      const long n = sys3(NR_READ, in, (long)buffer, sizeof buffer);
      if (n <= 0) break;
      for (long i = 0; i < n; ++i) sum += buffer[i];
    }
  }
  /* The line carries the byte sum in decimal, so no byte read can be optimised away. */
  char line[16];
  int len = 0;
  char digits[10];
  int d = 0;
  do {
    digits[d++] = (char)('0' + sum % 10);
    sum /= 10;
  } while (sum != 0);
  while (d > 0) line[len++] = digits[--d];
  line[len++] = '\r';
  line[len++] = '\n';
  const long out = sys4(NR_OPENAT, AT_FDCWD, (long)"ropan.out", O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (out >= 0) {
    sys3(NR_WRITE, out, (long)line, len);
    sys3(NR_CLOSE, out, 0, 0);
  }
  if (in >= 0) sys3(NR_CLOSE, in, 0, 0);
  for (;;) sys3(NR_EXIT_GROUP, 0, 0, 0);
}

__asm__(".text\n"
        ".globl _start\n"
        ".type _start, @function\n"
        "_start:\n"
        "  xor %ebp, %ebp\n"
        "  and $-16, %rsp\n"
        "  call floor_main\n"
        "  ud2\n");
