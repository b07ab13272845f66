// The dialog itself: its controls at start, the keys, and the criteria it reads.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "dialog_driver.h"
#include "tests/ui_support/test_environment.h"
#include "ui/search/date_field.h"
#include "ui/search/searchfrm.h"

namespace {

using namespace solvarin::testing;
using solvarin::test::WaitForButtonAnimations;

// Looks through all descendants of the dialog, not just its direct children, and matches both the
// object name and the type T. A missing name or a widget of another type gives null and a failure
// that names the control. That failure does not stop the test, so a caller that uses the pointer
// at once would still dereference null.
template <typename T = QWidget> T* Find(QWidget& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// ---- Start state ------------------------------------------------------------------------

struct Place {
    const char* name;
    int x, y, w, h;
    const char* parent; // the group box, or "Searchfrm"
};

// Places and sizes as designed; inside a group box they are relative to it.
const Place kPlaces[] = {
    {"Image1", 2, 2, 48, 48, "Searchfrm"},
    {"Edit1", 97, 2, 434, 21, "Searchfrm"},
    {"GroupBox2", 55, 29, 157, 164, "Searchfrm"},
    {"ComboBox7", 8, 16, 145, 21, "GroupBox2"},
    {"ComboBox8", 7, 39, 145, 21, "GroupBox2"},
    {"ComboBox9", 7, 62, 145, 21, "GroupBox2"},
    {"GroupBox1", 215, 29, 159, 164, "Searchfrm"},
    {"ComboBox1", 8, 16, 145, 21, "GroupBox1"},
    {"ComboBox2", 8, 39, 145, 21, "GroupBox1"},
    {"ComboBox3", 8, 62, 145, 21, "GroupBox1"},
    {"ComboBox4", 8, 85, 145, 21, "GroupBox1"},
    {"ComboBox5", 8, 107, 145, 21, "GroupBox1"},
    {"GroupBox3", 377, 29, 157, 49, "Searchfrm"},
    {"ComboBox11", 16, 16, 127, 21, "GroupBox3"},
    {"GroupBox7", 377, 84, 157, 49, "Searchfrm"},
    {"ComboBox14", 16, 16, 127, 21, "GroupBox7"},
    {"GroupBox6", 376, 143, 157, 49, "Searchfrm"},
    {"ComboBox13", 16, 16, 127, 21, "GroupBox6"},
    {"SpeedButton2", 354, 194, 90, 40, "Searchfrm"},
    {"SpeedButton1", 444, 194, 90, 40, "Searchfrm"},
    {"Button2", 256, 392, 75, 25, "Searchfrm"},
    {"Button3", 416, 392, 75, 25, "Searchfrm"},
    {"GroupBox4", 583, 410, 233, 49, "Searchfrm"},
    {"ComboBox12", 16, 16, 201, 21, "GroupBox4"},
    {"GroupBox8", 248, 312, 241, 49, "Searchfrm"},
    {"JvDateEdit1", 144, 16, 89, 21, "GroupBox8"},
    {"GroupBox9", 9, 368, 233, 41, "Searchfrm"},
};

// Names are compared as text through string_view. Comparing the bare pointers would depend on
// whether equal literals share one address. The list holds three group boxes and the one pick list
// inside each, since a box has to widen together with its list.
bool IsInRightColumn(const char* name) {
    for (const char* right :
         {"GroupBox3", "ComboBox11", "GroupBox7", "ComboBox14", "GroupBox6", "ComboBox13"})
        if (std::string_view(name) == right)
            return true;
    return false;
}

// Reads the geometry of a dialog that is never shown, so the places must already be set by the
// constructor. A missing control ends the test at once, because the lines after it use the
// pointer.
TEST(SearchfrmStart, EveryControlAtItsPlace) {
    TSearchfrm dialog;
    EXPECT_EQ(dialog.objectName(), "Searchfrm");
    for (const Place& place : kPlaces) {
        QWidget* widget = Find(dialog, place.name);
        ASSERT_NE(widget, nullptr);
        const QRect at = widget->geometry();
        EXPECT_EQ(at.topLeft(), QPoint(place.x, place.y)) << place.name;
        EXPECT_EQ(at.height(), place.h) << place.name;
        // The right column may grow to show its longest entry; nothing else does.
        if (IsInRightColumn(place.name))
            EXPECT_GE(at.width(), place.w) << place.name;
        else
            EXPECT_EQ(at.width(), place.w) << place.name;
        // The same offset occurs in several boxes: a list at (16, 16) sits in GroupBox3,
        // GroupBox4, GroupBox6 and GroupBox7. Coordinates alone could not tell a list placed in
        // the wrong group, so the parent is checked too.
        EXPECT_EQ(widget->parentWidget()->objectName(), place.parent) << place.name;
    }
    // Sizes of these controls are not tested, only that they exist. The top left corners are
    // compared further down for all of them but Zdjecia.
    for (const char* name : {"Label1", "Wszystkie2", "RadioButton4", "RadioButton2", "Wszystkie1",
                             "przed", "w", "po", "Zdjecia"})
        EXPECT_NE(Find(dialog, name), nullptr);
    EXPECT_EQ(Find(dialog, "Label1")->pos(), QPoint(56, 6));
    // The check box may grow to show its whole text, never into the buttons.
    const QRect box = Find(dialog, "CheckBox1")->geometry();
    EXPECT_EQ(box.topLeft(), QPoint(51, 195));
    EXPECT_EQ(box.height(), 17);
    EXPECT_GE(box.width(), 217);
    // QRect::right() is x + width - 1. At the least width allowed above, 51 + 217 - 1 = 267, well
    // short of the button at x 354. The box may therefore grow to a width of 303, where its right
    // edge is 353.
    EXPECT_LT(box.right(), Find(dialog, "SpeedButton2")->x());
    EXPECT_EQ(Find(dialog, "Wszystkie2")->pos(), QPoint(8, 87));
    EXPECT_EQ(Find(dialog, "RadioButton4")->pos(), QPoint(7, 105));
    EXPECT_EQ(Find(dialog, "RadioButton2")->pos(), QPoint(7, 127));
    EXPECT_EQ(Find(dialog, "Wszystkie1")->pos(), QPoint(6, 145));
    EXPECT_EQ(Find(dialog, "przed")->pos(), QPoint(8, 16));
    EXPECT_EQ(Find(dialog, "w")->pos(), QPoint(64, 16));
    EXPECT_EQ(Find(dialog, "po")->pos(), QPoint(104, 16));
}

// A chosen band is read in the closed box, whole.
TEST(SearchfrmStart, EveryBandFitsItsBox) {
    TSearchfrm dialog;
    for (const char* name : {"ComboBox14", "ComboBox13"}) {
        auto* box = Find<QComboBox>(dialog, name);
        // Index 0 is the empty entry, which needs no room, so the bands start at 1.
        for (int i = 1; i < box->count(); ++i) {
            box->setCurrentIndex(i);
            // The option that QComboBox fills for itself is out of reach from outside the class,
            // so one is built here. initFrom copies the rectangle, font and state of the box. The
            // style then works out the edit field from them, which is what the frame and the arrow
            // leave for the text.
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.currentText = box->currentText();
            const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxEditField, box);
            EXPECT_GE(field.width(), box->fontMetrics().horizontalAdvance(box->currentText()))
                << box->currentText().toStdString();
        }
    }
}

TEST(SearchfrmStart, FrameCaptionAndSize) {
    TSearchfrm dialog;
    EXPECT_EQ(dialog.windowTitle(), "Szukaj:");
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    // The width is only a lower bound because the right column may widen with its texts and the
    // dialog has to follow. The height is exact, as nothing grows downwards.
    EXPECT_GE(dialog.minimumSize().width(), 536);
    EXPECT_EQ(dialog.minimumSize().height(), 237);
    // The right column fits inside.
    EXPECT_LE(Find(dialog, "GroupBox6")->geometry().right(), dialog.minimumSize().width());
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
    // Constructing the dialog must not show it; opening is left to the caller.
    EXPECT_FALSE(dialog.isVisible());
}

TEST(SearchfrmStart, TextsHintsAndStates) {
    TSearchfrm dialog;
    struct Text {
        const char* name;
        const char* text;
    };
    // Texts are compared as UTF-8 bytes, so the Polish letters are checked too. The ampersand
    // marks the Alt key of a button: O for SpeedButton1, S for Button2, and A for both
    // SpeedButton2 and Button3. The route tests further down press these keys, so a changed
    // caption can break them as well.
    const Text kButtons[] = {
        {"Wszystkie2", "wszystkie z wybranych"},
        {"RadioButton4", "jedną z wybranych"},
        {"RadioButton2", "jeden z wybranych"},
        {"Wszystkie1", "wszystkie z wybranych"},
        {"CheckBox1", "Odrzuć poprzednie wyniki wyszukiwania"},
        {"SpeedButton2", "&Anuluj"},
        {"SpeedButton1", "&OK"},
        {"Button2", "&Szukaj"},
        {"Button3", "&Anuluj"},
        {"przed", "przed"},
        {"w", "w"},
        {"po", "po"},
        {"Zdjecia", "Przepisy zawierające zdjęcia"},
    };
    for (const Text& t : kButtons)
        EXPECT_EQ(Find<QAbstractButton>(dialog, t.name)->text().toStdString(), t.text) << t.name;
    const Text kGroups[] = {
        {"GroupBox2", " Kategorie "},    {"GroupBox1", " Składniki "},
        {"GroupBox3", " Kuchnia "},      {"GroupBox7", " Czas przygotowania "},
        {"GroupBox6", " Kaloryczność "}, {"GroupBox4", " Ocena "},
        {"GroupBox8", " Data wpisu "},   {"GroupBox9", " Zdjęcia "},
    };
    for (const Text& t : kGroups)
        EXPECT_EQ(Find<QGroupBox>(dialog, t.name)->title().toStdString(), t.text) << t.name;
    EXPECT_EQ(Find<QLabel>(dialog, "Label1")->text(), "Nazwa:");
    EXPECT_EQ(Find<QLineEdit>(dialog, "Edit1")->text(), "");
    EXPECT_EQ(Find(dialog, "Edit1")->toolTip(), "Wpisz dowolny ciąg liter lub słowo");

    // These are the checked members of the three radio choices, plus the check box. RadioButton4
    // belongs to the categories, RadioButton2 to the ingredients and przed to the entry date.
    // CriteriaOfTheStartState expects the matching values: both "all" flags false, the relation
    // Przed and replacePrevious true.
    for (const char* name : {"RadioButton4", "RadioButton2", "CheckBox1", "przed"})
        EXPECT_TRUE(Find<QAbstractButton>(dialog, name)->isChecked()) << name;
    for (const char* name : {"Wszystkie2", "Wszystkie1", "w", "po", "Zdjecia"})
        EXPECT_FALSE(Find<QAbstractButton>(dialog, name)->isChecked()) << name;
    EXPECT_TRUE(Find<solvarin::DateField>(dialog, "JvDateEdit1")->IsEmpty());
    // QDialog hands Enter to its default push button, so which of the two is the default decides
    // whether Enter searches or cancels.
    EXPECT_TRUE(Find<QPushButton>(dialog, "Button2")->isDefault());
    EXPECT_FALSE(Find<QPushButton>(dialog, "Button3")->isDefault());
}

TEST(SearchfrmStart, PickListsAndBands) {
    TSearchfrm dialog;
    for (const char* name :
         {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox7", "ComboBox8",
          "ComboBox9", "ComboBox11", "ComboBox12", "ComboBox13", "ComboBox14"}) {
        auto* list = Find<QComboBox>(dialog, name);
        EXPECT_FALSE(list->isEditable()) << name;
        // Index -1 means nothing is chosen, which differs from index 0, the empty entry some lists
        // begin with. QComboBox selects the first entry by itself when one is added to an empty
        // list, so the selection has to be taken back after filling.
        EXPECT_EQ(list->currentIndex(), -1) << name;
        EXPECT_EQ(list->toolTip(), "Wybierz z listy") << name;
    }
    // Before any lists are handed over, the cuisine list holds a single blank entry, while the
    // first ingredient and category lists hold none at all.
    EXPECT_EQ(Entries(*Find<QComboBox>(dialog, "ComboBox11")), std::vector<std::string>{""});
    EXPECT_EQ(Find<QComboBox>(dialog, "ComboBox1")->count(), 0);
    EXPECT_EQ(Find<QComboBox>(dialog, "ComboBox7")->count(), 0);
    // The order of the entries is part of the contract, because the index serves as the band
    // number in the criteria. With the empty entry at 0, index 2 is the band from 0,45 to 1,5
    // hours and is read as timeBand 2.
    EXPECT_EQ(Entries(*Find<QComboBox>(dialog, "ComboBox14")),
              (std::vector<std::string>{"", "coś na szybko (do 45min)",
                                        "średnio pracochłonne (0,45 do 1,5 godz)",
                                        "pracochłonne (powyżej 1,5 godziny)"}));
    EXPECT_EQ(Entries(*Find<QComboBox>(dialog, "ComboBox13")),
              (std::vector<std::string>{"", "niskokaloryczne do 350 kcal",
                                        "średniokaloryczne  od  350 do 700 kcal",
                                        "wysokokaloryczne powyżej 700 kcal"}));
}

TEST(SearchfrmStart, HiddenPartsPicturesAndCursors) {
    TSearchfrm dialog;
    // isVisible() is false for every child until its window is shown, so without this call the
    // checks for hidden boxes would pass whatever their state. Button2 and Button3 are tested by
    // position instead: they start at y 392, while the client area is 237 high.
    dialog.show();
    for (const char* name : {"GroupBox4", "GroupBox8", "GroupBox9"})
        EXPECT_FALSE(Find(dialog, name)->isVisible()) << name;
    for (const char* name : {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox6", "GroupBox7",
                             "SpeedButton1", "SpeedButton2", "Edit1", "CheckBox1"})
        EXPECT_TRUE(Find(dialog, name)->isVisible()) << name;
    // The two push buttons lie below the client area: there, but never seen.
    for (const char* name : {"Button2", "Button3"})
        EXPECT_FALSE(dialog.rect().intersects(Find(dialog, name)->geometry())) << name;
    EXPECT_FALSE(Find<QLabel>(dialog, "Image1")->pixmap().isNull());
    for (const char* name : {"SpeedButton1", "SpeedButton2"}) {
        auto* button = Find<QToolButton>(dialog, name);
        EXPECT_FALSE(button->icon().isNull()) << name;
        EXPECT_TRUE(button->autoRaise()) << name;
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon) << name;
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor) << name;
    }
    dialog.reject();
}

