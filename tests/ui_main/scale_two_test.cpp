// The import window on a full-HD screen at scale 2 (960 x 540 device-independent pixels).

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>

#include "tests/support/temp_folder.h"
#include "tests/ui_support/mnemonics.h"
#include "tests/ui_support/window_fixture.h"
#include "ui/main/import_review_dialog.h"

namespace solvarin::test {
namespace {

// Measures the import window on a screen with a device pixel ratio of 2. One test pins down the
// screen itself; the other puts a recipe as JSON on the clipboard, calls the paste command and
// inspects the review dialog from inside the desktop's onDialog hook. The hook counts its visits,
// and the count is checked once the command returns. This path is the root from which the test
// copies data/db1.xml.
const std::filesystem::path kSource(SOLVARIN_SOURCE_DIR);

TEST(ScaleTwoScreen, IsFullHdAtTwice) {
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    // The geometry is in device-independent pixels: 960 x 540 times 2 gives 1920 x 1080.
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(960, 540));
}

class ScaleTwoTest : public WindowTest {};

// Every caption is shown whole, the window stays on the screen, and no two captions share
// their Alt letter.
TEST_F(ScaleTwoTest, TheImportWindowsCaptionsFitAndItStaysOnTheScreen) {
    TempFolder::Write(root / "data" / "db1.xml", TempFolder::Read(kSource / "data" / "db1.xml"));
    Start();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(
        R"({"@type": "Recipe", "name": "Zupa marchewkowa", "recipeCategory": "Zupy",
            "description": "Zupa na co dzień.",
            "recipeIngredient": ["1 l wody", "ok. 2 marchewki", "2/0 szklanki mleka"],
            "recipeInstructions": ["Ugotuj.", "Zmiksuj."], "image": "zupa.png"})"));
    int reviews = 0;
    desktop->onDialog = [&](QDialog& d) {
        auto* review = qobject_cast<ImportReviewDialog*>(&d);
        // Any other dialog is answered with 0 and left out of the count.
        if (!review)
            return 0;
        ++reviews;
        // Shown before measuring: isVisible() is false for the children of a hidden dialog, and
        // the loops below would skip them all.
        review->show();
        const QRect screen = review->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(review->frameGeometry()))
            << review->frameGeometry().x() << "," << review->frameGeometry().y() << " "
            << review->frameGeometry().width() << "x" << review->frameGeometry().height() << " on "
            << screen.width() << "x" << screen.height();
        // A label that wraps may be narrower than its hint without losing text, so only
        // single-line ones are measured.
        for (const QLabel* label : review->findChildren<QLabel*>())
            if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty())
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        for (const QAbstractButton* button : review->findChildren<QAbstractButton*>())
            if (button->isVisible())
                EXPECT_GE(button->width(), button->sizeHint().width())
                    << button->text().toStdString();
        // Header captions are no child widgets, so each column's width is compared with its text
        // in the header's font.
        const QHeaderView* header = review->Lines().horizontalHeader();
        const QFontMetrics metrics(header->font());
        for (int column = 0; column < review->Lines().columnCount(); ++column) {
            const QString caption = review->Lines().horizontalHeaderItem(column)->text();
            EXPECT_GE(header->sectionSize(column), metrics.horizontalAdvance(caption))
                << caption.toStdString();
        }
        EXPECT_EQ(MnemonicClashes(WidgetCaptions(*review)), QStringList());
        return 0;
    };
    window->Wklejprzepis1Click();
    // Without this count the test would pass unmeasured if the review never came up.
    EXPECT_EQ(reviews, 1);
}

} // namespace
} // namespace solvarin::test
