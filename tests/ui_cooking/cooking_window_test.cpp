// The cooking-mode window on a hand-built recipe: keys, clicks, timers on a fake clock.
#include "ui/cooking/cooking_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "core/text/text.h"
#include "tests/render/fixtures.h"
#include "ui/cooking/cooking_look.h"

namespace solvarin {
namespace {

using test::Line;

// The characters shown below root that the font they are shown in has no glyph for: each is an
// empty box on the cook's screen.
QString MissingGlyphs(const QWidget& root) {
    // Characters are added as they are met, repeats included, so an empty result means that every
    // character looked at has a glyph.
    QString missing;
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        // Asks whether the widget would show if root were shown, so parts hidden on their own
        // account, such as an alarm that is not ringing, are left out.
        if (!w->isVisibleTo(&root))
            continue;
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            // Label texts carry markup; going through a document leaves the characters the cook
            // sees, without the tags.
            QTextDocument document;
            document.setHtml(label->text());
            text = document.toPlainText();
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            text = button->text();
        }
        const QFontMetrics metrics(w->font());
        // UCS-4 keeps a character outside the basic plane in one piece, where QString holds two
        // halves. Spaces, line ends and control characters are passed over, as they need no glyph.
        for (char32_t c : text.toUcs4())
            if (c > U' ' && !metrics.inFontUcs4(c))
                missing += QString::fromUcs4(&c, 1);
    }
    return missing;
}

// Three steps: the first names two durations and a day-scale wait, the second none.
struct CookingWindowTest : testing::Test {
    TKolekcja dicts = test::Dictionaries();
    TPrzepis recipe;
    // The fake clock, in milliseconds. It stands still until a test adds to it, and the tests then
    // call RefreshTimers so that the window reads the new time.
    std::int64_t ms = 0;
    int asked = 0;
    int sounds = 0;
    // What the fake question answers: false stays in cooking mode, true leaves.
    bool leaveAnswer = false;
    // Declared last so that it is destroyed first: the callbacks given to it in SetUp use ms,
    // asked, sounds and leaveAnswer of this fixture.
    std::unique_ptr<CookingWindow> window;

    void SetUp() override {
        // The recipe's texts are kept in code page 1250, so the UTF-8 literals with Polish letters
        // must be converted before they are stored.
        recipe.tytul = Utf8ToCp1250("Grochówka");
        recipe.porcje = ParseIlosc("4");
        // Written for 4 portions and wanted for 8, so amounts double: the 1 1/2 glasses below are
        // shown as 3.
        recipe.docelowa = ParseIlosc("8");
        recipe.skladniki = {Line("1 1/2", "szklanka", "groch")};
        recipe.opis = {Utf8ToCp1250("Groch namocz na noc, potem gotuj 2 minuty i jeszcze "
                                    "1 h 20 min."),
                       Utf8ToCp1250("Posól."), Utf8ToCp1250("Podawaj gorącą.")};
        CookingWindow::Options options;
        options.clock = [this] { return ms; };
        options.ask = [this](QWidget*, const QString&) {
            ++asked;
            return leaveAnswer;
        };
        options.keepScreenAwake = false;
        options.sound = [this] { ++sounds; };
        // Fixes the look the window starts in, which the test of the two looks relies on.
        options.dark = false;
        window = std::make_unique<CookingWindow>(recipe, dicts, options);
        // Tests use this size: a click at y 350 is at half height, x 100 falls in the left half
        // and x 900 in the right, and the least sizes of buttons and alarm are fractions of 700.
        window->resize(1000, 700);
        window->show();
    }

    QString Counter() const { return window->findChild<QLabel*>("StepCounter")->text(); }
    QString StepText() const { return window->findChild<QLabel*>("StepText")->text(); }
    void Key(Qt::Key key) { QTest::keyClick(window.get(), key); }
    void ClickAt(int x) { QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(x, 350)); }
    QLabel* Alarm() const { return window->findChild<QLabel*>("TimerAlarm"); }
    QPushButton* Button(const char* name) const {
        auto* b = window->findChild<QPushButton*>(name);
        // EXPECT and not ASSERT, because a fatal assertion cannot stand in a function that returns
        // a value.
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    // The first timer of the first step started and run to its end.
    void RingFirstTimer() {
        // Works from the first step, where key 1 means the timer of 2 minutes; 120,000 ms is
        // exactly its length, so the refresh finds it ended.
        Key(Qt::Key_1);
        ms += 120'000;
        window->RefreshTimers();
    }
};

