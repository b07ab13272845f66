// The plan by days on the real window: "Do planu" asks for the day and the meal, the shopping
// list is made for the days the cook picks and ticked off item by item, and the plan goes into
// a calendar file.
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include "core/plan/shopping_ticks.h"
#include "plan_window.h"

namespace solvarin::test {
namespace {

class PlanByDaysTest : public PlanWindowTest {
protected:
    static QDate Monday() {
        const QDate today = QDate::currentDate();
        return today.addDays(1 - today.dayOfWeek());
    }
    // The plan file's line of an entry `days` after this week's Monday.
    static std::string Line(const char* id, int days, const char* meal, int portions,
                            const char* title) {
        return std::string("@") + id + "\t" +
               Monday().addDays(days).toString("dd-MM-yyyy").toStdString() + "\t" + meal + "\t" +
               std::to_string(portions) + "\t" + title + "\r\n";
    }
    QTreeWidget* Shopping() const { return Find<QTreeWidget>("ListaZakupow"); }
    // The shopping list as "HEADING: ITEM[x], ITEM[ ]" lines; items that take no tick
    // without a box.
    QStringList ShoppingShown() const {
        QStringList shown;
        for (int h = 0; h < Shopping()->topLevelItemCount(); ++h) {
            const QTreeWidgetItem* heading = Shopping()->topLevelItem(h);
            QStringList items;
            for (int i = 0; i < heading->childCount(); ++i) {
                const QTreeWidgetItem* item = heading->child(i);
                QString text = item->text(0);
                if (item->flags().testFlag(Qt::ItemIsUserCheckable))
                    text += item->checkState(0) == Qt::Checked ? "[x]" : "[ ]";
                items.push_back(text);
            }
            shown.push_back(heading->text(0) + ": " + items.join(", "));
        }
        return shown;
    }
    // Space on the item of the list whose text starts with `text`, as the cook ticks it.
    void Tick(const QString& text) {
        const QList<QTreeWidgetItem*> found =
            Shopping()->findItems(text, Qt::MatchStartsWith | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        Shopping()->setFocus();
        Shopping()->setCurrentItem(found[0]);
        QTest::keyClick(Shopping(), Qt::Key_Space);
    }
    static QString DayName(QDate date) {
        static const QStringList weekdays = {"poniedziałek", "wtorek", "środa",    "czwartek",
                                             "piątek",       "sobota", "niedziela"};
        return weekdays[date.dayOfWeek() - 1] + " " + date.toString("d.MM");
    }
    static QString TodaysList() {
        return QStringLiteral("Lista zakupów ") + QDate::currentDate().toString("dd-MM-yyyy");
    }
};

// The dialog offers this week's and the next week's days with their dates, today chosen and
// no meal; what the cook picks is where the entry goes, and the tab says so. Anuluj adds
// nothing.
TEST_F(PlanByDaysTest, DoPlanuAsksForTheDayAndTheMealAndSaysWhereTheEntryWent) {
    WriteKitchen();
    Start();
    Choose("Słodkie", "Racuchy");
    QStringList offered, meals;
    QString recipe;
    int chosen = -1;
    AnswerPlanDay([&](PlanDayDialog& ask) {
        auto* days = ask.findChild<QComboBox*>("ComboDzien");
        auto* meal = ask.findChild<QComboBox*>("ComboPosilek");
        for (int i = 0; i < days->count(); ++i)
            offered.push_back(days->itemText(i));
        for (int i = 0; i < meal->count(); ++i)
            meals.push_back(meal->itemText(i));
        chosen = days->currentIndex();
        EXPECT_EQ(meal->currentIndex(), 0);
        recipe = ask.findChild<QLabel*>("LabelPrzepis")->text();
        days->setCurrentIndex(10); // next week's Thursday
        meal->setCurrentIndex(2);  // obiad
        return true;
    });
    Find<QToolButton>("SpeedButton8")->click();
    ASSERT_EQ(offered.size(), 14);
    EXPECT_EQ(offered[0], DayName(Monday()));
    EXPECT_EQ(offered[13], DayName(Monday().addDays(13)));
    ASSERT_GE(chosen, 0);
    EXPECT_EQ(offered[chosen], DayName(QDate::currentDate()) + " (dziś)");
    EXPECT_EQ(meals, QStringList({"bez posiłku", "śniadanie", "obiad", "kolacja"}));
    EXPECT_EQ(recipe, "Racuchy, porcje: 2");

    const QDate thursday = Monday().addDays(10);
    EXPECT_EQ(StoredPlan(), QStringList({"Racuchy=2 " + thursday.toString("dd-MM-yyyy")}));
    EXPECT_EQ(LoadPlan(Path("plan.txt")).at(0).posilek, Meal::Obiad);
    // The tab shows the entry's week with the entry current.
    EXPECT_EQ(PlanRows(), QStringList({"Racuchy=2"}));
    EXPECT_EQ(PlanList()->item(0, 2)->text(), "czw. " + thursday.toString("dd-MM") + " obiad");
    const QString notice = "Dodano do planu: " + DayName(thursday) + ", obiad (Racuchy, porcje: 2)";
    EXPECT_EQ(Find<QLabel>("LabelDodano")->text(), notice);
    // The recipes' tab is shown: the notice is said beside the button as well.
    EXPECT_EQ(QToolTip::text(), notice);

    AnswerPlanDay([](PlanDayDialog&) { return false; });
    Action("DodajDoPlanu1")->trigger();
    EXPECT_EQ(StoredPlan().size(), 1);
    EXPECT_EQ(PlanRows(), QStringList({"Racuchy=2"}));
    EXPECT_TRUE(desktop->messages.empty());
}

// The days of the list start as the shown week and follow the arrows; the cook may widen them,
// and one end passing the other takes it along.
TEST_F(PlanByDaysTest, TheShoppingListIsForTheDaysTheCookPicks) {
    WriteKitchen();
    WriteFile("plan.txt", Line("a", 0, "", 4, "Naleśniki") + Line("b", 7, "obiad", 2, "Racuchy") +
                              Line("c", 14, "", 4, "Zupa"));
    Start();
    auto* from = Find<QDateEdit>("DateOd");
    auto* to = Find<QDateEdit>("DateDo");
    EXPECT_EQ(from->date(), Monday());
    EXPECT_EQ(to->date(), Monday().addDays(6));

    to->setDate(Monday().addDays(7));
    Find<QPushButton>("ButtonLista")->click();
    EXPECT_TRUE(desktop->messages.empty());
    const std::string page = ReadFile("notes/" + TodaysList().toStdString());
    // 1 glass for Naleśniki and 1/4 for Racuchy next Monday; Zupa two weeks on left out.
    EXPECT_NE(page.find("<tr><td>1 1/4</td><td>szklanki</td><td>mleko</td></tr>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("jabłk"), std::string::npos) << page;
    EXPECT_EQ(page.find("woda"), std::string::npos) << page;

    from->setDate(Monday().addDays(8));
    EXPECT_EQ(to->date(), Monday().addDays(8));
    Find<QPushButton>("ButtonLista")->click();
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_EQ(desktop->messages[0].icon, QMessageBox::Information);
    EXPECT_EQ(desktop->messages[0].text, "W wybranych dniach planu nie ma przepisów.");

    Find<QToolButton>("SpeedButtonDalej")->click();
    EXPECT_EQ(from->date(), Monday().addDays(7));
    EXPECT_EQ(to->date(), Monday().addDays(13));
}

// The list made is shown in the tab: the items to buy each with a box the cook ticks, kept in
// the file of ticks; what the cook has at home apart under its own heading. The list and its
// ticks come back at the next start; a list made again starts unticked.
TEST_F(PlanByDaysTest, TheShoppingListIsTickedItemByItemWithWhatIsAtHomeApart) {
    WriteKitchen();
    WriteFile("plan.txt", Line("a", 0, "", 4, "Naleśniki") + Line("b", 1, "", 2, "Racuchy"));
    SaveNameList(ProgramFolder(root).PantryFile(), {Utf8ToCp1250("mąka")});
    Start();
    EXPECT_TRUE(Shopping()->isHidden());
    Find<QPushButton>("ButtonLista")->click();
    EXPECT_FALSE(Shopping()->isHidden());
    EXPECT_EQ(Find<QLabel>("LabelZakupy")->text(), TodaysList());
    EXPECT_EQ(ShoppingShown(), QStringList({"Do kupienia: 2 jabłko[ ], 1 1/4 szklanki mleko[ ]",
                                            "Masz w domu: 1/2 szklanki mąka"}));

    const auto path = ProgramFolder(root).ShoppingTicksFile();
    Tick("1 1/4 szklanki mleko");
    EXPECT_EQ(ShoppingShown()[0], "Do kupienia: 2 jabłko[ ], 1 1/4 szklanki mleko[x]");
    EXPECT_EQ(LoadShoppingTicks(path),
              (ShoppingTicks{TodaysList().toStdString(), {Utf8ToCp1250("mleko")}}));
    Tick("2 jabłko");
    Tick("1 1/4 szklanki mleko"); // taken back
    EXPECT_EQ(ShoppingShown()[0], "Do kupienia: 2 jabłko[x], 1 1/4 szklanki mleko[ ]");
    EXPECT_EQ(LoadShoppingTicks(path),
              (ShoppingTicks{TodaysList().toStdString(), {Utf8ToCp1250("jabłko")}}));
    EXPECT_TRUE(desktop->messages.empty());

    // The list and its ticks are there again at the next start.
    Stop();
    Start();
    EXPECT_FALSE(Shopping()->isHidden());
    EXPECT_EQ(Find<QLabel>("LabelZakupy")->text(), TodaysList());
    EXPECT_EQ(ShoppingShown(), QStringList({"Do kupienia: 2 jabłko[x], 1 1/4 szklanki mleko[ ]",
                                            "Masz w domu: 1/2 szklanki mąka"}));

    Find<QPushButton>("ButtonLista")->click();
    const QString again = TodaysList() + " (2)";
    EXPECT_EQ(Find<QLabel>("LabelZakupy")->text(), again);
    EXPECT_EQ(ShoppingShown()[0], "Do kupienia: 2 jabłko[ ], 1 1/4 szklanki mleko[ ]");
    EXPECT_EQ(LoadShoppingTicks(path), (ShoppingTicks{again.toStdString(), {}}));
}

// A list made outside the window since (a second window, the tool) is the one ticked: the
// window shows it and says so, and the other list's ticks are not written over.
TEST_F(PlanByDaysTest, AListMadeOutsideMeanwhileIsShownAndItsTicksKept) {
    WriteKitchen();
    WriteFile("plan.txt", Line("a", 0, "", 4, "Naleśniki"));
    Start();
    Find<QPushButton>("ButtonLista")->click();
    const ProgramFolder folder(root);
    const TKolekcja& kolekcja = window->przepisy();
    const std::string outside =
        StoreMergedList(folder, ResolvePlan({{"Zupa", 4}}, kolekcja), kolekcja, LocalToday());
    SaveShoppingTicks(folder.ShoppingTicksFile(), {outside, {"woda"}});
    Tick("1 szklanka mleko");
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_EQ(desktop->messages[0].icon, QMessageBox::Information);
    EXPECT_EQ(Find<QLabel>("LabelZakupy")->text().toStdString(), outside);
    EXPECT_EQ(ShoppingShown(), QStringList({"Do kupienia: 1 l woda[x]"}));
    EXPECT_EQ(LoadShoppingTicks(folder.ShoppingTicksFile()), (ShoppingTicks{outside, {"woda"}}));
}

// The chosen days' entries go into the file the cook names (".ics" added), one event per
// entry on its day, named by the entry's id; an entry without an id gets one kept in the plan.
// A range without entries says so and asks for no file; a cancelled dialog writes nothing.
TEST_F(PlanByDaysTest, ThePlanGoesIntoACalendarFileOneEventPerEntryOnItsDay) {
    WriteKitchen();
    WriteFile("plan.txt", Line("aa", 0, "obiad", 3, "Zupa") +
                              Line("bb", 2, "kolacja", 2, "Racuchy") +
                              Line("cc", 7, "", 4, "Naleśniki") + "2\tZupa\r\n");
    Start();
    desktop->exportName = QString::fromStdString(Path("kalendarz").string());
    Action("EksportujPlan1")->trigger();
    EXPECT_TRUE(desktop->messages.empty());
    ASSERT_FALSE(desktop->offeredNames.isEmpty());
    EXPECT_TRUE(desktop->offeredNames.back().endsWith("/Plan posiłków.ics") ||
                desktop->offeredNames.back() == "Plan posiłków.ics")
        << desktop->offeredNames.back().toStdString();
    EXPECT_TRUE(desktop->exportFilters.back().contains("(*.ics)"));

    std::string newId;
    for (const PlanEntry& e : LoadPlan(Path("plan.txt")))
        if (e.posilek == Meal::None && e.tytul == "Zupa")
            newId = e.id;
    ASSERT_FALSE(newId.empty());
    const std::string text = ReadFile("kalendarz.ics");
    const auto day = [](int days) {
        return Monday().addDays(days).toString("yyyyMMdd").toStdString();
    };
    const std::string today = QDate::currentDate().toString("yyyyMMdd").toStdString();
    const std::vector<std::string> expected = {
        "UID:aa@solvarin\r\n",
        "DTSTART;VALUE=DATE:" + day(0) + "\r\nDTEND;VALUE=DATE:" + day(1) +
            "\r\nSUMMARY:Zupa (obiad\\, porcje: 3)\r\n",
        "UID:bb@solvarin\r\n",
        "DTSTART;VALUE=DATE:" + day(2) + "\r\nDTEND;VALUE=DATE:" + day(3) +
            "\r\nSUMMARY:Racuchy (kolacja\\, porcje: 2)\r\n",
        "UID:" + newId + "@solvarin\r\n",
        "DTSTART;VALUE=DATE:" + today + "\r\n",
    };
    for (const std::string& event : expected)
        EXPECT_NE(text.find(event), std::string::npos) << event << "\n" << text;
    EXPECT_EQ(text.find("UID:cc@"), std::string::npos) << "next week's entry left out";
    std::size_t events = 0;
    for (std::size_t at = text.find("BEGIN:VEVENT"); at != std::string::npos;
         at = text.find("BEGIN:VEVENT", at + 1))
        ++events;
    EXPECT_EQ(events, 3u);
    EXPECT_TRUE(Find<QLabel>("LabelDodano")->text().contains("kalendarz.ics"));

    // The same plan exported again names the same events.
    std::filesystem::remove(Path("kalendarz.ics"));
    Action("EksportujPlan1")->trigger();
    const std::string again = ReadFile("kalendarz.ics");
    for (const std::string& uid :
         std::vector<std::string>{"UID:aa@", "UID:bb@", "UID:" + newId + "@"})
        EXPECT_NE(again.find(uid), std::string::npos) << uid;

    desktop->exportName.clear();
    std::filesystem::remove(Path("kalendarz.ics"));
    Action("EksportujPlan1")->trigger();
    EXPECT_FALSE(Exists("kalendarz.ics"));

    const auto asked = desktop->offeredNames.size();
    Find<QToolButton>("SpeedButtonDalej")->click();
    Find<QToolButton>("SpeedButtonDalej")->click();
    Action("EksportujPlan1")->trigger();
    EXPECT_EQ(desktop->offeredNames.size(), asked);
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_EQ(desktop->messages[0].icon, QMessageBox::Information);
}

} // namespace
} // namespace solvarin::test

namespace solvarin::test {
namespace {

// The plan's titles are read in the side panel: shown, the plan tab widens the panel so a
// title of some twenty letters fits on a line; leaving it gives the cook's width back, and
// that width (not the widened one) is what a restart finds.
TEST_F(PlanByDaysTest, ThePlanTabWidensThePanelWhileShownAndKeepsTheCooksWidth) {
    WriteKitchen();
    WriteFile("plan.txt", Line("a", 0, "obiad", 4, "Naleśniki"));
    Start();
    auto* tabs = Find<QTabWidget>("PageControl1");
    QWidget* panel = Find<QWidget>("Panel4");
    QCoreApplication::processEvents();
    const int cooks = panel->width();
    tabs->setCurrentIndex(2);
    QCoreApplication::processEvents();
    const QFontMetrics metrics(PlanList()->font());
    EXPECT_GE(PlanList()->columnWidth(0), 20 * metrics.averageCharWidth())
        << "panel " << panel->width();
    EXPECT_GT(panel->width(), cooks);
    Stop();
    Start();
    EXPECT_EQ(Find<QWidget>("Panel4")->width(), cooks);
    Find<QTabWidget>("PageControl1")->setCurrentIndex(2);
    Find<QTabWidget>("PageControl1")->setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Find<QWidget>("Panel4")->width(), cooks);
}

} // namespace
} // namespace solvarin::test
