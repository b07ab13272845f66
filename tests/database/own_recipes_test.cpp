// The own part of the collection: every change is in the own file, read back after a restart,
// with the previous version kept as the backup.

#include "core/database/own_recipes.h"

#include <functional>

#include <gtest/gtest.h>

#include "core/database/database_loader.h"
#include "core/database/database_reader.h"
#include "core/search/category_list.h"
#include "core/text/errors.h"
#include "core/text/text_file.h"
#include "same_records.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::TempFolder;
using testing_support::SameRecipe;

// Builds a recipe with a single ingredient line; the title is the one required argument because
// the tests tell recipes apart by it. The default unit "szt." is in the fixture's delivered
// dictionary, so a recipe made from a title alone brings in no unknown unit.
TPrzepis Recipe(const std::string& tytul, const std::string& unit = "szt.",
                const std::string& name = "jajko") {
    TPrzepis r;
    r.tytul = tytul;
    r.porcje = ParseIlosc("2");
    r.kategorie.push_back({"Śniadania"});
    TSkladnik s;
    s.nazwa = name;
    s.ilosc = ParseIlosc("2");
    s.jednostka = unit;
    r.skladniki.push_back(s);
    r.opis = {"Ugotuj."};
    return r;
}

// Sets up a program folder with one delivered recipe, "Jajecznica", and one delivered unit,
// "szt.". The tests count on this: index 0 of the collection is the delivered recipe and own
// recipes start at index 1. GoogleTest builds a new fixture for every test, so the collection
// begins again from this state each time.
class OwnRecipesTest : public ::testing::Test {
protected:
    OwnRecipesTest() : folder_(dir_.root()) {
        dir_.WriteData(
            "db1.xml",
            "<MelvaroExpress><slowniki><jednostki><jednostka nazwa=\"szt.\" m.lp=\"sztuka\" "
            "m.lm=\"sztuki\" d.lm=\"sztuk\" d.lp=\"sztuki\"/></jednostki></slowniki>"
            "<przepisy><przepis tytul=\"Jajecznica\" porcje=\"1\"><kategoria "
            "nazwa=\"Śniadania\"/></przepis></przepisy></MelvaroExpress>");
        Restart();
    }
    // What the program holds after a restart.
    void Restart() {
        // The old collection is thrown away first, so whatever a test finds afterwards was read
        // from the disk and not left over in memory.
        k_ = TKolekcja();
        counters_ = LoadProgramFolder(folder_, k_);
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> out;
        for (const TPrzepis& r : k_.przepisy)
            out.push_back(r.tytul);
        return out;
    }

    // Declared before folder_, because members are initialised in the order of declaration and
    // folder_ takes its path from dir_.root().
    TempFolder dir_;
    ProgramFolder folder_;
    TKolekcja k_;
    // One number for each file the loader goes through. There are four without an own file, though
    // the fixture writes just db1.xml, and a fifth at the end once the own file exists.
    std::vector<int32_t> counters_;
};

TEST_F(OwnRecipesTest, WithoutTheOwnFileNothingChanges) {
    EXPECT_EQ(counters_.size(), 4u);
    EXPECT_EQ(DatabaseFiles(folder_).size(), 4u);
    // With no own recipes the first own index equals the size of the collection, here 1, so it
    // points past the end and no recipe counts as own.
    EXPECT_EQ(k_.FirstOwnRecipe(), 1u);
    EXPECT_FALSE(k_.IsOwnRecipe(0));
    for (const CategoryEntry& e : BuildCategoryList(k_))
        EXPECT_NE(e.picture, kOwnRecipesPicture);
}

