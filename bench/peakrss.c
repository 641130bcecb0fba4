/* Runs a program and prints the peak resident memory of its own image: VmHWM, read from
 * /proc when the program is about to exit. The maximum that wait4 or getrusage report
 * is no use here: the kernel carries the launcher's pre-exec high-water mark into the
 * child, and for a program of a few pages that mark is all one sees.
 *
 * usage: peakrss PROGRAM [ARG...]   prints "<kB> <exit status>" on standard error */
#define _GNU_SOURCE
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

static long hwm_kb(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  if (f == NULL) return -1;
  char line[256];
  long kb = -1;
  while (fgets(line, sizeof line, f) != NULL) {
    if (strncmp(line, "VmHWM:", 6) == 0) kb = strtol(line + 6, NULL, 10);
  }
  fclose(f);
  return kb;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: peakrss PROGRAM [ARG...]\n");
    return 2;
  }
  const pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    ptrace(PTRACE_TRACEME, 0, NULL, NULL);
    execv(argv[1], argv + 1);
    _exit(127);
  }
  int status;
  long kb = -1;
  /* The first stop is the exec; from then on only the exit event is of interest. */
  if (waitpid(pid, &status, 0) < 0 || !WIFSTOPPED(status)) return 2;
  ptrace(PTRACE_SETOPTIONS, pid, NULL, (void*)(long)(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL));
  ptrace(PTRACE_CONT, pid, NULL, NULL);
  for (;;) {
    if (waitpid(pid, &status, 0) < 0) return 2;
    if (WIFEXITED(status) || WIFSIGNALED(status)) break;
    int deliver = 0;
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      kb = hwm_kb(pid);
    } else if (WIFSTOPPED(status)) {
      deliver = WSTOPSIG(status);
    }
    ptrace(PTRACE_CONT, pid, NULL, (void*)(long)deliver);
  }
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  fprintf(stderr, "%ld %d\n", kb, code);
  return 0;
}
