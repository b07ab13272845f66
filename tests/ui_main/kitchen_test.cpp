// "Miary kuchenne" and scaling by what is on hand, in the main window.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>

#include "tests/ui_support/window_fixture.h"
#include "ui/main/have_dialog.h"
#include "ui/main/portions_spin_box.h"

namespace solvarin::test {
namespace {

// Runs the main window on two small recipes and checks how kitchen measures and scaling by an
// ingredient on hand change the amounts shown. The fixture writes the database but leaves starting
// to each test, so that settings, templates or a plan can be put in place first. Tests then work
// the check box, the menu or the dialog, and mostly compare table rows in the page file, which is
// read afresh on each check. The same amounts are followed into the notebook, the mail and the
// merged shopping list.
constexpr const char* kMilkAsWritten = "<tr><td>3/64</td><td>szklanki</td><td>mleko</td></tr>";
// The same milk as in the row above, one portion of Racuchy, with the switch on.
constexpr const char* kMilkKitchen = "<tr><td>2 1/2</td><td>łyżeczki</td><td>mleko</td></tr>";

class KitchenTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Word forms for the units and for the egg. They are what lets the rows say jajko for 1
        // but jajek for 1/4 and 5.
        const std::string units =
            "<slowniki><jednostki>"
            "<jednostka nazwa=\"szklanka\" m.lp=\"szklanka\" m.lm=\"szklanki\" d.lm=\"szklanek\" "
            "d.lp=\"szklanki\"/>"
            "<jednostka nazwa=\"łyżeczka\" m.lp=\"łyżeczka\" m.lm=\"łyżeczki\" d.lm=\"łyżeczek\" "
            "d.lp=\"łyżeczki\"/>"
            "<jednostka nazwa=\"g\" m.lp=\"gram\" m.lm=\"gramy\" d.lm=\"gramów\" d.lp=\"grama\"/>"
            "<jednostka nazwa=\"dag\" m.lp=\"dekagram\" m.lm=\"dekagramy\" d.lm=\"dekagramów\" "
            "d.lp=\"dekagrama\"/>"
            "</jednostki><skladniki>"
            "<skladnik nazwa=\"jajko\" m.lp=\"jajko\" m.lm=\"jajka\" d.lm=\"jajek\" "
            "d.lp=\"jajka\"/>"
            "</skladniki></slowniki>";
        // Both recipes share these lines but are written for 4 and 2 portions, so Placki uses
        // twice as much per portion. One portion of Racuchy takes 3/16 / 4 = 3/64 of a glass of
        // milk and 1/4 of an egg.
        std::string lines = Ingredient("mleko", "3/16", "szklanka") +
                            Ingredient("mąka", "50", "dag") + Ingredient("jajko", "1", "szt.");
        std::string description;
        // Eighty extra lines make the page taller than its view, which the scroll test requires.
        for (int i = 0; i < 80; ++i)
            description += "<br/>Krok " + std::to_string(i) + ".";
        WriteDatabase(
            "db1.xml",
            units + "<przepisy>" +
                Recipe("Racuchy", "4",
                       Category("Desery") + lines + "<opis>Wymieszaj" + description + "</opis>") +
                Recipe("Placki", "2", Category("Desery") + lines) + "</przepisy>");
    }

    // One portion of a recipe written for four gives the awkward fractions that kitchen measures
    // are meant to replace.
    void StartOnRacuchy() {
        Start();
        SelectRecipe("Racuchy");
        Find<QSpinBox>("SpinEdit1")->setValue(1);
    }

    // Reads the file on every call, so a copy kept from earlier can be compared with a later
    // rendering.
    std::string Page() const { return ReadFile("data/temp.html"); }
    bool Has(const std::string& text) const { return Page().find(text) != std::string::npos; }

    QCheckBox* Switch() const { return Find<QCheckBox>("CheckBox1"); }
    QAction* MenuItem() const { return Find<QAction>("Miarykuchenne1"); }