TEST_F(OwnRecipesTest, AddedRecipesAndWordsAreThereAfterARestart) {
    NewWords words;
    // The five texts are the key, the nominative singular and plural, then the genitive plural
    // before the genitive singular, the same order as the attributes nazwa, m.lp, m.lm, d.lm and
    // d.lp in db1.xml.
    words.jednostki.push_back({"kubek", "kubek", "kubki", "kubków", "kubka"});
    // Differs from the delivered "szt." in letter case alone and must be dropped. If it were
    // stored, the own file would count two units and the forms "x" could cover "sztuka".
    words.jednostki.push_back({"SZT.", "x", "x", "x", "x"}); // the dictionary has it already
    words.skladniki.push_back(
        {"kasza jaglana", "kasza jaglana", "kasze jaglane", "kaszy jaglanej", "kaszy jaglanej"});
    const TPrzepis jaglanka = Recipe("Jaglanka", "kubek", "kasza jaglana");
    // The result is the recipe's index in the whole collection: the delivered recipe has 0, so the
    // first addition gives 1 and the second 2.
    EXPECT_EQ(AddOwnRecipe(k_, folder_, jaglanka, words), 1u);
    EXPECT_EQ(AddOwnRecipe(k_, folder_, Recipe("Owsianka")), 2u);
    EXPECT_TRUE(k_.IsOwnRecipe(1));
    EXPECT_FALSE(std::filesystem::exists(folder_.katalog() / "data" / "przepisy.xml"));

    Restart();
    ASSERT_EQ(counters_.size(), 5u);
    // The new ingredient word "kasza jaglana" does not enter this number: 2 recipes + 1 unit = 3.
    // A stored "SZT." would make it 4.
    EXPECT_EQ(counters_[4], 3); // two recipes and one unit entry
    // The own file comes after the delivered ones, so own recipes stand behind them in the
    // collection and one index, FirstOwnRecipe(), can divide the two parts.
    EXPECT_EQ(DatabaseFiles(folder_).back().name, "moje/przepisy.xml");
    ASSERT_EQ(Titles(), (std::vector<std::string>{"Jajecznica", "Jaglanka", "Owsianka"}));
    EXPECT_TRUE(SameRecipe(k_.przepisy[1], jaglanka));
    EXPECT_EQ(k_.FirstOwnRecipe(), 1u);
    ASSERT_NE(k_.slwJednostki.FindExact("kubek"), nullptr);
    EXPECT_EQ(k_.slwJednostki.FindExact("kubek")->d_lm, "kubków");
    EXPECT_EQ(k_.slwJednostki.FindExact("szt.")->m_lp, "sztuka");
    EXPECT_NE(k_.slwSkladniki.FindExact("kasza jaglana"), nullptr);
    EXPECT_EQ(OwnContent(k_).jednostki.size(), 1u);
    const std::vector<CategoryEntry> list = BuildCategoryList(k_);
    EXPECT_EQ(list.back().caption, kOwnRecipesCaption);
    EXPECT_EQ(FillRecipeList(k_, kOwnRecipesPicture, ""), (std::vector<std::size_t>{1, 2}));
}

