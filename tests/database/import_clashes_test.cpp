// An imported file meeting titles the collection has: which recipes clash, what the cook's
// choices make of each recipe, and the own file after the import; never all or nothing.

#include "core/database/import_clashes.h"

#include <gtest/gtest.h>

#include "core/database/database_loader.h"
#include "core/database/own_recipes.h"
#include "core/model/recipe_title.h"
#include "core/text/text_file.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::TempFolder;
using Step = ImportAction::Step;

// The description is what tells recipes of one title apart later: each source of recipes in these
// tests uses its own text.
TPrzepis Recipe(const std::string& tytul, const std::string& opis = "Ugotuj.") {
    TPrzepis r;
    r.tytul = tytul;
    r.porcje = ParseIlosc("2");
    r.kategorie.push_back({"Obiady"});
    r.opis = {opis};
    return r;
}

// Delivered "Jajecznica" and "Bigos" at 0 and 1; the cook's own "Bigos", "Bigos (2)" and
// "Zupa" at 2, 3 and 4.
TKolekcja Collection() {
    TKolekcja k;
    for (const char* tytul : {"Jajecznica", "Bigos", "Bigos", "Bigos (2)", "Zupa"})
        k.przepisy.push_back(Recipe(tytul));
    // Index of the first own recipe, which is also the number of delivered ones: positions 0 and 1
    // are delivered, 2 and up are the cook's.
    k.wlasne.przepisy = 2;
    return k;
}

// Titles keep their order, because clashes and choices refer to a recipe by its position in the
// file.
TKolekcja File(const std::vector<std::string>& titles) {
    TKolekcja file;
    for (const std::string& t : titles)
        file.przepisy.push_back(Recipe(t, "Z pliku."));
    return file;
}

TEST(FindImportClashes, NamesEachTitleTheCollectionHasAndPrefersTheCooksOwn) {
    const TKolekcja file = File({"Omlet", "Bigos", "Jajecznica", "Omlet", "Zupa"});
    // Each clash is the position in the file, the position in the collection and whether that one
    // is the cook's own. "Bigos" stands at both 1 and 2 and is reported at 2. "Omlet" occurs twice
    // in the file but not in the collection, so it is no clash here; PlanImport deals with the
    // repeat.
    EXPECT_EQ(FindImportClashes(Collection(), file),
              (std::vector<ImportClash>{{1, 2, true}, {2, 0, false}, {4, 4, true}}));
}

