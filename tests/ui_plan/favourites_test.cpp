// Favourites from the menu and the star, gathered under [Ulubione]; "Co ugotuję?" through the
// recipe list's search-results mode.
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "plan_window.h"
#include "ui/plan/cook_dialog.h"

namespace solvarin::test {
namespace {

class FavouritesTest : public PlanWindowTest {};

TEST_F(FavouritesTest, StarAndMenuToggleTheFavouriteListedUnderUlubioneAcrossARestart) {
    WriteKitchen();
    Start();
    auto* star = Find<QToolButton>("SpeedButton9");
    Choose("Słodkie", "Racuchy");
    EXPECT_FALSE(star->isChecked());
    star->click();
    EXPECT_TRUE(star->isChecked());
    EXPECT_TRUE(Action("Ulubiony1")->isChecked());
    Choose("Zupy", "Zupa");
    EXPECT_FALSE(star->isChecked());
    Action("Ulubiony1")->trigger();
    EXPECT_TRUE(star->isChecked());
    EXPECT_EQ(ReadFile("ulubione.txt"), "Racuchy\r\nZupa\r\n");

    SelectCategory("[Ulubione]");
    EXPECT_EQ(RecipeCaptions(), QStringList({"Racuchy", "Zupa"}));
    // Unmarked while its entry is shown: the list follows at once.
    SelectRecipe("Zupa");
    star->click();
    EXPECT_EQ(RecipeCaptions(), QStringList({"Racuchy"}));
    EXPECT_TRUE(desktop->messages.empty());

    Stop();
    Start();
    SelectCategory("[Ulubione]");
    EXPECT_EQ(RecipeCaptions(), QStringList({"Racuchy"}));
    // The delivered files are not touched.
    EXPECT_EQ(ReadFile("data/db1.xml").find("ulubione"), std::string::npos);
}

TEST_F(FavouritesTest, AFavouriteThatCannotBeStoredIsSaidAndNotShown) {
    WriteKitchen();
    std::filesystem::create_directory(Path("ulubione.txt"));
    Start();
    Choose("Zupy", "Zupa");
    Find<QToolButton>("SpeedButton9")->click();
    EXPECT_FALSE(desktop->Errors().isEmpty());
    EXPECT_FALSE(Find<QToolButton>("SpeedButton9")->isChecked());
    EXPECT_TRUE(window->Favourites().empty());
}

// Runs "Co ugotuję?", ticking the names when the dialog is up (filtering by `filter` first),
// then pressing OK; returns what the list showed.
QStringList Cook(Tmainform& window, const QString& filter, const QStringList& tick,
                 QStringList* shownTicks = nullptr) {
    QStringList shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CookDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* list = dialog->findChild<QListWidget*>("ListBox1");
        if (shownTicks)
            *shownTicks = dialog->Ticked();
        dialog->findChild<QLineEdit*>("Edit1")->setText(filter);
        for (int i = 0; i < list->count(); ++i) {
            if (!list->item(i)->isHidden())
                shown.push_back(list->item(i)->text());
            if (tick.contains(list->item(i)->text()))
                list->item(i)->setCheckState(Qt::Checked);
        }
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    window.CoUgotuje1Click();
    return shown;
}

TEST_F(FavouritesTest, CoUgotujeRanksByWhatIsMissingAndRemembersTheTicks) {
    WriteKitchen();
    Start();
    const QStringList shown = Cook(*window, "m", {"mleko"});
    EXPECT_EQ(shown, QStringList({"mąka", "mleko"})); // filtered, Polish order
    // A tie on what is missing: in Polish order of the titles.
    EXPECT_EQ(RecipeCaptions(),
              QStringList({"Naleśniki — brakuje 1: mąka", "Racuchy — brakuje 1: jabłko"}));
    EXPECT_EQ(ReadFile("spizarnia.txt"), "mleko\r\n");
    // The hits are the search's: a recipe chosen from them is shown as any other.
    SelectRecipe("Racuchy — brakuje 1: jabłko");
    ASSERT_NE(window->aktualny(), nullptr);
    EXPECT_EQ(window->aktualny()->tytul, "Racuchy");

    QStringList remembered;
    Cook(*window, "", {"mąka"}, &remembered);
    EXPECT_EQ(remembered, QStringList({"mleko"}));
    EXPECT_EQ(RecipeCaptions(),
              QStringList({"Naleśniki — niczego nie brakuje", "Racuchy — brakuje 1: jabłko"}));
    SelectCategory("[Ostatnie wyszukiwanie]");
    EXPECT_EQ(RecipeCaptions(), QStringList({"Naleśniki", "Racuchy"}));
    EXPECT_TRUE(desktop->messages.empty());
}

TEST_F(FavouritesTest, CoUgotujeWithOnlyStaplesTickedSaysNothingUsesThem) {
    WriteKitchen();
    Start();
    Cook(*window, "", {"woda"});
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_EQ(desktop->messages[0].icon, QMessageBox::Information);
}

} // namespace
} // namespace solvarin::test