TEST(SearchfrmStart, CentredOnTheScreen) {
    TSearchfrm dialog;
    dialog.show();
    // The available area leaves out task bars and panels, so the centre can differ from that of
    // the whole screen.
    const QPoint centre = dialog.screen()->availableGeometry().center();
    // The frame is the window system's; the client area may sit off centre by its width.
    EXPECT_LE((dialog.geometry().center() - centre).manhattanLength(), 40);
    dialog.reject();
}

// The hidden entry date: empty at start, a date only from the calendar, Delete empties it.
TEST(SearchfrmDateField, EmptyChosenTypedAndCleared) {
    solvarin::DateField field;
    EXPECT_TRUE(field.IsEmpty());
    // Zero stands for "no date", both here and as entryDate in the criteria.
    EXPECT_EQ(field.Value(), 0);
    field.setDate(QDate(2004, 3, 5));
    solvarin::TDateTime expected = 0;
    ASSERT_TRUE(solvarin::TryEncodeDate(2004, 3, 5, expected));
    EXPECT_EQ(field.Value(), expected);
    EXPECT_EQ(field.text(), "05-03-2004");
    // In an ordinary date editor these keys would type over a part of the date or step it. Here
    // the value must stay as setDate left it. A digit, an arrow, a page key and a minus cover the
    // different ways of editing.
    for (Qt::Key key : {Qt::Key_1, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_Minus})
        QTest::keyClick(&field, key);
    EXPECT_EQ(field.Value(), expected);
    QTest::keyClick(&field, Qt::Key_Delete);
    EXPECT_TRUE(field.IsEmpty());
    EXPECT_EQ(field.Value(), 0);
}

