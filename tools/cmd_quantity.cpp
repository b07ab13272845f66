// Placeholder until the subcommand is built.
#include "commands.h"

namespace solvarin::tool {
int Quantity(const Args&) { return Usage(); }
} // namespace solvarin::tool
