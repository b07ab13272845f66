// The about box: its frame, its parts, and what a click at each place does.

#include "recording_opener.h"
#include "ui/about/about.h"
#include "ui/about/web_links.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace solvarin {
namespace {

using test::RecordingOpener;

// Drives the about box with simulated mouse clicks and checks its geometry, its texts and the
// addresses it asks to open. The links get a recording opener and the box gets the links, so a
// click that leads to a page ends as a QUrl in browser.opened and no real browser starts. C++
// builds members in the order they are declared, so browser must stay before links and links
// before box: the opener's lambda points into browser, and box is constructed from links.
class AboutTest : public ::testing::Test {
protected:
    AboutTest() : links(QString(), QString(), browser.opener()), box(links) {}

    // Clicks where the user would: on whichever part lies on top at point.
    void ClickAt(QPoint point) {
        QWidget* target = box.childAt(point);
        ASSERT_NE(target, nullptr) << "nothing at " << point.x() << "," << point.y();
        // The event goes to the part itself, so the point must be in that part's coordinates:
        // (280, 170) in the box is (38, 34) in a part placed at (242, 136).
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&box, point));
    }

    RecordingOpener browser;
    WebLinks links;
    Tabout box;
};

TEST_F(AboutTest, FixedSizeCaptionAndDesignedPlace) {
    box.show();
    EXPECT_EQ(box.windowTitle(), "O programie:");
    EXPECT_EQ(box.size(), QSize(344, 224));
    EXPECT_EQ(box.minimumSize(), QSize(344, 224));
    EXPECT_EQ(box.maximumSize(), QSize(344, 224));
    EXPECT_FALSE(box.isSizeGripEnabled());
    EXPECT_EQ(box.pos(), QPoint(325, 120));

    // With equal minimum and maximum sizes Qt clamps the request, so even a resize from code
    // changes nothing.
    box.resize(600, 400);
    EXPECT_EQ(box.size(), QSize(344, 224));
}

TEST_F(AboutTest, PartsLieAtTheirPlaces) {
    const struct {
        const char* name;
        QRect place;
        bool hand;
    } cases[] = {
        {"Image1", {0, 0, 344, 224}, false},      {"Image2", {80, 66, 185, 47}, true},
        {"Image3", {242, 136, 95, 83}, true},     {"JvHTLabel1", {3, 116, 228, 52}, false},
        {"JvHTLabel2", {3, 172, 236, 52}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* part = box.findChild<QLabel*>(c.name);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->geometry(), c.place);
        // Comparing two booleans also fails when a part that should not have the hand cursor shows
        // one.
        EXPECT_EQ(part->cursor().shape() == Qt::PointingHandCursor, c.hand);
    }
}

TEST_F(AboutTest, CreditsAreBoldRichText) {
    for (const char* name : {"JvHTLabel1", "JvHTLabel2"}) {
        SCOPED_TRACE(name);
        auto* label = box.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::RichText);
        EXPECT_TRUE(label->text().contains("<b>"));
    }
    EXPECT_TRUE(box.findChild<QLabel*>("JvHTLabel1")->text().contains("Melvaro"));
    EXPECT_TRUE(box.findChild<QLabel*>("JvHTLabel2")->text().contains("Solvarin"));
}

TEST_F(AboutTest, EachPlaceOfTheBoxDoesItsOwnThing) {
    const struct {
        const char* place;
        QPoint point;
        bool closes;
        QList<QUrl> opens;
    } cases[] = {
        {"background, top left", {5, 5}, true, {}},
        {"background, right edge", {340, 60}, true, {}},
        {"background, between the areas", {250, 120}, true, {}},
        {"first credit text", {20, 130}, true, {}},
        {"second credit text", {20, 200}, true, {}},
        {"first area", {100, 80}, false, {QUrl(WebLinks::kDefaultProgramPage)}},
        {"first area, far corner", {264, 112}, false, {QUrl(WebLinks::kDefaultProgramPage)}},
        {"second area", {280, 170}, false, {QUrl(WebLinks::kDefaultSecondPage)}},
        {"second area, near corner", {242, 136}, false, {QUrl(WebLinks::kDefaultSecondPage)}},
    };
    // The points test the edges of the areas: Image2 starts at (80, 66) and is 185 by 47, so (264,
    // 112) is its last pixel. (250, 120) lies below it and above Image3, which starts at y 136.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        // The rows share one box and one recorder. Without clearing the list and showing the box
        // again, a row would see the address or the closed box left by the row before.
        browser.opened.clear();
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

        ClickAt(c.point);

        EXPECT_EQ(box.isVisible(), !c.closes);
        EXPECT_EQ(browser.opened, c.opens);
        box.hide();
    }
}

TEST_F(AboutTest, ShownModallyItReturnsWhenClicked) {
    // exec() blocks in its own event loop, so the click must be queued beforehand; the zero timer
    // fires once that loop runs.
    QTimer::singleShot(0, &box, [this] { ClickAt({5, 5}); });
    box.exec();
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(browser.opened.isEmpty());
}

TEST_F(AboutTest, ARightClickDoesNothing) {
    box.show();
    QWidget* area = box.findChild<QWidget*>("Image2");
    QTest::mouseClick(area, Qt::RightButton, {}, {10, 10});
    QWidget* background = box.findChild<QWidget*>("Image1");
    QTest::mouseClick(background, Qt::RightButton, {}, {5, 5});
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(browser.opened.isEmpty());
}

} // namespace
} // namespace solvarin
