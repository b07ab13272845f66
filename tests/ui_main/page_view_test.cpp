// The page view: local pages as Windows-1250 HTML, resources only from beside the page.

#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <fstream>
#include <gtest/gtest.h>

#include "main/page_view.h"
#include "text/text.h"

namespace solvarin {
namespace {

class PageViewTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = dir.path().toStdString();
        std::filesystem::create_directories(root / "notes");
        Write("outside.css", "p {}");
        Write("notes/style.css", "h1 { color: #803000; }");
        Write("notes/Żurek", "<html><head><link rel=\"stylesheet\" type=\"text/css\" "
                             "href=\"style.css\"></head><body><h1>Żurek</h1>"
                             "<a href=\"inne\">dalej</a> <a href=\"#dol\">dół</a></body></html>");
        Write("notes/inne", "<html><body>Inna strona</body></html>");
        view.SetBeforeNavigate([this](const QString& address, bool& cancel) {
            addresses << address;
            cancel = cancelAll;
        });
    }

    void Write(const std::string& relative, const std::string& utf8) {
        std::ofstream(root / relative, std::ios::binary) << Utf8ToCp1250(utf8);
    }

    QString PathText(const std::string& relative) const {
        return QString::fromStdString((root / relative).string());
    }

    QTemporaryDir dir;
    std::filesystem::path root;
    PageView view;
    QStringList addresses;
    bool cancelAll = false;
};

TEST_F(PageViewTest, FileWithoutExtensionIsShownAsWindows1250Html) {
    view.Navigate(PathText("notes/Żurek"));
    EXPECT_EQ(addresses, QStringList({PathText("notes/Żurek")}));
    EXPECT_TRUE(view.toPlainText().startsWith("Żurek"));
    EXPECT_EQ(view.CurrentFile(), PathText("notes/Żurek"));
}

TEST_F(PageViewTest, CancelledNavigationShowsNothingNew) {
    cancelAll = true;
    view.Navigate(PathText("notes/Żurek"));
    EXPECT_TRUE(view.toPlainText().isEmpty());
    EXPECT_TRUE(view.CurrentFile().isEmpty());
}

TEST_F(PageViewTest, LinksResolveBesideThePageThroughTheHook) {
    view.Navigate(PathText("notes/Żurek"));
    emit view.anchorClicked(QUrl("inne"));
    EXPECT_EQ(addresses.back(), PathText("notes/inne"));
    EXPECT_EQ(view.CurrentFile(), PathText("notes/inne"));
    EXPECT_TRUE(view.toPlainText().contains("Inna strona"));
}

TEST_F(PageViewTest, ResourcesComeOnlyFromThePagesFolder) {
    view.Navigate(PathText("notes/Żurek"));
    EXPECT_EQ(view.loadResource(QTextDocument::StyleSheetResource, QUrl("style.css")).toString(),
              "h1 { color: #803000; }");
    EXPECT_FALSE(
        view.loadResource(QTextDocument::StyleSheetResource, QUrl("../outside.css")).isValid());
    EXPECT_FALSE(view.loadResource(QTextDocument::StyleSheetResource,
                                   QUrl::fromLocalFile(PathText("outside.css")))
                     .isValid());
    EXPECT_FALSE(view.loadResource(QTextDocument::ImageResource, QUrl("https://example.org/a.png"))
                     .isValid());
}

TEST_F(PageViewTest, SamePageAgainKeepsItsPlaceAndAChangedOneStartsAtTheTop) {
    std::string longPage = "<html><body>";
    for (int i = 0; i < 300; ++i)
        longPage += "<p>wiersz " + std::to_string(i) + "</p>";
    Write("notes/długa", longPage + "</body></html>");
    view.resize(300, 200);
    view.show();
    view.Navigate(PathText("notes/długa"));
    QScrollBar* bar = view.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum() / 2);
    const int place = bar->value();

    view.Navigate(PathText("notes/długa"));
    EXPECT_EQ(bar->value(), place);

    Write("notes/długa", longPage + "<p>koniec</p></body></html>");
    view.Navigate(PathText("notes/długa"));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(view.toPlainText().endsWith("koniec"));
}

TEST_F(PageViewTest, MissingFileShowsAPolishNotice) {
    view.Navigate(PathText("notes/brak"));
    EXPECT_TRUE(view.toPlainText().startsWith("Nie można wyświetlić strony"));
}

} // namespace
} // namespace solvarin
