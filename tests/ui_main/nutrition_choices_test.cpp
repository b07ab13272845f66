// The allergen and diet choices of the search and the allergens "Co ugotuję?" leaves out, in
// the main window, judged by the folder's nutrition table.

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "tests/ui_support/when_modal.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/plan/cook_dialog.h"
#include "ui/search/searchfrm.h"

namespace solvarin::test {
namespace {

// Flour has gluten; milk is of animals with lactose; eggs are of animals; bacon is meat; the
// cabbage is not in the table.
const char* const kTable =
    "mąka\t350\t10\t1\t0.5\t70\t1\t3\t0\t100\t100\tszklanka=140\tgluten\t\tx\n"
    "mleko\t50\t3\t2\t1\t5\t5\t0\t0.1\t100\t100\tszklanka=250\tmleko\tzwierzęce,laktoza\tx\n"
    "jajko\t140\t12\t10\t3\t1\t0\t0\t0.4\t100\t100\tszt.=50\tjaja\tzwierzęce\tx\n"
    "ziemniaki\t80\t2\t0\t0\t18\t1\t2\t0\t80\t100\tszt.=100\t\t\tx\n"
    "olej\t900\t0\t100\t10\t0\t0\t0\t0\t100\t100\t\t\t\tx\n"
    "sól\t0\t0\t0\t0\t0\t0\t0\t100\t100\t100\t\t\t\tx\n"
    "boczek\t500\t10\t50\t20\t0\t0\t0\t2\t100\t100\t\t\tmięso\tx\n";

// Runs the two dialogs that filter recipes, the search and the cook dialog, over four recipes
// picked to fall on different sides of the table. Search and Cook each arrange the answer first
// and then trigger the command, because the dialog is answered while the command is still running.
// The outcome is read from the recipe list or from the message shown when nothing is left.
class NutritionChoicesTest : public WindowTest {
protected:
    // Does not start the window, so a test can still change the folder's files first.
    void SetUp() override {
        WindowTest::SetUp();
        // Naleśniki hold gluten, milk and eggs, Omlet holds eggs, Sałatka has nothing of animals,
        // and Bigos has meat and the unknown cabbage.
        const std::string recipes =
            Recipe("Naleśniki", "4",
                   Category("Desery") + Ingredient("mąka", "1", "szklanka") +
                       Ingredient("mleko", "1", "szklanka") + Ingredient("jajko", "2", "szt.")) +
            Recipe("Sałatka", "2",
                   Category("Sałatki") + Ingredient("ziemniaki", "4", "szt.") +
                       Ingredient("olej", "", "") + Ingredient("sól", "", "")) +
            Recipe("Bigos", "8",
                   Category("Obiady") + Ingredient("kapusta", "1", "kg") +
                       Ingredient("boczek", "20", "dag")) +
            Recipe("Omlet", "1",
                   Category("Obiady") + Ingredient("jajko", "3", "szt.") +
                       Ingredient("sól", "", ""));
        WriteDatabase("db1.xml", kUnits + std::string("<przepisy>") + recipes + "</przepisy>");
        WriteFile("data/wartosci.txt", kTable);
    }