// The cook's own words are corrected or removed in the file first and stay so after a restart;
// a word that is not the cook's, or forms of another word, change nothing.
TEST_F(OwnRecipesTest, OwnWordsAreCorrectedAndRemovedForGood) {
    NewWords words;
    words.jednostki.push_back({"kubek", "kubek", "kubek", "kubek", "kubek"});
    words.skladniki.push_back({"skyr", "skyr", "sry", "sru", "sru"});
    words.skladniki.push_back({"tofu", "tofu", "tofu", "tofu", "tofu"});
    AddOwnRecipe(k_, folder_, Recipe("Jaglanka", "kubek", "skyr"), words);
    ASSERT_EQ(OwnWords(k_).jednostki.size(), 1u);
    ASSERT_EQ(OwnWords(k_).skladniki.size(), 2u);

    // The flag picks the dictionary, true for units and false for ingredients, and the number is
    // the position in the matching list of OwnWords(), not in the whole dictionary. The key
    // "KUBEK" is accepted for "kubek" regardless of letter case, and the stored key keeps its old
    // spelling, as checked after the restart.
    CorrectOwnWord(k_, folder_, true, 0, {"KUBEK", "kubek", "kubki", "kubków", "kubka"});
    CorrectOwnWord(k_, folder_, false, 0, {"skyr", "skyr", "skyry", "skyrów", "skyru"});
    // Removes "tofu", the second own ingredient. One own ingredient is left, so position 1 is past
    // the end from here on, which a refused case below relies on.
    RemoveOwnWord(k_, folder_, false, 1);
    EXPECT_EQ(k_.slwSkladniki.FindExact("tofu"), nullptr);
    EXPECT_EQ(k_.slwSkladniki.FindExact("skyr")->d_lp, "skyru");
    const std::string saved = ReadFileBytes(folder_.OwnRecipesFile());

    const struct {
        const char* what;
        std::function<void()> change;
    } refused[] = {
        {"a unit past the own ones", [this] { RemoveOwnWord(k_, folder_, true, 1); }},
        {"an ingredient past the own ones",
         [this] {
             CorrectOwnWord(k_, folder_, false, 1, {"skyr", "a", "b", "c", "d"});
         }},
        {"forms of another word",
         [this] {
             // Position 0 holds "kubek", so the key of the delivered "szt." does not match it.
             // Accepting it would let a correction turn one word into another.
             CorrectOwnWord(k_, folder_, true, 0, {"szt.", "a", "b", "c", "d"});
         }},
        {"forms the file cannot hold",
         [this] {
             // The key matches here; the refusal comes from the first form, which holds both kinds
             // of quote and so fits in neither kind of quoted attribute.
             CorrectOwnWord(k_, folder_, true, 0, {"kubek", "a\"'", "b", "c", "d"});
         }},
    };
    for (const auto& r : refused) {
        EXPECT_THROW(r.change(), Error) << r.what;
        EXPECT_EQ(ReadFileBytes(folder_.OwnRecipesFile()), saved) << r.what;
    }
    // The refusals must leave the memory alone too: the plural is still "kubki" from the accepted
    // correction, not the "b" the refused ones carried.
    EXPECT_EQ(k_.slwJednostki.FindExact("kubek")->m_lm, "kubki");

    Restart();
    EXPECT_EQ(k_.slwJednostki.FindExact("kubek")->d_lm, "kubków");
    EXPECT_EQ(k_.slwJednostki.FindExact("kubek")->nazwa, "kubek");
    EXPECT_EQ(k_.slwSkladniki.FindExact("skyr")->m_lm, "skyry");
    EXPECT_EQ(k_.slwSkladniki.FindExact("tofu"), nullptr);
    EXPECT_EQ(k_.slwJednostki.FindExact("szt.")->m_lp, "sztuka");
    EXPECT_EQ(OwnWords(k_).skladniki.size(), 1u);
    ASSERT_EQ(k_.przepisy.size(), 2u) << "the recipe that used the word stays";
}

// Without an own file there are no own words to change.
TEST_F(OwnRecipesTest, WithoutOwnWordsNothingCanBeCorrected) {
    EXPECT_TRUE(OwnWords(k_).jednostki.empty());
    // "szt." is in the dictionary but was delivered, so the list of own units is empty and
    // position 0 is already past its end.
    EXPECT_THROW(CorrectOwnWord(k_, folder_, true, 0, {"szt.", "a", "b", "c", "d"}), Error);
    EXPECT_THROW(RemoveOwnWord(k_, folder_, true, 0), Error);
    EXPECT_EQ(k_.slwJednostki.FindExact("szt.")->m_lp, "sztuka");
    EXPECT_FALSE(std::filesystem::exists(folder_.OwnRecipesFile()));
}

// The backup is one step deep: each save puts the file as it was just before in its place. After
// the replacement it holds both original recipes, and after the removal it holds the file with
// "Jaglanka na mleku" and "Owsianka".
TEST_F(OwnRecipesTest, ReplaceAndRemoveKeepThePreviousVersionAsTheBackup) {
    AddOwnRecipe(k_, folder_, Recipe("Jaglanka"));
    AddOwnRecipe(k_, folder_, Recipe("Owsianka"));
    const std::string beforeReplace = ReadFileBytes(folder_.OwnRecipesFile());
    TPrzepis changed = Recipe("Jaglanka na mleku");
    changed.autor = "Ja";
    // Positions here are those of the whole collection, so 1 is the first own recipe, "Jaglanka",
    // and the 2 below is "Owsianka".
    ReplaceOwnRecipe(k_, folder_, 1, changed);
    EXPECT_EQ(ReadFileBytes(folder_.OwnRecipesBackup()), beforeReplace);
    const std::string beforeRemove = ReadFileBytes(folder_.OwnRecipesFile());
    RemoveOwnRecipe(k_, folder_, 2);
    EXPECT_EQ(ReadFileBytes(folder_.OwnRecipesBackup()), beforeRemove);

    Restart();
    ASSERT_EQ(Titles(), (std::vector<std::string>{"Jajecznica", "Jaglanka na mleku"}));
    EXPECT_TRUE(SameRecipe(k_.przepisy[1], changed));
    EXPECT_THROW(RemoveOwnRecipe(k_, folder_, 0), Error); // a delivered recipe
    EXPECT_THROW(ReplaceOwnRecipe(k_, folder_, 7, changed), Error);
}

