// The plan: added from the menu and the strip, edited in place, kept across restarts; the
// merged list written into the notebook and shown.
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "core/plan/plan_days.h"
#include "core/text/bounded_file.h"
#include "plan_window.h"
#include "ui/plan/plan_tab.h"

namespace solvarin::test {
namespace {

class PlanTabTest : public PlanWindowTest {};

// "wtorek 5.01": the weekday in full and the date, as the window names a day.
QString DayName(QDate date) {
    static const QStringList weekdays = {"poniedziałek", "wtorek", "środa",    "czwartek",
                                         "piątek",       "sobota", "niedziela"};
    return weekdays[date.dayOfWeek() - 1] + " " + date.toString("d.MM");
}

QString TodaysList() {
    return QStringLiteral("Lista zakupów ") + QDate::currentDate().toString("dd-MM-yyyy");
}

TEST_F(PlanTabTest, AddedAtTheChosenPortionsFromStripAndMenuAndKeptAcrossARestart) {
    WriteKitchen();
    Start();
    auto* tabs = Find<QTabWidget>("PageControl1");
    EXPECT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(2), "P&lan");
    Choose("Słodkie", "Naleśniki");
    auto* spin = Find<QSpinBox>("SpinEdit1");
    spin->selectAll();
    QTest::keyClicks(spin, "6");
    Find<QToolButton>("SpeedButton8")->click();
    Choose("Słodkie", "Racuchy");
    Action("DodajDoPlanu1")->trigger();
    Action("DodajDoPlanu1")->trigger(); // the same recipe twice is two entries
    EXPECT_EQ(PlanRows(), QStringList({"Naleśniki=6", "Racuchy=2", "Racuchy=2"}));
    const QString today = " " + TodayText();
    EXPECT_EQ(StoredPlan(),
              QStringList({"Naleśniki=6" + today, "Racuchy=2" + today, "Racuchy=2" + today}));
    EXPECT_TRUE(desktop->messages.empty());

    Stop();
    Start();
    EXPECT_EQ(PlanRows(), QStringList({"Naleśniki=6", "Racuchy=2", "Racuchy=2"}));
    EXPECT_EQ(window->Plan().size(), 3u);
}

TEST_F(PlanTabTest, PortionsEditedInPlaceRemovedWithDeleteClearedAfterTheQuestion) {
    WriteKitchen();
    WriteFile("plan.txt", "4\tNaleśniki\r\n2\tRacuchy\r\n4\tZupa\r\n");
    Start();
    Find<QTabWidget>("PageControl1")->setCurrentIndex(2);
    QTableWidget* list = PlanList();
    list->setFocus();
    Find<PlanTab>("TabSheet3")->SetCurrentRow(1);
    // F2 edits the portions of the current entry in a spin box; Enter keeps the number.
    QTest::keyClick(list, Qt::Key_F2);
    auto* editor = list->findChild<QSpinBox*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->maximum(), 1000);
    EXPECT_EQ(editor->minimum(), 1);
    editor->selectAll();
    QTest::keyClicks(editor, "8");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits an edit through a queued call
    EXPECT_EQ(PlanRows(), QStringList({"Naleśniki=4", "Racuchy=8", "Zupa=4"}));
    // The old list lands on today and each entry gets its id with the first save.
    const QString today = " " + TodayText();
    EXPECT_EQ(StoredPlan(),
              QStringList({"Naleśniki=4" + today, "Racuchy=8" + today, "Zupa=4" + today}));

    Find<PlanTab>("TabSheet3")->SetCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(PlanRows(), QStringList({"Racuchy=8", "Zupa=4"}));

    desktop->answers = {QMessageBox::No};
    Find<QToolButton>("SpeedButtonWyczysc")->click();
    EXPECT_EQ(PlanRows(), QStringList({"Racuchy=8", "Zupa=4"}));
    desktop->answers = {QMessageBox::Yes};
    Find<QToolButton>("SpeedButtonWyczysc")->click();
    EXPECT_TRUE(PlanRows().isEmpty());
    EXPECT_EQ(ReadFile("plan.txt"), "");
    EXPECT_FALSE(Find<QPushButton>("ButtonLista")->isEnabled());
}

