// The clash dialog on its own: each button's choice, Escape, the "for all" box, the keyboard,
// captions that fit, and the two versions shown as text.

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "tests/ui_support/mnemonics.h"
#include "tests/ui_support/test_environment.h"
#include "ui/main/clash_dialog.h"
#include "ui/main/focus_marker.h"

namespace solvarin::test {
namespace {

// Opens ClashDialog by itself, with no import behind it, and checks what a cook can do in it.
// TwoBigos builds a setup of two versions that share a title but differ in their text, and its
// moreFollow decides whether the "for all" box is on show. The dialog tests then bring the dialog
// up through ShowActive, act on it by mouse or key, and read result() and Answer(), which have to
// hold after the dialog has closed. The last test needs no dialog: it checks the title and the
// HTML that VersionOf makes from a recipe.
ClashDialog::Setup TwoBigos(bool moreFollow) {
    ClashDialog::Setup setup;
    setup.mine = {QStringLiteral("Bigos"), QStringLiteral("<h3>Bigos</h3><p>moja kapusta</p>")};
    setup.arriving = {QStringLiteral("Bigos"), QStringLiteral("<h3>Bigos</h3><p>nowa kapusta</p>")};
    setup.secondTitle = QStringLiteral("Bigos (2)");
    setup.moreFollow = moreFollow;
    return setup;
}

// Shown and active, so keys and focus reach it offscreen.
void ShowActive(QWidget& dialog) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // ASSERT_ macros need a function that returns void, and a failure leaves only this helper: the
    // calling test is marked as failed but runs on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// Four buttons, each with the box clear and ticked, make eight rounds. Every round builds a new
// dialog, because the click under test closes it.
TEST(ClashDialogTest, EachButtonGivesItsChoiceAndTheBoxHoldsItForTheRest) {
    const struct {
        const char* button;
        ClashChoice choice;
    } kCases[] = {
        {"KeepMine", ClashChoice::KeepMine},
        {"TakeNew", ClashChoice::TakeNew},
        {"KeepBoth", ClashChoice::KeepBoth},
        {"Skip", ClashChoice::Skip},
    };
    for (const auto& c : kCases)
        for (const bool ticked : {false, true}) {
            SCOPED_TRACE(std::string(c.button) + (ticked ? " for all" : " once"));
            ClashDialog dialog(TwoBigos(true), nullptr);
            ShowActive(dialog);
            auto* forAll = dialog.findChild<QCheckBox*>(QStringLiteral("ForAll"));
            ASSERT_NE(forAll, nullptr);
            EXPECT_TRUE(forAll->isVisible());
            // Set before the click: the button closes the dialog, so a later tick would come too
            // late to be part of the answer.
            forAll->setChecked(ticked);
            auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(c.button));
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(dialog.Answer().choice, c.choice);
            EXPECT_EQ(dialog.Answer().forAll, ticked);
        }
}

// With moreFollow false there is no later clash for an answer to hold for, so forAll has to stay
// false whatever state the box is in.
TEST(ClashDialogTest, EscapeSkipsAndNothingHoldsForTheRestWhenNoneFollow) {
    ClashDialog dialog(TwoBigos(false), nullptr);
    ShowActive(dialog);
    auto* forAll = dialog.findChild<QCheckBox*>(QStringLiteral("ForAll"));
    EXPECT_FALSE(forAll->isVisible());
    // setChecked works on a hidden widget too, so the box really is ticked here, and an Answer()
    // that merely passed on its state would fail below.
    forAll->setChecked(true); // hidden: it cannot count
    // Escape rejects the dialog where the Skip button accepts it, yet both have to read as
    // ClashChoice::Skip.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.Answer().choice, ClashChoice::Skip);
    EXPECT_FALSE(dialog.Answer().forAll);
}

TEST(ClashDialogTest, EveryChoiceHasItsOwnLetterAndEnterKeepsMineFirst) {
    const struct {
        Qt::Key letter;
        ClashChoice choice;
    } kCases[] = {
        {Qt::Key_Z, ClashChoice::KeepMine},
        {Qt::Key_W, ClashChoice::TakeNew},
        {Qt::Key_O, ClashChoice::KeepBoth},
        {Qt::Key_P, ClashChoice::Skip},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(QKeySequence(c.letter).toString().toStdString());
        ClashDialog dialog(TwoBigos(true), nullptr);
        ShowActive(dialog);
        // Checked before the key is pressed: Qt clicks a button by its letter only when no other
        // control claims that letter. With two claimants it just moves the focus, and no choice
        // would be made.
        EXPECT_TRUE(MnemonicClashes(WidgetCaptions(dialog)).isEmpty());
        QTest::keyClick(&dialog, c.letter, Qt::AltModifier);
        // A mnemonic presses the button down and lets it go a moment later from a timer. The
        // dialog closes on that release, so result() read without the wait could still be the old
        // one.
        EXPECT_TRUE(WaitForButtonAnimations(dialog));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Answer().choice, c.choice);
    }
    // The focus starts where nothing is lost.
    ClashDialog dialog(TwoBigos(false), nullptr);
    ShowActive(dialog);
    // Sent to whichever widget has the focus, with no Tab or click before it, so the answer
    // depends on where the dialog puts the focus when it opens.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.Answer().choice, ClashChoice::KeepMine);
}

