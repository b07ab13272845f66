// The search command through the real dialog: the openings, the value lists, the results.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "core/search/category_list.h"
#include "core/search/search.h"
#include "core/text/polish_order.h"
#include "core/text/text.h"
#include "dialog_driver.h"
#include "ui/search/search_command.h"
#include "ui/search/searchfrm.h"

namespace {

using namespace solvarin::testing;

// Reports a missing widget by its object name and still returns null. Without a template argument
// it finds any QWidget, which is enough for sending keys.
template <typename T = QWidget> T* Find(QWidget& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// What the main window hands over: the category list's captions without the last-search one.
std::vector<std::string> Captions(const solvarin::TKolekcja& kolekcja) {
    std::vector<std::string> captions;
    // The picture number tells the kinds of entry apart; entries with picture 0 are passed on in
    // the list's own order.
    for (const solvarin::CategoryEntry& entry : solvarin::BuildCategoryList(kolekcja))
        if (entry.picture == 0)
            captions.push_back(entry.caption);
    return captions;
}

// One window with its search command, as the main window keeps it.
class SearchCommandTest : public ::testing::Test {
protected:
    // Runs the command; `answer` acts on the open dialog.
    bool Run(std::function<void(TSearchfrm&)> answer) {
        // Registered first, because Run blocks until the dialog closes. The cast relies on the
        // search dialog being the modal that opens. The captions are rebuilt on each call, so they
        // follow changes to the collection.
        WhenModal([answer](QWidget& modal) { answer(static_cast<TSearchfrm&>(modal)); });
        return command_.Run(kolekcja_, Captions(kolekcja_));
    }

    // The text must match an entry exactly, including case. A failed assertion leaves this helper
    // but not the calling answer, which still goes on to close the dialog.
    static void Choose(TSearchfrm& dialog, const char* list, const char* utf8Text) {
        auto* box = Find<QComboBox>(dialog, list);
        const int index = box->findText(QString::fromUtf8(utf8Text));
        ASSERT_GE(index, 0) << list << " " << utf8Text;
        box->setCurrentIndex(index);
    }

    static void Ok(TSearchfrm& dialog) { QTest::keyClick(dialog.focusWidget(), Qt::Key_Return); }
    static void Cancel(TSearchfrm& dialog) {
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
    }

    // Nine ingredient entries with seven distinct names, since ser and ziemniaki each occur twice.
    // Sernik has an empty cuisine and zero calories.
    solvarin::TKolekcja kolekcja_ = Collection({
        {"Zupa ogórkowa", {"Zupy"}, {"ogórki", "ziemniaki"}, "polska", 200},
        {"Pierogi ruskie", {"Pierogi"}, {"mąka", "ziemniaki", "ser"}, "polska", 450},
        {"Gulasz", {"Dania mięsne"}, {"wołowina", "papryka"}, "węgierska", 800},
        {"Sernik", {"Ciasta"}, {"ser", "jajka"}, "", 0},
    });
    // Declared before the command, which is given its address, so the window is still alive when
    // the command is destroyed.
    QWidget window_;
    solvarin::SearchCommand command_{&window_};
};

// The state table across two openings, the first one cancelled or confirmed.
class TwoOpenings : public SearchCommandTest, public ::testing::WithParamInterface<bool> {};

// Both parameter values lead to the same expectations: what is kept or reset does not depend on
// how the first dialog was closed.
TEST_P(TwoOpenings, NameAndPickListsResetTheRestCarriesOver) {
    const bool confirmFirst = GetParam();
    Run([confirmFirst](TSearchfrm& d) {
        QTest::keyClicks(Find(d, "Edit1"), "zupa");
        Choose(d, "ComboBox1", "ser");
        Choose(d, "ComboBox7", "Zupy");
        Choose(d, "ComboBox11", "polska");
        Find<QComboBox>(d, "ComboBox14")->setCurrentIndex(2);
        Find<QComboBox>(d, "ComboBox13")->setCurrentIndex(1);
        Find<QAbstractButton>(d, "Wszystkie1")->setChecked(true);
        Find<QAbstractButton>(d, "Wszystkie2")->setChecked(true);
        Find<QAbstractButton>(d, "CheckBox1")->setChecked(false);
        confirmFirst ? Ok(d) : Cancel(d);
    });
    // The starting values differ from the expected ones, so the checks cannot pass if the second
    // answer never runs: -2 is no index a box can report, and `replace` starts true where false is
    // expected.
    struct Seen {
        QString name;
        std::vector<int> picks;
        int time = -2, calories = -2;
        bool allIngredients = false, allCategories = false, replace = true;
        std::vector<std::string> ingredients;
    } seen;
    Run([&seen](TSearchfrm& d) {
        seen.name = Find<QLineEdit>(d, "Edit1")->text();
        // Three of these ten boxes were set in the first opening; the others were left alone and
        // must be empty as well.
        for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5",
                                 "ComboBox7", "ComboBox8", "ComboBox9", "ComboBox11", "ComboBox12"})
            seen.picks.push_back(Find<QComboBox>(d, name)->currentIndex());
        seen.time = Find<QComboBox>(d, "ComboBox14")->currentIndex();
        seen.calories = Find<QComboBox>(d, "ComboBox13")->currentIndex();
        seen.allIngredients = Find<QAbstractButton>(d, "Wszystkie1")->isChecked();
        seen.allCategories = Find<QAbstractButton>(d, "Wszystkie2")->isChecked();
        seen.replace = Find<QAbstractButton>(d, "CheckBox1")->isChecked();
        seen.ingredients = Entries(*Find<QComboBox>(d, "ComboBox3"));
        Cancel(d);
    });
    EXPECT_EQ(seen.name, "");
    // An index of -1 means that a box has no entry chosen.
    EXPECT_EQ(seen.picks, std::vector<int>(10, -1));
    EXPECT_EQ(seen.time, 2);
    EXPECT_EQ(seen.calories, 1);
    EXPECT_TRUE(seen.allIngredients);
    EXPECT_TRUE(seen.allCategories);
    EXPECT_FALSE(seen.replace);
    // Seven distinct names also after the second opening: the lists are filled afresh, not
    // appended to, which would give fourteen.
    EXPECT_EQ(seen.ingredients.size(), 7u);
}

