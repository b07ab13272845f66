#pragma once
// Whether a line's remark and its alternative read right beside the words the page prints.

#include <optional>
#include <string>
#include <unordered_map>

#include "core/model/collection.h"

namespace solvarin {

// The check of remarks against one collection's dictionaries, which it must outlive.
class RemarkCheck {
public:
    explicit RemarkCheck(const TKolekcja& dicts);

    // The first fault of the line's remark (Windows-1250, English frame), or nullopt:
    // - the adjectives that open the remark ("duże, kwaśne", "bardzo świeże", "ugotowanych w
    //   mundurkach"; those of a table of the collection's remark adjectives, adverbs such as
    //   "bardzo" skipped) agree in case and number with the name the page prints, at the
    //   recipe's own portions and at 1 to 24, as written and in kitchen amounts; an opening
    //   adjective followed by a noun of its own ("średniej wielkości") is not checked;
    // - the words after an "albo" that follows nothing but adjectives, adverbs and commas, or
    //   that is followed by adjectives alone, take the case of the line (up to the next comma): the
    //   genitive after an amount with a unit, else the nominative. A table adjective, or a word
    //   that is only a nominative (or only a genitive) of the ingredient dictionary, in the other
    //   case is the fault.
    std::optional<std::string> Finding(const TPrzepis& recipe, const TSkladnik& line) const;

private:
    const TKolekcja& dicts_;
    std::unordered_map<std::string, unsigned> nameCases_; // lowered word -> case bits
};

} // namespace solvarin