TEST_F(CookingWindowTest, KeysAndClickHalvesMoveBetweenStepsWithinTheEnds) {
    EXPECT_EQ(Counter(), "krok 1 z 3");
    struct Move {
        Qt::Key key;
        const char* counter;
    };
    // Rows follow on from one another. Left at step 1 and PageDown at step 3 must change nothing,
    // and the last row is back at step 1 for the clicks below.
    for (const Move& m : {Move{Qt::Key_Left, "krok 1 z 3"}, Move{Qt::Key_Space, "krok 2 z 3"},
                          Move{Qt::Key_Right, "krok 3 z 3"}, Move{Qt::Key_PageDown, "krok 3 z 3"},
                          Move{Qt::Key_PageUp, "krok 2 z 3"}, Move{Qt::Key_Left, "krok 1 z 3"}}) {
        Key(m.key);
        EXPECT_EQ(Counter(), m.counter) << m.key;
    }
    ClickAt(900);
    EXPECT_EQ(Counter(), "krok 2 z 3");
    ClickAt(100);
    EXPECT_EQ(Counter(), "krok 1 z 3");
}

TEST_F(CookingWindowTest, StepShowsTheIngredientWithItsScaledAmountAndTimerButtons) {
    EXPECT_TRUE(StepText().contains("<b>Groch</b>"));
    // 1 1/2 times 8/4 is 3. The no-break space U+00A0 between number and unit is what keeps the
    // two on one line.
    EXPECT_TRUE(StepText().contains(u"(3\u00A0szklanki)")) << StepText().toStdString();
    auto* first = window->findChild<QPushButton*>("StepTimer1");
    auto* second = window->findChild<QPushButton*>("StepTimer2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->text().contains("2 minuty"));
    EXPECT_TRUE(second->text().contains("1 h 20 min"));
    EXPECT_EQ(window->findChild<QPushButton*>("StepTimer3"), nullptr) << "a wait has no timer";
    const QString ingredients = window->findChild<QLabel*>("Ingredients")->text();
    EXPECT_TRUE(ingredients.contains("<b>3 szklanki</b> grochow")) << ingredients.toStdString();
}

// On lines of any width, an amount is never cut between its number and its unit
// ("(3" at the end of one line, "szklanki)" at the start of the next).
TEST_F(CookingWindowTest, AnAmountInAStepStaysOnOneLine) {
    const QLabel* step = window->findChild<QLabel*>("StepText");
    QTextDocument document;
    // The font must be set before the text is laid out, so that lines break where they would in
    // the label's own type.
    document.setDefaultFont(step->font());
    document.setHtml(step->text());
    // toPlainText turns the no-break space into an ordinary one, so the text searched for has a
    // plain space.
    const int at = document.toPlainText().indexOf(QStringLiteral("(3 szklanki)"));
    ASSERT_GE(at, 0) << document.toPlainText().toStdString();
    // Measured in the amount's own font, from a line just wide enough for it.
    QTextCursor cursor(&document);
    // A cursor reports the format of the character before it, so it stands one past the opening
    // bracket to get the amount's format and not that of the word before.
    cursor.setPosition(at + 1);
    const QFontMetrics metrics(cursor.charFormat().font());
    const int margins = 2 * static_cast<int>(document.documentMargin());
    // Widths run from one that just holds the amount, with both margins and 8 pixels to spare, up
    // to the whole text on one line. Steps of 3 pixels bring the line end to many places around
    // the amount.
    for (int width = metrics.horizontalAdvance(QStringLiteral("(3 szklanki)")) + margins + 8;
         width < metrics.horizontalAdvance(document.toPlainText()); width += 3) {
        document.setTextWidth(width);
        (void)document.size(); // lays the lines out
        const QTextBlock block = document.findBlock(at);
        const QTextLayout* layout = block.layout();
        // The layout counts positions from the start of its own block, not of the document.
        const int first = at - block.position();
        ASSERT_TRUE(layout->lineForTextPosition(first).isValid());
        // The amount has 12 characters, so first + 11 is the closing bracket; equal line numbers
        // for both ends mean that it was not split.
        EXPECT_EQ(layout->lineForTextPosition(first).lineNumber(),
                  layout->lineForTextPosition(first + 11).lineNumber())
            << "at " << width << " pixels";
    }
}

TEST_F(CookingWindowTest, TimersRunAcrossStepsRingAtZeroAndStopWhenTouched) {
    window->findChild<QPushButton*>("StepTimer1")->click();
    Key(Qt::Key_2); // the second timer of the step, by its number
    ASSERT_EQ(window->Timers().Timers().size(), 2u);
    Key(Qt::Key_Space);
    // One of the two minutes has passed, so 1:00 is left. The strip still names step 1, where the
    // timer was started, although step 2 is on show.
    ms += 60'000;
    window->RefreshTimers();
    auto* strip = window->findChild<QPushButton*>("RunningTimer1");
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->text().contains("1:00")) << strip->text().toStdString();
    EXPECT_TRUE(strip->text().contains("krok 1: 2 minuty")) << strip->text().toStdString();
    ms += 60'000;
    window->RefreshTimers();
    // The button found at 1:00 is read again here, so a refresh must update the strip's button in
    // place and not replace it while its timer lives.
    EXPECT_TRUE(strip->text().contains("KONIEC")) << strip->text().toStdString();
    const QString lit = strip->styleSheet();
    window->RefreshTimers();
    window->RefreshTimers();
    EXPECT_NE(strip->styleSheet(), lit) << "the ringing strip flashes";
    // This timer already rings, so a touch removes it at once; the same touch on one still
    // counting brings up a question first.
    strip->click();
    EXPECT_EQ(window->findChild<QPushButton*>("RunningTimer1"), nullptr);
    EXPECT_EQ(window->Timers().Timers().size(), 1u) << "the hour and twenty minutes still run";
    EXPECT_EQ(Counter(), "krok 2 z 3") << "a touch on the strip is no step";
}