TEST(SearchfrmStart, CriteriaOfTheStartState) {
    TSearchfrm dialog;
    const solvarin::SearchCriteria c = dialog.Criteria();
    EXPECT_EQ(c.name, "");
    // The vectors have one place for each pick list, five for ingredients and three for
    // categories, and an unused list gives an empty string. A reader of the criteria must
    // therefore skip blanks and not count on the size.
    EXPECT_EQ(c.ingredients, std::vector<std::string>(5));
    EXPECT_EQ(c.categories, std::vector<std::string>(3));
    EXPECT_FALSE(c.allIngredients);
    EXPECT_FALSE(c.allCategories);
    // Cuisine and rating are optionals, so "not chosen" stays apart from a chosen value that
    // happens to be blank.
    EXPECT_FALSE(c.cuisine.has_value());
    EXPECT_EQ(c.timeBand, 0);
    EXPECT_EQ(c.calorieBand, 0);
    EXPECT_FALSE(c.rating.has_value());
    EXPECT_FALSE(c.photos);
    EXPECT_EQ(c.entryDate, 0);
    EXPECT_EQ(c.dateRelation, solvarin::DateRelation::Przed);
    EXPECT_TRUE(c.replacePrevious);
}

// The allergen and diet choices sit under the check box, left of the buttons, inside the
// designed client area; nothing chosen gives no criterion.
TEST(SearchfrmFood, ChoicesUnderTheCheckBoxWithinTheDialog) {
    TSearchfrm dialog;
    dialog.show();
    const QRect checkBox = Find(dialog, "CheckBox1")->geometry();
    for (const char* name : {"ComboBox15", "ComboBox16"}) {
        QWidget* box = Find(dialog, name);
        EXPECT_TRUE(box->isVisible()) << name;
        EXPECT_TRUE(dialog.rect().contains(box->geometry())) << name;
        EXPECT_GT(box->y(), checkBox.bottom()) << name;
        EXPECT_LT(box->geometry().right(), Find(dialog, "SpeedButton2")->x()) << name;
    }
    EXPECT_LT(Find(dialog, "ComboBox15")->geometry().right(), Find(dialog, "ComboBox16")->x());
    auto* allergens = Find<QComboBox>(dialog, "ComboBox15");
    auto* diets = Find<QComboBox>(dialog, "ComboBox16");
    // One prompt and fourteen allergens make fifteen entries, so the allergens have the indexes 1
    // to 14. The prompt is an ordinary entry, and choosing it must mean no restriction.
    ASSERT_EQ(allergens->count(), 15);
    EXPECT_EQ(allergens->itemText(0), QStringLiteral("bez alergenu\u2026"));
    EXPECT_EQ(allergens->itemText(1), QStringLiteral("bez: gluten"));
    EXPECT_EQ(allergens->itemText(14), QStringLiteral("bez: mi\u0119czaki"));
    EXPECT_EQ(Entries(*diets), (std::vector<std::string>{"dieta…", "wegetariańskie", "wegańskie",
                                                         "bezglutenowe", "bez laktozy"}));
    EXPECT_TRUE(dialog.Criteria().food.None());
}

