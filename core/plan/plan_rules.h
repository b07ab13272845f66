#pragma once
// The small rules of the plan and the favourites that the windows apply.

#include <string>
#include <string_view>
#include <vector>

#include "core/model/collection.h"
#include "core/plan/plan_file.h"

namespace solvarin {

// The caption of the category list's favourites entry, and its picture number.
inline constexpr std::string_view kFavouritesCaption = "[Ulubione]";
inline constexpr int kFavouritesPicture = 2;

// The portions a recipe joins the plan with: the chosen portions when set, else the recipe's,
// whole and within the plan's range (1 for a recipe without portions).
int PlanPortionsFor(const TPrzepis& recipe);

// Adds the name when missing, removes it when present (exact bytes); true when it is now
// present.
bool ToggleName(std::vector<std::string>& names, std::string_view name);

// Whether the names hold this one (exact bytes).
bool HasName(const std::vector<std::string>& names, std::string_view name);

// The positions of the recipes whose title is among the names, in collection order.
std::vector<std::size_t> RecipesNamed(const TKolekcja& kolekcja,
                                      const std::vector<std::string>& names);

// The names of a comma-separated text, each trimmed of spaces, empty ones dropped.
std::vector<std::string> NamesFromText(std::string_view text);

// The names joined by ", ".
std::string NamesText(const std::vector<std::string>& names);

// For each plan entry, whether no recipe of the collection has its title.
std::vector<bool> GoneEntries(const std::vector<PlanEntry>& plan, const TKolekcja& kolekcja);

} // namespace solvarin
