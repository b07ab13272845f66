#pragma once
// Runs the solvarin-db binary with shell-quoted arguments; its stdout and exit status.

#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace solvarin::test {

struct Result {
    std::string out;
    int status = -1;
};

// Arguments are passed single-quoted to the shell; none of ours holds a quote.
inline Result Db(const std::string& args) {
    Result r;
    const std::string command = std::string("'") + SOLVARIN_DB + "' " + args + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        r.out.append(buf, n);
    const int status = ::pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

} // namespace solvarin::test
