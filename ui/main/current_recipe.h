#pragma once
// The recipe shown last, kept as its position in the collection.

#include <cstddef>
#include <optional>

#include "core/model/collection.h"

namespace solvarin {

// Invariant: the position, when set, is below the collection's size at the time it was set;
// whoever changes the collection clears it first. No pointer into the collection outlives the
// call that reads it.
class CurrentRecipe {
public:
    // No recipe current, over this collection.
    explicit CurrentRecipe(TKolekcja& kolekcja) : kolekcja_(kolekcja) {}

    // The current recipe, or null; valid only until the collection changes.
    TPrzepis* Get() const {
        return position_ && *position_ < kolekcja_.przepisy.size() ? &kolekcja_.przepisy[*position_]
                                                                   : nullptr;
    }
    // The current recipe's position, or nullopt.
    std::optional<std::size_t> Position() const { return Get() ? position_ : std::nullopt; }
    // Whether this position is the current recipe's.
    bool Is(std::size_t position) const { return Get() && *position_ == position; }
    // Makes the recipe at this position (or none) current.
    void Set(std::optional<std::size_t> position) { position_ = position; }
    // No recipe current: the collection is about to change or has changed.
    void Clear() { position_.reset(); }

private:
    TKolekcja& kolekcja_;
    std::optional<std::size_t> position_;
};

} // namespace solvarin
