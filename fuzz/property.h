#pragma once
// The fuzz targets' assertion: a broken property must stop the run like a crash does, so
// libFuzzer keeps the input; it stays on in every build type (no NDEBUG switch).

#include <cstdio>
#include <cstdlib>

namespace solvarin::fuzz {

[[noreturn]] inline void PropertyFailed(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, what);
    std::abort();
}

} // namespace solvarin::fuzz

#define SOLVARIN_PROPERTY(condition)                                                               \
    ((condition) ? static_cast<void>(0)                                                            \
                 : ::solvarin::fuzz::PropertyFailed(#condition, __FILE__, __LINE__))