// Sets both lists by index, compares the result with restrictions built by hand, then goes back to
// the prompts to see that an earlier choice leaves nothing behind.
TEST(SearchfrmFood, TheChoicesAreRead) {
    TSearchfrm dialog;
    const solvarin::NutritionTable table;
    dialog.SetNutritionTable(&table);
    // The prompt takes index 0, so 3 is the third allergen and 2, in the other list, is the second
    // diet. Reordering either list would break the match with Eggs and Vegan.
    Find<QComboBox>(dialog, "ComboBox15")->setCurrentIndex(3); // jaja
    Find<QComboBox>(dialog, "ComboBox16")->setCurrentIndex(2); // wegańskie
    solvarin::FoodRestrictions expected;
    expected.Avoid(solvarin::Allergen::Eggs);
    expected.Require(solvarin::Diet::Vegan);
    const solvarin::SearchCriteria c = dialog.Criteria();
    EXPECT_EQ(c.food, expected);
    // Addresses are compared: the criteria must point to the very table that was handed over, not
    // to a copy. Whoever uses the criteria needs that table to be alive still.
    EXPECT_EQ(c.nutritionTable, &table);
    Find<QComboBox>(dialog, "ComboBox15")->setCurrentIndex(0);
    Find<QComboBox>(dialog, "ComboBox16")->setCurrentIndex(0);
    EXPECT_TRUE(dialog.Criteria().food.None());
}

