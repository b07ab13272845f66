#include "core/search/search.h"

#include <array>

#include "core/search/byte_search.h"
#include "core/search/genitive.h"
#include "core/search/prefetch.h"
#include "core/search/search_index.h"
#include "core/text/text.h"

namespace solvarin {

namespace {

// One non-empty pick-list selection, prepared once per search.
struct Selection {
    int32_t id = SearchIndex::kNoId; // of its name in the index; kNoId matches no recipe
    std::string genitive1;           // the description forms, for recipes without lines
    std::string genitive14;          // empty when it equals genitive1 (looked for once)
};

// The criteria in the form the passes use; built once per search.
struct Prepared {
    std::string name; // Cp1250Upper, as the index's titles
    std::vector<Selection> ingredients;
    bool allIngredients = false;
    std::vector<Selection> categories;
    bool allCategories = false;
    int32_t cuisine = SearchIndex::kNoId;
    int32_t rating = SearchIndex::kNoId;
    int timeBand = 0;
    int calorieBand = 0;
    TDateTime entryDate = 0;
    DateRelation dateRelation = DateRelation::Przed;
    std::array<TDateTime, 3> timeThresholds{}; // 00:00, 00:45, 01:30
    FoodRestrictions food;
    const NutritionTable* nutritionTable = nullptr;
    const TKolekcja* kolekcja = nullptr; // the recipes the food rule reads
};

// How many records ahead the flag walk asks for.
constexpr std::size_t kFlagDistance = 16;

// Every given criterion is one pass over the index that clears the recipes failing it; a
// recipe is a hit when no pass cleared it. Passes are tight loops over contiguous keys.
// Not a character type: stores to a char may alias anything, which made every pass reload
// the index's arrays and the criteria on each recipe.
enum class Keep : uint8_t { No, Yes };
using Mask = std::vector<Keep>;
using Pass = void (*)(const Prepared&, const SearchIndex&, Mask&);

// Clears mask[i] for every recipe i for which `meets(i)` is false. For cheap tests: asking
// every recipe, without a branch on the mask, lets the loop run without mispredictions.
template <class Meets> void Narrow(Mask& mask, Meets meets) {
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const bool keep = meets(i);
        mask[i] = static_cast<Keep>(static_cast<uint8_t>(mask[i]) & uint8_t{keep});
    }
}

// The same for costly tests: only the still-set recipes are asked.
template <class Meets> void NarrowSet(Mask& mask, Meets meets) {
    for (std::size_t i = 0; i < mask.size(); ++i) {
        if (mask[i] == Keep::Yes && !meets(i))
            mask[i] = Keep::No;
    }
}

bool CountMeets(std::size_t hits, std::size_t k, bool all) {
    return hits >= 1 && (!all || hits == k);
}

void NamePass(const Prepared& c, const SearchIndex& index, Mask& mask) {
    const std::vector<char> titles = index.TitlesContaining(c.name);
    Narrow(mask, [&](std::size_t i) { return titles[i] != 0; });
}

void CuisinePass(const Prepared& c, const SearchIndex& index, Mask& mask) {
    Narrow(mask, [&](std::size_t i) { return index.CuisineId(i) == c.cuisine; });
}

void RatingPass(const Prepared& c, const SearchIndex& index, Mask& mask) {
    Narrow(mask, [&](std::size_t i) { return index.RatingId(i) == c.rating; });
}

void PhotosPass(const Prepared&, const SearchIndex& index, Mask& mask) {
    Narrow(mask, [&](std::size_t i) { return index.HasPhoto(i); });
}

// The bands' bounds are tested with & rather than &&: both sides are cheap, and a branch on
// the first would be mispredicted on about every other recipe.
bool Both(bool a, bool b) {
    return static_cast<unsigned>(a) & static_cast<unsigned>(b);
}

void TimePass(const Prepared& c, const SearchIndex& index, Mask& mask) {
    // Plain copies, not a structured binding: clang 14 cannot capture bindings in lambdas.
    const TDateTime zero = c.timeThresholds[0], t45 = c.timeThresholds[1],
                    t90 = c.timeThresholds[2];
    switch (c.timeBand) {
    case 1:
        return Narrow(mask, [&, zero, t45](std::size_t i) {
            return Both(zero < index.Czas(i), index.Czas(i) < t45);
        });
    case 2:
        return Narrow(mask, [&, t45, t90](std::size_t i) {
            return Both(t45 < index.Czas(i), index.Czas(i) <= t90);
        });
    default:
        return Narrow(mask, [&, t90](std::size_t i) { return index.Czas(i) > t90; });
    }
}

void CaloriePass(const Prepared& c, const SearchIndex& index, Mask& mask) {
    switch (c.calorieBand) {
    case 1:
        return Narrow(mask, [&](std::size_t i) {
            return Both(index.Kalorie(i) != 0, index.Kalorie(i) < 350);
        });
    case 2:
        return Narrow(mask, [&](std::size_t i) {
            return Both(350 <= index.Kalorie(i), index.Kalorie(i) <= 700);
        });
    default:
        return Narrow(mask, [&](std::size_t i) { return index.Kalorie(i) > 700; });
    }
}

bool DateMeets(const Prepared& c, TDateTime data) {
    if (data == 0)
        return false;
    switch (c.dateRelation) {
    case DateRelation::Przed:
        return data < c.entryDate;
    case DateRelation::W:
        return data == c.entryDate;
    default:
        return data > c.entryDate;
    }
}

void EntryDatePass(const Prepared& c, const SearchIndex& index, Mask& mask) {
    Narrow(mask, [&](std::size_t i) { return DateMeets(c, index.Data(i)); });
}

// Per recipe, the pairs (name, selection) with equal names under the ASCII rule: each
// selection adds one for every name of the recipe equal to it. Only the recipes of the chosen
// names are visited; `recipesWith(id)` gives them, once per occurrence.
template <class RecipesWith>
std::vector<uint32_t> PairHits(const std::vector<Selection>& selections, std::size_t recipes,
                               RecipesWith recipesWith) {
    std::vector<uint32_t> hits(recipes, 0);
    for (const Selection& s : selections) {
        if (s.id == SearchIndex::kNoId)
            continue;
        for (uint32_t r : recipesWith(s.id))
            ++hits[r];
    }
    return hits;
}

bool Contains(std::string_view text, const std::string& part) {
    return !part.empty() && FindBytes(text, part) != std::string_view::npos;
}

// Whether the description count meets the criterion. Each selection adds at most one, so
// the count stops as soon as the outcome is known: any at the first find, all at the first miss.
bool DescriptionMeets(std::string_view text, const std::vector<Selection>& selections, bool all) {
    for (const Selection& s : selections) {
        const bool found = Contains(text, s.genitive1) || Contains(text, s.genitive14);
        if (found != all)
            return found;
    }
    return all;
}

void IngredientPass(const Prepared& c, const SearchIndex& index, Mask& mask) {
    const std::vector<uint32_t> hits = PairHits(
        c.ingredients, index.size(), [&](int32_t id) { return index.RecipesWithIngredient(id); });
    const std::size_t k = c.ingredients.size();
    NarrowSet(mask, [&](std::size_t i) {
        if (index.LineIds(i).empty())
            return DescriptionMeets(index.Description(i), c.ingredients, c.allIngredients);
        return CountMeets(hits[i], k, c.allIngredients);
    });
}

void CategoryPass(const Prepared& c, const SearchIndex& index, Mask& mask) {
    const std::vector<uint32_t> hits = PairHits(
        c.categories, index.size(), [&](int32_t id) { return index.RecipesWithCategory(id); });
    const std::size_t k = c.categories.size();
    Narrow(mask, [&](std::size_t i) { return CountMeets(hits[i], k, c.allCategories); });
}

// Each distinct name is looked up in the nutrition table once, through the index's ids (one
// per line, in line order); the recipes then combine their lines' rows by the core's rule.
void FoodPass(const Prepared& c, const SearchIndex& index, Mask& mask) {
    if (c.nutritionTable == nullptr)
        return Narrow(mask, [](std::size_t) { return false; });
    std::vector<LineFacts> rows(index.IngredientIdCount());
    std::vector<uint8_t> looked(index.IngredientIdCount(), 0);
    NarrowSet(mask, [&](std::size_t i) {
        // The record is read only for a name not yet looked up: most recipes need only the
        // index's contiguous ids.
        const std::basic_string_view<int32_t> ids = index.LineIds(i);
        FoodFactsBuilder facts;
        for (std::size_t k = 0; k < ids.size(); ++k) {
            const auto id = static_cast<std::size_t>(ids[k]);
            if (looked[id] == 0) {
                const std::vector<TSkladnik>& lines = c.kolekcja->przepisy[i].skladniki;
                rows[id] = LineFactsOf(k < lines.size() ? c.nutritionTable->Find(lines[k].nazwa)
                                                        : nullptr);
                looked[id] = 1;
            }
            facts.Add(rows[id]);
        }
        return Allows(c.food, facts.Facts());
    });
}

std::vector<Selection> PrepareIngredients(const std::vector<std::string>& chosen,
                                          const SearchIndex& index, const TKolekcja& dicts) {
    static const TIlosc one = TIlosc::Whole(1);
    static const TIlosc fourteen = TIlosc::Whole(14);
    std::vector<Selection> out;
    for (const std::string& name : chosen) {
        if (name.empty())
            continue; // a pick list with nothing chosen takes no part
        Selection s{index.FindIngredient(name), IngredientGenitive(one, name, dicts),
                    IngredientGenitive(fourteen, name, dicts)};
        if (s.genitive14 == s.genitive1)
            s.genitive14.clear();
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<Selection> PrepareCategories(const std::vector<std::string>& chosen,
                                         const SearchIndex& index) {
    std::vector<Selection> out;
    for (const std::string& name : chosen) {
        if (!name.empty())
            out.push_back({index.FindCategory(name), {}, {}});
    }
    return out;
}

TDateTime Threshold(std::string_view text) {
    TDateTime t = 0;
    TryParseTime(text, t);
    return t;
}

// The passes of the given criteria, cheapest first, each with its prepared form filled in.
std::vector<Pass> Prepare(const SearchCriteria& in, const TKolekcja& kolekcja,
                          const SearchIndex& index, Prepared& c) {
    std::vector<Pass> passes;
    if (in.timeBand >= 1 && in.timeBand <= 3) {
        c.timeBand = in.timeBand;
        c.timeThresholds = {Threshold("00:00"), Threshold("00:45"), Threshold("01:30")};
        passes.push_back(TimePass);
    }
    if (in.calorieBand >= 1 && in.calorieBand <= 3) {
        c.calorieBand = in.calorieBand;
        passes.push_back(CaloriePass);
    }
    if (in.cuisine) {
        c.cuisine = index.FindCuisine(*in.cuisine);
        passes.push_back(CuisinePass);
    }
    if (in.rating) {
        c.rating = index.FindRating(*in.rating);
        passes.push_back(RatingPass);
    }
    if (in.photos)
        passes.push_back(PhotosPass);
    if (in.entryDate != 0) {
        c.entryDate = in.entryDate;
        c.dateRelation = in.dateRelation;
        passes.push_back(EntryDatePass);
    }
    c.categories = PrepareCategories(in.categories, index);
    c.allCategories = in.allCategories;
    if (!c.categories.empty())
        passes.push_back(CategoryPass);
    c.ingredients = PrepareIngredients(in.ingredients, index, kolekcja);
    c.allIngredients = in.allIngredients;
    if (!c.ingredients.empty())
        passes.push_back(IngredientPass);
    if (!in.name.empty()) {
        c.name = Cp1250Upper(in.name);
        passes.push_back(NamePass);
    }
    if (!in.food.None()) {
        c.food = in.food;
        c.nutritionTable = in.nutritionTable;
        c.kolekcja = &kolekcja;
        passes.push_back(FoodPass);
    }
    return passes;
}

// Sets every flag to its recipe's hit; the number set. Plain stores: the count reads the hit,
// not the record, so the walk never waits for a record to arrive from memory.
std::size_t ReplaceFlags(TKolekcja& kolekcja, const Mask& hits) {
    std::size_t flagged = 0, i = 0;
    for (TPrzepis& r : kolekcja.przepisy) {
        const bool hit = hits[i++] == Keep::Yes;
        r.znaleziony = hit;
        flagged += hit;
    }
    return flagged;
}

// Sets the flags of the hits, keeping the others (adding never narrows); the number set.
// Every record is read, so the records are asked for ahead to keep several reads in flight.
std::size_t AddFlags(TKolekcja& kolekcja, const Mask& hits) {
    std::size_t flagged = 0;
    const std::size_t n = kolekcja.przepisy.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kFlagDistance < n)
            PrefetchWrite(&kolekcja.przepisy[i + kFlagDistance].znaleziony);
        TPrzepis& r = kolekcja.przepisy[i];
        if (hits[i] == Keep::Yes)
            r.znaleziony = true;
        flagged += r.znaleziony;
    }
    return flagged;
}

} // namespace

std::size_t RunSearch(TKolekcja& kolekcja, const SearchCriteria& criteria,
                      const SearchIndex& index) {
    if (index.size() != kolekcja.przepisy.size())
        return RunSearch(kolekcja, criteria); // an index of another collection is no help
    Prepared c;
    Mask hits(index.size(), criteria.nameUnwritable ? Keep::No : Keep::Yes);
    if (!criteria.nameUnwritable)
        for (Pass pass : Prepare(criteria, kolekcja, index, c))
            pass(c, index, hits);
    return criteria.replacePrevious ? ReplaceFlags(kolekcja, hits) : AddFlags(kolekcja, hits);
}

std::size_t RunSearch(TKolekcja& kolekcja, const SearchCriteria& criteria) {
    return RunSearch(kolekcja, criteria, SearchIndex(kolekcja));
}

} // namespace solvarin