// A damaged own file holds recipes the reader could not reach: they must outlive every save.
TEST_F(OwnRecipesTest, ADamagedOwnFileIsKeptWholeBeforeTheFirstSaveOverIt) {
    // The second title lacks its closing quote, so its value runs on to the quote before the 2 and
    // the markup after it no longer makes sense. "Kasza" behind it is intact, yet a reader that
    // stops at the fault does not get to it.
    const std::string damaged =
        "<MelvaroExpress><przepisy><przepis tytul=\"Jaglanka\" porcje=\"2\"></przepis>"
        "<przepis tytul=\"Owsianka porcje=\"2\"></przepis>"
        "<przepis tytul=\"Kasza\" porcje=\"2\"></przepis></przepisy></MelvaroExpress>";
    std::filesystem::create_directories(folder_.OwnRecipesFile().parent_path());
    TempFolder::Write(folder_.OwnRecipesFile(), damaged);
    // Done by hand in place of Restart(), which passes no observer and would let the notice go
    // unseen.
    k_ = TKolekcja();
    std::vector<std::string> said;
    LoadObserver observer;
    observer.failed = [&said](const std::string& message) { said.push_back(message); };
    LoadProgramFolder(folder_, k_, observer);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("uszkodzony"), std::string::npos) << said[0];
    EXPECT_TRUE(k_.wlasne.uszkodzony);

    AddOwnRecipe(k_, folder_, Recipe("Omlet"));
    // The second save matters: the ordinary backup holds just the previous version, so by now it
    // no longer has the damaged bytes. The separate copy must still have them, and since the first
    // save left a whole file, no second copy may appear.
    AddOwnRecipe(k_, folder_, Recipe("Placki"));
    EXPECT_EQ(ReadFileBytes(folder_.OwnRecipesDamaged()), damaged);
    EXPECT_FALSE(std::filesystem::exists(folder_.OwnRecipesDamaged(2)));

    // Damaged again later (another hand edit): the earlier copy stays, the new one goes beside.
    const std::string again = ReadFileBytes(folder_.OwnRecipesFile()).substr(0, 80);
    TempFolder::Write(folder_.OwnRecipesFile(), again);
    Restart();
    EXPECT_TRUE(k_.wlasne.uszkodzony);
    AddOwnRecipe(k_, folder_, Recipe("Grzanki"));
    EXPECT_EQ(ReadFileBytes(folder_.OwnRecipesDamaged()), damaged);
    EXPECT_EQ(ReadFileBytes(folder_.OwnRecipesDamaged(2)), again);

    // A whole own file is not damaged, and no save of it makes a copy.
    Restart();
    EXPECT_FALSE(k_.wlasne.uszkodzony);
    AddOwnRecipe(k_, folder_, Recipe("Tosty"));
    EXPECT_FALSE(std::filesystem::exists(folder_.OwnRecipesDamaged(3)));
}

