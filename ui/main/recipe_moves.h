#pragma once
// Where the recipes stand after the own part of the collection was read again.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/model/collection.h"

namespace solvarin {

// Taken before a new reading of the own part or the book, completed after it. The delivered
// recipes keep their positions; an own or book one is found again by its title within its part
// (titles are unique there). Invariant: once Follow has run, `now_` has one entry per own and
// book recipe of the earlier reading.
class RecipeMoves {
public:
    // Notes the own recipes of the collection as it is now.
    explicit RecipeMoves(const TKolekcja& before);

    // Finds each noted own recipe in the collection read again, and gives it back what this
    // window alone holds of it: the chosen portions and the search mark.
    void Follow(TKolekcja& after);
    // Where the recipe that stood at `before` stands now; nullopt when it is gone.
    std::optional<std::size_t> Now(std::size_t before) const;
    // Now for each position of `before` in order, without the gone ones.
    std::vector<std::size_t> Now(const std::vector<std::size_t>& before) const;

private:
    struct Own {
        std::string tytul; // with its part's mark
        TIlosc docelowa;
        bool znaleziony = false;
    };
    std::size_t firstOwn_ = 0;
    std::vector<Own> own_;
    std::vector<std::optional<std::size_t>> now_;
};

} // namespace solvarin