// The hidden controls are still read, should they ever be set.
TEST(SearchfrmCriteria, HiddenControlsAreRead) {
    TSearchfrm dialog;
    solvarin::SearchLists lists;
    lists.ratings = {W("dobry"), W("świetny")};
    dialog.SetLists(lists);
    // The dialog is never opened here, so FormShow is called by hand before an entry of the
    // handed-over lists is looked up.
    dialog.FormShow();
    auto* rating = Find<QComboBox>(dialog, "ComboBox12");
    // findText gives -1 when the text is absent. That would clear the choice, and the comparison
    // of the rating below would then fail.
    rating->setCurrentIndex(rating->findText(QStringLiteral("świetny")));
    Find<QAbstractButton>(dialog, "Zdjecia")->setChecked(true);
    Find<solvarin::DateField>(dialog, "JvDateEdit1")->setDate(QDate(2004, 3, 5));
    struct Relation {
        const char* button;
        solvarin::DateRelation relation;
    };
    // The order matters. The dialog starts with przed checked, so beginning with w makes each step
    // a real change, and ending with przed shows that the relation can also go back. Checking one
    // radio button unchecks the others of its group.
    for (const Relation& r :
         {Relation{"w", solvarin::DateRelation::W}, Relation{"po", solvarin::DateRelation::Po},
          Relation{"przed", solvarin::DateRelation::Przed}}) {
        Find<QAbstractButton>(dialog, r.button)->setChecked(true);
        const solvarin::SearchCriteria c = dialog.Criteria();
        EXPECT_EQ(c.dateRelation, r.relation) << r.button;
        EXPECT_EQ(c.rating, W("świetny"));
        EXPECT_TRUE(c.photos);
        // Only the presence of a date is tested; its exact value is covered by the test of the
        // date field.
        EXPECT_NE(c.entryDate, 0);
    }
}

// ---- Keys -------------------------------------------------------------------------------

// A dialog with a small collection handed over, opened modally by each test.
class SearchfrmKeys : public ::testing::Test {
protected:
    SearchfrmKeys() {
        lists_.ingredients = {W("mąka"), W("jajka")};
        lists_.categories = {W("Zupy"), W("Ciasta")};
        lists_.cuisines = {W("polska")};
        // The search leaves its hits in this same collection, which is why the tests can ask
        // kolekcja_ for them after the dialog has closed.
        dialog_.SetCollection(kolekcja_);
        dialog_.SetLists(lists_);
    }

