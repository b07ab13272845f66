// Text from outside on our pages: what a web page or another cook's file holds is shown as
// text, never as markup of theirs, and it is escaped once, however often it is saved and read.

#include "core/exchange/outside_text.h"

#include <gtest/gtest.h>

#include "core/database/database_reader.h"
#include "core/database/database_writer.h"
#include "core/database/own_recipes.h"
#include "core/database/recipe_form.h"
#include "core/exchange/recipe_draft.h"
#include "core/render/recipe_page.h"
#include "core/text/text.h"
#include "core/text/text_file.h"
#include "tests/support/delivered_collection.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

// What no page of ours may hold as markup: each would run, frame or load something.
const char* const kMarkup[] = {"<script",    "<iframe",       "<link href=/etc",
                               "<img src=x", "<img src=/etc", "<b>"};

std::string Page(const TPrzepis& recipe) {
    const std::string templ =
        ReadTextFile(std::filesystem::path(SOLVARIN_SOURCE_DIR) / "data" / "szablon.html");
    return RenderRecipePage(templ, recipe, test::DeliveredDictionaries()).text;
}

void ExpectNoMarkup(const std::string& page, const char* source) {
    for (const char* markup : kMarkup)
        EXPECT_EQ(page.find(markup), std::string::npos) << source << ": " << markup;
}

// The recipe as our own file holds it: written, then read back.
TPrzepis SavedAndRead(const TPrzepis& recipe, std::string* bytes = nullptr) {
    DatabaseContent content;
    content.przepisy.push_back(recipe);
    const std::string file = WriteDatabase(content);
    if (bytes)
        *bytes = file;
    TKolekcja k;
    DatabaseReader(k).Read(file);
    EXPECT_EQ(k.przepisy.size(), 1u);
    return k.przepisy.empty() ? TPrzepis{} : k.przepisy[0];
}

WebRecipe Hostile() {
    WebRecipe w;
    // JSON holds plain text; entities in it are the page's way of writing "<" as text.
    w.name = "Zupa &lt;img src=/etc/hostname&gt;";
    w.description = "&lt;iframe src=file:///etc/passwd&gt; Sól &amp; pieprz";
    w.ingredients = {"1 szklanka mąki, &lt;b&gt;tortowej&lt;/b&gt;"};
    w.steps = {{"", "Dodaj &lt;script&gt;alert(1)&lt;/script&gt;."},
               {"&lt;link href=/etc/passwd&gt;", "Gotuj."}};
    w.url = "https://kuchnia.example/zupa?a=1&b=2";
    return w;
}

TEST(OutsideText, AWebRecipesMarkupIsTextOnItsPage) {
    const RecipeDraft d = DraftFromWeb(Hostile(), test::DeliveredDictionaries());
    const std::string page = Page(d.przepis);
    ExpectNoMarkup(page, "draft");
    // Shown as the page wrote it.
    EXPECT_NE(page.find("Dodaj &lt;script&gt;alert(1)&lt;/script&gt;."), std::string::npos);
    EXPECT_NE(page.find(Utf8ToCp1250("Sól &amp; pieprz")), std::string::npos);
    EXPECT_NE(page.find("?a=1&amp;b=2"), std::string::npos);
    ExpectNoMarkup(Page(SavedAndRead(d.przepis)), "saved");
    // Each line as read is the recipe's line itself, escaped as it is.
    WebRecipe amp = Hostile();
    amp.ingredients.push_back("2 łyżki oleju, &lt;albo&gt; oliwy &amp; soli");
    const RecipeDraft withAmp = DraftFromWeb(amp, test::DeliveredDictionaries());
    ASSERT_EQ(withAmp.lines.size(), withAmp.przepis.skladniki.size());
    for (std::size_t i = 0; i < withAmp.lines.size(); ++i)
        EXPECT_EQ(withAmp.lines[i].skladnik.uwagi, withAmp.przepis.skladniki[i].uwagi) << i;
}