// Every way an own file can hold what a save would drop gets the notice, and its bytes are kept
// whole before the first save writes over them.
TEST_F(OwnRecipesTest, WhatASaveWouldLoseMakesTheOwnFileDamaged) {
    // Each case pairs the file's bytes with a piece of the expected notice. In the code page case
    // the notice lists the characters that would be lost, four Cyrillic letters and one emoji,
    // hence the total of 5.
    const struct {
        const char* name;
        std::string bytes;
        const char* said; // a piece of the notice
    } kCases[] = {
        {"misspelt_recipe",
         "<MelvaroExpress><przepisy><przepis tytul=\"Jaglanka\" porcje=\"2\"></przepis>"
         "<przepiz tytul=\"Owsianka\" porcje=\"2\"></przepiz></przepisy></MelvaroExpress>",
         "jest uszkodzony"},
        {"recipe_as_empty_tag",
         "<MelvaroExpress><przepisy><przepis tytul=\"Jaglanka\" porcje=\"2\"></przepis>"
         "<przepis tytul=\"Owsianka\"/></przepisy></MelvaroExpress>",
         "jest uszkodzony"},
        {"utf8_beyond_the_code_page",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><MelvaroExpress><przepisy>"
         "<przepis tytul=\"Jaglanka\" porcje=\"2\"></przepis><przepis "
         "tytul=\"\u0411\u043E\u0440\u0449 \U0001F372\"></przepis></przepisy></MelvaroExpress>",
         "\u201E\u0411\u201D, \u201E\u043E\u201D, \u201E\u0440\u201D, \u201E\u0449\u201D, "
         "\u201E\U0001F372\u201D (razem 5); program pokazuje je jako \u201E?\u201D. Przed "
         "pierwsz\u0105 zmian\u0105 program zachowa go w ca\u0142o\u015Bci jako "
         "przepisy.xml.uszkodzony."},
        {"foreign_encoding",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><MelvaroExpress><przepisy>"
         "<przepis tytul=\"\xB1\" porcje=\"2\"></przepis></przepisy></MelvaroExpress>",
         "w kodowaniu \u201EISO-8859-2\u201D, kt\u00F3rego program nie zna"},
    };
    for (const auto& c : kCases) {
        // Removes the copies of the case before as well. If one were left, the next copy would get
        // a numbered name and the comparison of bytes below would read the old one.
        std::filesystem::remove_all(folder_.OwnRecipesFile().parent_path());
        std::filesystem::create_directories(folder_.OwnRecipesFile().parent_path());
        TempFolder::Write(folder_.OwnRecipesFile(), c.bytes);
        k_ = TKolekcja();
        std::vector<std::string> said;
        LoadObserver observer;
        observer.failed = [&said](const std::string& message) { said.push_back(message); };
        LoadProgramFolder(folder_, k_, observer);
        ASSERT_EQ(said.size(), 1u) << c.name;
        EXPECT_NE(said[0].find(c.said), std::string::npos) << c.name << ": " << said[0];
        EXPECT_TRUE(k_.wlasne.uszkodzony) << c.name;
        AddOwnRecipe(k_, folder_, Recipe("Omlet"));
        EXPECT_EQ(ReadFileBytes(folder_.OwnRecipesDamaged()), c.bytes) << c.name;
        Restart();
        EXPECT_FALSE(k_.wlasne.uszkodzony) << c.name;
        EXPECT_EQ(Titles().back(), "Omlet") << c.name;
    }
}

// A UTF-8 own file whose every character the code page holds is read by its encoding and saved
// in the format's own without loss: no notice, no copy, the Polish letters kept.
TEST_F(OwnRecipesTest, AUtf8OwnFileOfPolishLettersIsReadByItsEncoding) {
    std::filesystem::create_directories(folder_.OwnRecipesFile().parent_path());
    TempFolder::Write(folder_.OwnRecipesFile(),
                      "<?xml version=\"1.0\" encoding=\"utf-8\"?><MelvaroExpress><przepisy>"
                      "<przepis tytul=\"\u017Burek \u015Bl\u0105ski\" porcje=\"2\"><opis>"
                      "Zag\u0119\u015B\u0107.</opis></przepis></przepisy></MelvaroExpress>");
    k_ = TKolekcja();
    std::vector<std::string> said;
    LoadObserver observer;
    observer.failed = [&said](const std::string& message) { said.push_back(message); };
    LoadProgramFolder(folder_, k_, observer);
    EXPECT_TRUE(said.empty());
    EXPECT_FALSE(k_.wlasne.uszkodzony);
    // The collection holds text in CP1250, one byte a letter: the two UTF-8 bytes of Ż have become
    // the single byte AF, and ś and ą are 9C and B9.
    EXPECT_EQ(Titles().back(), "\xAFurek \x9Cl\xB9ski");
    AddOwnRecipe(k_, folder_, Recipe("Omlet"));
    EXPECT_FALSE(std::filesystem::exists(folder_.OwnRecipesDamaged()));
    Restart();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Jajecznica", "\xAFurek \x9Cl\xB9ski", "Omlet"}));
    EXPECT_EQ(k_.przepisy[1].opis, std::vector<std::string>{"Zag\xEA\x9C\xE6."});
}

