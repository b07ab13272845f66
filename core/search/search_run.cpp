#include "search/search.h"

#include <array>

#include "search/ascii_key.h"
#include "search/genitive.h"
#include "text/text.h"

namespace solvarin {

namespace {

// One non-empty pick-list selection, prepared once per search.
struct Selection {
    std::string upper;     // for the ingredient lines and the categories
    std::string genitive1; // the description forms, for recipes without lines
    std::string genitive14;
};

// The criteria in the form the per-recipe tests use; built once per search.
struct Prepared {
    std::string name;
    std::vector<Selection> ingredients;
    bool allIngredients = false;
    std::vector<Selection> categories;
    bool allCategories = false;
    std::string cuisine;
    std::string rating;
    int timeBand = 0;
    int calorieBand = 0;
    TDateTime entryDate = 0;
    DateRelation dateRelation = DateRelation::Przed;
    std::array<TDateTime, 3> timeThresholds{}; // 00:00, 00:45, 01:30
};

// Reused buffers, so the pass over the collection does not allocate per recipe.
struct Scratch {
    std::string description;
};

using Check = bool (*)(const Prepared&, const TPrzepis&, Scratch&);

bool CountMeets(std::size_t hits, std::size_t k, bool all) {
    return hits >= 1 && (!all || hits == k);
}

bool NameMet(const Prepared& c, const TPrzepis& r, Scratch&) {
    return ContainsUpperKey(r.tytul, c.name);
}

bool CuisineMet(const Prepared& c, const TPrzepis& r, Scratch&) {
    return EqualsUpperKey(r.tervina, c.cuisine);
}

bool RatingMet(const Prepared& c, const TPrzepis& r, Scratch&) {
    return EqualsUpperKey(r.ocena, c.rating);
}

bool PhotosMet(const Prepared&, const TPrzepis& r, Scratch&) {
    return !r.zdjecie.empty();
}

bool TimeMet(const Prepared& c, const TPrzepis& r, Scratch&) {
    const auto& [zero, t45, t90] = c.timeThresholds;
    switch (c.timeBand) {
    case 1:
        return zero < r.czas && r.czas < t45;
    case 2:
        return t45 < r.czas && r.czas <= t90;
    default:
        return r.czas > t90;
    }
}

bool CaloriesMet(const Prepared& c, const TPrzepis& r, Scratch&) {
    switch (c.calorieBand) {
    case 1:
        return r.kalorie != 0 && r.kalorie < 350;
    case 2:
        return 350 <= r.kalorie && r.kalorie <= 700;
    default:
        return r.kalorie > 700;
    }
}

bool EntryDateMet(const Prepared& c, const TPrzepis& r, Scratch&) {
    if (r.data == 0)
        return false;
    switch (c.dateRelation) {
    case DateRelation::Przed:
        return r.data < c.entryDate;
    case DateRelation::W:
        return r.data == c.entryDate;
    default:
        return r.data > c.entryDate;
    }
}

// Pairs (line, selection) whose names are equal under the ASCII rule.
std::size_t LineHits(const TPrzepis& r, const std::vector<Selection>& selections) {
    std::size_t hits = 0;
    for (const TSkladnik& line : r.skladniki) {
        for (const Selection& s : selections)
            hits += EqualsUpperKey(line.nazwa, s.upper);
    }
    return hits;
}

// Selections whose genitive (for 1, else for 14) occurs in the description text.
std::size_t DescriptionHits(const TPrzepis& r, const std::vector<Selection>& selections,
                            Scratch& s) {
    s.description.clear();
    for (const std::string& piece : r.opis) {
        s.description += piece;
        s.description += "\r\n";
    }
    const std::string_view text = s.description;
    std::size_t hits = 0;
    for (const Selection& sel : selections) {
        hits += text.find(sel.genitive1) != std::string_view::npos ||
                text.find(sel.genitive14) != std::string_view::npos;
    }
    return hits;
}

bool IngredientsMet(const Prepared& c, const TPrzepis& r, Scratch& s) {
    const std::size_t hits =
        r.skladniki.empty() ? DescriptionHits(r, c.ingredients, s) : LineHits(r, c.ingredients);
    return CountMeets(hits, c.ingredients.size(), c.allIngredients);
}

bool CategoriesMet(const Prepared& c, const TPrzepis& r, Scratch&) {
    std::size_t hits = 0;
    for (const TKategoria& kategoria : r.kategorie) {
        for (const Selection& sel : c.categories)
            hits += EqualsUpperKey(kategoria.nazwa, sel.upper);
    }
    return CountMeets(hits, c.categories.size(), c.allCategories);
}

std::vector<Selection> PrepareSelections(const std::vector<std::string>& chosen,
                                         const TKolekcja* dicts) {
    static const TIlosc one = ParseIlosc("1");
    static const TIlosc fourteen = ParseIlosc("14");
    std::vector<Selection> out;
    for (const std::string& name : chosen) {
        if (name.empty())
            continue; // a pick list with nothing chosen takes no part
        Selection s{AsciiUpper(name), {}, {}};
        if (dicts != nullptr) {
            s.genitive1 = IngredientGenitive(one, name, *dicts);
            s.genitive14 = IngredientGenitive(fourteen, name, *dicts);
        }
        out.push_back(std::move(s));
    }
    return out;
}

TDateTime Threshold(std::string_view text) {
    TDateTime t = 0;
    TryParseTime(text, t);
    return t;
}

// The tests of the given criteria, each with its prepared form filled in.
std::vector<Check> Prepare(const SearchCriteria& in, const TKolekcja& kolekcja, Prepared& c) {
    std::vector<Check> checks;
    if (!in.name.empty()) {
        c.name = AsciiUpper(in.name);
        checks.push_back(NameMet);
    }
    c.ingredients = PrepareSelections(in.ingredients, &kolekcja);
    c.allIngredients = in.allIngredients;
    if (!c.ingredients.empty())
        checks.push_back(IngredientsMet);
    c.categories = PrepareSelections(in.categories, nullptr);
    c.allCategories = in.allCategories;
    if (!c.categories.empty())
        checks.push_back(CategoriesMet);
    if (in.cuisine) {
        c.cuisine = AsciiUpper(*in.cuisine);
        checks.push_back(CuisineMet);
    }
    if (in.timeBand >= 1 && in.timeBand <= 3) {
        c.timeBand = in.timeBand;
        c.timeThresholds = {Threshold("00:00"), Threshold("00:45"), Threshold("01:30")};
        checks.push_back(TimeMet);
    }
    if (in.calorieBand >= 1 && in.calorieBand <= 3) {
        c.calorieBand = in.calorieBand;
        checks.push_back(CaloriesMet);
    }
    if (in.rating) {
        c.rating = AsciiUpper(*in.rating);
        checks.push_back(RatingMet);
    }
    if (in.photos)
        checks.push_back(PhotosMet);
    if (in.entryDate != 0) {
        c.entryDate = in.entryDate;
        c.dateRelation = in.dateRelation;
        checks.push_back(EntryDateMet);
    }
    return checks;
}

} // namespace

std::size_t RunSearch(TKolekcja& kolekcja, const SearchCriteria& criteria) {
    Prepared c;
    const std::vector<Check> checks = Prepare(criteria, kolekcja, c);
    Scratch scratch;
    std::size_t flagged = 0;
    for (TPrzepis& r : kolekcja.przepisy) {
        bool hit = true;
        for (Check check : checks) {
            if (!check(c, r, scratch)) {
                hit = false;
                break;
            }
        }
        if (criteria.replacePrevious)
            r.znaleziony = hit;
        else if (hit)
            r.znaleziony = true; // adding to the previous hits never narrows them
        flagged += r.znaleziony;
    }
    return flagged;
}

} // namespace solvarin