TEST_F(CookingWindowTest, EveryShownCharacterHasAGlyphInItsFont) {
    EXPECT_EQ(MissingGlyphs(*window).toStdString(), "") << "the step's timers and its wait";
    Key(Qt::Key_1);
    EXPECT_EQ(MissingGlyphs(*window).toStdString(), "") << "a running timer";
    ms += 120'000;
    window->RefreshTimers();
    EXPECT_EQ(MissingGlyphs(*window).toStdString(), "") << "a ringing timer";
}

TEST_F(CookingWindowTest, ARingingTimerFlashesInTheStripsLargeType) {
    Key(Qt::Key_1);
    const auto* strip = window->findChild<QPushButton*>("RunningTimer1");
    ASSERT_NE(strip, nullptr);
    const QFont running = strip->font();
    EXPECT_GE(running.pixelSize(), 20);
    ms += 120'000;
    // The strip's style sheet has changed two refreshes after the end, so four refreshes see more
    // than one phase of the flash. A style sheet can bring its own font, hence the check of size
    // and weight in each phase.
    for (int flash = 0; flash < 4; ++flash) {
        window->RefreshTimers();
        EXPECT_EQ(strip->font().pixelSize(), running.pixelSize()) << flash;
        EXPECT_TRUE(strip->font().bold()) << flash;
    }
}

