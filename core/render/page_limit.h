#pragma once
// The size limit of every page made from a template: a recipe page and a shopping list.

#include <cstddef>
#include <string>
#include <string_view>

namespace solvarin {

// The largest page a template may be filled to.
inline constexpr std::size_t kMaxPageBytes = std::size_t{256} << 20;

// `page` with every `placeholder` replaced by `value`, as ReplaceAll does. Throws Error (the
// page would pass 256 MB: the recipe's fields repeat template placeholders) before it builds a
// page larger than kMaxPageBytes.
std::string ReplaceWithinPageLimit(std::string_view page, std::string_view placeholder,
                                   std::string_view value);

} // namespace solvarin
