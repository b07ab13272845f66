#pragma once
// Runs the solvarin-db binary with shell-quoted arguments; its stdout and exit status.

#include <cstddef>
#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace solvarin::test {

struct Result {
    std::string out;
    int status = -1;
};

// Runs a shell command line; its stdout and exit status.
inline Result RunShell(const std::string& command) {
    Result r;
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

// Arguments are passed single-quoted to the shell; none of ours holds a quote.
inline Result Db(const std::string& args) {
    return RunShell(std::string("'") + SOLVARIN_DB + "' " + args + " 2>/dev/null");
}

// Db with the address space of the run bounded to `bytes` (so that holding a file whole, or
// sizing anything from its length, fails at once) and stderr read along with stdout.
inline Result DbWithin(std::size_t bytes, const std::string& args) {
    return RunShell("ulimit -v " + std::to_string(bytes >> 10) + "; exec '" + SOLVARIN_DB + "' " +
                    args + " 2>&1");
}

// True in a build with AddressSanitizer, whose shadow memory no address-space limit allows.
constexpr bool kAddressSanitizer =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

} // namespace solvarin::test