TEST_F(CookingWindowTest, EscAsksWhileATimerRunsAndLeavesOnlyOnYes) {
    Key(Qt::Key_1);
    Key(Qt::Key_Escape);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(window->isVisible());
    leaveAnswer = true;
    // The timer still runs, so the question comes a second time; the earlier No is not remembered.
    Key(Qt::Key_Escape);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(CookingWindowTest, EscLeavesWithoutAskingWhenOnlyRingingOrNoTimers) {
    Key(Qt::Key_1);
    ms += 120'000;
    window->RefreshTimers();
    // Enter comes first because Esc on a ringing timer would itself be taken as the answer to the
    // chime. With the timer gone, Esc finds nothing to ask about.
    Key(Qt::Key_Return);
    EXPECT_TRUE(window->Timers().Timers().empty()) << "Enter silences what rings";
    Key(Qt::Key_Escape);
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(CookingWindowTest, TheRecipeIsNotChanged) {
    Key(Qt::Key_Space);
    Key(Qt::Key_1);
    window->close();
    // Amounts are scaled for display alone: after the window closes, the recipe still holds 1 1/2
    // and not the 3 that was shown.
    EXPECT_EQ(recipe.docelowa.Written(), "8");
    EXPECT_EQ(recipe.skladniki[0].ilosc.Written(), "1 1/2");
    EXPECT_EQ(recipe.opis.size(), 3u);
}

// An ended timer is not a badge in a corner: a band across the middle of the window, in type
// read from across the kitchen, names the step's words and the time, and flashes.
TEST_F(CookingWindowTest, AnEndedTimerFillsTheWindowWithItsWordsAndTime) {
    Key(Qt::Key_1);
    ms += 60'000;
    window->RefreshTimers();
    EXPECT_FALSE(Alarm()->isVisible()) << "nothing to say while it counts down";
    ms += 60'000;
    window->RefreshTimers();
    ASSERT_TRUE(Alarm()->isVisible());
    // Read as plain text, so that markup between the words and the time cannot break the match.
    QTextDocument said;
    said.setHtml(Alarm()->text());
    EXPECT_TRUE(said.toPlainText().contains("KONIEC: krok 1: 2 minuty"))
        << said.toPlainText().toStdString();
    // The band gives the timer's full length, not the time left, which is zero by now.
    EXPECT_TRUE(said.toPlainText().contains("2:00")) << said.toPlainText().toStdString();
    const QRect band = Alarm()->geometry();
    EXPECT_EQ(band.width(), window->width());
    // In the window of 700 pixels this asks for a band at least 233 high, and the type below for
    // at least 58.
    EXPECT_GE(band.height(), window->height() / 3);
    EXPECT_TRUE(window->rect().contains(band));
    EXPECT_GE(Alarm()->font().pixelSize(), window->height() / 12);
    const QString lit = Alarm()->styleSheet();
    window->RefreshTimers();
    window->RefreshTimers();
    EXPECT_NE(Alarm()->styleSheet(), lit) << "the band flashes";
}

// The chime sounds when the timer ends and again every two seconds until the cook answers by
// any key or a touch anywhere; the answer only silences, it does not turn a step.
TEST_F(CookingWindowTest, TheChimeRepeatsUntilAKeyOrATouchWhichOnlySilences) {
    struct Answer {
        const char* name;
        std::function<void(CookingWindowTest&)> give;
    };
    // The lambdas take the fixture as a parameter and capture nothing, so the table can hold
    // clicks and keys side by side.
    const Answer answers[] = {
        {"Space", [](CookingWindowTest& t) { t.Key(Qt::Key_Space); }},
        {"a letter", [](CookingWindowTest& t) { t.Key(Qt::Key_A); }},
        {"Escape", [](CookingWindowTest& t) { t.Key(Qt::Key_Escape); }},
        {"a touch on the band",
         [](CookingWindowTest& t) {
             // Sent to the band itself, because QTest delivers a click to the widget it is given,
             // whatever lies on top.
             QTest::mouseClick(t.Alarm(), Qt::LeftButton, {}, t.Alarm()->rect().center());
         }},
        {"a touch on the right half", [](CookingWindowTest& t) { t.ClickAt(900); }},
    };
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.name);
        // All answers are tried on one window. The checks at the end of a round, no timer left and
        // still step 1, are also what the next RingFirstTimer needs.
        sounds = 0;
        RingFirstTimer();
        EXPECT_EQ(sounds, 1);
        for (int tick = 0; tick < 16; ++tick)
            window->RefreshTimers();
        // One chime at the end of the timer, then one at the 8th and one at the 16th refresh: 3 in
        // all.
        EXPECT_EQ(sounds, 3) << "every eight ticks of a quarter second";
        a.give(*this);
        EXPECT_FALSE(Alarm()->isVisible());
        EXPECT_TRUE(window->Timers().Timers().empty());
        EXPECT_EQ(Counter(), "krok 1 z 3");
        EXPECT_TRUE(window->isVisible());
        // Another 16 refreshes would add two chimes if the answer had hidden the band but left the
        // sound going.
        for (int tick = 0; tick < 16; ++tick)
            window->RefreshTimers();
        EXPECT_EQ(sounds, 3);
    }
}

// Floury hands: large buttons go back and forward within the ends, and Zakończ leaves (asking
// while a timer runs, as Esc does).
TEST_F(CookingWindowTest, LargeButtonsTurnStepsAndFinish) {
    QPushButton* back = Button("Wstecz");
    QPushButton* forward = Button("Dalej");
    QPushButton* finish = Button("Zakoncz");
    for (QPushButton* b : {back, forward, finish}) {
        EXPECT_GE(b->height(), window->height() / 14) << b->objectName().toStdString();
        // A focused button takes Space as a click on itself, and the key would then no longer
        // reach the window as the next step.
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << "Space belongs to the window";
    }
    EXPECT_EQ(finish->text(), "Zakończ");
    EXPECT_FALSE(back->isEnabled());
    forward->click();
    EXPECT_EQ(Counter(), "krok 2 z 3");
    EXPECT_TRUE(back->isEnabled());
    forward->click();
    EXPECT_EQ(Counter(), "krok 3 z 3");
    EXPECT_FALSE(forward->isEnabled());
    back->click();
    EXPECT_EQ(Counter(), "krok 2 z 3");
    // Back to the first step, the one that has a StepTimer1. The button is looked up only now,
    // after the move, since step buttons belong to the step shown.
    back->click();
    Button("StepTimer1")->click();
    finish->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(window->isVisible());
    leaveAnswer = true;
    finish->click();
    EXPECT_FALSE(window->isVisible());
}