    // Opens the dialog from the menu, picks the line with this caption start and types.
    void ScaleBy(const QString& line, const QString& typed) {
        // The dialog is looked up right after this call, so the action has to return while the
        // dialog is still open; a blocking exec() would stop the test here.
        Find<QAction>("Przeliczwedlugskladnika1")->trigger();
        auto* dialog = window->findChild<HaveDialog*>();
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_NE(dialog, nullptr);
        auto* lines = dialog->findChild<QComboBox*>("Lines");
        // The last matching line wins, and if none matches the dialog's own choice stays.
        for (int i = 0; i < lines->count(); ++i)
            if (lines->itemText(i).startsWith(line))
                lines->setCurrentIndex(i);
        dialog->findChild<QLineEdit*>("Amount")->setText(typed);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        // Deletions requested with deleteLater() wait for an event loop, which isn't running here.
        // Carrying them out now lets the caller tell an accepted dialog, which is gone, from a
        // refused one, which is still found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(KitchenTest, OffByDefaultAndOffLeavesThePageAsWritten) {
    // Has to come before the start, so that the window comes up without a switch state left from
    // before.
    ForgetStoredSettings();
    StartOnRacuchy();
    EXPECT_FALSE(Switch()->isChecked());
    EXPECT_FALSE(MenuItem()->isChecked());
    const std::string before = Page();
    EXPECT_TRUE(Has(kMilkAsWritten));
    EXPECT_TRUE(Has("<tr><td>1/4</td><td>szt.</td><td>jajek</td></tr>"));
    // On and off again: the page file is byte for byte the one before.
    Switch()->click();
    // Makes sure the click really changed the page; otherwise the equality below would prove
    // nothing.
    EXPECT_NE(Page(), before);
    Switch()->click();
    EXPECT_EQ(Page(), before);
}

TEST_F(KitchenTest, TheSwitchRendersAtOnceKeepingPortionsAndScroll) {
    StartOnRacuchy();
    QScrollBar* bar = Find<QTextBrowser>("WebBrowser1")->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the page must be long enough to scroll";
    // Halfway down, so that a jump to either end would be noticed.
    bar->setValue(bar->maximum() / 2);
    const int at = bar->value();

    Switch()->click();
    EXPECT_TRUE(Has(kMilkKitchen));
    EXPECT_TRUE(Has("<tr><td>1</td><td></td><td>jajko</td></tr>")); // an egg comes whole
    EXPECT_TRUE(Has("<tr><td>Wybrana liczba porcji:</td><td>1</td></tr>"));
    EXPECT_TRUE(MenuItem()->isChecked());
    EXPECT_EQ(bar->value(), at);

    // Now the other direction: the menu item must move the check box and render the page too.
    MenuItem()->trigger();
    EXPECT_FALSE(Switch()->isChecked());
    EXPECT_TRUE(Has(kMilkAsWritten));
    EXPECT_EQ(bar->value(), at);
}

TEST_F(KitchenTest, TheSwitchIsRememberedAcrossStarts) {
    StartOnRacuchy();
    Switch()->click();
    Stop();
    Start();
    // Switch() and MenuItem() search on every call, so after the restart they find the new
    // window's controls.
    EXPECT_TRUE(Switch()->isChecked());
    EXPECT_TRUE(MenuItem()->isChecked());
    SelectRecipe("Racuchy");
    Find<QSpinBox>("SpinEdit1")->setValue(1);
    EXPECT_TRUE(Has(kMilkKitchen));
}

TEST_F(KitchenTest, ShoppingListAndMailFollowTheSwitch) {
    StartOnRacuchy();
    Switch()->click();
    // The link in the page puts the ingredients into the notebook, where they are read back as a
    // note.
    ClickLink("$dodaj_skladniki$");
    EXPECT_NE(ReadFile("notes/Racuchy składniki").find(kMilkKitchen), std::string::npos);
    Find<QAction>("Wylij1")->trigger();
    ASSERT_FALSE(desktop->urls.empty());
    // The mail text travels percent-encoded inside the URL, so it is decoded before searching.
    const QString mail = QUrl::fromPercentEncoding(desktop->urls.back().toEncoded());
    EXPECT_TRUE(mail.contains(QStringLiteral("- 2 1/2  łyżeczki  mleko"))) << mail.toStdString();
    EXPECT_TRUE(mail.contains(QStringLiteral("- 1  jajko"))) << mail.toStdString();
}

TEST_F(KitchenTest, ThePlansMergedListFollowsTheSwitchAsThePageDoes) {
    std::filesystem::copy_file(std::filesystem::path(SOLVARIN_SOURCE_DIR) / "data" /
                                   "szablon_lista.html",
                               Path("data/szablon_lista.html"));
    // Each line is a number of portions, a tab and a recipe name. These portions count in the
    // list, not the one portion set in the spin box.
    WriteFile("plan.txt", "4\tRacuchy\r\n8\tPlacki\r\n");
    StartOnRacuchy();
    Switch()->click();
    Find<QPushButton>("ButtonLista")->click();
    Find<QAction>("ListaZPlanu1")->trigger();
    const std::string list = ReadFile("notes/Lista zakupów " +
                                      QDate::currentDate().toString("dd-MM-yyyy").toStdString());
    // One egg at Racuchy's own 4 portions and four at 8 of Placki: counted, as on the page.
    EXPECT_NE(list.find("<tr><td>5</td><td></td><td>jajek</td></tr>"), std::string::npos) << list;
    // Counted eggs lose their unit, so it may not turn up anywhere in the list.
    EXPECT_EQ(list.find("szt."), std::string::npos) << list;
}

TEST_F(KitchenTest, ScalingByTheFlourOnHandIsExact) {
    StartOnRacuchy();
    ScaleBy(QStringLiteral("mąka"), QStringLiteral("14 dag"));
    EXPECT_EQ(window->findChild<HaveDialog*>(), nullptr);
    // 4 portions times 14/50.
    EXPECT_TRUE(Has("<tr><td>Wybrana liczba porcji:</td><td>1 3/25</td></tr>"));
    // The factor is 14/50 = 7/25, so the portions are 4 * 7/25 = 28/25 = 1 3/25, and the flour
    // comes back as exactly the 14 dag typed. Scaling by the rounded single portion would give 12
    // 1/2 dag.
    EXPECT_TRUE(Has("<tr><td>14</td><td>dag</td><td>mąka</td></tr>"));
    EXPECT_TRUE(Has("Przeliczono według składnika: 14 dag mąka."));
    auto* box = Find<PortionsSpinBox>("SpinEdit1");
    EXPECT_EQ(box->value(), 1);
    // The box and the page say the same: the nearest whole number is marked as such, the tip
    // says the exact portions, and leaving the box changes neither.
    EXPECT_EQ(box->shownText(), QStringLiteral("\u2248 1"));
    EXPECT_TRUE(box->toolTip().contains(QStringLiteral("1 3/25"))) << box->toolTip().toStdString();
    const std::string scaled = Page();
    box->setFocus();
    // Emitted by hand to act out leaving the box. If that took the whole number 1 as a new choice,
    // the exact 1 3/25 would be lost.
    emit box->editingFinished();
    EXPECT_EQ(Page(), scaled);
    EXPECT_EQ(box->shownText(), QStringLiteral("\u2248 1"));

    // Grams against dekagrams, with kitchen amounts on: 140 g of 500 g is 7/25 again.
    Switch()->click();
    ScaleBy(QStringLiteral("mąka"), QStringLiteral("140 g"));
    EXPECT_TRUE(Has("<tr><td>Wybrana liczba porcji:</td><td>1 3/25</td></tr>"));
    // The typed grams only set the factor; the row keeps the recipe's own unit, dag.
    EXPECT_TRUE(Has("<tr><td>14</td><td>dag</td><td>mąka</td></tr>"));

    // Choosing portions again drops the note.
    Find<QSpinBox>("SpinEdit1")->setValue(8);
    EXPECT_FALSE(Has("Przeliczono"));
    EXPECT_TRUE(Has("<tr><td>Wybrana liczba porcji:</td><td>8</td></tr>"));
    // 8 differs from the whole number 1 held so far, so setting it signals a change, and the
    // approximation mark goes with the note.
    EXPECT_EQ(box->shownText(), QStringLiteral("8"));

    // Typing over the marked number is a choice like any other.
    ScaleBy(QStringLiteral("mąka"), QStringLiteral("14 dag"));
    ASSERT_EQ(box->shownText(), QStringLiteral("\u2248 1"));
    auto* editor = box->findChild<QLineEdit*>();
    // Selects the mark along with the number, so the typed digit replaces both.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("6"));
    EXPECT_EQ(box->shownText(), QStringLiteral("6"));
    EXPECT_TRUE(Has("<tr><td>Wybrana liczba porcji:</td><td>6</td></tr>"));
    EXPECT_FALSE(Has("Przeliczono"));
}

TEST_F(KitchenTest, AnAmountThatDoesNotReadIsExplainedAndChangesNothing) {
    StartOnRacuchy();
    const std::string before = Page();
    // Three kinds of refusal: a word that is no amount, a zero, and a measure in glasses that
    // can't be set against flour given by weight.
    for (const char* typed : {"dużo", "0", "2 szklanki"}) {
        ScaleBy(QStringLiteral("mąka"), QString::fromUtf8(typed));
        EXPECT_NE(window->findChild<HaveDialog*>(), nullptr) << typed << ": the dialog stays";
        EXPECT_EQ(Page(), before) << typed;
        // Closes the refused dialog before the next amount is tried in one of its own.
        window->findChild<HaveDialog*>()->reject();
    }
    const QStringList errors = desktop->Errors();
    // One error for each amount, in the order typed; the count must hold before the entries are
    // read by index.
    ASSERT_EQ(errors.size(), 3);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("Nie rozumiem")));
    EXPECT_TRUE(errors[1].contains(QStringLiteral("większa od zera")));
    EXPECT_TRUE(errors[2].contains(QStringLiteral("Nie można przeliczyć")));
}

} // namespace
} // namespace solvarin::test
