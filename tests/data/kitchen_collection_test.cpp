// The delivered collection in kitchen amounts: every recipe at 1 to 24 portions gives lines a
// cook can measure and that read as Polish.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/cooking/ingredient_mentions.h"
#include "core/database/database_loader.h"
#include "core/kitchen/kitchen_amount.h"
#include "core/kitchen/line_kitchen_amount.h"
#include "core/model/collection.h"
#include "core/quantity/unit_family.h"
#include "core/render/ingredient_cells.h"
#include "core/render/page_rules.h"
#include "core/render/portions.h"
#include "core/render/recipe_page.h"
#include "core/text/text.h"
#include "tests/support/delivered_collection.h"

namespace solvarin {
namespace {

// Each "<tr>...</tr>" of the table as its cells.
std::vector<std::vector<std::string>> Rows(const std::string& table) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t pos = 0; (pos = table.find("<tr>", pos)) != std::string::npos;) {
        const std::size_t end = table.find("</tr>", pos);
        std::vector<std::string> cells;
        // The bound at end keeps the search inside this row; without it the cells of later rows
        // would be added to this one.
        for (std::size_t c = table.find("<td>", pos); c != std::string::npos && c < end;
             c = table.find("<td>", c + 4)) {
            const std::size_t ce = table.find("</td>", c);
            cells.push_back(table.substr(c + 4, ce - c - 4));
        }
        rows.push_back(std::move(cells));
        pos = end + 5;
    }
    return rows;
}

// The dictionary key whose forms hold the shown unit word.
std::string UnitKeyOf(const std::string& word, const TKolekcja& k) {
    // The first entry with a matching form wins, so a form shared by two units resolves to the
    // earlier one.
    for (const TSlwJednostka& e : k.slwJednostki.entries())
        if (word == e.nazwa || word == e.m_lp || word == e.m_lm || word == e.d_lm || word == e.d_lp)
            return e.nazwa;
    // A word without an entry serves as its own key.
    return word;
}

// Units a cook only counts whole.
bool WholeUnit(const std::string& key) {
    // The names are UTF-8 literals while the keys are CP1250, so each is converted before the
    // comparison.
    for (const char* u : {"szczypta", "ząbek", "liść", "plaster", "kromka", "gałązka", "płat",
                          "kawałek", "ziarno", "łodyga", "baldach", "gwiazdka"})
        if (key == Utf8ToCp1250(u))
            return true;
    return false;
}

// The finest amount of the shown unit a cook measures: 1 g, 1 ml, a whole clove, a quarter.
double Resolution(const std::string& key) {
    if (key == "g" || key == "ml" || key == "dag" || WholeUnit(key))
        return 1.0;
    return 0.25;
}

// Totals over a whole survey. A line counted in countedAsWritten is also counted in broken,
// because Measurable returns false for it.
struct Tally {
    long lines = 0;
    long broken = 0;           // lines breaking a property
    long countedAsWritten = 0; // "szt." kept: the entry has no counted form
};

