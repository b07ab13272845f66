#pragma once
// A benchmark's measured child: the benchmark starts itself again per figure, so that each
// figure has a fresh process, and reads back what the child printed and what wait4 says of it.

#include <sys/resource.h>

#include <string>

namespace solvarin::bench {

// How one child ran.
struct ChildRun {
    // Started, and ended with exit status 0.
    bool succeeded = false;
    // Everything it wrote to its standard output.
    std::string output;
    // What wait4 says of it (ru_maxrss, the peak, in KiB).
    rusage usage{};
};

// Runs the program argv[0] with `argv` (ending in null) and `envp` (null: this process's
// environment), collects its standard output and waits for its end.
ChildRun RunChild(char* const argv[], char* const envp[] = nullptr);

// User plus system processor time of the run, in seconds.
double ProcessorSeconds(const ChildRun& run);

} // namespace solvarin::bench
