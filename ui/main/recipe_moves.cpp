#include "ui/main/recipe_moves.h"

#include <string_view>
#include <unordered_map>

namespace solvarin {

namespace {

// A book recipe may share its title with an own one (one moved into the book): each part is
// searched on its own.
std::string Key(const TKolekcja& k, std::size_t position) {
    return (k.IsBookRecipe(position) ? 'b' : 'o') + k.przepisy[position].tytul;
}

} // namespace

RecipeMoves::RecipeMoves(const TKolekcja& before) : firstOwn_(before.FirstOwnRecipe()) {
    for (std::size_t i = firstOwn_; i < before.przepisy.size(); ++i) {
        const TPrzepis& r = before.przepisy[i];
        own_.push_back({Key(before, i), r.docelowa, r.znaleziony});
    }
}

void RecipeMoves::Follow(TKolekcja& after) {
    // Hashed: an own file of many thousand recipes is one pass, not one per recipe.
    std::unordered_map<std::string, std::size_t> byTitle;
    for (std::size_t i = after.FirstOwnRecipe(); i < after.przepisy.size(); ++i)
        byTitle.emplace(Key(after, i), i);
    now_.clear();
    for (const Own& own : own_) {
        const auto found = byTitle.find(own.tytul);
        if (found == byTitle.end()) {
            now_.push_back(std::nullopt);
            continue;
        }
        TPrzepis& r = after.przepisy[found->second];
        r.docelowa = own.docelowa;
        r.znaleziony = own.znaleziony;
        now_.push_back(found->second);
    }
}

std::optional<std::size_t> RecipeMoves::Now(std::size_t before) const {
    if (before < firstOwn_)
        return before;
    const std::size_t own = before - firstOwn_;
    return own < now_.size() ? now_[own] : std::nullopt;
}

std::vector<std::size_t> RecipeMoves::Now(const std::vector<std::size_t>& before) const {
    std::vector<std::size_t> now;
    for (const std::size_t position : before)
        if (const std::optional<std::size_t> at = Now(position))
            now.push_back(*at);
    return now;
}

} // namespace solvarin
