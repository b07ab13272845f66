// Which imported lines count as read in full, and what the cook is told about the others.

#include "core/exchange/line_doubts.h"

#include <gtest/gtest.h>

#include "core/text/cp1250_fold.h"
#include "core/text/text.h"
#include "tests/support/delivered_collection.h"

namespace solvarin {
namespace {

using D = LineDoubt;

struct Case {
    const char* line; // UTF-8, as on the page
    std::vector<LineDoubt> doubts;
};

// Lines read against the delivered dictionaries, by what the cook must look at.
const Case kCases[] = {
    // Read in full: amount, unit and a dictionary ingredient, whatever the remark holds.
    {"1 1/2 szklanki mąki pszennej", {}},
    {"3 jajka", {}},
    {"ok. 200 ml mleka", {}},
    {"2-3 ząbki czosnku", {}},
    {"sól do smaku", {}},
    {"szczypta soli", {}},
    // A name the dictionaries lack, with a unit or with none.
    {"2 łyżki syropu z agawy", {D::UnknownIngredient}},
    {"ok. 2 marchewki", {D::UnknownIngredient, D::NoUnit}},
    {"1 kubeczek skyru", {D::UnknownIngredient, D::NoUnit}},
    {"1 opakowanie", {D::UnknownIngredient}},
    // A known bulk ingredient counted: no unit to inflect it by.
    {"500 mąki pszennej", {D::NoUnit}},
    {"3 duże cukinie", {D::NoUnit}},
    // Digits that hold no amount, or only part of a range.
    {"2/0 szklanki mąki pszennej", {D::Amount}},
    {"2/0 szklanki czegoś", {D::UnknownIngredient, D::Amount}},
    {"100000000000000000000 g cukru", {D::Amount}},
    {"pół - 1/0 szklanki mleka", {D::Amount}},
};

class LineDoubtsTable : public ::testing::TestWithParam<Case> {};

TEST_P(LineDoubtsTable, DoubtsFollowWhatWasNotRead) {
    const TKolekcja& dicts = test::DeliveredDictionaries();
    const ReadLine read = IngredientLineReader(dicts).Read(FoldToCp1250(GetParam().line).text);
    EXPECT_EQ(LineDoubts(read, dicts), GetParam().doubts) << GetParam().line;
    // The window's mark and the reader's mark never disagree.
    EXPECT_EQ(!LineDoubts(read, dicts).empty(), read.marked) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(Lines, LineDoubtsTable, ::testing::ValuesIn(kCases));

TEST(LineDoubts, AMarkWithoutAnotherReasonIsTheAmount) {
    // A line the reader marked though its name and unit are known (a range's unreadable end).
    const TKolekcja& dicts = test::DeliveredDictionaries();
    ReadLine line;
    line.skladnik.nazwa = "cukier";
    line.skladnik.jednostka = "g";
    line.skladnik.ilosc.Parse("100");
    EXPECT_TRUE(LineDoubts(line, dicts).empty());
    line.marked = true;
    EXPECT_EQ(LineDoubts(line, dicts), std::vector<LineDoubt>{D::Amount});
}

TEST(LineDoubts, AUnitGoneFromTheDictionaryIsNoUnit) {
    const TKolekcja& dicts = test::DeliveredDictionaries();
    ReadLine line;
    line.skladnik.nazwa = "cukier";
    line.skladnik.jednostka = "kubeczek";
    line.skladnik.ilosc.Parse("1");
    EXPECT_EQ(LineDoubts(line, dicts), std::vector<LineDoubt>{D::NoUnit});
}

struct CaptionCase {
    std::vector<LineDoubt> doubts;
    const char* caption;
};

const CaptionCase kCaptions[] = {
    {{}, "przeczytane w całości"},
    {{D::UnknownIngredient}, "do sprawdzenia: nieznany składnik"},
    {{D::UnknownIngredient, D::NoUnit}, "do sprawdzenia: nieznany składnik, brak jednostki"},
    {{D::Amount}, "do sprawdzenia: niepewna ilość"},
};

TEST(DoubtsCaption, NamesEveryDoubtAfterTheMarksWord) {
    for (const CaptionCase& c : kCaptions)
        EXPECT_EQ(DoubtsCaption(c.doubts), c.caption);
}

} // namespace
} // namespace solvarin
