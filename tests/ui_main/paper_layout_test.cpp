// The page on paper: white under the page's own text colours.

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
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

// A page of `steps` one-line paragraphs closed by "Smacznego!".
std::unique_ptr<QTextDocument> PageOfSteps(int steps) {
    QString html = QStringLiteral("<html><body><h1>Bigos</h1>");
    for (int i = 1; i <= steps; ++i)
        html += QStringLiteral("<p>Krok %1: mieszaj.</p>").arg(i);
    html += QStringLiteral("<p><b>Smacznego!</b></p></body></html>");
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(html);
    return document;
}

// The sheets of the file a print wrote, counted in the file.
int SheetsIn(const QString& file) {
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = pdf.readAll();
    return static_cast<int>(bytes.count("/Type /Page") - bytes.count("/Type /Pages"));
}

class LastLineTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // A fresh A4 sheet writer, as the print dialog hands over a printer.
    std::unique_ptr<QPdfWriter> Paper(const QString& name) {
        auto writer = std::make_unique<QPdfWriter>(dir_.filePath(name));
        writer->setPageSize(QPageSize(QPageSize::A4));
        return writer;
    }

    // The number of steps whose page fills the first sheet exactly, so that the closing line
    // alone goes on to the second; 0 when there is none.
    int StepsThatFillASheet() {
        for (int steps = 1; steps < 400; ++steps) {
            const auto page = PageOfSteps(steps);
            const LastLinesOnPaper paper = LayOutOnPaper(*page, *Paper("miara.pdf"));
            if (paper.lastLine == 1 && paper.previousLine == 0)
                return steps;
        }
        return 0;
    }

    QTemporaryDir dir_;
};

// Laid out as print lays it out: the sheets counted agree with the sheets printed.
TEST_F(LastLineTest, TheLayoutIsThePrintsOwn) {
    const int steps = StepsThatFillASheet();
    ASSERT_GT(steps, 0);
    for (const int n : {1, steps - 1, steps, steps + 5}) {
        SCOPED_TRACE(n);
        const auto page = PageOfSteps(n);
        auto paper = Paper(QStringLiteral("%1.pdf").arg(n));
        const LastLinesOnPaper laidOut = LayOutOnPaper(*page, *paper);
        page->print(paper.get());
        paper.reset();
        EXPECT_EQ(SheetsIn(dir_.filePath(QStringLiteral("%1.pdf").arg(n))), laidOut.pages);
    }
}

struct LastLineCase {
    const char* name;
    int extraSteps;       // steps beyond those that fill a sheet exactly
    int lastLinePage;     // where the last line goes after
    bool alreadyTogether; // whether the last two lines shared a sheet before
};

// The last line never goes alone onto a sheet of its own: the step before it goes along;
// where the two share a sheet already, nothing moves.
TEST_F(LastLineTest, TheLastLineGoesOnTheSheetOfTheLineBefore) {
    const int steps = StepsThatFillASheet();
    ASSERT_GT(steps, 0);
    const LastLineCase cases[] = {
        {"text that ends at a sheet's bottom", 0, 1, false},
        {"one line short of it", -1, 0, true},
        {"a second sheet of several lines", 5, 1, true},
        {"a short page", 1 - steps, 0, true},
    };
    for (const LastLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto page = PageOfSteps(steps + c.extraSteps);
        const LastLinesOnPaper before = LayOutOnPaper(*page, *Paper("przed.pdf"));
        EXPECT_EQ(before.lastLine == before.previousLine, c.alreadyTogether);
        const QString html = page->toHtml();

        auto paper = Paper(QStringLiteral("po.pdf"));
        KeepTheLastLineWithTheOneBefore(*page, *paper);
        const LastLinesOnPaper after = LayOutOnPaper(*page, *paper);
        EXPECT_EQ(after.lastLine, after.previousLine);
        EXPECT_EQ(after.lastLine, c.lastLinePage);
        // Never a sheet more: the step before moves, no gap is made elsewhere.
        EXPECT_EQ(after.pages, before.pages);
        if (c.alreadyTogether) {
            EXPECT_EQ(page->toHtml(), html);
        }
        page->print(paper.get());
        paper.reset();
        EXPECT_EQ(SheetsIn(dir_.filePath(QStringLiteral("po.pdf"))), after.pages);
    }
}

} // namespace
} // namespace solvarin::test
