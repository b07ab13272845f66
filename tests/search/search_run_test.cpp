/*
 * Checks RunSearch on small collections built in memory. A search flags matching recipes through
 * znaleziony and returns how many recipes carry the flag afterwards, so with replacePrevious off
 * the count includes earlier hits. Most tests send one recipe and one criterion through Meets;
 * tests about flags, dictionaries, the nutrition table or several recipes keep their own TKolekcja
 * and read the flagged titles with Hits. Titles and names are code-page bytes, which is why Polish
 * letters appear as hex escapes.
 */
#include "core/search/search.h"

#include <gtest/gtest.h>

#include "core/text/text.h"
#include "recipe_builder.h"
#include "tests/nutrition/fixture_table.h"

namespace solvarin {
namespace {

using testing::Ingredient;
using testing::Recipe;

// Titles come out in collection order, so the expected lists in the tests depend on the order in
// which the recipes were added.
std::vector<std::string> Hits(const TKolekcja& k) {
    std::vector<std::string> out;
    for (const TPrzepis& r : k.przepisy) {
        if (r.znaleziony)
            out.push_back(r.tytul);
    }
    return out;
}

TDateTime Time(const char* text) {
    TDateTime t = 0;
    // EXPECT_TRUE records a failure but does not stop, so after a text that fails to parse the
    // calling test goes on with whatever t holds.
    EXPECT_TRUE(TryParseTime(text, t)) << text;
    return t;
}

// One recipe, one criterion: does the recipe meet it?
bool Meets(const TPrzepis& r, const SearchCriteria& c) {
    // A new collection for each call means no flag carries over from one case to the next. Its
    // dictionaries are empty, so a test that needs the word forms of an ingredient has to build
    // its own collection.
    TKolekcja k;
    k.przepisy.push_back(r);
    return RunSearch(k, c) == 1;
}

// A name typed with characters the code page lacks ("中", "😀") matches no title, least of all
// the titles holding the replacement character or "ż".
TEST(RunSearch, ANameTheCodePageCannotWriteFindsNothing) {
    TKolekcja k;
    k.przepisy = {Recipe("\xBF"
                         "urek"),
                  Recipe("Co to?"), Recipe("Bigos")};
    // The last entry is the first two bytes of the three-byte UTF-8 sequence for "中", so text cut
    // off in the middle of a character has to count as unwritable too.
    for (const char* typed : {"中", "😀", "\xE4\xB8"}) {
        SearchCriteria c;
        c.name = Utf8ToCp1250(typed);
        // The flag is worked out from the typed UTF-8 text, because after conversion a replacement
        // character can no longer be told from a "?" that was really typed.
        c.nameUnwritable = !IsCp1250Writable(typed);
        EXPECT_TRUE(c.nameUnwritable) << typed;
        EXPECT_EQ(RunSearch(k, c), 0u) << typed;
        EXPECT_TRUE(Hits(k).empty()) << typed;
    }
    // Adding to the previous hits adds nothing; a plain "?" is an ordinary name.
    k.przepisy[2].znaleziony = true;
    SearchCriteria add;
    add.name = "?";
    // "Co to?" does contain this name, so only the flag keeps it from matching. The count of 1
    // below is "Bigos", flagged by hand above.
    add.nameUnwritable = true;
    add.replacePrevious = false;
    EXPECT_EQ(RunSearch(k, add), 1u);
    SearchCriteria plain;
    plain.name = Utf8ToCp1250("?");
    plain.nameUnwritable = !IsCp1250Writable("?");
    // This search replaces the previous hits: the hand-set flag on "Bigos" goes and "Co to?" gets
    // one, so the count is 1 again but for a different recipe.
    EXPECT_EQ(RunSearch(k, plain), 1u);
    EXPECT_EQ(Hits(k), std::vector<std::string>{"Co to?"});
}

TEST(RunSearch, TimeBandBoundaries) {
    struct Case {
        const char* czas; // nullptr: no time given
        // Band 1 is under 0:45, band 2 is over 0:45 up to and including 1:30, and band 3 is over
        // 1:30. Exactly 0:45 falls in neither band 1 nor band 2, and seconds count: 0:45:01 is
        // already in band 2.
        int band;
        bool hit;
    } cases[] = {
        {nullptr, 1, false},  {nullptr, 2, false},  {nullptr, 3, false}, {"0:01", 1, true},
        {"0:44", 1, true},    {"0:44:59", 1, true}, {"0:45", 1, false},  {"0:45", 2, false},
        {"0:45:01", 2, true}, {"1:30", 2, true},    {"1:30", 3, false},  {"1:30:01", 3, true},
        {"1:31", 2, false},   {"1:31", 3, true},    {"23:59", 3, true},  {"0:30", 3, false},
    };
    for (const Case& c : cases) {
        TPrzepis r = Recipe("r");
        // Zero stands for a recipe without a time. It must miss band 1 as well, although as a
        // number it lies below 0:45.
        r.czas = c.czas ? Time(c.czas) : 0;
        SearchCriteria crit;
        crit.timeBand = c.band;
        EXPECT_EQ(Meets(r, crit), c.hit) << (c.czas ? c.czas : "none") << " band " << c.band;
    }
}

TEST(RunSearch, CalorieBandBoundaries) {
    struct Case {
        int32_t kalorie;
        // Band 1 is under 350, band 2 runs from 350 to 700 with both ends included, and band 3
        // starts at 701. Unlike the time bands there is no gap at the lower limit. Zero means no
        // value and is in no band, while a negative value such as -5 still lands in band 1.
        int band;
        bool hit;
    } cases[] = {
        {0, 1, false},  {0, 2, false},   {0, 3, false},   {1, 1, true},    {-5, 1, true},
        {-5, 2, false}, {349, 1, true},  {349, 2, false}, {350, 1, false}, {350, 2, true},
        {700, 2, true}, {700, 3, false}, {701, 2, false}, {701, 3, true},
    };
    for (const Case& c : cases) {
        TPrzepis r = Recipe("r");
        r.kalorie = c.kalorie;
        SearchCriteria crit;
        crit.calorieBand = c.band;
        EXPECT_EQ(Meets(r, crit), c.hit) << c.kalorie << " kcal band " << c.band;
    }
}

TEST(RunSearch, BandIndexZeroOrOutOfRangeIsNoCriterion) {
    // Such a recipe fails bands 1 to 3 of both kinds, so a hit below shows that the band was
    // ignored, not that it happened to fit.
    TPrzepis r = Recipe("r"); // no time, no calories
    for (int band : {0, -1, 4}) {
        SearchCriteria crit;
        crit.timeBand = band;
        crit.calorieBand = band;
        EXPECT_TRUE(Meets(r, crit)) << band;
    }
}

// The typed name folds every letter pair of the code page, Polish ones included.
TEST(RunSearch, NameSubstringWithPolishLettersFolded) {
    struct Case {
        const char* name;
        const char* tytul;
        // The match is a plain substring search after folding, with nothing trimmed: " zupa"
        // misses a title that begins with "Zupa" because no space stands before it. A name longer
        // than the title cannot match.
        bool hit;
    } cases[] = {
        {"zupa", "Zupa pomidorowa", true},
        {"POMIDOR", "Zupa pomidorowa", true},
        {"a p", "Zupa pomidorowa", true}, // spaces are part of the text
        {" zupa", "Zupa pomidorowa", false},
        {"\xAF", "\xBFurek", true},                 // Ż finds ż
        {"\xBFurek", "\xAFurek na zakwasie", true}, // żurek finds Żurek
        {"\xBFUREK", "\xAFurek", true},
        {"\xEA\xB3", "G\xCA\xA3", true}, // ęł finds ĘŁ
        {"\xB3", "l", false},            // ł is no l
        {"urek", "\xAFUREK", true},
        {"zupa pomidorowa z", "Zupa pomidorowa", false},
    };
    for (const Case& c : cases) {
        SearchCriteria crit;
        // The literals are already code-page bytes, so they go in without Utf8ToCp1250, and
        // nameUnwritable keeps its default.
        crit.name = c.name;
        EXPECT_EQ(Meets(Recipe(c.tytul), crit), c.hit) << c.name << " in " << c.tytul;
    }
}

TEST(RunSearch, CuisineRatingPhotosAndEntryDate) {
    TPrzepis r = Recipe("r");
    r.tervina = "polska";
    r.ocena = "Dobra";
    TryParseDate("05-03-2004", r.data);
    // The three dates lie below, on and above the recipe's own date, so that the rows for the same
    // date show that "before" and "after" are both strict.
    TDateTime before = 0, same = 0, after = 0;
    TryParseDate("04-03-2004", before);
    TryParseDate("05-03-2004", same);
    TryParseDate("06-03-2004", after);

    // Starts from default criteria and lets the row change only what it names. Date rows that set
    // no dateRelation therefore rely on the default, which acts as "before".
    auto with = [](auto set) {
        SearchCriteria c;
        set(c);
        return c;
    };
    struct Case {
        const char* what;
        // Cuisine is compared as a whole name with case folded, so "polsk" misses "polska"
        // although a title search would find it. An empty cuisine that has been set still counts
        // as a criterion, and this recipe does not meet it.
        SearchCriteria crit;
        bool hit;
    } cases[] = {
        {"cuisine upper", with([](auto& c) { c.cuisine = "POLSKA"; }), true},
        {"cuisine other", with([](auto& c) { c.cuisine = "polsk"; }), false},
        {"cuisine empty entry", with([](auto& c) { c.cuisine = ""; }), false},
        {"rating", with([](auto& c) { c.rating = "dobra"; }), true},
        {"photos without photo", with([](auto& c) { c.photos = true; }), false},
        {"before later date", with([&](auto& c) { c.entryDate = after; }), true},
        {"before same date", with([&](auto& c) { c.entryDate = same; }), false},
        {"on same date",
         with([&](auto& c) { c.entryDate = same, c.dateRelation = DateRelation::W; }), true},
        {"after earlier date",
         with([&](auto& c) { c.entryDate = before, c.dateRelation = DateRelation::Po; }), true},
        {"after same date",
         with([&](auto& c) { c.entryDate = same, c.dateRelation = DateRelation::Po; }), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Meets(r, c.crit), c.hit) << c.what;

    TPrzepis noDate = Recipe("n");
    SearchCriteria early;
    early.entryDate = after;
    EXPECT_FALSE(Meets(noDate, early)) << "a recipe without a date is never dated before";
    TPrzepis photo = Recipe("p");
    // A name in zdjecie is enough to meet the photo criterion; the test creates no such file.
    photo.zdjecie = "p.jpg";
    SearchCriteria photos;
    photos.photos = true;
    EXPECT_TRUE(Meets(photo, photos));
}

TEST(RunSearch, IngredientAnyAllCounts) {
    struct Case {
        const char* what;
        std::vector<const char*> lines;
        std::vector<std::string> chosen; // ComboBox1..5, "" = nothing chosen
        // With all set, the rows fit a count of matching pairs of line and chosen name that must
        // equal the number of non-empty chosen names. Two "jajka" lines against "jajka" and
        // "cukier" give 2 of 2, a hit even without "cukier"; three such lines give 3 against 2, a
        // miss. One line with "jajka" chosen twice gives 2 of 2.
        bool all;
        // Case folding here covers "MLEKO" and "mleko" but not Polish letters: \xB9 and \xA5 are
        // the two cases of one letter, and that row expects a miss, unlike the title search. When
        // only empty names are chosen there is no criterion, so the recipe is a hit.
        bool hit;
    } cases[] = {
        {"any one of two", {"jajka", "mleko"}, {"MLEKO", "cukier"}, false, true},
        {"all one of two missing", {"jajka", "mleko"}, {"mleko", "cukier"}, true, false},
        {"all both", {"jajka", "mleko"}, {"mleko", "jajka"}, true, true},
        {"all first on two lines", {"jajka", "Jajka"}, {"jajka", "cukier"}, true, true},
        {"all same name twice, one line", {"jajka"}, {"jajka", "jajka"}, true, true},
        {"all three lines two chosen",
         {"jajka", "jajka", "jajka"},
         {"jajka", "mleko"},
         true,
         false},
        {"only in ComboBox4", {"mleko"}, {"", "", "", "mleko", ""}, false, true},
        {"only in ComboBox5, all", {"mleko"}, {"", "", "", "", "mleko"}, true, true},
        {"Polish case differs", {"m\xB9ka"}, {"M\xA5KA"}, false, false},
        {"empty line name", {""}, {"mleko"}, false, false},
        {"none chosen", {"jajka"}, {"", ""}, true, true},
    };
    for (const Case& c : cases) {
        TPrzepis r = Recipe("r");
        for (const char* line : c.lines)
            r.skladniki.push_back({line, {}, {}, {}});
        SearchCriteria crit;
        crit.ingredients = c.chosen;
        crit.allIngredients = c.all;
        EXPECT_EQ(Meets(r, crit), c.hit) << c.what;
    }
}

TEST(RunSearch, CategoryAnyAllCounts) {
    struct Case {
        const char* what;
        std::vector<const char*> kategorie;
        std::vector<std::string> chosen;
        // The counting is the same as for ingredients: "Zupy" and "zupy" both match the chosen
        // "zupy", which makes 2 for two chosen names, although "Ciasta" is missing. Empty choices
        // are left out of the number required.
        bool all;
        bool hit;
    } cases[] = {
        {"any", {"Zupy", "Wigilia"}, {"zupy", "Ciasta"}, false, true},
        {"all missing one", {"Zupy", "Wigilia"}, {"zupy", "Ciasta"}, true, false},
        {"all both", {"Zupy", "Wigilia"}, {"WIGILIA", "", "zupy"}, true, true},
        {"all, first named twice", {"Zupy", "zupy"}, {"zupy", "Ciasta"}, true, true},
        {"no categories", {}, {"zupy"}, false, false},
        {"only in ComboBox9", {"Ciasta"}, {"", "", "ciasta"}, false, true},
    };
    for (const Case& c : cases) {
        SearchCriteria crit;
        crit.categories = c.chosen;
        crit.allCategories = c.all;
        TPrzepis r = Recipe("r");
        for (const char* k : c.kategorie)
            r.kategorie.push_back({k});
        EXPECT_EQ(Meets(r, crit), c.hit) << c.what;
    }
}

TEST(RunSearch, RecipesWithoutLinesMatchTheGenitiveInTheDescription) {
    TKolekcja k;
    k.slwSkladniki.Add(Ingredient("jajko", "jajka", "jajek"));
    // The empty third form must not count as found, since an empty text is part of every
    // description. The row "all, one missing" would turn into a hit if it did.
    k.slwSkladniki.Add(Ingredient("cukier", "cukru", ""));
    struct Case {
        const char* what;
        // The lines are searched as one text joined with "\r\n", so "ab" and "cd" contain
        // "b\r\nc". The comparison is case-sensitive, and for a dictionary word only the genitive
        // forms are looked for; a word the dictionary lacks is looked for as typed.
        std::vector<std::string> opis;
        std::vector<std::string> chosen;
        bool all;
        bool hit;
    } cases[] = {
        {"genitive singular", {"$$: 1 jajka $$"}, {"jajko"}, false, true},
        {"genitive plural", {"$$: 3 jajek $$"}, {"jajko"}, false, true},
        {"nominative only", {"jajko ugotowa\xE6"}, {"jajko"}, false, false},
        {"case-sensitive", {"JAJKA"}, {"jajko"}, false, false},
        {"only one form, for 14 too", {"du\xBFo cukru"}, {"cukier"}, false, true},
        {"name not in dictionary", {"sok z cytryny"}, {"cytryny"}, false, true},
        {"all, both found", {"jajek i", "cukru"}, {"jajko", "cukier"}, true, true},
        {"all, one missing", {"jajek"}, {"jajko", "cukier"}, true, false},
        {"across the line break", {"ab", "cd"}, {"b\r\nc"}, false, true},
        {"no description", {}, {"jajko"}, false, false},
    };
    for (const Case& c : cases) {
        // Only the recipes are emptied between cases. The two dictionary entries have to stay,
        // which is why this test does not go through Meets.
        k.przepisy.clear();
        TPrzepis r = Recipe("r");
        r.opis = c.opis;
        k.przepisy.push_back(r);
        SearchCriteria crit;
        crit.ingredients = c.chosen;
        crit.allIngredients = c.all;
        EXPECT_EQ(RunSearch(k, crit) == 1, c.hit) << c.what;
    }
}

TEST(RunSearch, DescriptionIsNotSearchedWhenTheRecipeHasLines) {
    TPrzepis r = Recipe("r", {}, {"mleko"});
    // The description would match on its own, since a name without a dictionary entry is searched
    // as typed. The single "mleko" line is what stops the description from being looked at.
    r.opis = {"jajka"};
    SearchCriteria crit;
    crit.ingredients = {"jajka"};
    EXPECT_FALSE(Meets(r, crit));
}

TEST(RunSearch, EmptyIngredientNameDoesNotBlockOtherCriteria) {
    TPrzepis r = Recipe("Zupa", {}, {""});
    SearchCriteria crit;
    crit.name = "zu";
    EXPECT_TRUE(Meets(r, crit));
}

TEST(RunSearch, NoCriterionFlagsEveryRecipe) {
    TKolekcja k;
    k.przepisy.push_back(Recipe("a"));
    k.przepisy.push_back(Recipe("b", {"x"}, {"y"}));
    // Default criteria restrict nothing, so both the bare recipe and the one with a category and
    // an ingredient are flagged.
    EXPECT_EQ(RunSearch(k, {}), 2u);
    EXPECT_EQ(Hits(k), (std::vector<std::string>{"a", "b"}));
}

TEST(RunSearch, EmptyCollectionFindsNothing) {
    TKolekcja k;
    EXPECT_EQ(RunSearch(k, {}), 0u);
}

TEST(RunSearch, ReplaceRewritesAndAddOnlySets) {
    TKolekcja k;
    for (const char* t : {"Zupa", "Sernik", "Zupa grzybowa", "Kompot"})
        k.przepisy.push_back(Recipe(t));
    SearchCriteria zupa;
    zupa.name = "zupa";
    EXPECT_EQ(RunSearch(k, zupa), 2u);

    SearchCriteria sernik;
    sernik.name = "sernik";
    sernik.replacePrevious = false;
    // Two earlier hits plus "Sernik" make 3: the return value is the total of flagged recipes, not
    // the number of new matches.
    EXPECT_EQ(RunSearch(k, sernik), 3u);
    EXPECT_EQ(Hits(k), (std::vector<std::string>{"Zupa", "Sernik", "Zupa grzybowa"}));

    SearchCriteria nothing;
    nothing.name = "nic";
    nothing.replacePrevious = false;
    EXPECT_EQ(RunSearch(k, nothing), 3u) << "adding never narrows";

    nothing.replacePrevious = true;
    // The same criteria that left three hits standing now clear them, so the difference comes from
    // replacePrevious alone.
    EXPECT_EQ(RunSearch(k, nothing), 0u);
    EXPECT_TRUE(Hits(k).empty());
}

TEST(RunSearch, CriteriaCombineWithAnd) {
    TKolekcja k;
    TPrzepis a = Recipe("Zupa", {"Zupy"}, {"woda"});
    a.kalorie = 200;
    // Each of the other two recipes fails exactly one criterion: this one the calorie band, with
    // 900 against a band that ends below 350, and the third the category. If either criterion were
    // skipped, the count would be 2.
    TPrzepis b = Recipe("Zupa", {"Zupy"}, {"woda"});
    b.kalorie = 900;
    TPrzepis c = Recipe("Zupa", {"Dania"}, {"woda"});
    c.kalorie = 200;
    for (TPrzepis* r : {&a, &b, &c})
        k.przepisy.push_back(*r);
    SearchCriteria crit;
    crit.name = "zupa";
    crit.categories = {"zupy"};
    crit.ingredients = {"WODA"};
    crit.calorieBand = 1;
    EXPECT_EQ(RunSearch(k, crit), 1u);
    EXPECT_TRUE(k.przepisy[0].znaleziony);
}

// Five recipes for the food criteria: flour, milk and eggs; a vegan salad; meat with a line the
// table does not know; eggs alone; ingredients given only in the description.
TKolekcja Pantry() {
    TKolekcja k;
    k.przepisy = {Recipe("Nalesniki", {}, {"maka", "mleko", "jajko"}),
                  Recipe("Salatka", {}, {"ziemniaki", "olej", "sol"}),
                  Recipe("Bigos", {}, {"kapusta", "boczek"}), Recipe("Omlet", {}, {"jajko", "sol"}),
                  Recipe("Placek", {}, {})};
    return k;
}

struct FoodCase {
    // Becomes the last part of the test's name through the generator passed to
    // INSTANTIATE_TEST_SUITE_P, so it has to be unique and hold only letters, digits and
    // underscores.
    const char* behaviour;
    std::vector<Allergen> avoided;
    std::vector<Diet> diets;
    // Any food criterion drops "Bigos", which has a line the table does not know, and "Placek",
    // which has no lines. The lupin row shows this: no recipe holds lupin, yet those two are
    // missing from its hits.
    std::vector<std::string> hits;
};

class FoodCriterion : public ::testing::TestWithParam<FoodCase> {};

TEST_P(FoodCriterion, KeepsOnlyTheRecipesTheTableVouchesFor) {
    const NutritionTable table = test::FixtureTable();
    TKolekcja k = Pantry();
    SearchCriteria crit;
    for (Allergen a : GetParam().avoided)
        crit.food.Avoid(a);
    for (Diet d : GetParam().diets)
        crit.food.Require(d);
    // The criteria hold only a pointer, so the table must outlive both searches below.
    crit.nutritionTable = &table;
    RunSearch(k, crit);
    EXPECT_EQ(Hits(k), GetParam().hits);
    // The same through a kept index.
    TKolekcja again = Pantry();
    // The index is built from this second collection, whose flags are still unset, so hits of the
    // first search cannot hide a miss here. The temporary index lives until RunSearch returns.
    RunSearch(again, crit, SearchIndex(again));
    EXPECT_EQ(Hits(again), GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(
    Food, FoodCriterion,
    ::testing::Values(
        FoodCase{"nothing_chosen_is_no_criterion",
                 {},
                 {},
                 {"Nalesniki", "Salatka", "Bigos", "Omlet", "Placek"}},
        FoodCase{"without_gluten", {Allergen::Gluten}, {}, {"Salatka", "Omlet"}},
        FoodCase{"without_eggs", {Allergen::Eggs}, {}, {"Salatka"}},
        FoodCase{"vegetarian", {}, {Diet::Vegetarian}, {"Nalesniki", "Salatka", "Omlet"}},
        FoodCase{"vegan", {}, {Diet::Vegan}, {"Salatka"}},
        FoodCase{"gluten_free", {}, {Diet::GlutenFree}, {"Salatka", "Omlet"}},
        FoodCase{"lactose_free_without_eggs", {Allergen::Eggs}, {Diet::LactoseFree}, {"Salatka"}},
        FoodCase{"an_allergen_no_recipe_holds_keeps_the_vouched_ones",
                 {Allergen::Lupin},
                 {},
                 {"Nalesniki", "Salatka", "Omlet"}}),
    [](const ::testing::TestParamInfo<FoodCase>& info) { return info.param.behaviour; });

TEST(RunSearch, FoodCriteriaWithoutATableFindNothing) {
    TKolekcja k = Pantry();
    SearchCriteria crit;
    // nutritionTable is left unset. Without a table no recipe can be vouched for, so the criterion
    // fails for all five rather than being ignored.
    crit.food.Avoid(Allergen::Gluten);
    EXPECT_EQ(RunSearch(k, crit), 0u);
}

TEST(RunSearch, FoodCriteriaCombineWithTheOthers) {
    const NutritionTable table = test::FixtureTable();
    TKolekcja k = Pantry();
    SearchCriteria crit;
    // Folded, this is found only in "Omlet". The egg line alone would let "Nalesniki" through as
    // well.
    crit.name = "ET";
    crit.ingredients = {"JAJKO"};
    crit.food.Require(Diet::LactoseFree);
    crit.nutritionTable = &table;
    RunSearch(k, crit);
    EXPECT_EQ(Hits(k), std::vector<std::string>{"Omlet"});
    // Added to the hits before, never narrowing them.
    crit = {};
    crit.food.Require(Diet::Vegan);
    // The reset above also cleared the table pointer and replacePrevious, so both are set again.
    // "Omlet" has eggs and is not vegan, but it keeps its earlier flag, and with "Salatka" the
    // total is 2.
    crit.nutritionTable = &table;
    crit.replacePrevious = false;
    EXPECT_EQ(RunSearch(k, crit), 2u);
    EXPECT_EQ(Hits(k), (std::vector<std::string>{"Salatka", "Omlet"}));
}

} // namespace
} // namespace solvarin