TEST(PlanImport, EachRecipeFollowsItsChoiceAndTheRestIsTaken) {
    // The other numbered titles put a space before the number, so " (2)" adds 4 bytes and this
    // title would end 2 bytes over kTitleNameBytes.
    const std::string atLimit(kTitleNameBytes - 2, 'a'); // "(2)" would make it too long
    struct Case {
        const char* behaviour;
        std::vector<std::string> titles;
        ImportChoices choices;
        std::vector<ImportAction> plan;
    };
    // Choices are keyed by position in the file, and the plan has one action per file recipe in
    // the same order. Only Replace carries a collection index; Add, AddRenamed and Skip carry
    // TWlasne::kNone. Numbers already taken count whether they come from the collection or from
    // earlier in the same plan: "Bigos" becomes "Bigos (3)" since "Bigos (2)" exists, and a second
    // "Zupa" becomes "Zupa (3)" after the first took "Zupa (2)".
    const Case kCases[] = {
        {"a free title is added", {"Omlet"}, {}, {{Step::Add, TWlasne::kNone, "Omlet"}}},
        {"a clash nobody chose for is skipped, the rest added",
         {"Zupa", "Omlet"},
         {},
         {{Step::Skip, TWlasne::kNone, "Zupa"}, {Step::Add, TWlasne::kNone, "Omlet"}}},
        {"keep mine skips",
         {"Zupa"},
         {{0, ClashChoice::KeepMine}},
         {{Step::Skip, TWlasne::kNone, "Zupa"}}},
        {"skip skips", {"Zupa"}, {{0, ClashChoice::Skip}}, {{Step::Skip, TWlasne::kNone, "Zupa"}}},
        {"take new replaces the own recipe",
         {"Zupa"},
         {{0, ClashChoice::TakeNew}},
         {{Step::Replace, 4, "Zupa"}}},
        {"take new replaces the own one of a title the delivered part has too",
         {"Bigos"},
         {{0, ClashChoice::TakeNew}},
         {{Step::Replace, 2, "Bigos"}}},
        {"a delivered recipe is never replaced",
         {"Jajecznica"},
         {{0, ClashChoice::TakeNew}},
         {{Step::Skip, TWlasne::kNone, "Jajecznica"}}},
        {"keep both takes the first free number",
         {"Bigos", "Jajecznica"},
         {{0, ClashChoice::KeepBoth}, {1, ClashChoice::KeepBoth}},
         {{Step::AddRenamed, TWlasne::kNone, "Bigos (3)"},
          {Step::AddRenamed, TWlasne::kNone, "Jajecznica (2)"}}},
        {"two kept beside one recipe take two numbers",
         {"Zupa", "Zupa"},
         {{0, ClashChoice::KeepBoth}, {1, ClashChoice::KeepBoth}},
         {{Step::AddRenamed, TWlasne::kNone, "Zupa (2)"},
          {Step::AddRenamed, TWlasne::kNone, "Zupa (3)"}}},
        {"one recipe is replaced once",
         {"Zupa", "Zupa"},
         {{0, ClashChoice::TakeNew}, {1, ClashChoice::TakeNew}},
         {{Step::Replace, 4, "Zupa"}, {Step::Skip, TWlasne::kNone, "Zupa"}}},
        {"a title the file repeats is taken once",
         {"Omlet", "Omlet"},
         {{1, ClashChoice::KeepBoth}},
         {{Step::Add, TWlasne::kNone, "Omlet"}, {Step::Skip, TWlasne::kNone, "Omlet"}}},
        {"a free title a renamed one took is skipped",
         {"Zupa", "Zupa (2)"},
         {{0, ClashChoice::KeepBoth}},
         {{Step::AddRenamed, TWlasne::kNone, "Zupa (2)"},
          {Step::Skip, TWlasne::kNone, "Zupa (2)"}}},
        {"keep both where the numbered title would be too long skips",
         {atLimit},
         {{0, ClashChoice::KeepBoth}},
         {{Step::Skip, TWlasne::kNone, atLimit}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.behaviour);
        TKolekcja k = Collection();
        // The long title clashes only if the collection has it. It is added for that case alone,
        // at the end, so the indexes the other cases expect stay as they are.
        if (c.titles == std::vector<std::string>{atLimit})
            k.przepisy.push_back(Recipe(atLimit));
        EXPECT_EQ(PlanImport(k, File(c.titles), c.choices), c.plan);
    }
}

TEST(ImportReport, SaysEveryKindOfOutcomeOnlyWhenThereIsMoreThanAdding) {
    ImportOutcome added;
    added.added = 2;
    EXPECT_EQ(ImportReport(added), "Dodano przepisy do moich przepisów: 2.");
    ImportOutcome mixed;
    mixed.added = 1;
    mixed.replaced = 2;
    mixed.keptBoth = 3;
    // The outcome keeps the skipped titles, while the report gives only their number.
    mixed.skipped = {"A", "B", "C", "D"};
    EXPECT_EQ(ImportReport(mixed),
              "Dodano przepisy do moich przepisów: 1. Zastąpiono Twoje przepisy: 2. "
              "Zachowano obie wersje: 3. Pominięto: 4.");
}

// Works on a real folder: one delivered recipe at 0 and three own ones saved through AddOwnRecipe,
// "Bigos" at 1, "Zupa" at 2 and "Pierogi" at 3. The expected positions in the tests rest on this
// order.
class ImportChoicesTest : public ::testing::Test {
protected:
    ImportChoicesTest() : folder_(dir_.root()) {
        dir_.WriteData("db1.xml", "<MelvaroExpress><przepisy><przepis tytul=\"Jajecznica\" "
                                  "porcje=\"1\"></przepis></przepisy></MelvaroExpress>");
        Restart();
        AddOwnRecipe(k_, folder_, Recipe("Bigos", "Mój."));
        AddOwnRecipe(k_, folder_, Recipe("Zupa", "Moja."));
        AddOwnRecipe(k_, folder_, Recipe("Pierogi", "Moje."));
    }
    // Starts from an empty collection, so what k_ holds afterwards was read from the folder and
    // not left over from memory.
    void Restart() {
        k_ = TKolekcja();
        LoadProgramFolder(folder_, k_);
    }
    std::vector<std::string> Shown(const TKolekcja& k) const {
        std::vector<std::string> out;
        for (const TPrzepis& r : k.przepisy)
            out.push_back(r.tytul + ": " + (r.opis.empty() ? "" : r.opis.front()));
        return out;
    }

    // dir_ must stay declared before folder_: members are initialized in declaration order, and
    // folder_ is built from dir_.root().
    TempFolder dir_;
    ProgramFolder folder_;
    TKolekcja k_;
};

TEST_F(ImportChoicesTest, EveryChoiceIsInTheOwnFileAndTheFreeTitlesAreAdded) {
    // "Omlet" at 1 is free and needs no choice, so the choices skip that position. "Jajecznica" is
    // delivered, so TakeNew for it ends as a skip, listed beside "Pierogi", which the cook kept.
    const TKolekcja file = File({"Bigos", "Omlet", "Zupa", "Pierogi", "Jajecznica"});
    const ImportChoices choices{{0, ClashChoice::TakeNew},
                                {2, ClashChoice::KeepBoth},
                                {3, ClashChoice::KeepMine},
                                {4, ClashChoice::TakeNew}};
    const ImportOutcome outcome = ImportOwnRecipes(k_, folder_, file, nullptr, choices);
    EXPECT_EQ(outcome.added, 1u);
    EXPECT_EQ(outcome.replaced, 1u);
    EXPECT_EQ(outcome.keptBoth, 1u);
    EXPECT_EQ(outcome.skipped, (std::vector<std::string>{"Pierogi", "Jajecznica"}));
    // The replaced "Bigos" keeps its place at 1. New recipes go to the end in file order, so
    // "Omlet" comes before the renamed "Zupa (2)".
    const std::vector<std::string> expected{"Jajecznica: ",    "Bigos: Z pliku.",
                                            "Zupa: Moja.",     "Pierogi: Moje.",
                                            "Omlet: Z pliku.", "Zupa (2): Z pliku."};
    EXPECT_EQ(Shown(k_), expected);
    EXPECT_EQ(outcome.shown, 4u); // the first one added
    // The same list must come back from disk, which shows that the import saved what it put in
    // memory.
    Restart();
    EXPECT_EQ(Shown(k_), expected);
}

TEST_F(ImportChoicesTest, OnlyReplacedRecipesShowTheFirstOfThem) {
    const ImportOutcome outcome =
        ImportOwnRecipes(k_, folder_, File({"Pierogi", "Zupa"}), nullptr,
                         {{0, ClashChoice::TakeNew}, {1, ClashChoice::TakeNew}});
    EXPECT_EQ(outcome.replaced, 2u);
    // "Pierogi" is first in the file but stands at 3 in the collection; "Zupa" stands at 2. The
    // first is therefore taken by collection position, not by file order.
    EXPECT_EQ(outcome.shown, 2u);
}

// The cook chose while another writer gave a recipe of the file its title: that recipe is a
// clash nobody chose for, and the other writer's recipe stays.
TEST_F(ImportChoicesTest, ATitleAnotherWriterTookAfterTheChoiceIsSkipped) {
    const TKolekcja file = File({"Omlet", "Placki"});
    // At this moment nothing clashes, so the skip below can come only from what the other
    // collection saves afterwards.
    ASSERT_TRUE(FindImportClashes(k_, file).empty());
    TKolekcja other;
    LoadProgramFolder(folder_, other);
    AddOwnRecipe(other, folder_, Recipe("Omlet", "Tamten."));
    // k_ has not seen the other "Omlet" yet. The import has to meet it in the saved own file, and
    // without a choice for it the title is skipped while "Placki" still goes in.
    const ImportOutcome outcome = ImportOwnRecipes(k_, folder_, file);
    EXPECT_EQ(outcome.added, 1u);
    EXPECT_EQ(outcome.skipped, std::vector<std::string>{"Omlet"});
    Restart();
    EXPECT_EQ(Shown(k_).at(4), "Omlet: Tamten.");
    EXPECT_EQ(Shown(k_).at(5), "Placki: Z pliku.");
}

TEST_F(ImportChoicesTest, AFileOfKnownTitlesOnlyWritesNothing) {
    // Comparing the whole file byte for byte also catches a save that would change only its
    // formatting.
    const std::string before = ReadFileBytes(folder_.OwnRecipesFile());
    const ImportOutcome outcome = ImportOwnRecipes(k_, folder_, File({"Zupa", "Bigos"}));
    EXPECT_EQ(outcome.added + outcome.replaced + outcome.keptBoth, 0u);
    EXPECT_EQ(outcome.skipped, (std::vector<std::string>{"Zupa", "Bigos"}));
    EXPECT_EQ(ReadFileBytes(folder_.OwnRecipesFile()), before);
}

} // namespace
} // namespace solvarin
