/*
 * Builds the shopping-list page of a plan and stores it in the notebook. ResolvePlan first pairs
 * the entries with recipes; MergedListPage then merges their ingredients and fills the template;
 * StoreMergedList picks a free name, writes the page and starts the list's items and ticks anew
 * under that name. Titles are handled in Windows-1250 and converted to UTF-8 where they become
 * file names.
 */
#include "core/plan/plan_page.h"

#include <ctime>
#include <system_error>

#include "core/plan/shopping_items.h"
#include "core/plan/shopping_ticks.h"
#include "core/render/page_rules.h"
#include "core/text/text.h"
#include "core/text/text_file.h"

namespace solvarin {

namespace {

constexpr std::string_view kAtHome = "{w_domu}";

std::string Joined(const std::vector<std::string>& titles) {
    std::string text;
    for (const std::string& t : titles) {
        if (!text.empty())
            text += ", ";
        text += t;
    }
    return text;
}

// Fills a placeholder that stands in a table row, or removes the row when there is nothing.
std::string FillRow(std::string_view page, std::string_view placeholder,
                    const std::vector<std::string>& titles) {
    if (titles.empty())
        return RemoveRow(page, placeholder);
    return ReplaceAll(page, placeholder, Joined(titles));
}

} // namespace

// The result points into `kolekcja`, so the collection has to stay alive and its recipes unmoved
// while the result is used. A title planned twice gives two recipes, each with its own portions,
// or is listed twice in `gone`.
ResolvedPlan ResolvePlan(const std::vector<PlanEntry>& plan, const TKolekcja& kolekcja) {
    ResolvedPlan resolved;
    for (const PlanEntry& e : plan) {
        const TPrzepis* found = nullptr;
        for (const TPrzepis& p : kolekcja.przepisy) {
            if (p.tytul == e.tytul) {
                found = &p;
                break;
            }
        }
        if (found != nullptr)
            resolved.recipes.push_back({found, e.porcje});
        else
            resolved.gone.push_back(e.tytul);
    }
    return resolved;
}

std::string MergedListTitle(TDateTime date) {
    return "Lista zakup\xF3w " + FormatDate(date);
}

TDateTime LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    TDateTime date = 0;
    // std::tm counts years from 1900 and months from 0, so 126 and 11 stand for December 2026.
    TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date);
    return date;
}

std::string MergedListPage(std::string_view templ, std::string_view title, const ResolvedPlan& plan,
                           const TKolekcja& dicts, bool kitchen,
                           const std::vector<std::string>& pantry) {
    std::string recipes;
    for (const PlannedRecipe& p : plan.recipes)
        recipes +=
            "<tr><td>" + p.recipe->tytul + "</td><td>" + std::to_string(p.portions) + "</td></tr>";
    MergedList merged = MergeShoppingList(plan.recipes);
    std::string page = ReplaceAll(templ, "{title}", title);
    // The pantry lines are moved only when the template has a place for them; otherwise they would
    // vanish from the page. The move has to precede MergedTable below, or they would appear in
    // both tables.
    if (page.find(kAtHome) != std::string::npos) {
        SetApartAtHome(merged, pantry);
        page = merged.atHome.empty()
                   ? RemoveRow(page, kAtHome)
                   : ReplaceAll(page, kAtHome, AtHomeTable(merged, dicts, kitchen));
    }
    page = ReplaceAll(page, "{przepisy}", recipes);
    page = ReplaceAll(page, "{skladniki}", MergedTable(merged, dicts, kitchen));
    page = FillRow(page, "{bez_skladnikow}", merged.withoutLines);
    return FillRow(page, "{pominiete}", plan.gone);
}

std::string StoreMergedList(const ProgramFolder& folder, const ResolvedPlan& plan,
                            const TKolekcja& dicts, TDateTime date, bool kitchen,
                            const std::vector<std::string>& pantry) {
    return StoreMergedList(folder, ShoppingFilesOf(folder), plan, dicts, date, kitchen, pantry);
}

std::string StoreMergedList(const ProgramFolder& folder, const ShoppingFiles& shopping,
                            const ResolvedPlan& plan, const TKolekcja& dicts, TDateTime date,
                            bool kitchen, const std::vector<std::string>& pantry) {
    const std::string templ = ReadTextFile(folder.MergedListTemplate());
    const std::string base = MergedListTitle(date);
    std::string title = base;
    std::error_code ec;
    // Tries the plain title first and then counts up from 2, so the third list of a day ends in "
    // (3)". The number becomes part of the title shown on the page as well.
    for (int n = 2; std::filesystem::exists(folder.NotesDir() / Cp1250ToUtf8(title), ec); ++n)
        title = base + " (" + std::to_string(n) + ")";
    const std::string name = Cp1250ToUtf8(title);
    WriteTextFile(folder.NotesDir() / name,
                  MergedListPage(templ, title, plan, dicts, kitchen, pantry));
    // Merged anew because MergedListPage keeps its own list to itself. Here the pantry is set
    // apart whatever the template holds, so the items know what is at home even when the page
    // lists everything together.
    MergedList merged = MergeShoppingList(plan.recipes);
    SetApartAtHome(merged, pantry);
    // Items and ticks are replaced only after the page is written: if the template or the page
    // fails with an exception, the earlier list keeps both. The two files carry the same name,
    // that of the new entry.
    SaveShoppingItems(shopping.items, ShoppingItemsOf(name, merged, dicts, kitchen));
    SaveShoppingTicks(shopping.ticks, {name, {}});
    return name;
}

} // namespace solvarin
