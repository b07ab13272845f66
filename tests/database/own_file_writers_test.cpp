// Two writers of one own file (two windows, or the window and the tool's import): each change
// is made under the file's lock and applied to what the other saved, so neither undoes the
// other; a linked own file stays a link.

#include "core/database/own_recipes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/database/database_loader.h"
#include "core/text/errors.h"
#include "core/text/text_file.h"
#include "core/text/write_lock.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::TempFolder;

TPrzepis Recipe(const std::string& tytul, const std::string& opis = "Ugotuj.",
                const std::string& unit = "szt.") {
    TPrzepis r;
    r.tytul = tytul;
    r.porcje = ParseIlosc("2");
    r.kategorie.push_back({"Obiady"});
    TSkladnik s;
    s.nazwa = "jajko";
    s.ilosc = ParseIlosc("2");
    s.jednostka = unit;
    r.skladniki.push_back(s);
    r.opis = {opis};
    return r;
}

std::size_t PositionOf(const TKolekcja& k, const std::string& tytul) {
    for (std::size_t i = 0; i < k.przepisy.size(); ++i)
        if (k.przepisy[i].tytul == tytul)
            return i;
    ADD_FAILURE() << "no recipe " << tytul;
    return 0;
}

std::vector<std::string> OwnTitles(const TKolekcja& k) {
    std::vector<std::string> out;
    for (std::size_t i = k.FirstOwnRecipe(); i < k.przepisy.size(); ++i)
        out.push_back(k.przepisy[i].tytul +
                      (k.przepisy[i].opis == std::vector<std::string>{"Ugotuj."} ? "" : "*"));
    return out;
}

using Change = std::function<void(TKolekcja&, const ProgramFolder&)>;

Change Add(const std::string& tytul, const std::string& unit = "szt.") {
    return [=](TKolekcja& k, const ProgramFolder& f) {
        NewWords words;
        if (unit != "szt.")
            words.jednostki.push_back({unit, unit, unit, unit, unit});
        AddOwnRecipe(k, f, Recipe(tytul, "Ugotuj.", unit), words);
    };
}
// Marks the edited recipe with "*" in OwnTitles.
Change Edit(const std::string& tytul) {
    return [=](TKolekcja& k, const ProgramFolder& f) {
        ReplaceOwnRecipe(k, f, PositionOf(k, tytul), Recipe(tytul, "Upiecz."));
    };
}
Change Remove(const std::string& tytul) {
    return
        [=](TKolekcja& k, const ProgramFolder& f) { RemoveOwnRecipe(k, f, PositionOf(k, tytul)); };
}

struct TwoWritersCase {
    const char* name;
    Change other; // saved by the second writer after both read the file
    Change ours;  // then saved by the first, which never saw the other's change
    std::vector<std::string> after;
    friend void PrintTo(const TwoWritersCase& c, std::ostream* os) { *os << c.name; }
};

class TwoWritersTest : public ::testing::TestWithParam<TwoWritersCase> {
protected:
    TwoWritersTest() : folder_(dir_.root()) {
        dir_.WriteData("db1.xml",
                       "<MelvaroExpress><slowniki><jednostki><jednostka nazwa=\"szt.\"/>"
                       "</jednostki></slowniki><przepisy><przepis tytul=\"Jajecznica\">"
                       "<kategoria nazwa=\"Obiady\"/></przepis></przepisy></MelvaroExpress>");
        TKolekcja first;
        LoadProgramFolder(folder_, first);
        AddOwnRecipe(first, folder_, Recipe("A"));
        AddOwnRecipe(first, folder_, Recipe("B"));
    }
    TKolekcja Loaded() const {
        TKolekcja k;
        LoadProgramFolder(folder_, k);
        return k;
    }

    TempFolder dir_;
    ProgramFolder folder_;
};

TEST_P(TwoWritersTest, EachChangeIsAppliedToWhatTheOtherSaved) {
    TKolekcja ours = Loaded();
    TKolekcja other = Loaded();
    GetParam().other(other, folder_);
    GetParam().ours(ours, folder_);
    EXPECT_EQ(OwnTitles(ours), GetParam().after) << "the saving window's collection";
    EXPECT_EQ(OwnTitles(Loaded()), GetParam().after) << "the file";
    EXPECT_EQ(ours.przepisy.front().tytul, "Jajecznica") << "the delivered part stays";
}

