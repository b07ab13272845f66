#pragma once
// The merged shopping-list page of a plan and its entry in the notebook.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/collection.h"
#include "core/model/date_time.h"
#include "core/model/program_folder.h"
#include "core/plan/merged_list.h"
#include "core/plan/plan_file.h"
#include "core/plan/shopping_items.h"

namespace solvarin {

// A plan with its titles looked up: the recipes found (the first recipe whose title equals
// the entry's byte for byte), in plan order, and the titles of entries no recipe has.
struct ResolvedPlan {
    std::vector<PlannedRecipe> recipes;
    std::vector<std::string> gone;
};

// Looks every entry up in the collection; nothing is dropped silently.
ResolvedPlan ResolvePlan(const std::vector<PlanEntry>& plan, const TKolekcja& kolekcja);

// "Lista zakupów 21-12-2026" for the date's day (Windows-1250).
std::string MergedListTitle(TDateTime date);

// Today's date in local time, for the list's title.
TDateTime LocalToday();

// The template with every "{title}" (the title), "{przepisy}" (one "<tr><td>TITLE</td><td>
// PORTIONS</td></tr>" row per planned recipe), "{skladniki}" (MergedTable) and
// "{bez_skladnikow}" / "{pominiete}" (the titles without ingredient lines / not found,
// joined by ", ") filled; the row of either of the last two is removed when it has no title.
// `kitchen`: the totals written as kitchen amounts (MergedTable). When the template has a
// "{w_domu}" row, the lines of ingredients in `pantry` are set apart into it (AtHomeTable)
// and the row is removed when there are none; a template without it lists them with the rest.
std::string MergedListPage(std::string_view templ, std::string_view title, const ResolvedPlan& plan,
                           const TKolekcja& dicts, bool kitchen = false,
                           const std::vector<std::string>& pantry = {});

// Reads data/szablon_lista.html and writes the page into the notebook as the title for
// `date`, with " (2)", " (3)" ... appended when that entry exists; returns the entry's name as
// the notebook list shows it. The ticks of the earlier list are dropped: the file of ticks then
// names the new list with none; the file of the list's items (ShoppingItemsOf, what is in
// `pantry` at home) names it with its items. Throws FileError (template, write).
std::string StoreMergedList(const ProgramFolder& folder, const ResolvedPlan& plan,
                            const TKolekcja& dicts, TDateTime date, bool kitchen = false,
                            const std::vector<std::string>& pantry = {});
// The same with the list's items and ticks kept in `shopping` (a device's files in a book).
std::string StoreMergedList(const ProgramFolder& folder, const ShoppingFiles& shopping,
                            const ResolvedPlan& plan, const TKolekcja& dicts, TDateTime date,
                            bool kitchen, const std::vector<std::string>& pantry);

} // namespace solvarin