    // Opens the dialog, lets `answer` act on it; the result and how often it accepted.
    int Open(std::function<void(TSearchfrm&)> answer) {
        // A fresh spy for each opening counts only the accepts of that run.
        QSignalSpy accepted(&dialog_, &QDialog::accepted);
        // The answer must be registered before exec(), which does not return until the dialog is
        // closed. It follows that every answer has to end by accepting, rejecting or closing the
        // dialog.
        WhenModal([this, answer](QWidget& modal) {
            EXPECT_EQ(&modal, &dialog_);
            answer(dialog_);
        });
        const int result = dialog_.exec();
        // Let any late click of a shortcut's animation show itself.
        EXPECT_TRUE(WaitForButtonAnimations(dialog_));
        // Read only after the wait, so that a second accept from a delayed click is counted too.
        // The spy is local, hence the copy into a member.
        accepts_ = accepted.count();
        return result;
    }

    // Declared before dialog_ on purpose: members are destroyed in reverse order, so the
    // collection outlives the dialog that was given it. Only the first recipe has a cuisine, but
    // with nothing chosen both of them are hits.
    solvarin::TKolekcja kolekcja_ =
        Collection({{"Zupa", {"Zupy"}, {"mąka"}, "polska"}, {"Sernik", {"Ciasta"}, {"jajka"}}});
    solvarin::SearchLists lists_;
    TSearchfrm dialog_;
    int accepts_ = 0;
};

// One way of pressing Enter: where the focus is and which key is used. The label ends up in the
// name of the test.
struct EnterCase {
    const char* label;
    const char* focus; // the control that has the focus, or "" for the dialog itself
    Qt::Key key;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// same namespace as the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const EnterCase& c, std::ostream* os) {
    *os << c.label;
}

class SearchfrmEnter : public SearchfrmKeys, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(SearchfrmEnter, RunsTheSearchOnce) {
    const EnterCase& c = GetParam();
    const int result = Open([&c](TSearchfrm& dialog) {
        QWidget* target = &dialog;
        // An empty name leaves the dialog itself as the target, for the case where no child
        // receives the key.
        if (*c.focus != '\0') {
            target = Find(dialog, c.focus);
            target->setFocus();
        }
        QTest::keyClick(target, c.key);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // Enter could be handled both by the focused control and by the dialog. A single accept shows
    // that the search is not run twice.
    EXPECT_EQ(accepts_, 1);
    EXPECT_EQ(Hits(kolekcja_), (std::vector<std::string>{"Zupa", "Sernik"}));
}

// The labels become the endings of the test names, so they must be unique and made of letters,
// digits or underscores. Key_Return is the main key and Key_Enter the one on the keypad; Qt
// reports them as different keys.
INSTANTIATE_TEST_SUITE_P(Focus, SearchfrmEnter,
                         ::testing::Values(EnterCase{"Edit", "Edit1", Qt::Key_Return},
                                           EnterCase{"Keypad", "Edit1", Qt::Key_Enter},
                                           EnterCase{"PickList", "ComboBox7", Qt::Key_Return},
                                           EnterCase{"Band", "ComboBox13", Qt::Key_Return},
                                           EnterCase{"Radio", "Wszystkie1", Qt::Key_Return},
                                           EnterCase{"CheckBox", "CheckBox1", Qt::Key_Return},
                                           EnterCase{"Dialog", "", Qt::Key_Return}),
                         [](const auto& info) { return std::string(info.param.label); });

// One way of leaving the dialog, with the result that exec() must return for it.
struct RouteCase {
    const char* label;
    std::function<void(TSearchfrm&)> act;
    int result;
};

void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.label;
}

class SearchfrmRoutes : public SearchfrmKeys, public ::testing::WithParamInterface<RouteCase> {};

// An accepted route must search exactly once. A rejected one must neither accept nor leave any
// hits in the collection, so cancelling is free of side effects.
TEST_P(SearchfrmRoutes, ResultAndFlags) {
    const RouteCase& c = GetParam();
    const int result = Open(c.act);
    EXPECT_EQ(result, c.result);
    if (c.result == QDialog::Accepted) {
        EXPECT_EQ(accepts_, 1);
        EXPECT_EQ(Hits(kolekcja_), (std::vector<std::string>{"Zupa", "Sernik"}));
    } else {
        EXPECT_EQ(accepts_, 0);
        EXPECT_TRUE(Hits(kolekcja_).empty());
    }
}

// Sends the key where a real key press would go, to the widget with the focus, or to the dialog
// when none has it.
void Key(TSearchfrm& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog, key,
                    modifiers);
}