// The portions the amounts are for, with the word Polish needs after "na".
TEST(CookingWindowPortions, ShownWithTheirWordOrNotAtAll) {
    struct Case {
        const char* porcje;
        const char* docelowa;
        const char* shown; // empty: no caption
    };
    // Without a wanted number the recipe's own counts. 1 takes porcję; 4 and 22 take porcje; 8 and
    // 12 take porcji, 12 in spite of its final 2, and so does a fraction.
    const Case cases[] = {
        {"4", "8", "na 8 porcji"},
        {"4", "", "na 4 porcje"},
        {"4", "1", "na 1 porcję"},
        {"4", "22", "na 22 porcje"},
        {"4", "12", "na 12 porcji"},
        {"2", "1 1/2", "na 1 1/2 porcji"},
        {"", "", ""},
    };
    const TKolekcja dicts = test::Dictionaries();
    for (const Case& c : cases) {
        TPrzepis recipe;
        recipe.tytul = "Zupa";
        recipe.porcje = ParseIlosc(c.porcje);
        recipe.docelowa = ParseIlosc(c.docelowa);
        CookingWindow::Options options;
        options.keepScreenAwake = false;
        CookingWindow window(recipe, dicts, options);
        window.show();
        const auto* portions = window.findChild<QLabel*>("Portions");
        ASSERT_NE(portions, nullptr);
        // The label exists even without a caption and is hidden then. isVisible needs the window
        // itself to be shown, hence the show() above.
        EXPECT_EQ(portions->isVisible(), *c.shown != 0) << c.docelowa;
        if (*c.shown) {
            EXPECT_EQ(portions->text().toStdString(), c.shown);
        }
    }
}

// Both looks of the window are its own and read at a glance: every colour pair reaches 7:1,
// the window is drawn in them, the step's amounts take the look's colour, and the button
// switches between them.
TEST_F(CookingWindowTest, TheLightAndTheDarkLookAreHighContrastAndSwitch) {
    for (const CookingLook* look : {&LightCookingLook(), &DarkCookingLook()}) {
        EXPECT_GE(ContrastRatio(look->text, look->background), 7.0);
        EXPECT_GE(ContrastRatio(look->amount, look->background), 7.0);
        EXPECT_GE(ContrastRatio(look->buttonText, look->button), 7.0);
        EXPECT_GE(ContrastRatio(look->alarmText, look->alarm), 7.0);
        EXPECT_GE(ContrastRatio(look->alarmOtherText, look->alarmOther), 7.0);
    }
    // Checks the measure itself against its known maximum: (1 + 0.05) / (0 + 0.05) = 21 for white
    // on black.
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::black), 21.0);
    // Reads a pixel of the window as it is painted, so a look that is set but not drawn would
    // fail.
    const auto corner = [this] { return window->grab().toImage().pixelColor(3, 3); };
    EXPECT_FALSE(window->Dark());
    EXPECT_EQ(corner(), LightCookingLook().background);
    EXPECT_TRUE(StepText().contains(LightCookingLook().amount.name())) << StepText().toStdString();
    Button("Wyglad")->click();
    EXPECT_TRUE(window->Dark());
    EXPECT_EQ(corner(), DarkCookingLook().background);
    // The colour is written into the step's rich text, so a switch has to build that text anew and
    // not just repaint the window.
    EXPECT_TRUE(StepText().contains(DarkCookingLook().amount.name())) << StepText().toStdString();
    EXPECT_EQ(Counter(), "krok 1 z 3") << "the button is no step";
    EXPECT_EQ(MissingGlyphs(*window).toStdString(), "");
}

// The sign that the screen is kept awake shows only while it is (the bus tests show it lit).
TEST_F(CookingWindowTest, NoAwakeSignWhenTheScreenIsNotKeptAwake) {
    ASSERT_FALSE(window->ScreenKeptAwake());
    EXPECT_FALSE(window->findChild<QLabel*>("AwakeSign")->isVisible());
}

