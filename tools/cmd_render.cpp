// Placeholder until the subcommands are built.
#include "commands.h"

namespace solvarin::tool {
int Render(const Args&) { return Usage(); }
int Shopping(const Args&) { return Usage(); }
int Mail(const Args&) { return Usage(); }
} // namespace solvarin::tool