// Button2 and Button3 lie outside the client area, so they are pressed with click() and not with
// the mouse, yet Alt+S must still reach Button2. Closing the window counts as a reject, because
// QDialog treats a close that way.
INSTANTIATE_TEST_SUITE_P(
    Routes, SearchfrmRoutes,
    ::testing::Values(
        RouteCase{"AltO", [](TSearchfrm& d) { Key(d, Qt::Key_O, Qt::AltModifier); },
                  QDialog::Accepted},
        RouteCase{"AltS", [](TSearchfrm& d) { Key(d, Qt::Key_S, Qt::AltModifier); },
                  QDialog::Accepted},
        RouteCase{"ClickOK",
                  [](TSearchfrm& d) { QTest::mouseClick(Find(d, "SpeedButton1"), Qt::LeftButton); },
                  QDialog::Accepted},
        RouteCase{"Button2", [](TSearchfrm& d) { Find<QPushButton>(d, "Button2")->click(); },
                  QDialog::Accepted},
        RouteCase{"Escape", [](TSearchfrm& d) { Key(d, Qt::Key_Escape); }, QDialog::Rejected},
        RouteCase{"AltA", [](TSearchfrm& d) { Key(d, Qt::Key_A, Qt::AltModifier); },
                  QDialog::Rejected},
        RouteCase{"ClickCancel",
                  [](TSearchfrm& d) { QTest::mouseClick(Find(d, "SpeedButton2"), Qt::LeftButton); },
                  QDialog::Rejected},
        RouteCase{"Button3", [](TSearchfrm& d) { Find<QPushButton>(d, "Button3")->click(); },
                  QDialog::Rejected},
        RouteCase{"CloseBox", [](TSearchfrm& d) { d.close(); }, QDialog::Rejected}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SearchfrmKeys, EnterInAnOpenPickListChoosesTheEntry) {
    // -2 is never an index of a combo box, whereas -1 means "nothing chosen". If the answer did
    // not run, the value would still be -2.
    int chosen = -2;
    const int result = Open([&chosen](TSearchfrm& dialog) {
        auto* list = Find<QComboBox>(dialog, "ComboBox1");
        list->setFocus();
        list->showPopup();
        QAbstractItemView* popup = list->view();
        // The keys go to the view of the open list, not to the combo box. Return must be used up
        // there: it picks the entry, and the dialog has to stay open without searching.
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        chosen = list->currentIndex();
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // Which entry is picked is left open; it only has to be a real one.
    EXPECT_GE(chosen, 0);
    EXPECT_TRUE(Hits(kolekcja_).empty());
}

// Tab visits every visible control once, in reading order of the groups.
TEST_F(SearchfrmKeys, TabOrder) {
    std::vector<std::string> visited;
    Open([&visited](TSearchfrm& dialog) {
        // The name is noted before Tab is pressed, so fifteen rounds give exactly the fifteen
        // expected names. The limit also ends the loop, as the focus would otherwise go round for
        // ever. A radio group is a single stop, at its checked button, so Wszystkie2 and
        // Wszystkie1 do not appear.
        for (int i = 0; i < 15 && dialog.focusWidget() != nullptr; ++i) {
            visited.push_back(dialog.focusWidget()->objectName().toStdString());
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        }
        dialog.reject();
    });
    EXPECT_EQ(visited, (std::vector<std::string>{
                           "Edit1", "ComboBox7", "ComboBox8", "ComboBox9", "RadioButton4",
                           "ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5",
                           "RadioButton2", "ComboBox11", "ComboBox14", "ComboBox13", "CheckBox1"}));
}

// Every visible criterion set from the keyboard alone, then Enter.
TEST_F(SearchfrmKeys, EveryCriterionFromTheKeyboard) {
    solvarin::SearchCriteria seen;
    Open([&seen](TSearchfrm& dialog) {
        // Asks for the focus widget at each key, because Tab moves it between the calls. The
        // sequence depends on the tab order tested above, so a control added in between shifts
        // every later step.
        auto key = [&dialog](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(dialog.focusWidget(), k, m);
        };
        // Typing starts without any click, which needs Edit1 to have the focus when the dialog
        // opens.
        QTest::keyClicks(dialog.focusWidget(), "zu");
        key(Qt::Key_Tab);
        // The list starts at -1, so one Down reaches index 0. The categories were handed over as
        // Zupy, Ciasta, but the dialog sorts them, and Ciasta comes first.
        key(Qt::Key_Down); // ComboBox7: first category in collation order
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        // Three Tabs lead past ComboBox8 and ComboBox9 to RadioButton4. Up moves to Wszystkie2 and
        // checks it at the same time.
        key(Qt::Key_Up); // categories: all
        key(Qt::Key_Tab);
        key(Qt::Key_Down); // ComboBox1
        key(Qt::Key_Tab);
        key(Qt::Key_Down);
        key(Qt::Key_Down); // ComboBox2: second ingredient
        // Passes ComboBox3, ComboBox4 and ComboBox5, and stops at RadioButton2.
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Tab);
        key(Qt::Key_Down); // ingredients: all
        key(Qt::Key_Tab);
        // One Down is enough, as the handed-over cuisines replace the blank entry of the start
        // state.
        key(Qt::Key_Down); // ComboBox11
        key(Qt::Key_Tab);
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Down); // ComboBox14: band 2 (index 0 is the empty entry)
        key(Qt::Key_Tab);
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Down); // ComboBox13: band 3
        key(Qt::Key_Tab);
        key(Qt::Key_Space); // CheckBox1 off
        // Read while the dialog is still open, just before Return ends it.
        seen = dialog.Criteria();
        key(Qt::Key_Return);
    });
    EXPECT_EQ(seen.name, "zu");
    EXPECT_EQ(seen.categories, (std::vector<std::string>{W("Ciasta"), "", ""}));
    EXPECT_TRUE(seen.allCategories);
    // Each value keeps the place of its list, and lists that were passed over stay blank. The two
    // Downs in ComboBox2 give the second entry, mąka, which was handed over first.
    EXPECT_EQ(seen.ingredients, (std::vector<std::string>{W("jajka"), W("mąka"), "", "", ""}));
    EXPECT_TRUE(seen.allIngredients);
    EXPECT_EQ(seen.cuisine, W("polska"));
    EXPECT_EQ(seen.timeBand, 2);
    EXPECT_EQ(seen.calorieBand, 3);
    EXPECT_FALSE(seen.replacePrevious);
    EXPECT_EQ(accepts_, 1);
}