    // Runs the search command; `answer` acts on the open dialog, then Enter.
    void Search(std::function<void(TSearchfrm&)> answer) {
        // Set up before the click below, which opens the dialog. A failed assertion in here leaves
        // this function, not the test.
        WhenModal([answer](QWidget& modal) {
            auto* dialog = qobject_cast<TSearchfrm*>(&modal);
            ASSERT_NE(dialog, nullptr);
            answer(*dialog);
            // Enter goes to the widget holding the focus, as it would from the keyboard.
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
        Find<QToolButton>("SpeedButton1")->click();
    }

    // Keeps the two pointers, not copies of the texts, so they must outlive the returned function;
    // the callers pass literals. Both boxes are set each time, so a choice remembered from an
    // earlier search does not leak into the next.
    static std::function<void(TSearchfrm&)> Choosing(const char* allergen, const char* diet) {
        return [allergen, diet](TSearchfrm& d) {
            for (const auto& [list, text] :
                 {std::pair{"ComboBox15", allergen}, {"ComboBox16", diet}}) {
                auto* box = d.findChild<QComboBox*>(QString::fromLatin1(list));
                ASSERT_NE(box, nullptr) << list;
                const int at = box->findText(QString::fromUtf8(text));
                // findText gives -1 for a text not in the box, and setCurrentIndex(-1) would
                // quietly clear the choice.
                ASSERT_GE(at, 0) << text;
                box->setCurrentIndex(at);
            }
        };
    }

    // Runs "Co ugotuję?" ticking `have` and the allergens `avoid` (the allergen list's ticks
    // as the dialog opened are kept in `shownAvoided`), then OK.
    void Cook(const QStringList& have, const QStringList& avoid,
              QStringList* shownAvoided = nullptr) {
        // The zero timer fires once events are processed again, which is inside the open dialog.
        // The captures by reference hold because Cook is still waiting in trigger() at that time.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CookDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* ingredients = dialog->findChild<QListWidget*>("ListBox1");
            // Ticks are added and none is taken away, so those the dialog remembers stay in force.
            for (int i = 0; i < ingredients->count(); ++i)
                if (have.contains(ingredients->item(i)->text()))
                    ingredients->item(i)->setCheckState(Qt::Checked);
            auto* allergens = dialog->findChild<QListWidget*>("ListBox2");
            ASSERT_NE(allergens, nullptr);
            for (int i = 0; i < allergens->count(); ++i) {
                QListWidgetItem* item = allergens->item(i);
                // Read before this call's own tick is set on the same row, so the list gets just
                // what the dialog opened with.
                if (shownAvoided && item->checkState() == Qt::Checked)
                    shownAvoided->push_back(item->text());
                if (avoid.contains(item->text()))
                    item->setCheckState(Qt::Checked);
            }
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        Find<QAction>("CoUgotuje1")->trigger();
    }
};

// "bez alergenu…" and "dieta…" are the entries for no choice; with both, all four recipes are
// listed. A diet and an allergen together must both be met.
TEST_F(NutritionChoicesTest, TheSearchLeavesOutAnAllergenAndKeepsToADiet) {
    Start();
    const struct {
        const char* behaviour;
        const char* allergen;
        const char* diet;
        QStringList listed;
    } cases[] = {
        // Bigos holds a line the table does not know, so nothing vouches for it.
        {"without_gluten", "bez: gluten", "dieta…", {"Omlet", "Sałatka"}},
        {"without_eggs", "bez: jaja", "dieta…", {"Sałatka"}},
        {"vegetarian", "bez alergenu…", "wegetariańskie", {"Naleśniki", "Omlet", "Sałatka"}},
        {"vegan", "bez alergenu…", "wegańskie", {"Sałatka"}},
        {"lactose_free_without_gluten", "bez: gluten", "bez laktozy", {"Omlet", "Sałatka"}},
        {"nothing_chosen", "bez alergenu…", "dieta…", {"Bigos", "Naleśniki", "Omlet", "Sałatka"}},
    };
    // The cases share one window, so each search also starts from the choices of the one before.
    for (const auto& c : cases) {
        Search(Choosing(c.allergen, c.diet));
        EXPECT_EQ(RecipeCaptions(), c.listed) << c.behaviour;
    }
    EXPECT_TRUE(desktop->messages.empty());
}

TEST_F(NutritionChoicesTest, TheChoicesCarryOverToTheNextOpening) {
    Start();
    // Naleśniki fail on both choices, and Bigos fails because of the cabbage, which leaves two.
    Search(Choosing("bez: mleko", "bezglutenowe"));
    EXPECT_EQ(RecipeCaptions(), QStringList({"Omlet", "Sałatka"}));
    QString allergen, diet;
    // This answer changes nothing and only reads the boxes. The Enter that follows searches with
    // the remembered choices, so the list must come out the same.
    Search([&](TSearchfrm& d) {
        allergen = d.findChild<QComboBox*>("ComboBox15")->currentText();
        diet = d.findChild<QComboBox*>("ComboBox16")->currentText();
    });
    EXPECT_EQ(allergen, QStringLiteral("bez: mleko"));
    EXPECT_EQ(diet, QStringLiteral("bezglutenowe"));
    EXPECT_EQ(RecipeCaptions(), QStringList({"Omlet", "Sałatka"}));
}

// With no table even Sałatka cannot be vouched for, so the list is empty rather than unfiltered,
// and a message says that nothing was found.
TEST_F(NutritionChoicesTest, WithoutATableAnAllergenChosenFindsNothing) {
    std::filesystem::remove(Path("data/wartosci.txt"));
    Start();
    Search(Choosing("bez: gluten", "dieta…"));
    EXPECT_TRUE(RecipeCaptions().isEmpty());
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_EQ(desktop->messages[0].text,
              QStringLiteral("Niestety nie znaleziono przepisów spełniających podane kryteria."));
}

TEST_F(NutritionChoicesTest, CoUgotujeLeavesOutWhatSomeoneCannotEatAndRemembersIt) {
    Start();
    Cook({"jajko"}, {});
    // The recipe lacking least comes first. Salt has no amount in Omlet and is not counted as
    // missing, while Naleśniki lack flour and milk. The other two recipes use no eggs and are not
    // listed.
    EXPECT_EQ(RecipeCaptions(),
              QStringList({"Omlet — niczego nie brakuje", "Naleśniki — brakuje 2: mąka, mleko"}));
    QStringList shown;
    Cook({"jajko"}, {"mleko"}, &shown);
    // Empty, because the ticks are noted before "mleko" is ticked in this same call.
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(RecipeCaptions(), QStringList({"Omlet — niczego nie brakuje"}));
    // Kept for the next time, in this run and the next.
    shown.clear();
    // Ticks nothing new, so what it reports was remembered from the call before.
    Cook({}, {}, &shown);
    EXPECT_EQ(shown, QStringList({"mleko"}));
    Stop();
    Start();
    // Cook appends to the list, so it is emptied before each reading.
    shown.clear();
    // The eggs stay ticked from before; still no recipe with milk.
    Cook({"ziemniaki"}, {}, &shown);
    EXPECT_EQ(shown, QStringList({"mleko"}));
    // Naleśniki use the ticked eggs and would be listed but for the remembered milk. Potatoes
    // alone complete Sałatka, as its oil and salt lines have no amount.
    EXPECT_EQ(RecipeCaptions(),
              QStringList({"Omlet — niczego nie brakuje", "Sałatka — niczego nie brakuje"}));
    EXPECT_TRUE(desktop->messages.empty());
}

TEST_F(NutritionChoicesTest, CoUgotujeSaysWhenTheAllergensLeaveNothing) {
    Start();
    // The eggs pick Omlet and Naleśniki, and the allergen takes both away again; the other recipes
    // use nothing that is ticked.
    Cook({"jajko"}, {"jaja"});
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_EQ(desktop->messages[0].text,
              QStringLiteral("Żaden przepis bez zaznaczonych alergenów nie używa zaznaczonych "
                             "składników."));
}

} // namespace
} // namespace solvarin::test
