#include "core/kitchen/line_kitchen_amount.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text/text.h"

namespace solvarin {
namespace {

void AddUnit(TKolekcja& k, const char* key) {
    const std::string u = Utf8ToCp1250(key);
    k.slwJednostki.Add({u, u, u, u, u});
}

// Every unit of the spoons and glasses, as the delivered dictionary has them.
TKolekcja FullUnits() {
    TKolekcja k;
    for (const char* u : {"szt.", "g", "dag", "kg", "ml", "l", "łyżeczka", "łyżka", "szklanka"})
        AddUnit(k, u);
    return k;
}

struct LineCase {
    const char* behaviour;
    const char* exact;
    const char* unit;
    const char* ingredient;
    const char* shown; // amount and unit
};

std::string Shown(const KitchenMeasure& m) {
    TIlosc a = m.amount;
    return a.ToText() + " " + Cp1250ToUtf8(m.unit);
}

TEST(LineKitchenAmount, EggsAndClovesComeWholeAndOtherPiecesKeepTheirParts) {
    const TKolekcja k = FullUnits();
    const LineCase cases[] = {
        {"a quarter of a yolk is one yolk", "1/4", "szt.", "żółtko", "1 szt."},
        {"a fifth of an egg is one egg", "1/5", "szt.", "jajko", "1 szt."},
        {"three quarters of an egg is one egg", "3/4", "szt.", "jajko", "1 szt."},
        {"one and three quarter whites are two", "1 3/4", "szt.", "białko", "2 szt."},
        {"exactly half an egg stays half", "1/2", "szt.", "jajko", "1/2 szt."},
        {"half a yolk is one yolk", "1/2", "szt.", "żółtko", "1 szt."},
        {"two and a quarter eggs are two", "2 1/4", "szt.", "jajko", "2 szt."},
        {"two and a half eggs round up", "2 1/2", "szt.", "jajko", "3 szt."},
        {"whole eggs stay", "4", "szt.", "jajko", "4 szt."},
        {"half a clove is one clove", "1/2", "szt.", "goździki", "1 szt."},
        {"one and a half cloves are two", "1 1/2", "szt.", "goździki", "2 szt."},
        {"a lemon keeps its quarters", "3/4", "szt.", "cytryna", "3/4 szt."},
        {"eggs weighed are not counted", "75", "g", "jajko", "75 g"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(Shown(LineKitchenAmount(ParseIlosc(c.exact), Utf8ToCp1250(c.unit),
                                          Utf8ToCp1250(c.ingredient), k)),
                  c.shown);
    }
}

// A collection whose spoon is "łyż.": the family's "łyżka" would print as a bare key without
// its forms, so the amount stays in units the dictionary has.
TEST(LineKitchenAmount, ChoosesOnlyUnitsTheDictionaryHas) {
    TKolekcja shortSpoons;
    for (const char* u : {"szt.", "g", "ml", "szklanka", "łyż."})
        AddUnit(shortSpoons, u);
    const TKolekcja full = FullUnits();
    const LineCase cases[] = {
        // With every unit 5/12 of a glass is spoons; without them it stays as it is.
        {"no spoon of the family: the written unit, exact", "5/12", "szklanka", "mleko",
         "5/12 szklanka"},
        {"an honest amount of the written unit stays as before", "1/2", "szklanka", "mleko",
         "1/2 szklanka"},
        {"a unit the dictionary has is still chosen", "1500", "ml", "mleko", "1500 ml"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(Shown(LineKitchenAmount(ParseIlosc(c.exact), Utf8ToCp1250(c.unit),
                                          Utf8ToCp1250(c.ingredient), shortSpoons)),
                  c.shown);
    }
    EXPECT_EQ(Shown(LineKitchenAmount(ParseIlosc("5/12"), "szklanka", "mleko", full)),
              "7 " + Cp1250ToUtf8(Utf8ToCp1250("łyżka")));
    EXPECT_EQ(Shown(LineKitchenAmount(ParseIlosc("1500"), "ml", "mleko", full)), "1 1/2 l");
}

// Half an egg says how to measure it; no other amount has a note.
TEST(LineKitchenAmount, HalfAnEggSaysHowToMeasureIt) {
    const TKolekcja k = FullUnits();
    const KitchenMeasure half = LineKitchenAmount(ParseIlosc("1/2"), "szt.", "jajko", k);
    EXPECT_EQ(Cp1250ToUtf8(half.note), "(rozmącić i odmierzyć połowę)");
    for (const char* exact : {"1/4", "1", "1 1/2"})
        EXPECT_EQ(LineKitchenAmount(ParseIlosc(exact), "szt.", "jajko", k).note, "") << exact;
}

} // namespace
} // namespace solvarin