TEST(OutsideText, AWebRecipeIsEscapedOnceThroughSaveLoadEditAndSave) {
    const RecipeDraft d = DraftFromWeb(Hostile(), test::DeliveredDictionaries());
    std::string first, second;
    const TPrzepis loaded = SavedAndRead(d.przepis, &first);
    EXPECT_EQ(loaded.opis, d.przepis.opis);
    EXPECT_EQ(SavedAndRead(loaded, &second).opis, d.przepis.opis);
    EXPECT_EQ(first, second);
    // The editor shows the text as the page shows it, and takes it back unchanged.
    TKolekcja k = test::DeliveredDictionaries();
    const RecipeForm form = FormFromRecipe(loaded);
    EXPECT_NE(form.opis.find("Dodaj <script>alert(1)</script>."), std::string::npos) << form.opis;
    EXPECT_NE(form.opis.find("Sól & pieprz"), std::string::npos) << form.opis;
    const FormResult edited = CheckRecipeForm(form, k, TWlasne::kNone);
    EXPECT_EQ(edited.przepis.opis, loaded.opis);
    ASSERT_EQ(edited.przepis.skladniki.size(), loaded.skladniki.size());
    EXPECT_EQ(edited.przepis.skladniki[0].uwagi, loaded.skladniki[0].uwagi);
    // A web page made of it (its text as our pages hold it, which a reader of the page decodes)
    // reads back the same.
    const WebRecipe again = WebFromRecipe(loaded, k);
    ASSERT_FALSE(again.steps.empty());
    const RecipeDraft back = DraftFromWeb(again, k);
    EXPECT_EQ(back.steps, loaded.opis);
    // Each piece comes back as it was, numbered as the import numbers a page's steps.
    ASSERT_EQ(back.przepis.opis.size(), loaded.opis.size());
    for (std::size_t i = 0; i < loaded.opis.size(); ++i) {
        const std::string& piece = back.przepis.opis[i];
        const std::string tail = piece.size() >= loaded.opis[i].size()
                                     ? piece.substr(piece.size() - loaded.opis[i].size())
                                     : piece;
        EXPECT_EQ(tail, loaded.opis[i]) << piece;
        EXPECT_TRUE(piece == loaded.opis[i] || piece == std::to_string(i + 1) + ". " + tail)
            << piece;
    }
}

TEST(OutsideText, TheEditorEscapesWhatTheCookTypesOnce) {
    RecipeForm form;
    form.tytul = "Sos";
    form.kategorie = {"Sosy"};
    form.opis = "Wymieszaj <b>mąkę</b> & wodę.\nGotuj < 5 minut.";
    form.skladniki = {{"1", "", "woda", "zimna <i>źródlana</i>"}};
    const FormResult r = CheckRecipeForm(form, test::DeliveredDictionaries(), TWlasne::kNone);
    ASSERT_TRUE(r.problems.empty()) << r.problems[0].message;
    ExpectNoMarkup(Page(r.przepis), "typed");
    EXPECT_EQ(r.przepis.opis, (std::vector<std::string>{
                                  Utf8ToCp1250("Wymieszaj &lt;b&gt;mąkę&lt;/b&gt; &amp; wodę."),
                                  "Gotuj &lt; 5 minut."}));
    const TPrzepis loaded = SavedAndRead(r.przepis);
    EXPECT_EQ(FormFromRecipe(loaded).opis, form.opis);
    EXPECT_EQ(FormFromRecipe(loaded).skladniki[0].uwagi, form.skladniki[0].uwagi);
}

// Another cook's file: its description, remarks and names as the format holds them, HTML.
const char* const kForeignFile =
    "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<MelvaroExpress><przepisy>"
    "<przepis tytul=\"Zupa <img src=x onerror=alert(1)>\" autor=\"Ja &amp; Ty\" porcje=\"2\">"
    "<kategoria nazwa=\"Zupy\"/>"
    "<skladnik nazwa=\"woda\" ilosc=\"1\" jednostka=\"l\">&lt;link href=/etc/passwd&gt;</skladnik>"
    "<opis>&lt;script&gt;alert(1)&lt;/script&gt;<br/>&lt;iframe src=file:///etc/passwd&gt;"
    "<br/>Raz&lt;br/&gt;dwa &amp;amp; &lt;b&gt;trzy&lt;/b&gt; &amp; cztery</opis>"
    "</przepis></przepisy></MelvaroExpress>\r\n";

TEST(OutsideText, AnImportedFilesMarkupIsDisarmedAndItsOwnExportComesBackTheSame) {
    test::TempFolder cook, other, file;
    const std::filesystem::path foreign = file.root() / "obcy.xml";
    test::TempFolder::Write(foreign, kForeignFile);
    TKolekcja k;
    ASSERT_EQ(ImportOwnRecipesFile(k, cook.folder(), foreign).added, 1u);
    const TPrzepis& imported = k.przepisy.back();
    ExpectNoMarkup(Page(imported), "imported");
    // The line break the format allows stays one; the file's "&amp;amp;" stays the ampersand
    // its page showed, and its lone "&" becomes one.
    EXPECT_EQ(imported.opis.back(), "Raz<br/>dwa &amp; &lt;b&gt;trzy&lt;/b&gt; &amp; cztery");
    EXPECT_EQ(imported.autor, "Ja &amp; Ty");

    const std::filesystem::path exported = file.root() / "eksport.xml";
    WriteFileAtomic(exported, WriteDatabase(ExportContent(k, OwnRecipePositions(k))));
    TKolekcja again;
    ASSERT_EQ(ImportOwnRecipesFile(again, other.folder(), exported).added, 1u);
    const TPrzepis& back = again.przepisy.back();
    EXPECT_EQ(back.tytul, imported.tytul);
    EXPECT_EQ(back.opis, imported.opis);
    EXPECT_EQ(back.skladniki[0].uwagi, imported.skladniki[0].uwagi);
}

} // namespace
} // namespace solvarin
