// The own words window reached from the recipe menu: it corrects a word and the shown page
// follows at once.

#include <QAction>
#include <QMenu>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "core/database/database_loader.h"
#include "core/database/own_recipes.h"
#include "core/text/text.h"
#include "tests/support/own_recipe.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/editor/slownikfrm.h"

namespace solvarin::test {
namespace {

// Saves an own recipe whose unit has a wrong form, opens the own words window from the recipe
// menu, corrects the form there and checks that the page already shown has the new one. The
// fixture first puts a one-recipe database in the folder. The answer to the dialog is set before
// the menu item is triggered, since it runs inside that call.
class WordsWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteOneRecipeDatabase();
    }
};

TEST_F(WordsWindowTest, TheRecipeMenuOpensTheOwnWordsWindowAndThePageFollowsACorrection) {
    // An own recipe whose unit was saved with a wrong plural.
    {
        ProgramFolder folder(root);
        TKolekcja k;
        LoadProgramFolder(folder, k);
        NewWords words;
        // Of these five strings the third, "kubasy", is the wrong one: the page must show it first
        // and "kubki" after the correction.
        words.jednostki.push_back({"kubek", "kubek", "kubasy", "kubków", "kubka"});
        AddOneLineOwnRecipe(k, folder, "Skyr", "Desery", "2", "kubek", "skyr", words);
    }
    Start();
    SelectCategory("Desery");
    SelectRecipe("Skyr");
    ASSERT_TRUE(PageText().contains("kubasy")) << PageText().toStdString();

    auto* item = Find<QAction>("Slownik1");
    ASSERT_NE(item, nullptr);
    QMenu* menu = Find<QMenu>("Przepis1");
    EXPECT_TRUE(menu->actions().contains(item)) << "where the own recipes' commands are";
    EXPECT_TRUE(item->text().contains('&'));

    bool opened = false;
    desktop->onDialog = [&opened](QDialog& d) {
        auto* words = qobject_cast<TSlownikFrm*>(&d);
        EXPECT_NE(words, nullptr);
        // EXPECT_NE does not leave the lambda, so a wrong dialog is turned away here before it is
        // used.
        if (!words)
            return int(QDialog::Rejected);
        opened = true;
        QTableWidget& t = *words->Words();
        EXPECT_EQ(t.rowCount(), 1);
        t.setCurrentCell(0, 3);
        t.item(0, 3)->setText("kubki");
        words->PoprawClick();
        return int(QDialog::Accepted);
    };
    item->trigger();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(PageText().contains("kubki")) << PageText().toStdString();
    EXPECT_FALSE(PageText().contains("kubasy")) << PageText().toStdString();
}

} // namespace
} // namespace solvarin::test
