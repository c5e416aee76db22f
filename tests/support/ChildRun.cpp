/*
 * Forks a child to run work, waits for it through a process file descriptor no longer than the
 * limit, and reports its exit status.
 */
#include "support/ChildRun.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

std::optional<int> runInChild(const std::function<int()>& work, std::chrono::milliseconds limit) {
  std::fflush(nullptr);  // nothing buffered is written twice
  pid_t pid = fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) _exit(work());

  // When pidfd_open fails, ended stays true and the waitpid below waits with no limit.
  int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  bool ended = true;
  if (pidfd >= 0) {
    pollfd ready{pidfd, POLLIN, 0};
    ended = poll(&ready, 1, static_cast<int>(limit.count())) == 1;
    close(pidfd);
  }
  if (!ended) kill(pid, SIGKILL);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !ended || !WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}
