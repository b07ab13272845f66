// Every file the core writes for the cook survives a write that fails half way: with the file
// size limit lowered (what a full disk looks like to the writer), each write must fail and leave
// the old file byte for byte, and no temporary file behind. A writer that truncated the target
// and wrote in place would leave a cut file here.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "core/database/database_loader.h"
#include "core/database/own_recipes.h"
#include "core/model/collection.h"
#include "core/notebook/comments.h"
#include "core/notebook/notebook.h"
#include "core/render/browser_copy.h"
#include "core/render/page_rules.h"
#include "core/render/recipe_page.h"
#include "core/render/saved_page.h"
#include "core/render/shopping_list.h"
#include "core/text/errors.h"
#include "core/text/text_file.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::TempFolder;

constexpr rlim_t kLimit = 64; // bytes any one file may grow to while the disk is "full"

// Lowers the file size limit for its lifetime; writes beyond it fail with EFBIG instead of
// raising SIGXFSZ.
class FullDisk {
public:
    FullDisk() {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit lowered = previous_;
        lowered.rlim_cur = kLimit;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

std::set<std::string> Names(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

// A text far beyond the limit, so that the write fails in its middle.
std::string Long(char c) {
    return std::string(64 * 1024, c) + "\r\n";
}

TPrzepis Recipe() {
    TPrzepis r;
    r.tytul = "Zupa";
    r.porcje.Parse("2");
    TSkladnik line;
    line.nazwa = std::string(8 * 1024, 'm');
    line.ilosc.Parse("1 1/2");
    line.jednostka = "g";
    r.skladniki.push_back(line);
    return r;
}

TEST(NoDataLost, CommentSave) {
    TempFolder t;
    SaveComment(t.folder(), "Zupa", "stary komentarz");
    const auto dir = t.root() / "komentarze";
    const std::string old = TempFolder::Read(dir / "Zupa.txt");
    const auto names = Names(dir);
    {
        FullDisk full;
        EXPECT_THROW(SaveComment(t.folder(), "Zupa", Long('n')), FileError);
    }
    EXPECT_EQ(TempFolder::Read(dir / "Zupa.txt"), old);
    EXPECT_EQ(Names(dir), names);
}

TEST(NoDataLost, ShoppingList) {
    TempFolder t;
    TempFolder::Write(t.root() / "data" / "szablon_produkty.html", "<h1>{title}</h1>{skladniki}");
    const TKolekcja dicts;
    TPrzepis r = Recipe();
    r.skladniki[0].nazwa = "mleko";
    StoreShoppingList(t.folder(), r, ParseIlosc("1"), dicts);
    const auto dir = t.root() / "notes";
    const auto names = Names(dir);
    ASSERT_EQ(names.size(), 1u);
    const auto list = dir / *names.begin();
    const std::string old = TempFolder::Read(list);
    {
        FullDisk full;
        EXPECT_THROW(StoreShoppingList(t.folder(), Recipe(), ParseIlosc("2"), dicts), FileError);
    }
    EXPECT_EQ(TempFolder::Read(list), old);
    EXPECT_EQ(Names(dir), names);
}

TEST(NoDataLost, NotebookAdd) {
    TempFolder t;
    const auto dir = t.root() / "notes";
    // An entry stored earlier, even one still with its label, is never rewritten by an add.
    const std::string old = Long('s') + "<a href=\"$dodaj_przepis$\">[dodaj do notesu]</a>\r\n";
    TempFolder::Write(dir / "Zupa", old);
    TempFolder::Write(t.root() / "data" / "temp.html",
                      Long('n') + "<a href=\"$dodaj_przepis$\">[dodaj do notesu]</a>\r\n");
    {
        FullDisk full;
        EXPECT_NO_THROW(AddPageToNotebook(t.folder(), "Zupa"));
        // A new entry that does not fit is reported and leaves nothing, not even an empty file.
        EXPECT_THROW(AddPageToNotebook(t.folder(), "Barszcz"), FileError);
    }
    EXPECT_EQ(TempFolder::Read(dir / "Zupa"), old);
    EXPECT_EQ(Names(dir), std::set<std::string>{"Zupa"});
    // With room again the new entry appears whole, without the label.
    AddPageToNotebook(t.folder(), "Barszcz");
    EXPECT_EQ(TempFolder::Read(dir / "Barszcz"),
              Long('n') + "<a href=\"$dodaj_przepis$\"></a>\r\n");
    EXPECT_EQ(Names(dir), (std::set<std::string>{"Barszcz", "Zupa"}));
}

TEST(NoDataLost, SavedPage) {
    TempFolder t;
    TempFolder::Write(t.root() / "data" / "temp.html", "stara strona\r\n");
    const auto chosen = t.root() / "zapis";
    SavePage(t.folder(), chosen);
    const std::string old = TempFolder::Read(t.root() / "zapis.html");
    ASSERT_EQ(old, BrowserPolicyMeta() + "stara strona\r\n");
    TempFolder::Write(t.root() / "data" / "temp.html", Long('p'));
    const auto names = Names(t.root());
    {
        FullDisk full;
        EXPECT_THROW(SavePage(t.folder(), chosen), FileError);
    }
    EXPECT_EQ(TempFolder::Read(t.root() / "zapis.html"), old);
    EXPECT_EQ(Names(t.root()), names);
}

TEST(NoDataLost, PageFile) {
    TempFolder t;
    TempFolder::Write(t.root() / "data" / "szablon.html", "{title}\r\n{skladniki}\r\n");
    const TKolekcja dicts;
    TPrzepis small;
    small.tytul = "Mała";
    RenderToPageFile(t.folder(), small, dicts);
    const auto dir = t.root() / "data";
    const std::string old = TempFolder::Read(dir / "temp.html");
    const auto names = Names(dir);
    {
        FullDisk full;
        try {
            RenderToPageFile(t.folder(), Recipe(), dicts);
            ADD_FAILURE() << "the page file was written beyond the limit";
        } catch (const PageWriteError& e) {
            // The page is still handed back for the view.
            EXPECT_NE(e.page().text.find("Zupa"), std::string::npos);
        }
    }
    EXPECT_EQ(TempFolder::Read(dir / "temp.html"), old);
    EXPECT_EQ(Names(dir), names);
}

// A save of the own recipes interrupted by the full disk leaves the own file, its backup and
// the collection as they were.
TEST(NoDataLost, OwnRecipesSave) {
    TempFolder t;
    TKolekcja k;
    LoadProgramFolder(t.root(), k);
    AddOwnRecipe(k, t.folder(), Recipe());
    TPrzepis second = Recipe();
    second.tytul = "Zupa druga";
    AddOwnRecipe(k, t.folder(), second);
    const auto dir = t.root() / "moje";
    const std::string own = TempFolder::Read(dir / "przepisy.xml");
    const std::string backup = TempFolder::Read(dir / "przepisy.xml.bak");
    ASSERT_NE(own, backup);
    const auto names = Names(dir);
    TPrzepis third = Recipe();
    third.tytul = "Zupa trzecia";
    {
        FullDisk full;
        EXPECT_THROW(AddOwnRecipe(k, t.folder(), third), FileError);
        EXPECT_THROW(ReplaceOwnRecipe(k, t.folder(), 0, third), FileError);
        EXPECT_THROW(RemoveOwnRecipe(k, t.folder(), 1), FileError);
    }
    EXPECT_EQ(TempFolder::Read(dir / "przepisy.xml"), own);
    EXPECT_EQ(TempFolder::Read(dir / "przepisy.xml.bak"), backup);
    EXPECT_EQ(Names(dir), names);
    ASSERT_EQ(k.przepisy.size(), 2u);
    EXPECT_EQ(k.przepisy[0].tytul, "Zupa");
}

// The limit itself: an in-place writer does lose the old bytes under it, so the tests above
// can tell the two apart.
TEST(NoDataLost, InPlaceWriterWouldLoseTheFile) {
    TempFolder t;
    const auto file = t.root() / "x";
    TempFolder::Write(file, "stare");
    {
        FullDisk full;
        TempFolder::Write(file, Long('x'));
    }
    EXPECT_NE(TempFolder::Read(file), "stare");
    EXPECT_EQ(TempFolder::Read(file).size(), kLimit);
}

} // namespace
} // namespace solvarin