TEST_F(PlanTabTest, MergedListIntoTheNotebookShownWithTheGoneRecipeStruckAndSkipped) {
    WriteKitchen();
    WriteFile("plan.txt", "8\tNaleśniki\r\n3\tBigos\r\n4\tRacuchy\r\n");
    Start();
    QTableWidget* list = PlanList();
    EXPECT_FALSE(list->item(0, 0)->font().strikeOut());
    EXPECT_TRUE(list->item(1, 0)->font().strikeOut());
    EXPECT_EQ(PlanRows(), QStringList({"Naleśniki=8", "Bigos=3", "Racuchy=4"}));

    Find<QPushButton>("ButtonLista")->click();
    Action("ListaZPlanu1")->trigger();
    EXPECT_TRUE(desktop->messages.empty());
    const std::string first = ReadFile("notes/" + TodaysList().toStdString());
    // 2 glasses for 8 of Naleśniki and 1/2 for 4 of Racuchy: 2 1/2 glasses of milk.
    EXPECT_NE(first.find("<tr><td>2 1/2</td><td>szklanki</td><td>mleko</td></tr>"),
              std::string::npos);
    EXPECT_NE(first.find("<b>Bigos</b>"), std::string::npos);
    EXPECT_TRUE(Exists("notes/" + (TodaysList() + " (2)").toStdString()));
    EXPECT_TRUE(PageText().contains("Do kupienia"));
    // The gone entry is still in the plan: it is skipped, never dropped.
    EXPECT_EQ(window->Plan().size(), 3u);
}

TEST_F(PlanTabTest, EmptyPlanSaysSoAndWritesNothing) {
    WriteKitchen();
    Start();
    Action("ListaZPlanu1")->trigger();
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_EQ(desktop->messages[0].icon, QMessageBox::Information);
    EXPECT_FALSE(Exists("notes/" + TodaysList().toStdString()));
}

TEST_F(PlanTabTest, DamagedPlanFileSetAsideAndSaid) {
    WriteKitchen();
    WriteFile("plan.txt", "4\tNaleśniki\r\ncztery\tZupa\r\n");
    Start();
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_TRUE(desktop->messages[0].text.contains("wiersz 2"));
    EXPECT_TRUE(PlanRows().isEmpty());
    EXPECT_EQ(ReadFile("plan.txt.uszkodzony"), "4\tNaleśniki\r\ncztery\tZupa\r\n");
    Choose("Zupy", "Zupa");
    Action("DodajDoPlanu1")->trigger();
    EXPECT_EQ(StoredPlan(), QStringList({"Zupa=4 " + TodayText()}));
}

// Damaged again at a later start: the first copy stays and the second goes beside it.
TEST_F(PlanTabTest, ASecondDamagedPlanGoesBesideTheFirstCopy) {
    WriteKitchen();
    WriteFile("plan.txt", "cztery\tZupa\r\n");
    Start();
    Stop();
    WriteFile("plan.txt", "4\tZupa\r\npi\u0119\u0107\tRacuchy\r\n");
    Start();
    ASSERT_EQ(desktop->messages.size(), 2u);
    EXPECT_TRUE(desktop->messages[1].text.contains("plan.txt.uszkodzony.2"));
    EXPECT_EQ(ReadFile("plan.txt.uszkodzony"), "cztery\tZupa\r\n");
    EXPECT_EQ(ReadFile("plan.txt.uszkodzony.2"), "4\tZupa\r\npi\u0119\u0107\tRacuchy\r\n");
    EXPECT_FALSE(Exists("plan.txt"));
}

// A plan file far larger than any plan (sparse, one byte over the limit) is not read into
// memory: the start says so in Polish, and the file stays as it is, never written over.
TEST_F(PlanTabTest, APlanFileOverItsLimitIsSaidAndLeftAsItIs) {
    WriteKitchen();
    WriteFile("plan.txt", "4\tZupa\r\n");
    std::filesystem::resize_file(Path("plan.txt"), kMaxListBytes + 1);
    Start();
    ASSERT_EQ(desktop->Errors().size(), 1);
    EXPECT_TRUE(desktop->Errors()[0].contains(QStringLiteral("jest za du\u017Cy (ponad 4 MB)")))
        << desktop->Errors()[0].toStdString();
    EXPECT_TRUE(PlanRows().isEmpty());
    Choose("Zupy", "Zupa");
    Action("DodajDoPlanu1")->trigger();
    EXPECT_EQ(std::filesystem::file_size(Path("plan.txt")), kMaxListBytes + 1);
    EXPECT_EQ(ReadFile("plan.txt").substr(0, 8), "4\tZupa\r\n");
    EXPECT_FALSE(Exists("plan.txt.uszkodzony"));
}

// The same for the favourites: the star says why it cannot be kept, and the file stays.
TEST_F(PlanTabTest, AFavouritesFileOverItsLimitIsSaidAndNeverWrittenOver) {
    WriteKitchen();
    WriteFile("ulubione.txt", "Zupa\r\n");
    std::filesystem::resize_file(Path("ulubione.txt"), kMaxListBytes + 1);
    Start();
    ASSERT_EQ(desktop->Errors().size(), 1);
    EXPECT_TRUE(desktop->Errors()[0].contains(QStringLiteral("ulubione.txt jest za du\u017Cy")));
    Choose("Zupy", "Zupa");
    Action("Ulubiony1")->trigger();
    ASSERT_EQ(desktop->Errors().size(), 2);
    EXPECT_TRUE(desktop->Errors()[1].contains(QStringLiteral("zostaje bez zmian")));
    EXPECT_FALSE(Action("Ulubiony1")->isChecked());
    EXPECT_EQ(std::filesystem::file_size(Path("ulubione.txt")), kMaxListBytes + 1);
}

