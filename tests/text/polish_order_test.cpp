/*
 * Checks the order in which Polish texts in Windows-1250 are sorted, through the comparison
 * itself, its use as a sort predicate and the helper that sorts a whole list. Expected lists are
 * written in UTF-8 and converted first. Each is tried as a full sort and again pair by pair.
 */
#include "core/text/polish_order.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/text/text.h"

namespace solvarin {
namespace {

std::vector<std::string> Cp1250(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* s : utf8)
        out.push_back(Utf8ToCp1250(s));
    return out;
}

TEST(PolishCompare, SortsByThePolishAlphabet) {
    struct Case {
        const char* name;
        std::vector<std::string> sorted;
    };
    // Case only breaks ties: "Łosoś" precedes "łosoś wędzony" because it is a prefix, though a
    // lower-case letter comes first when the texts are otherwise equal.
    const Case cases[] = {
        {"letters with diacritics after their base letter",
         Cp1250({"a", "ą", "b", "c", "ć", "d", "e", "ę", "l", "ł", "n",
                 "ń", "o", "ó", "p", "s", "ś", "t", "z", "ź", "ż"})},
        {"a diacritic decides before the later letters",
         Cp1250({"cukier", "czosnek", "ćwikła", "sól", "szczypiorek", "śmietana", "żelatyna"})},
        {"case ignored until the texts are otherwise equal",
         Cp1250({"Łosoś", "łosoś wędzony", "Marchew", "marchewka", "Ziemniaki"})},
        {"lower case first among equal letters", Cp1250({"ogórek", "Ogórek", "OGÓREK"})},
        {"a prefix first", Cp1250({"mąka", "mąka pszenna", "mąka ziemniaczana"})},
        {"space and punctuation before digits before letters",
         Cp1250({" x", "(x)", "1 x", "9", "a"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from the reverse order matters with a stable sort: two texts wrongly taken as
        // equal would keep their reversed places and fail the comparison.
        std::vector<std::string> shuffled(c.sorted.rbegin(), c.sorted.rend());
        std::stable_sort(shuffled.begin(), shuffled.end(), PolishLess);
        EXPECT_EQ(shuffled, c.sorted);
        // Neighbours are compared both ways round, so the sign must flip when the arguments are
        // swapped.
        for (std::size_t i = 1; i < c.sorted.size(); ++i) {
            EXPECT_LT(PolishCompare(c.sorted[i - 1], c.sorted[i]), 0) << i;
            EXPECT_GT(PolishCompare(c.sorted[i], c.sorted[i - 1]), 0) << i;
        }
    }
}

TEST(PolishCompare, OnlyEqualTextsCompareEqual) {
    EXPECT_EQ(PolishCompare("", ""), 0);
    EXPECT_EQ(PolishCompare(Utf8ToCp1250("sól"), Utf8ToCp1250("sól")), 0);
    EXPECT_NE(PolishCompare("\x81", "\x83"), 0); // bytes the code page leaves undefined
    EXPECT_LT(PolishCompare("", "a"), 0);
}

// A list to pick from: "ś" after "s" and "ó" after "o", whatever a desktop's collation says,
// so the search dialog and "Co ugotuję?" list the same names in the same order.
TEST(SortInPolishOrder, PutsPickListNamesInTheOneDisplayOrder) {
    // Plain byte order would fail here: "ó" is 0xF3, above every basic letter, so "ósemka" would
    // come last and "szpinak" before "sól".
    std::vector<std::string> names = Cp1250({"śmietana", "szpinak", "ósemka", "owies", "sól"});
    SortInPolishOrder(names);
    EXPECT_EQ(names, Cp1250({"owies", "ósemka", "sól", "szpinak", "śmietana"}));
}

} // namespace
} // namespace solvarin