// A laptop's screen and a long recipe: eighteen ingredient lines with notes and a step that
// names five durations, one a range.
TEST(CookingWindowLayout, ALongRecipeFitsASmallScreenWithEveryTimerButtonInside) {
    const TKolekcja dicts = test::Dictionaries();
    TPrzepis recipe;
    recipe.tytul = Utf8ToCp1250("Bigos na dwa dni");
    recipe.porcje = ParseIlosc("4");
    recipe.docelowa = ParseIlosc("4");
    for (int i = 0; i < 18; ++i)
        recipe.skladniki.push_back(
            Line("1", "szklanka", "groch", Utf8ToCp1250("namoczonego dzień wcześniej")));
    recipe.opis = {Utf8ToCp1250("Namocz na godzinę, gotuj około 25 minut, potem 50 do 60 minut, "
                                "duś jeszcze 1 h 20 min i na koniec piecz 10 minut.")};
    CookingWindow::Options options;
    options.keepScreenAwake = false;
    CookingWindow window(recipe, dicts, options);
    const QSize screen(1024, 600);
    window.resize(screen);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A layout's own minimum and one set by hand both bind the window, so the larger of the two
    // must fit the screen in each direction.
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    EXPECT_LE(least.width(), screen.width()) << "a window manager would not fill the screen";
    EXPECT_LE(least.height(), screen.height());
    EXPECT_EQ(window.size(), screen);
    // Five times, five buttons: an hour, 25 minutes, 50 to 60 minutes, 1 h 20 min and 10 minutes.
    // The range counts once.
    for (int n = 1; n <= 5; ++n) {
        const auto* button = window.findChild<QPushButton*>(QStringLiteral("StepTimer%1").arg(n));
        ASSERT_NE(button, nullptr) << n;
        // A widget's geometry is relative to its parent, so the corner is mapped to the window
        // before the two rectangles are compared.
        const QRect at(button->mapTo(&window, QPoint(0, 0)), button->size());
        EXPECT_TRUE(window.rect().contains(at)) << n << " lies outside the window";
        // A button narrower than its size hint would lie inside the window and still cut off its
        // text.
        EXPECT_GE(button->width(), button->sizeHint().width()) << n << " is cut";
    }
    const auto* ingredients = window.findChild<QLabel*>("Ingredients");
    // A fifth of 1024 is 204 pixels; long notes and a long step must not squeeze the list below
    // that.
    EXPECT_GE(ingredients->width(), screen.width() / 5) << "the ingredients keep their column";
}

// One pause, one timer: the night after "co najmniej 8 godzin" is that same pause, and a wait
// the recipe only offers is a note without a timer; the amounts follow the core's placing.
TEST(CookingWindowPauses, OneTimerPerPauseAndOptionalWaitsAsNotes) {
    const TKolekcja dicts = test::Dictionaries();
    TPrzepis recipe;
    recipe.tytul = Utf8ToCp1250("Sernik");
    recipe.porcje = ParseIlosc("4");
    recipe.skladniki = {Line("1 1/2", "szklanka", "groch")};
    // Three cases in one step: a glass named in the text itself, 8 hours with a night that belongs
    // to them, and a next day that is only offered.
    recipe.opis = {Utf8ToCp1250("W szklance grochu nic. Schłodź w lodówce co najmniej 8 godzin, "
                                "najlepiej przez noc. Można podać następnego dnia.")};
    CookingWindow::Options options;
    options.keepScreenAwake = false;
    CookingWindow window(recipe, dicts, options);
    window.show();
    const auto* timer = window.findChild<QPushButton*>("StepTimer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->text().contains("8 godzin")) << timer->text().toStdString();
    EXPECT_EQ(window.findChild<QPushButton*>("StepTimer2"), nullptr);
    QStringList notes;
    // The notes are found by the sign they begin with. Joining each text with its tooltip lets one
    // comparison catch a missing note, an extra one or a wrong hint.
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("\u25F7")))
            notes << label->text() + "|" + label->toolTip();
    }
    EXPECT_EQ(notes.join(";").toStdString(),
              "\u25F7 następnego dnia|Czas do wyboru, bez minutnika");
    const QString text = window.findChild<QLabel*>("StepText")->text();
    // Had the ingredient's 1 1/2 glasses been placed in this step, the text would hold a bracket
    // ending in these letters.
    EXPECT_FALSE(text.contains("szklanki)")) << "a glass of its own is no line's amount";
}

} // namespace
} // namespace solvarin