TEST_F(PlanTabTest, UnwritablePlanSaidAndTheEntryKeptOnScreen) {
    WriteKitchen();
    std::filesystem::create_directory(Path("plan.txt")); // no file can be written there
    Start();
    Choose("Zupy", "Zupa");
    Action("DodajDoPlanu1")->trigger();
    EXPECT_FALSE(desktop->Errors().isEmpty());
    EXPECT_EQ(PlanRows(), QStringList({"Zupa=4"}));
}

TEST_F(PlanTabTest, NothingToAddBeforeARecipeIsShown) {
    Start();
    EXPECT_FALSE(Action("DodajDoPlanu1")->isEnabled());
    EXPECT_FALSE(Find<QToolButton>("SpeedButton8")->isEnabled());
    EXPECT_FALSE(Find<QToolButton>("SpeedButton9")->isEnabled());
}

// The widget Tab moves to from `w`: the next in the focus chain that takes Tab and is no part
// of `w` itself (a list's viewport and scroll bars).
QWidget* NextTabStop(QWidget* w) {
    QWidget* next = w->nextInFocusChain();
    while (next != w && (!(next->focusPolicy() & Qt::TabFocus) || w->isAncestorOf(next)))
        next = next->nextInFocusChain();
    return next;
}

TEST_F(PlanTabTest, TabGoesThroughTheStripAndThePlanTabInTheirLaidOutOrder) {
    Start();
    auto* toPlan = Find<QToolButton>("SpeedButton8");
    EXPECT_EQ(NextTabStop(Find<QWidget>("CheckBox1")), toPlan);
    EXPECT_EQ(NextTabStop(toPlan), Find<QToolButton>("SpeedButton9"));
    EXPECT_EQ(NextTabStop(Find<QToolButton>("SpeedButtonUsun")),
              Find<QToolButton>("SpeedButtonWyczysc"));
    EXPECT_EQ(NextTabStop(Find<QToolButton>("SpeedButtonWyczysc")),
              Find<QToolButton>("SpeedButtonWstecz"));
    EXPECT_EQ(NextTabStop(Find<QToolButton>("SpeedButtonWstecz")),
              Find<QToolButton>("SpeedButtonDalej"));
    EXPECT_EQ(NextTabStop(Find<QToolButton>("SpeedButtonDalej")), PlanList());
    EXPECT_EQ(NextTabStop(PlanList()), Find<QWidget>("DateOd"));
    EXPECT_EQ(NextTabStop(Find<QWidget>("DateOd")), Find<QWidget>("DateDo"));
    EXPECT_EQ(NextTabStop(Find<QWidget>("DateDo")), Find<QPushButton>("ButtonLista"));
}

} // namespace
} // namespace solvarin::test

