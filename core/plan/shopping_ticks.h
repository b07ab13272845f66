#pragma once
// The items of the last merged shopping list the cook has ticked off, kept until a list is
// made again.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

// The list the ticks belong to (its notebook name, UTF-8) and the ticked ingredient names
// (Windows-1250, as the list's lines). Invariant: no two ticked names equal under the ASCII
// rule.
struct ShoppingTicks {
    std::string list;
    std::vector<std::string> ticked;
    friend bool operator==(const ShoppingTicks&, const ShoppingTicks&) = default;
};

// Whether the ingredient is ticked off (names compared under the ASCII rule).
bool IsTicked(const ShoppingTicks& ticks, std::string_view nazwa);

// Ticks the ingredient off, or takes its tick back when it was ticked; true when it is now
// ticked.
bool ToggleTick(ShoppingTicks& ticks, std::string_view nazwa);

// The ticks in the file: its first line names the list, each further line a ticked name;
// empty when the file does not exist. Throws FileError when it cannot be read.
ShoppingTicks LoadShoppingTicks(const std::filesystem::path& path);

// The ticks of the named list: those in the file when they belong to it, else none.
std::vector<std::string> TicksOf(const std::filesystem::path& path, std::string_view list);

// Replaces the file atomically with the ticks, CR LF. Throws FileError.
void SaveShoppingTicks(const std::filesystem::path& path, const ShoppingTicks& ticks);

} // namespace solvarin