// Checks one written line against the properties; false when it breaks one. `exact` is the
// scaled quantity in the line's own unit.
bool Measurable(const std::vector<std::string>& cells, const TSkladnik& line, const TIlosc& exact,
                const TKolekcja& k, Tally& tally, std::string& why) {
    const std::string& quantity = cells[0];
    if (quantity.empty()) {
        why = "empty quantity";
        return false;
    }
    const TIlosc shown = ParseIlosc(quantity);
    TIlosc reduced = shown;
    reduced.Reduce();
    std::string key = cells[1].empty() ? std::string("szt.") : UnitKeyOf(cells[1], k);
    // The exact amount stays where even the finest step would be beyond the bound (1/8 of a
    // leek, not a quarter of one).
    TIlosc exactReduced = exact;
    exactReduced.Reduce();
    const double finest = key == "g" || key == "ml" || key == "dag" ? 1.0 : 0.25;
    if (key == line.jednostka && reduced == exactReduced && finest > exact.ToFloat() * 1.5)
        return true;
    if (shown.IsZero() || reduced.Mianownik < 1 || reduced.Mianownik > 4) {
        why = "denominator";
        return false;
    }
    if (cells[2].empty()) {
        why = "empty name";
        return false;
    }
    if (cells[1].empty() && line.jednostka != "szt.") {
        why = "empty unit word";
        return false;
    }
    if (key == "szt." && !cells[1].empty()) {
        ++tally.countedAsWritten;
        why = "szt. kept: the ingredient's entry lacks a counted form";
        return false;
    }
    if ((key == "g" || key == "ml") && reduced.Mianownik != 1) {
        why = "not whole g/ml";
        return false;
    }
    // A pinch stands for less than the quarter teaspoon that would be too much.
    const std::string pinch = "szczypta";
    if (key == pinch && line.jednostka != pinch) {
        const std::optional<TIlosc> ml = ConvertUnit(exact, line.jednostka, "szklanka");
        if (!ml || reduced != TIlosc{1, 1, false} || ml->ToFloat() * 250 >= 5.0 / 6) {
            why = "a pinch of a measurable amount";
            return false;
        }
        return true;
    }
    // Whole pieces, below one a half or a quarter of one; pinches whole.
    const bool part = key != pinch && reduced.Licznik < reduced.Mianownik &&
                      (reduced.Mianownik == 2 || reduced.Mianownik == 4);
    if (WholeUnit(key) && !part && (reduced.Mianownik != 1 || reduced.Licznik < 1)) {
        why = "not a whole count";
        return false;
    }
    // Eggs, yolks, whites and cloves come whole, at least one: the nearest whole is the honest one.
    const bool egg = key == "szt." && ComesWhole(line.nazwa);
    // Exactly half an egg stays half, saying how to measure it.
    const bool halfEgg =
        line.nazwa == "jajko" && reduced == TIlosc{1, 2, false} &&
        exactReduced == TIlosc{1, 2, false} &&
        cells[2].find(Utf8ToCp1250("(rozmącić i odmierzyć połowę)")) != std::string::npos;
    if (egg && !halfEgg && (reduced.Mianownik != 1 || reduced.Licznik < 1)) {
        why = "not a whole egg or clove";
        return false;
    }
    const std::optional<TIlosc> back = ConvertUnit(reduced, key, line.jednostka);
    if (!back) {
        why = "other family";
        return false;
    }
    const double e = exact.ToFloat(), s = back->ToFloat();
    const std::optional<TIlosc> res = ConvertUnit(TIlosc{1, 1, false}, key, line.jednostka);
    const double step = (egg ? 1.0 : Resolution(key)) * (res ? res->ToFloat() : 1.0);
    // Never more than 3/2 nor less than 2/3 of the exact amount, eggs and pinches aside.
    if (!egg && key != pinch && (s > e * 1.5 + 1e-9 || s < e * 2 / 3 - 1e-9)) {
        why = "beyond the bound";
        return false;
    }
    const bool floor = s <= step + 1e-9;
    if (!floor && std::abs(s - e) > std::max(e / 8, step / 2) + 1e-9) {
        why = "dishonest";
        return false;
    }
    return true;
}

// Holds a pointer to the shared collection, loaded once for the suite.
class KitchenCollection : public testing::Test {
protected:
    static void SetUpTestSuite() { kolekcja_ = &test::DeliveredCollection(); }
    static TKolekcja* kolekcja_;
};
TKolekcja* KitchenCollection::kolekcja_ = nullptr;

// Runs every recipe at 1 to 24 portions through the page's ingredient table.
Tally Survey(TKolekcja& k, Measures measures, bool expectMeasurable) {
    Tally tally;
    PageOptions options;
    options.measures = measures;
    for (TPrzepis& r : k.przepisy) {
        if (r.skladniki.empty())
            continue;
        // The chosen portions are saved and put back after the loop, so the second survey and
        // other tests find the recipe unchanged.
        const TIlosc saved = r.docelowa;
        for (long long portions = 1; portions <= 24; ++portions) {
            ApplyChosenPortions(r, portions);
            const auto rows = Rows(RenderRecipePage("{skladniki}", r, k, options).text);
            const TIlosc factor = ScalingFactor(r);
            for (std::size_t i = 0; i < r.skladniki.size(); ++i) {
                const TSkladnik& line = r.skladniki[i];
                // Lines without an amount or a unit have nothing to measure and are left out of
                // the totals.
                if (line.ilosc.IsZero() || line.jednostka.empty())
                    continue;
                // Scaled from a copy, without kitchen rounding, as the reference for the shown
                // amount.
                TIlosc exact = line.ilosc;
                exact.Multiply(factor);
                ++tally.lines;
                std::string why;
                if (!Measurable(rows[i], line, exact, k, tally, why)) {
                    ++tally.broken;
                    // Broken lines are counted in both modes, but they fail the test just when
                    // measurable amounts are expected.
                    if (expectMeasurable)
                        ADD_FAILURE()
                            << Cp1250ToUtf8(r.tytul) << " at " << portions << ": "
                            << Cp1250ToUtf8(rows[i][0] + " " + rows[i][1] + " " + rows[i][2])
                            << " (" << why << ")";
                }
            }
        }
        r.docelowa = saved;
    }
    return tally;
}