TEST(ClashDialogTest, TabReachesBothVersionsEveryButtonAndTheBoxWithAFrameOnEach) {
    ClashDialog dialog(TwoBigos(true), nullptr);
    ShowActive(dialog);
    auto* marker = dialog.findChild<FocusMarker*>();
    ASSERT_NE(marker, nullptr);
    QStringList reached;
    // Twelve presses for the seven names expected below leave room for the focus to pass other
    // stops or come round again. Names met twice are kept once.
    for (int i = 0; i < 12; ++i) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        if (!reached.contains(focused->objectName()))
            reached << focused->objectName();
        // Compared at every stop, repeated ones included, and before the next Tab, so the frame
        // has to have followed the focus by the time the key press returns.
        EXPECT_EQ(marker->Framed(), focused) << focused->objectName().toStdString();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    for (const char* name :
         {"Mine", "Arriving", "KeepMine", "TakeNew", "KeepBoth", "Skip", "ForAll"})
        EXPECT_TRUE(reached.contains(QString::fromLatin1(name)))
            << name << ": " << reached.join(QLatin1Char(' ')).toStdString();
}

TEST(ClashDialogTest, AVersionThatCannotBeReplacedOffersNoTakingTheNewOne) {
    ClashDialog::Setup setup = TwoBigos(false);
    setup.canTakeNew = false;
    ClashDialog dialog(setup, nullptr);
    ShowActive(dialog);
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("TakeNew"))->isEnabled());
    // The letter must do nothing while its button is disabled. The wait that follows gives a click
    // begun by mistake time to finish, so that it would show in the answer.
    QTest::keyClick(&dialog, Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(WaitForButtonAnimations(dialog));
    EXPECT_NE(dialog.Answer().choice, ClashChoice::TakeNew);
}

// Captions are laid out, never cut, at any font size a scale brings.
TEST(ClashDialogTest, EveryCaptionFitsItsControlAtADoubledFont) {
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        ClashDialog dialog(TwoBigos(true), nullptr);
        QFont font = dialog.font();
        // Changed before the dialog is shown, so that its first layout is already made for the
        // larger font. At scale 1 the size stays as it was and serves as the plain case.
        font.setPointSizeF(font.pointSizeF() * scale);
        dialog.setFont(font);
        ShowActive(dialog);
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            SCOPED_TRACE(button->text().toStdString());
            // The size hint is the room a button asks for its caption in the current font;
            // anything smaller would cut the text.
            EXPECT_GE(button->width(), button->sizeHint().width());
            EXPECT_GE(button->height(), button->sizeHint().height());
            // geometry() is given in the parent's coordinates, which for a button placed directly
            // in the dialog are those of dialog.rect().
            EXPECT_TRUE(dialog.rect().contains(button->geometry()));
        }
    }
}

TEST(ClashDialogTest, ARecipesVersionShowsItsLinesAndStepsAsText) {
    TKolekcja dicts;
    TPrzepis recipe;
    // The recipe holds code page bytes, so B3 and B9 have to come out as U+0142 and U+0105 in the
    // version's title. The tags around them are part of the name and not markup.
    recipe.tytul = "Zupa <b>\xB3\xB9"
                   "ka</b>"; // "łąka" in Windows-1250
    recipe.porcje = TIlosc::Whole(4);
    TSkladnik line;
    line.nazwa = "marchew";
    line.ilosc = TIlosc::Whole(2);
    recipe.skladniki.push_back(line);
    recipe.opis = {"Gotuj <script>x</script>."};
    const ClashVersion version = VersionOf(recipe, dicts);
    // The title is plain text: decoded, but with its tags left as typed and no entities in their
    // place.
    EXPECT_EQ(version.title, QStringLiteral("Zupa <b>\u0142\u0105ka</b>"));
    QTextBrowser shown;
    shown.setHtml(version.html);
    // Reading the HTML back through a browser widget shows what the cook would see. An unescaped
    // <b> would be taken as formatting and vanish from the text, so finding it here proves that it
    // was escaped.
    const QString text = shown.toPlainText();
    for (const QString& part :
         {QStringLiteral("Zupa <b>\u0142\u0105ka</b>"), QStringLiteral("marchew"),
          QStringLiteral("Gotuj <script>x</script>.")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
}

} // namespace
} // namespace solvarin::test