// ---- Without a collection ---------------------------------------------------------------

TEST(SearchfrmAlone, OkWithoutACollectionDoesNothing) {
    TSearchfrm dialog;
    bool stillOpen = false;
    WhenModal([&stillOpen](QWidget& modal) {
        auto& dialog = static_cast<TSearchfrm&>(modal);
        // Tries both ways to search, the handler directly and Enter through the focused control.
        // Neither may close the dialog, and stillOpen has to be noted here because it is closed by
        // the time exec() returns.
        dialog.Button2Click();
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        stillOpen = dialog.isVisible();
        dialog.reject();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(stillOpen);
}

TEST(SearchfrmAlone, OpeningWithoutListsKeepsThePickLists) {
    TSearchfrm dialog;
    // The dialog closes as soon as it opens; what matters is that opening alone does not empty the
    // cuisine list.
    WhenModal([](QWidget& modal) { static_cast<QDialog&>(modal).reject(); });
    dialog.exec();
    EXPECT_EQ(Entries(*Find<QComboBox>(dialog, "ComboBox11")), std::vector<std::string>{""});
}

// Values travel as their own bytes, also those the code page cannot show.
TEST(SearchfrmAlone, ChosenValuesKeepTheirBytes) {
    solvarin::TKolekcja kolekcja = Collection({{"A"}, {"B"}});
    kolekcja.przepisy[0].tervina = "kuchnia \x81";
    kolekcja.przepisy[1].tervina = W("kuchnia ż");
    solvarin::SearchLists lists;
    // The first value ends in a byte that has no character to show. Reading the cuisine back from
    // the displayed text would lose it, so the criteria must return the value as handed over.
    lists.cuisines = {"kuchnia \x81", W("kuchnia ż")};
    TSearchfrm dialog;
    dialog.SetCollection(kolekcja);
    dialog.SetLists(lists);
    std::vector<std::optional<std::string>> chosen;
    WhenModal([&chosen](QWidget& modal) {
        auto& d = static_cast<TSearchfrm&>(modal);
        auto* list = Find<QComboBox>(d, "ComboBox11");
        // Chooses every entry in turn. An extra blank one would add a third element and fail the
        // comparison.
        for (int i = 0; i < list->count(); ++i) {
            list->setCurrentIndex(i);
            chosen.push_back(d.Criteria().cuisine);
        }
        d.reject();
    });
    dialog.exec();
    // The order of the entries is not the subject here, so sorting takes it out of the comparison.
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen, (std::vector<std::optional<std::string>>{"kuchnia \x81", W("kuchnia ż")}));
}

} // namespace
