/*
 * Matches the titles of an imported collection against those of the cook's collection and decides,
 * recipe by recipe, what an import does. Both the clash list and the plan look titles up in one
 * map built from the collection before the import, so they agree on which recipe a title meets.
 * The plan changes neither collection; it only yields steps and positions, which hold as long as
 * the collection stays as it was when planned. Titles are compared byte for byte in Windows-1250.
 */
#include "core/database/import_clashes.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/book/sync_conflict.h"
#include "core/model/recipe_title.h"
#include "core/text/text.h"

namespace solvarin {

namespace {

// Hashed: a file of many thousands of recipes is looked up in one pass, not title by title.
// The cook's own recipe of a title comes before a delivered one: only it can be replaced.
std::unordered_map<std::string_view, std::size_t> TitlePositions(const TKolekcja& k) {
    // The keys are views into the titles of `k`, so the map must not outlive `k` or a change to
    // its recipes.
    std::unordered_map<std::string_view, std::size_t> positions;
    for (std::size_t i = 0; i < k.przepisy.size(); ++i) {
        // A repeated title leaves the first position in place, and `at` then points to that entry.
        // With a delivered recipe at 3 and own ones at 40 and 41, the result is 40.
        auto [at, fresh] = positions.emplace(k.przepisy[i].tytul, i);
        if (!fresh && k.IsOwnRecipe(i) && !k.IsOwnRecipe(at->second))
            at->second = i;
    }
    return positions;
}

std::optional<ImportClash> ClashOf(const TKolekcja& k,
                                   const std::unordered_map<std::string_view, std::size_t>& titles,
                                   const TKolekcja& imported, std::size_t i) {
    const auto at = titles.find(imported.przepisy[i].tytul);
    if (at == titles.end())
        return std::nullopt;
    return ImportClash{i, at->second, k.IsOwnRecipe(at->second)};
}

} // namespace

std::string FreeTitle(const TKolekcja& k, const std::string& tytul) {
    std::unordered_set<std::string_view> taken;
    for (const TPrzepis& r : k.przepisy)
        taken.insert(r.tytul);
    if (taken.count(tytul) == 0)
        return tytul;
    // SecondVersionTitle works in UTF-8, so each title it tries is converted back before the
    // lookup among the stored ones.
    return Utf8ToCp1250(SecondVersionTitle(Cp1250ToUtf8(tytul), [&taken](const std::string& utf8) {
        return taken.count(Utf8ToCp1250(utf8)) != 0;
    }));
}

std::vector<ImportClash> FindImportClashes(const TKolekcja& k, const TKolekcja& imported) {
    const auto titles = TitlePositions(k);
    std::vector<ImportClash> clashes;
    for (std::size_t i = 0; i < imported.przepisy.size(); ++i)
        if (const std::optional<ImportClash> clash = ClashOf(k, titles, imported, i))
            clashes.push_back(*clash);
    return clashes;
}

std::vector<ImportAction> PlanImport(const TKolekcja& k, const TKolekcja& imported,
                                     const ImportChoices& choices) {
    const auto titles = TitlePositions(k);
    // Holds copies, not views: the free titles made below are locals that end with their branch.
    std::unordered_set<std::string> taken;
    for (const TPrzepis& r : k.przepisy)
        taken.insert(r.tytul);
    std::unordered_set<std::size_t> replaced;
    std::vector<ImportAction> plan;
    for (std::size_t i = 0; i < imported.przepisy.size(); ++i) {
        const std::string& tytul = imported.przepisy[i].tytul;
        const std::optional<ImportClash> clash = ClashOf(k, titles, imported, i);
        // Starts as a skip under the file's title, so a branch that settles nothing leaves the
        // recipe out.
        ImportAction action{ImportAction::Skip, TWlasne::kNone, tytul};
        if (!clash) {
            // A title the file repeats: the first of its recipes took it.
            if (taken.insert(tytul).second)
                action.step = ImportAction::Add;
            plan.push_back(action);
            continue;
        }
        const auto chosen = choices.find(i);
        const ClashChoice choice = chosen == choices.end() ? ClashChoice::Skip : chosen->second;
        // The insert comes last, so a position is claimed only by a real replacement; a second
        // recipe choosing TakeNew for it stays skipped.
        if (choice == ClashChoice::TakeNew && clash->own &&
            replaced.insert(clash->position).second) {
            action.step = ImportAction::Replace;
            action.position = clash->position;
        } else if (choice == ClashChoice::KeepBoth) {
            // `taken` also holds titles given earlier in this plan: if "Zupa" is in the collection
            // and the file's "Zupa (2)" was already added, a kept "Zupa" has to move on to a later
            // number.
            const std::string free = Utf8ToCp1250(
                SecondVersionTitle(Cp1250ToUtf8(tytul), [&taken](const std::string& utf8) {
                    return taken.count(Utf8ToCp1250(utf8)) != 0;
                }));
            if (TitleProblem(free).empty()) {
                taken.insert(free);
                action.step = ImportAction::AddRenamed;
                action.tytul = free;
            }
        }
        plan.push_back(action);
    }
    return plan;
}

std::string ImportReport(const ImportOutcome& o) {
    std::string text = "Dodano przepisy do moich przepis\u00F3w: " + std::to_string(o.added) + ".";
    // Once any other count is above zero all three are told, zeros included.
    if (o.replaced == 0 && o.keptBoth == 0 && o.skipped.empty())
        return text;
    text += " Zast\u0105piono Twoje przepisy: " + std::to_string(o.replaced) + ".";
    text += " Zachowano obie wersje: " + std::to_string(o.keptBoth) + ".";
    text += " Pomini\u0119to: " + std::to_string(o.skipped.size()) + ".";
    return text;
}

} // namespace solvarin