namespace solvarin::test {
namespace {

// The week's entries by day and meal whatever their order in the file, the arrows between
// weeks, and a row's edit reaching its own entry when the rows are not in plan order.
TEST_F(PlanTabTest, OneWeekShownByDayAndMealTheArrowsMoveAndARowIsItsOwnEntry) {
    WriteKitchen();
    const int monday = WeekOf(DayOf(LocalToday())).first;
    const auto date = [](int day) { return FormatDate(day); };
    const auto shortDate = [](int day) { return FormatDate(day).substr(0, 5); };
    WriteFile("plan.txt", "@a\t" + date(monday + 2) + "\tkolacja\t2\tRacuchy\r\n" + "@b\t" +
                              date(monday + 7) + "\t\t4\tZupa\r\n" + "@c\t" + date(monday + 2) +
                              "\tśniadanie\t4\tNaleśniki\r\n" + "@d\t" + date(monday) +
                              "\tobiad\t3\tZupa\r\n");
    Start();
    EXPECT_EQ(PlanRows(), QStringList({"Zupa=3", "Naleśniki=4", "Racuchy=2"}));
    QTableWidget* list = PlanList();
    EXPECT_EQ(list->item(0, 2)->text().toStdString(), "pon. " + shortDate(monday) + " obiad");
    EXPECT_EQ(list->item(1, 2)->text().toStdString(),
              "śr. " + shortDate(monday + 2) + " śniadanie");
    EXPECT_EQ(list->item(2, 2)->text().toStdString(), "śr. " + shortDate(monday + 2) + " kolacja");
    EXPECT_EQ(Find<QLabel>("LabelTydzien")->text().toStdString(),
              shortDate(monday) + " – " + date(monday + 6));

    Find<QToolButton>("SpeedButtonDalej")->click();
    EXPECT_EQ(PlanRows(), QStringList({"Zupa=4"}));
    EXPECT_EQ(list->item(0, 2)->text().toStdString(), "pon. " + shortDate(monday + 7));
    Find<QToolButton>("SpeedButtonWstecz")->click();
    Find<QToolButton>("SpeedButtonWstecz")->click();
    EXPECT_TRUE(PlanRows().isEmpty());
    Find<QToolButton>("SpeedButtonDalej")->click();

    // The shown second row is the file's third entry.
    Find<PlanTab>("TabSheet3")->SetCurrentRow(1);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(PlanRows(), QStringList({"Zupa=3", "Racuchy=2"}));
    const QString mon = " " + QString::fromStdString(date(monday));
    const QString wed = " " + QString::fromStdString(date(monday + 2));
    const QString next = " " + QString::fromStdString(date(monday + 7));
    EXPECT_EQ(StoredPlan(), QStringList({"Racuchy=2" + wed, "Zupa=4" + next, "Zupa=3" + mon}));
}

// The merged list holds the shown week's recipes only, and what the cook has at home apart.
TEST_F(PlanTabTest, MergedListOfTheShownWeekWithThePantryApart) {
    WriteKitchen();
    const int monday = WeekOf(DayOf(LocalToday())).first;
    WriteFile("plan.txt", "@a\t" + FormatDate(monday) + "\t\t4\tNaleśniki\r\n@b\t" +
                              FormatDate(monday + 7) + "\t\t2\tRacuchy\r\n");
    SaveNameList(ProgramFolder(root).PantryFile(), {Utf8ToCp1250("mąka")});
    Start();
    Find<QPushButton>("ButtonLista")->click();
    EXPECT_TRUE(desktop->messages.empty());
    const std::string page = ReadFile("notes/" + TodaysList().toStdString());
    EXPECT_NE(page.find("<tr><td>1</td><td>szklanka</td><td>mleko</td></tr>"), std::string::npos)
        << page;
    EXPECT_EQ(page.find("jabłk"), std::string::npos) << "next week's Racuchy left out";
    const std::size_t home = page.find("Masz w domu");
    ASSERT_NE(home, std::string::npos) << page;
    EXPECT_NE(page.find("mąka", home), std::string::npos) << page;
}

// Enter or a double click on an entry shows its recipe at the planned portions; an entry
// whose recipe is gone says so.
TEST_F(PlanTabTest, AnEntryOpensItsRecipeAtThePlannedPortions) {
    WriteKitchen();
    WriteFile("plan.txt", "6\tRacuchy\r\n3\tBigos\r\n10\tNaleśniki\r\n");
    Start();
    Find<QTabWidget>("PageControl1")->setCurrentIndex(2);
    QTableWidget* list = PlanList();
    list->setFocus();
    Find<PlanTab>("TabSheet3")->SetCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(Find<QSpinBox>("SpinEdit1")->value(), 6);
    EXPECT_TRUE(PageText().contains("Racuchy")) << PageText().toStdString();
    EXPECT_TRUE(PageText().contains("3/4")) << "the milk for 6: " << PageText().toStdString();

    Find<QTabWidget>("PageControl1")->setCurrentIndex(2);
    QCoreApplication::processEvents(); // the shown tab laid out
    const QRect cell = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(Find<QSpinBox>("SpinEdit1")->value(), 10);
    EXPECT_TRUE(PageText().contains("Naleśniki")) << PageText().toStdString();
    EXPECT_TRUE(desktop->messages.empty());

    Find<PlanTab>("TabSheet3")->SetCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_TRUE(desktop->messages[0].text.contains("nie ma"));
}

// "Do planu" on a recipe while another week is shown: the entry goes on today, the tab comes
// back to this week and a line says where the entry went.
TEST_F(PlanTabTest, AddingGoesOnTodayShowsItsWeekAndSaysWhere) {
    WriteKitchen();
    Start();
    Find<QToolButton>("SpeedButtonDalej")->click();
    Choose("Słodkie", "Racuchy");
    Find<QToolButton>("SpeedButton8")->click();
    EXPECT_EQ(PlanRows(), QStringList({"Racuchy=2"}));
    EXPECT_EQ(Find<QLabel>("LabelDodano")->text(),
              "Dodano do planu: " + DayName(QDate::currentDate()) + " (Racuchy, porcje: 2)");
    EXPECT_EQ(StoredPlan(), QStringList({"Racuchy=2 " + TodayText()}));
}

} // namespace
} // namespace solvarin::test
