/*
 * Starts a program with its standard output led into a pipe, reads that pipe to its end, then
 * reaps the child with wait4 for exit status and resource usage.
 */
#include "child_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace solvarin::bench {

ChildRun RunChild(char* const argv[], char* const envp[]) {
    ChildRun run;
    int fds[2];
    if (pipe(fds) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp != nullptr ? envp : environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process holds the write end open, read never reports end of file and the loop
    // below would hang.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return run;
    }
    char buffer[4096];
    // Drained before waiting: a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, std::size_t(n));
    close(fds[0]);
    int status = 0;
    run.succeeded =
        wait4(pid, &status, 0, &run.usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

double ProcessorSeconds(const ChildRun& run) {
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return seconds(run.usage.ru_utime) + seconds(run.usage.ru_stime);
}

} // namespace solvarin::bench
