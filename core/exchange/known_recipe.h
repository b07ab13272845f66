#pragma once
// Whether a recipe arriving from a web page is one the cook has already: by the page's address,
// else by its title.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/collection.h"

namespace solvarin {

// Whether two web addresses name one page: compared without white space at the ends, a "#"
// part or a "/" at the end, the scheme and the host in any case.
bool SameAddress(std::string_view a, std::string_view b);

// The collection's recipe the arriving one is: the first whose SourceAddress is the arriving
// recipe's own or one of `addresses` (UTF-8; where the page was fetched from), else the first
// of the same title; an own recipe before a delivered one each time. nullopt when none is.
std::optional<std::size_t> FindKnownRecipe(const TKolekcja& kolekcja, const TPrzepis& arriving,
                                           const std::vector<std::string>& addresses);

} // namespace solvarin