TEST_F(KitchenCollection, EveryLineAtOneToTwentyFourPortionsCanBeMeasured) {
    const Tally kitchen = Survey(*kolekcja_, Measures::Kitchen, true);
    // The amounts as written serve as a comparison in the printed summary; their broken lines are
    // no failure.
    const Tally written = Survey(*kolekcja_, Measures::AsWritten, false);
    EXPECT_EQ(kitchen.broken, 0);
    // Guards against a survey that passes because it looked at few or no lines.
    EXPECT_GT(kitchen.lines, 10000);
    std::printf("kitchen amounts: %ld lines, %ld break a property, %ld counted lines keep "
                "\"szt.\"\nas written: %ld lines, %ld break a property\n",
                kitchen.lines, kitchen.broken, kitchen.countedAsWritten, written.lines,
                written.broken);
}

// Cloves are counted by their own four forms in kitchen amounts, whole: "1 goździk",
// "3 goździki", "5 goździków", never "1/2 goździka".
TEST_F(KitchenCollection, ClovesReadByTheirFormsAndWhole) {
    int lines = 0;
    for (TPrzepis& r : kolekcja_->przepisy) {
        for (const TSkladnik& line : r.skladniki) {
            if (line.nazwa != Utf8ToCp1250("goździki"))
                continue;
            ++lines;
            EXPECT_EQ(line.jednostka, "szt.") << Cp1250ToUtf8(r.tytul);
            for (const char* factor : {"1/8", "1/4", "1/2", "1", "2", "5"}) {
                const IngredientCells c =
                    LineCells(line, ParseIlosc(factor), *kolekcja_, Measures::Kitchen);
                TIlosc shown = ParseIlosc(c.quantity);
                shown.Reduce();
                EXPECT_EQ(shown.Mianownik, 1) << Cp1250ToUtf8(r.tytul) << " " << c.quantity;
                EXPECT_TRUE(c.unit.empty()) << Cp1250ToUtf8(r.tytul);
                const long long n = shown.Licznik;
                const char* form = n == 1 ? "goździk"
                                   : (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
                                       ? "goździki"
                                       : "goździków";
                EXPECT_EQ(Cp1250ToUtf8(c.name), form) << Cp1250ToUtf8(r.tytul) << " " << n;
            }
        }
    }
    EXPECT_GE(lines, 12);
}

// The page and cooking mode say the same amount of the same line: what is measured as
// written stays, and a tiny amount is never rounded up past half as much again.
TEST_F(KitchenCollection, MeasuredAmountsStayAndTinyOnesKeepWithinTheBound) {
    struct Case {
        const char* behaviour;
        const char* title;
        long long portions;
        const char* ingredient;
        const char* shown; // quantity and unit, as the page and cooking mode write them
    };
    const Case cases[] = {
        {"a third of a glass stays", "Budyń czekoladowy domowy", 4, "cukier", "1/3 szklanki"},
        {"two thirds of a glass stay", "Budyń czekoladowy domowy", 8, "cukier", "2/3 szklanki"},
        {"a twelfth of a teaspoon is a pinch", "Samosy z ziemniakami i groszkiem", 1,
         "chili w proszku", "1 szczypta"},
        {"a sixth of a piece is a quarter", "Samosy z ziemniakami i groszkiem", 1, "imbir",
         "1/4 kawałka"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TPrzepis* recipe = nullptr;
        for (TPrzepis& r : kolekcja_->przepisy)
            if (r.tytul == Utf8ToCp1250(c.title))
                recipe = &r;
        ASSERT_NE(recipe, nullptr);
        const TIlosc saved = recipe->docelowa;
        ApplyChosenPortions(*recipe, c.portions);
        const TIlosc factor = ScalingFactor(*recipe);
        const auto line =
            std::find_if(recipe->skladniki.begin(), recipe->skladniki.end(),
                         [&](const TSkladnik& l) { return l.nazwa == Utf8ToCp1250(c.ingredient); });
        ASSERT_NE(line, recipe->skladniki.end());
        const IngredientCells cells = LineCells(*line, factor, *kolekcja_, Measures::Kitchen);
        EXPECT_EQ(Cp1250ToUtf8(cells.quantity + " " + cells.unit), c.shown);
        EXPECT_EQ(Cp1250ToUtf8(MentionAmount(*line, factor, *kolekcja_, Measures::Kitchen)),
                  c.shown);
        recipe->docelowa = saved;
    }
}

} // namespace
} // namespace solvarin
