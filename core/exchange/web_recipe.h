#pragma once
// A recipe as web pages publish it (a schema.org Recipe): every text UTF-8 as the page gives
// it, HTML allowed (the draft removes tags and replaces entities once).

#include <ostream>
#include <string>
#include <vector>

namespace solvarin {

// One instruction step; `section` names the part of the recipe it belongs to ("Ciasto"),
// empty outside sections.
struct WebStep {
    std::string section;
    std::string text;

    friend bool operator==(const WebStep&, const WebStep&) = default;
    // For test messages.
    friend std::ostream& operator<<(std::ostream& os, const WebStep& s) {
        return os << '[' << s.section << "] " << s.text;
    }
};

// Invariant: none beyond the fields; an empty text or list means "not given".
struct WebRecipe {
    std::string name;
    std::string description;
    std::string url;                // the page's address, when it says
    std::string image;              // the address of the recipe's picture, when it says
    std::vector<std::string> yield; // each value as written: "4", "4 porcje", "4-6"
    std::string totalTime;          // ISO 8601 durations as written ("PT1H30M")
    std::string prepTime;
    std::string cookTime;
    std::string calories; // "350 kcal"
    std::vector<std::string> cuisines;
    std::vector<std::string> categories;
    std::vector<std::string> authors;
    std::string datePublished; // "2024-03-05" or with a time after it
    std::vector<std::string> ingredients;
    std::vector<WebStep> steps;

    friend bool operator==(const WebRecipe&, const WebRecipe&) = default;
};

} // namespace solvarin
