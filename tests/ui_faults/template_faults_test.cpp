// The page template vanishing between two renders: the error box names it, the page file
// keeps the page rendered last, and the window renders again once the template is back.

#include <QSpinBox>
#include <cerrno>

#include "fault_helpers.h"
#include "tests/ui_support/window_fixture.h"

namespace solvarin::test {
namespace {

enum class TemplateFault {
    Removed,
    // A folder in its place: it opens, but reading it fails (for root too).
    ReplacedByAFolder,
};

enum class Render {
    AnotherRecipe,
    OtherPortions,
};

struct TemplateCase {
    const char* name;
    TemplateFault fault;
    Render render;
    int reason;
};

void PrintTo(const TemplateCase& c, std::ostream* out) {
    *out << c.name;
}

const TemplateCase kTemplateCases[] = {
    {"RemovedThenAnotherRecipe", TemplateFault::Removed, Render::AnotherRecipe, ENOENT},
    {"RemovedThenOtherPortions", TemplateFault::Removed, Render::OtherPortions, ENOENT},
    {"FolderThenAnotherRecipe", TemplateFault::ReplacedByAFolder, Render::AnotherRecipe, EISDIR},
    {"FolderThenOtherPortions", TemplateFault::ReplacedByAFolder, Render::OtherPortions, EISDIR},
};

class TemplateFaultsTest : public WindowTest, public testing::WithParamInterface<TemplateCase> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        WriteDatabase(
            "db1.xml",
            kUnits + std::string("<przepisy>") +
                Recipe("Bigos", "4", Category("Obiady") + Ingredient("kapusta", "1", "szklanka")) +
                Recipe("Kompot", "4", Category("Obiady") + Ingredient("woda", "2", "szklanka")) +
                "</przepisy>");
        Start();
        SelectRecipe("Bigos");
    }

    void RemoveTemplate() {
        std::filesystem::remove(Path("data/szablon.html"));
        if (GetParam().fault == TemplateFault::ReplacedByAFolder)
            std::filesystem::create_directory(Path("data/szablon.html"));
    }

    void RestoreTemplate() {
        std::filesystem::remove_all(Path("data/szablon.html"));
        WriteFile("data/szablon.html", kPageTemplate);
    }

    void RenderAgain(int portions) {
        if (GetParam().render == Render::AnotherRecipe)
            SelectRecipe("Kompot");
        else
            Find<QSpinBox>("SpinEdit1")->setValue(portions);
    }
};

TEST_P(TemplateFaultsTest, ReportedThePageFileKeptAndTheNextRenderWorks) {
    const std::string page = ReadFile("data/temp.html");
    ASSERT_NE(page.find("Bigos"), std::string::npos);
    RemoveTemplate();
    RenderAgain(8);

    ASSERT_EQ(desktop->Errors().size(), 1);
    const QString error = desktop->Errors()[0];
    EXPECT_TRUE(error.contains(QString::fromStdString(Path("data/szablon.html").string())))
        << error.toStdString();
    EXPECT_TRUE(error.contains(Reason(GetParam().reason))) << error.toStdString();
    EXPECT_EQ(desktop->messages.back().caption, "Solvarin");
    // The render stopped before anything changed: the page file, the view and the current
    // recipe are those of the render before.
    EXPECT_EQ(ReadFile("data/temp.html"), page);
    ASSERT_NE(window->aktualny(), nullptr);
    EXPECT_EQ(window->aktualny()->tytul, "Bigos");
    EXPECT_TRUE(PageText().contains("Bigos"));
    EXPECT_FALSE(PageText().contains("Kompot"));

    // The window goes on: once the template is back, the next render writes the page.
    RestoreTemplate();
    if (GetParam().render == Render::AnotherRecipe) {
        SelectRecipe("Bigos");
        SelectRecipe("Kompot");
        EXPECT_NE(ReadFile("data/temp.html").find("woda"), std::string::npos);
        EXPECT_TRUE(PageText().contains("Kompot"));
    } else {
        RenderAgain(12);
        EXPECT_NE(ReadFile("data/temp.html").find("<td>3</td><td>szklanki</td>"),
                  std::string::npos);
    }
    EXPECT_EQ(desktop->Errors().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, TemplateFaultsTest, testing::ValuesIn(kTemplateCases),
                         [](const testing::TestParamInfo<TemplateCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace solvarin::test