// The generator turns the parameter into a readable suffix, so a failure names the Cancelled or
// the Confirmed case.
INSTANTIATE_TEST_SUITE_P(FirstOpening, TwoOpenings, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Confirmed" : "Cancelled"; });

TEST_F(SearchCommandTest, NothingChosenMarksTheWholeCollection) {
    EXPECT_TRUE(Run(Ok));
    EXPECT_EQ(Hits(kolekcja_).size(), kolekcja_.przepisy.size());
}

TEST_F(SearchCommandTest, ReplacingThenAddingGivesTheUnion) {
    EXPECT_TRUE(Run([](TSearchfrm& d) {
        Choose(d, "ComboBox11", "węgierska");
        Ok(d);
    }));
    EXPECT_EQ(Hits(kolekcja_), std::vector<std::string>{"Gulasz"});
    EXPECT_TRUE(Run([](TSearchfrm& d) {
        Choose(d, "ComboBox1", "ser");
        // With replacing switched off, the hits for ser, Pierogi ruskie and Sernik, join the
        // marked Gulasz. Hits then reports the three in collection order, not in the order they
        // were found.
        Find<QAbstractButton>(d, "CheckBox1")->setChecked(false);
        Ok(d);
    }));
    EXPECT_EQ(Hits(kolekcja_), (std::vector<std::string>{"Pierogi ruskie", "Gulasz", "Sernik"}));
    // With the box checked again the next result replaces the union.
    EXPECT_TRUE(Run([](TSearchfrm& d) {
        // The upper-case word finds Zupa ogórkowa, so the name search ignores case and accepts a
        // part of the title.
        QTest::keyClicks(Find(d, "Edit1"), "ZUPA");
        // Has to be set explicitly, because the unchecked state carries over from the previous
        // opening.
        Find<QAbstractButton>(d, "CheckBox1")->setChecked(true);
        Ok(d);
    }));
    EXPECT_EQ(Hits(kolekcja_), std::vector<std::string>{"Zupa ogórkowa"});
}

TEST_F(SearchCommandTest, CancelChangesNoFlag) {
    ASSERT_TRUE(Run([](TSearchfrm& d) {
        Find<QComboBox>(d, "ComboBox13")->setCurrentIndex(3);
        Ok(d);
    }));
    ASSERT_EQ(Hits(kolekcja_), std::vector<std::string>{"Gulasz"});
    // Run returns false for a cancelled dialog. No recipe with ser is marked yet, so applying this
    // choice would change the hits.
    EXPECT_FALSE(Run([](TSearchfrm& d) {
        Find<QComboBox>(d, "ComboBox13")->setCurrentIndex(0);
        Choose(d, "ComboBox1", "ser");
        Cancel(d);
    }));
    EXPECT_EQ(Hits(kolekcja_), std::vector<std::string>{"Gulasz"});
}

TEST_F(SearchCommandTest, NoHitMarksNothing) {
    // True means that the dialog was confirmed, not that something was found.
    EXPECT_TRUE(Run([](TSearchfrm& d) {
        QTest::keyClicks(Find(d, "Edit1"), "bigos");
        Ok(d);
    }));
    EXPECT_TRUE(Hits(kolekcja_).empty());
    // Kind 1 lists the marked recipes; the category argument is left empty for it.
    EXPECT_TRUE(solvarin::FillRecipeList(kolekcja_, 1, "").empty());
}

// The last-search listing reads the flags the dialog wrote, also after later browsing.
TEST_F(SearchCommandTest, LastSearchListsTheHitsLater) {
    ASSERT_TRUE(Run([](TSearchfrm& d) {
        Choose(d, "ComboBox1", "ziemniaki");
        Ok(d);
    }));
    ASSERT_FALSE(Run(Cancel));
    // Stands for a cook browsing a category; the result is dropped, since the point is that the
    // call leaves the marks alone.
    solvarin::FillRecipeList(kolekcja_, 0, "Ciasta");
    std::vector<std::string> listed;
    // The listing gives indexes into `przepisy`, here in collection order; sorting by title would
    // put Pierogi ruskie first.
    for (std::size_t i : solvarin::FillRecipeList(kolekcja_, 1, ""))
        listed.push_back(solvarin::Cp1250ToUtf8(kolekcja_.przepisy[i].tytul));
    EXPECT_EQ(listed, (std::vector<std::string>{"Zupa ogórkowa", "Pierogi ruskie"}));
}

// The command keeps an index between searches; a collection that has grown, or another
// collection, is indexed afresh.
TEST_F(SearchCommandTest, ARecipeAddedLaterIsSearchedToo) {
    ASSERT_TRUE(Run([](TSearchfrm& d) {
        QTest::keyClicks(Find(d, "Edit1"), "sernik");
        Ok(d);
    }));
    ASSERT_EQ(Hits(kolekcja_), std::vector<std::string>{"Sernik"});
    // The collection grows from four recipes to five behind the command's back. An index kept from
    // the first search would find just the old Sernik.
    kolekcja_.przepisy.push_back(Collection({{"Sernik wiedeński"}}).przepisy.front());
    EXPECT_TRUE(Run([](TSearchfrm& d) {
        QTest::keyClicks(Find(d, "Edit1"), "sernik");
        Ok(d);
    }));
    EXPECT_EQ(Hits(kolekcja_), (std::vector<std::string>{"Sernik", "Sernik wiedeński"}));

    solvarin::TKolekcja other = Collection({{"Sernik"}, {"Sernik na zimno"}, {"Makowiec"}});
    // Registered directly, because the fixture's Run always passes `kolekcja_`. The command is the
    // same one, so it still holds the index of the first collection when it meets this one.
    WhenModal([](QWidget& modal) {
        QTest::keyClicks(Find(modal, "Edit1"), "zimno");
        QTest::keyClick(modal.focusWidget(), Qt::Key_Return);
    });
    EXPECT_TRUE(command_.Run(other, Captions(other)));
    EXPECT_EQ(Hits(other), std::vector<std::string>{"Sernik na zimno"});
}

// ---- What the pick lists offer ----------------------------------------------------------

struct Offered {
    std::vector<std::string> ingredients, categories, cuisines;
};

// Uses a window and command of its own, so no earlier opening affects the lists. They are copied
// while the dialog is open, and it is then rejected, which runs no search.
Offered OpenAndRead(solvarin::TKolekcja& kolekcja) {
    QWidget window;
    solvarin::SearchCommand command(&window);
    Offered offered;
    WhenModal([&offered](QWidget& modal) {
        offered.ingredients = Entries(*Find<QComboBox>(modal, "ComboBox5"));
        offered.categories = Entries(*Find<QComboBox>(modal, "ComboBox9"));
        offered.cuisines = Entries(*Find<QComboBox>(modal, "ComboBox11"));
        static_cast<QDialog&>(modal).reject();
    });
    command.Run(kolekcja, Captions(kolekcja));
    return offered;
}

TEST(SearchPickLists, AsciiCaseOfferedOncePolishLetterCaseTwice) {
    solvarin::TKolekcja kolekcja = Collection({
        {"A", {"Zupy", "Łatwe"}, {"ser", "Śmietana"}, "kuchnia polska"},
        {"B", {"ZUPY", "łatwe"}, {"Ser", "śmietana"}, "Kuchnia Polska"},
        {"C", {"zupy"}, {"SER"}, "kuchnia żydowska"},
        {"D", {}, {}, "kuchnia Żydowska"},
    });
    const Offered offered = OpenAndRead(kolekcja);
    // The first two spellings differ in ASCII letters alone and merge into the first one met. The
    // other two differ in ż and Ż, so both stay.
    EXPECT_EQ(offered.cuisines,
              (std::vector<std::string>{"kuchnia polska", "kuchnia żydowska", "kuchnia Żydowska"}));
    // Zupy, ZUPY and zupy merge into the first spelling. Of two names that differ just in the case
    // of a Polish letter, the lower-case one sorts first, although Łatwe was met first.
    EXPECT_EQ(offered.categories, (std::vector<std::string>{"łatwe", "Łatwe", "Zupy"}));
    EXPECT_EQ(offered.ingredients, (std::vector<std::string>{"ser", "śmietana", "Śmietana"}));
}

TEST(SearchPickLists, SortedInCollationOrderWhateverTheFillOrder) {
    solvarin::TKolekcja kolekcja = Collection({
        {"1", {"Zupy"}, {"żurawina"}, "włoska"},
        {"2", {"Śniadania"}, {"cebula"}, "śląska"},
        {"3", {"Sałatki"}, {"ćwikła"}, "Austriacka"},
        {"4", {"ciasta"}, {"Ananas"}, "angielska"},
        {"5", {"Dania"}, {"zioła"}, "żydowska"},
    });
    const Offered offered = OpenAndRead(kolekcja);
    // Case does not decide the order and a Polish letter follows its plain one: cebula comes
    // before ćwikła, and zioła before żurawina. Sorting by bytes would put Dania before ciasta
    // below.
    EXPECT_EQ(offered.ingredients,
              (std::vector<std::string>{"Ananas", "cebula", "ćwikła", "zioła", "żurawina"}));
    EXPECT_EQ(offered.categories,
              (std::vector<std::string>{"ciasta", "Dania", "Sałatki", "Śniadania", "Zupy"}));
    EXPECT_EQ(offered.cuisines, (std::vector<std::string>{"angielska", "Austriacka", "śląska",
                                                          "włoska", "żydowska"}));
}

// The same names in the same order as every other list of the program ("Co ugotuję?"): the
// core's Polish order, also where a desktop collation would put a foreign letter beside its
// plain one ("müsli" before "muszkat").
TEST(SearchPickLists, IngredientsInTheProgramsOnePolishOrder) {
    solvarin::TKolekcja kolekcja = Collection({
        {"1", {"Zupy"}, {"śmietana"}},
        {"2", {"Zupy"}, {"müsli"}},
        {"3", {"Zupy"}, {"sól"}},
        {"4", {"Zupy"}, {"muszkat"}},
        {"5", {"Zupy"}, {"mąka"}},
    });
    const Offered offered = OpenAndRead(kolekcja);
    std::vector<std::string> core = solvarin::BuildSearchLists(kolekcja, {}).ingredients;
    // Sorted while still in Windows-1250, the core's encoding, and converted afterwards, because
    // Entries returns UTF-8.
    solvarin::SortInPolishOrder(core);
    std::vector<std::string> coreUtf8;
    for (const std::string& name : core)
        coreUtf8.push_back(solvarin::Cp1250ToUtf8(name));
    EXPECT_EQ(offered.ingredients, coreUtf8);
    // The comparison above proves that dialog and core agree; the written-out list also catches a
    // mistake they share.
    EXPECT_EQ(offered.ingredients,
              (std::vector<std::string>{"mąka", "muszkat", "müsli", "sól", "śmietana"}));
}

TEST(SearchPickLists, NoCuisineLeavesTheCuisineListEmpty) {
    // A has an empty cuisine and B has no fields besides its title; neither may add a blank entry
    // to a list.
    solvarin::TKolekcja kolekcja = Collection({{"A", {"Zupy"}, {"ser"}}, {"B"}});
    const Offered offered = OpenAndRead(kolekcja);
    EXPECT_TRUE(offered.cuisines.empty());
    EXPECT_EQ(offered.categories, std::vector<std::string>{"Zupy"});
    EXPECT_EQ(offered.ingredients, std::vector<std::string>{"ser"});
}

} // namespace