INSTANTIATE_TEST_SUITE_P(
    OwnFile, TwoWritersTest,
    ::testing::Values(
        TwoWritersCase{"BothAdd", Add("C"), Add("D"), {"A", "B", "C", "D"}},
        TwoWritersCase{"AddedThenEdited", Add("C"), Edit("A"), {"A*", "B", "C"}},
        TwoWritersCase{"AddedThenRemoved", Add("C"), Remove("B"), {"A", "C"}},
        TwoWritersCase{"EditedThenRemovedAnother", Edit("B"), Remove("A"), {"B*"}},
        TwoWritersCase{"RemovedThenEditedKeepsTheEdit", Remove("A"), Edit("A"), {"B", "A*"}},
        TwoWritersCase{"RemovedByBoth", Remove("A"), Remove("A"), {"B"}},
        TwoWritersCase{"EditedByBothKeepsTheLastSave", Edit("A"), Edit("A"), {"A*", "B"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A title the other writer took meanwhile is refused, and the refused save leaves the saving
// collection as it was (its own part as it had read it).
TEST_F(TwoWritersTest, ATitleTheOtherTookIsRefusedAndNothingChanges) {
    TKolekcja ours = Loaded();
    TKolekcja other = Loaded();
    Add("C")(other, folder_);
    EXPECT_THROW(Add("C")(ours, folder_), Error);
    EXPECT_EQ(OwnTitles(ours), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(OwnTitles(Loaded()), (std::vector<std::string>{"A", "B", "C"}));
    // Its next save still meets the other's recipe.
    Add("D")(ours, folder_);
    EXPECT_EQ(OwnTitles(Loaded()), (std::vector<std::string>{"A", "B", "C", "D"}));
}

// A word both writers bring along is in the file once, and the import of another writer's
// recipes is added to what the first saved.
TEST_F(TwoWritersTest, WordsAndImportsMeetWhatTheOtherSaved) {
    TKolekcja ours = Loaded();
    TKolekcja other = Loaded();
    Add("C", "kubek")(other, folder_);
    TKolekcja imported;
    imported.przepisy.push_back(Recipe("D", "Ugotuj.", "kubek"));
    imported.slwJednostki.Add(TSlwJednostka{"kubek", "k", "k", "k", "k"});
    EXPECT_EQ(ImportOwnRecipes(ours, folder_, imported).added, 1u);
    const TKolekcja after = Loaded();
    EXPECT_EQ(OwnTitles(after), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(after.slwJednostki.size(), 2u);
    const std::string bytes = ReadFileBytes(folder_.OwnRecipesFile());
    EXPECT_EQ(bytes.find("nazwa=\"kubek\""), bytes.rfind("nazwa=\"kubek\""));
}

// The lock is the file's own, beside it; while another holder has it, a writer waits for it.
TEST(WriteLockTest, AWriterWaitsForTheHolderAndFindsItsChange) {
    TempFolder dir;
    const std::filesystem::path file = dir.root() / "plan.txt";
    WriteFileAtomic(file, "1\tA\r\n");
    const FileStamp seen = StampOf(file);
    EXPECT_TRUE(seen.exists);
    auto held = std::make_unique<WriteLock>(file);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.root() / "plan.txt.lock"));
    std::thread holder([&] {
        WriteFileAtomic(file, "1\tA\r\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        held.reset();
    });
    WriteLock second(file);
    holder.join();
    EXPECT_EQ(held, nullptr) << "the second lock was given only after the first was released";
    EXPECT_TRUE(second.ChangedSince(seen)) << "same bytes, but another writer's file";
    EXPECT_FALSE(second.ChangedSince(StampOf(file)));
    EXPECT_TRUE(second.ChangedSince(FileStamp{}));
}

// A linked own file stays a link: the save goes to the link's target (written beside it), and
// the backup is a copy of the target's old content, never the link.
TEST_F(TwoWritersTest, ALinkedOwnFileStaysALinkAndItsBackupIsAFile) {
    TempFolder elsewhere;
    const std::filesystem::path target = elsewhere.root() / "synchronizowane" / "przepisy.xml";
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::rename(folder_.OwnRecipesFile(), target);
    std::filesystem::create_symlink(
        std::filesystem::relative(target, folder_.OwnRecipesFile().parent_path()),
        folder_.OwnRecipesFile());
    ASSERT_EQ(OwnTitles(Loaded()), (std::vector<std::string>{"A", "B"}));
    const std::string before = ReadFileBytes(target);
    TKolekcja ours = Loaded();
    Add("C")(ours, folder_);
    EXPECT_TRUE(std::filesystem::is_symlink(folder_.OwnRecipesFile()));
    EXPECT_EQ(OwnTitles(Loaded()), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_NE(ReadFileBytes(target).find("tytul=\"C\""), std::string::npos);
    EXPECT_FALSE(std::filesystem::is_symlink(folder_.OwnRecipesBackup()));
    EXPECT_EQ(ReadFileBytes(folder_.OwnRecipesBackup()), before);
    // A second save goes through the same link, and the lock is beside the target.
    Remove("A")(ours, folder_);
    EXPECT_TRUE(std::filesystem::is_symlink(folder_.OwnRecipesFile()));
    EXPECT_EQ(OwnTitles(Loaded()), (std::vector<std::string>{"B", "C"}));
    EXPECT_TRUE(std::filesystem::exists(LockFileOf(target)));
}

} // namespace
} // namespace solvarin
