#pragma once
// The adjectives and participles the collection's remarks use, with the cases their forms take.

#include <string_view>

namespace solvarin {

// Case and number bits of a form.
enum CaseBits : unsigned {
    kNomSg = 1,
    kNomPl = 2,
    kGenSg = 4,
    kGenPl = 8,
    kNominative = kNomSg | kNomPl,
    kGenitive = kGenSg | kGenPl,
};

// The cases the Windows-1250 lowered word can be as a form of a table adjective ("duże":
// nominative singular or plural, "dużych": genitive plural); 0 for a word not in the table.
unsigned AdjectiveCases(std::string_view lowered);

} // namespace solvarin
