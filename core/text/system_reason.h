#pragma once
// The reason of a failed system call or of any other failure, said in Polish: the one table
// every message takes its reason from, so no system text in English reaches the cook.

#include <exception>
#include <string>
#include <system_error>

namespace solvarin {

// What an allocation failure is called in every message.
inline constexpr const char* kOutOfMemory = "Za ma\u0142o pami\u0119ci.";

// The Polish reason for an errno value, without a final full stop ("Brak miejsca na dysku");
// a value the table lacks is "błąd systemu nr N".
std::string SystemReason(int err);

// SystemReason of the error's errno value for the system's and the generic categories; other
// categories keep their own text.
std::string SystemReason(const std::error_code& error);

// The sentence a failure is shown with: kOutOfMemory for an allocation failure, the Polish
// reason (with the paths) for a file system or system error, what() for everything else (the
// core's own errors are Polish already).
std::string FailureText(const std::exception& failure);

} // namespace solvarin