// An import that would drop a recipe or turn characters into "?" says so and adds nothing.
TEST_F(OwnRecipesTest, AnImportThatWouldLoseSomethingAddsNothing) {
    const struct {
        const char* name;
        std::string bytes;
        const char* said;
    } kCases[] = {
        {"misspelt_recipe",
         "<MelvaroExpress><przepisy><przepis tytul=\"Omlet\"></przepis><przepiz "
         "tytul=\"Owsianka\"></przepiz></przepisy></MelvaroExpress>",
         "w miejscu przepisu"},
        {"utf8_beyond_the_code_page",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><MelvaroExpress><przepisy><przepis "
         "tytul=\"\u0411\u043E\u0440\u0449\"></przepis></przepisy></MelvaroExpress>",
         "\u201E\u0411\u201D, \u201E\u043E\u201D, \u201E\u0440\u201D, \u201E\u0449\u201D; nic nie "
         "zosta\u0142o dodane."},
        {"foreign_encoding",
         "<?xml version=\"1.0\" encoding=\"iso-8859-2\"?><MelvaroExpress><przepisy><przepis "
         "tytul=\"\xB1\"></przepis></przepisy></MelvaroExpress>",
         "kodowaniu \u201Eiso-8859-2\u201D, kt\u00F3rego program nie zna; nic nie zosta\u0142o "
         "dodane."},
    };
    for (const auto& c : kCases) {
        const std::filesystem::path file = dir_.root() / "obcy.xml";
        TempFolder::Write(file, c.bytes);
        // Caught by hand and not with EXPECT_THROW because the wording is checked too. An import
        // that goes through is reported by ADD_FAILURE, and the loop still runs the remaining
        // cases.
        try {
            ImportOwnRecipesFile(k_, folder_, file);
            ADD_FAILURE() << c.name << ": imported";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos)
                << c.name << ": " << e.what();
        }
        EXPECT_FALSE(std::filesystem::exists(folder_.OwnRecipesFile())) << c.name;
        EXPECT_EQ(Titles(), std::vector<std::string>{"Jajecznica"}) << c.name;
    }
}

TEST_F(OwnRecipesTest, ARefusedSaveChangesNeitherTheFileNorTheCollection) {
    AddOwnRecipe(k_, folder_, Recipe("Jaglanka"));
    const std::string before = ReadFileBytes(folder_.OwnRecipesFile());
    // A title with both kinds of quote cannot be written as an attribute. The error has to come
    // before the file or the collection is changed, or the two would no longer agree.
    TPrzepis bad = Recipe("Oba \" i '");
    EXPECT_THROW(AddOwnRecipe(k_, folder_, bad), UnstorableError);
    EXPECT_THROW(ReplaceOwnRecipe(k_, folder_, 1, bad), UnstorableError);
    EXPECT_EQ(ReadFileBytes(folder_.OwnRecipesFile()), before);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Jajecznica", "Jaglanka"}));
}

TEST_F(OwnRecipesTest, TitleTakenIsExactAndSkipsTheEditedRecipe) {
    AddOwnRecipe(k_, folder_, Recipe("Jaglanka"));
    EXPECT_TRUE(TitleTaken(k_, "Jajecznica"));
    EXPECT_FALSE(TitleTaken(k_, "jajecznica"));
    // The last argument is the index of the recipe being edited, which may keep its own title.
    // "Jaglanka" is at 1: skipping 1 finds no other, skipping 0 still finds it.
    EXPECT_FALSE(TitleTaken(k_, "Jaglanka", 1));
    EXPECT_TRUE(TitleTaken(k_, "Jaglanka", 0));
}

