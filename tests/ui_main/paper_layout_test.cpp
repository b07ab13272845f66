// The page on paper: white under the page's own text colours.

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QToolButton>

#include "tests/ui_support/window_fixture.h"
#include "ui/main/paper_layout.h"

namespace solvarin::test {
namespace {

// Every background in the document, by where it is.
QStringList Backgrounds(QTextDocument& document) {
    QStringList found;
    const auto frames = [&found](QTextFrame* frame, const auto& self) -> void {
        if (frame->frameFormat().hasProperty(QTextFormat::BackgroundBrush))
            found << QStringLiteral("frame");
        if (auto* table = qobject_cast<QTextTable*>(frame))
            for (int r = 0; r < table->rows(); ++r)
                for (int c = 0; c < table->columns(); ++c)
                    if (table->cellAt(r, c).format().hasProperty(QTextFormat::BackgroundBrush))
                        found << QStringLiteral("cell");
        for (QTextFrame* child : frame->childFrames())
            self(child, self);
    };
    frames(document.rootFrame(), frames);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().hasProperty(QTextFormat::BackgroundBrush))
            found << QStringLiteral("paragraph ") + block.text();
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().hasProperty(QTextFormat::BackgroundBrush))
                found << QStringLiteral("text ") + it.fragment().text();
    }
    return found;
}

class PaperTest : public WindowTest {};

// The window's print: the page's cream, its tables' and its marked text's backgrounds stay on
// screen; the paper gets the text in the page's colours on white.
TEST_F(PaperTest, ThePrintIsOnWhiteWithThePagesTextColours) {
    WriteFile("data/style.css", "body { background-color: #fbf5e6; color: #3b2a1e; }\n"
                                "table { background-color: #f3e6cc; }\n"
                                "td { background-color: #e6d2ad; }\n"
                                "h1 { color: #8e3b1f; background-color: #ffeecc; }\n"
                                "b { background-color: yellow; }\n");
    WriteFile("data/szablon.html",
              "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\"></head>"
              "<body><h1>{title}</h1><table><tr><td>Porcje:</td><td>{porcje}</td></tr></table>"
              "{skladniki}<p><b>Smacznego!</b></p></body></html>\n");
    WriteOneRecipeDatabase();
    Start();
    SelectRecipe(QStringLiteral("Bigos"));
    ASSERT_FALSE(Backgrounds(*Find<QTextEdit>("WebBrowser1")->document()).isEmpty());
    QStringList onPaper;
    QColor titleColour;
    desktop->onPrint = [&](QTextDocument& paper) {
        onPaper = Backgrounds(paper);
        titleColour = paper.begin().charFormat().foreground().color();
        for (QTextBlock b = paper.begin(); b.isValid(); b = b.next())
            if (b.text() == QStringLiteral("Bigos") && b.begin() != b.end())
                titleColour = b.begin().fragment().charFormat().foreground().color();
    };
    Find<QToolButton>("SpeedButton4")->click();
    ASSERT_EQ(desktop->prints, 1);
    EXPECT_TRUE(onPaper.isEmpty()) << onPaper.join(u',').toStdString();
    EXPECT_EQ(titleColour, QColor(0x8e, 0x3b, 0x1f));
}

} // namespace
} // namespace solvarin::test
