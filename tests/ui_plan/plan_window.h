#pragma once
// The window fixture with a small collection for the plan and the favourites.

#include <QAction>
#include <QTableWidget>
#include <QToolButton>

#include <set>

#include "core/model/date_time.h"
#include "core/plan/plan_file.h"
#include "core/plan/plan_page.h"
#include "core/text/text.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/plan/plan_day_dialog.h"

namespace solvarin::test {

class PlanWindowTest : public WindowTest {
protected:
    // "Do planu" asks for the day: unless a test says otherwise, the cook takes what it
    // offers (today, no meal).
    void SetUp() override {
        WindowTest::SetUp();
        AnswerPlanDay([](PlanDayDialog&) { return true; });
    }
    // Answers the next "Do planu" dialogs with `answer`: it may change the dialog's boxes and
    // says whether the cook presses Dodaj (or Anuluj).
    void AnswerPlanDay(std::function<bool(PlanDayDialog&)> answer) {
        desktop->onDialog = [answer](QDialog& dialog) {
            auto* ask = dynamic_cast<PlanDayDialog*>(&dialog);
            if (ask == nullptr)
                return int(QDialog::Rejected);
            return int(answer(*ask) ? QDialog::Accepted : QDialog::Rejected);
        };
    }
    // Naleśniki (4 portions) and Racuchy (2) in Słodkie, Zupa (4) in Zupy; the delivered
    // template of the merged list.
    void WriteKitchen() {
        WriteDatabase("db1.xml",
                      std::string(kUnits) + "<przepisy>" +
                          Recipe("Naleśniki", "4",
                                 Category("Słodkie") + Ingredient("mleko", "1", "szklanka") +
                                     Ingredient("mąka", "1/2", "szklanka")) +
                          Recipe("Racuchy", "2",
                                 Category("Słodkie") + Ingredient("mleko", "1/4", "szklanka") +
                                     Ingredient("jabłko", "2", "")) +
                          Recipe("Zupa", "4", Category("Zupy") + Ingredient("woda", "1", "l")) +
                          "</przepisy>");
        std::filesystem::copy_file(std::filesystem::path(SOLVARIN_SOURCE_DIR) / "data" /
                                       "szablon_lista.html",
                                   Path("data/szablon_lista.html"));
    }
    // Selects the recipe in its category.
    void Choose(const QString& category, const QString& recipe) {
        SelectCategory(category);
        SelectRecipe(recipe);
    }
    QTableWidget* PlanList() const { return Find<QTableWidget>("ListViewPlan"); }
    // The plan tab's rows as "TITLE=PORTIONS".
    QStringList PlanRows() const {
        QStringList rows;
        QTableWidget* list = PlanList();
        for (int r = 0; r < list->rowCount(); ++r)
            rows.push_back(list->item(r, 0)->text() + "=" + list->item(r, 1)->text());
        return rows;
    }
    QAction* Action(const char* name) const { return Find<QAction>(name); }
    // The stored plan's entries as "TITLE=PORTIONS DD-MM-YYYY" (UTF-8), each checked to carry
    // an id of its own.
    QStringList StoredPlan() const {
        QStringList rows;
        std::set<std::string> ids;
        for (const PlanEntry& e : LoadPlan(Path("plan.txt"))) {
            EXPECT_FALSE(e.id.empty()) << e.tytul;
            EXPECT_TRUE(ids.insert(e.id).second) << e.id;
            rows.push_back(QString::fromStdString(Cp1250ToUtf8(e.tytul)) + "=" +
                           QString::number(e.porcje) + " " +
                           QString::fromStdString(e.dzien ? FormatDate(e.dzien) : "-"));
        }
        return rows;
    }
    // Today as the plan writes it.
    static QString TodayText() { return QString::fromStdString(FormatDate(LocalToday())); }
};

} // namespace solvarin::test