TEST_F(OwnRecipesTest, ExportCarriesExactlyTheWordsUsedAndImportAddsThem) {
    NewWords words;
    words.jednostki.push_back({"kubek", "kubek", "kubki", "kubków", "kubka"});
    words.jednostki.push_back({"garnek", "garnek", "garnki", "garnków", "garnka"});
    AddOwnRecipe(k_, folder_, Recipe("Jaglanka", "kubek"), words);
    // Exports the recipe at index 1. "garnek" is an own word too, but this recipe does not use it,
    // so it stays behind.
    const DatabaseContent exported = ExportContent(k_, {1});
    ASSERT_EQ(exported.jednostki.size(), 1u);
    EXPECT_EQ(exported.jednostki[0].nazwa, "kubek");
    EXPECT_TRUE(exported.skladniki.empty());

    TempFolder other;
    TKolekcja target;
    LoadProgramFolder(other.root(), target);
    TKolekcja file;
    DatabaseReader(file).Read(WriteDatabase(exported));
    EXPECT_EQ(ImportOwnRecipes(target, ProgramFolder(other.root()), file).added, 1u);
    // The same file again: its one title is there already, so nothing is taken or written.
    const std::string before = ReadFileBytes(ProgramFolder(other.root()).OwnRecipesFile());
    const ImportOutcome again = ImportOwnRecipes(target, ProgramFolder(other.root()), file);
    EXPECT_EQ(again.added, 0u);
    EXPECT_EQ(again.skipped, std::vector<std::string>{"Jaglanka"});
    EXPECT_EQ(ReadFileBytes(ProgramFolder(other.root()).OwnRecipesFile()), before);
    TKolekcja reread;
    LoadProgramFolder(other.root(), reread);
    ASSERT_EQ(reread.przepisy.size(), 1u);
    EXPECT_TRUE(SameRecipe(reread.przepisy[0], k_.przepisy[1]));
    EXPECT_NE(reread.slwJednostki.FindExact("kubek"), nullptr);
}

// An imported file holds recipes by titles the editor would refuse (they could not name a
// comment or a notebook entry, or be planned): the import names the fault and writes nothing.
TEST_F(OwnRecipesTest, AnImportRefusesTitlesTheEditorRefuses) {
    const std::string tooLong(201, 'a');
    for (const char* tytul :
         {"", ".", "..", "Zupa/krem", "..\\..\\Zupa", "Zupa\nkrem", "Zupa\rkrem", "Zupa\x01",
          "Zupa\x7F", " ", "...", " Zupa", "Zupa\xA0", tooLong.c_str()}) {
        TKolekcja file;
        // A good recipe stands before the bad one, so an import that added recipes as it went
        // would leave "Jaglanka" behind. One refused title has to stop the whole import.
        file.przepisy.push_back(Recipe("Jaglanka"));
        file.przepisy.push_back(Recipe(tytul));
        // Takes an already read collection and does not trim, so " Zupa" and the trailing no-break
        // space, byte A0 in CP1250, are refused here; the file import in the next test trims them
        // first.
        EXPECT_THROW(ImportOwnRecipes(k_, folder_, file), Error) << tytul;
        EXPECT_EQ(Titles(), std::vector<std::string>{"Jajecznica"}) << tytul;
        EXPECT_FALSE(std::filesystem::exists(folder_.OwnRecipesFile())) << tytul;
    }
}

// Another cook's file whose titles carry white space at their ends: the import keeps the
// titles trimmed, as the editor would have; a title of white space alone adds nothing.
TEST_F(OwnRecipesTest, AFileImportTrimsTitlesAndRefusesABlankOne) {
    const auto file = dir_.root() / "inny.xml";
    const auto withTitle = [](const char* tytul) {
        return std::string("<MelvaroExpress><przepisy><przepis tytul=\"") + tytul +
               "\" porcje=\"1\"><kategoria nazwa=\"Śniadania\"/></przepis></przepisy>"
               "</MelvaroExpress>";
    };
    // No declaration: the file is UTF-8, so its no-break space is two bytes.
    TempFolder::Write(file, withTitle("  Jaglanka\t\xC2\xA0"));
    EXPECT_EQ(ImportOwnRecipesFile(k_, folder_, file).added, 1u);
    Restart();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Jajecznica", "Jaglanka"}));
    TempFolder::Write(file, withTitle(" "));
    // Trimming leaves nothing of this title, so it is refused as an empty one would be, and the
    // restart shows that the own file still has its one recipe.
    EXPECT_THROW(ImportOwnRecipesFile(k_, folder_, file), Error);
    Restart();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Jajecznica", "Jaglanka"}));
}

} // namespace
} // namespace solvarin
