// schema.org Recipe data read from pages and files written as recipe sites write them.

#include "jsonld/recipe_json.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

std::string Page(const char* name) {
    return test::TempFolder::Read(std::filesystem::path(SOLVARIN_SOURCE_DIR) / "tests" / "jsonld" /
                                  "pages" / name);
}

// A @graph beside a breadcrumb block; @type an array; instructions in sections; yield an array;
// author an object; entities and tags left for the draft to make plain.
TEST(ReadRecipes, GraphWithSectionsOnASavedPage) {
    WebRecipe want;
    want.name = "Żurek na zakwasie z&nbsp;białą kiełbasą";
    want.description = "Wielkanocny <b>żurek</b> &ndash; gęsty i&nbsp;kwaśny.";
    want.url = "https://kuchnia-pod-lipa.example/zurek-na-zakwasie/";
    want.image = "https://kuchnia-pod-lipa.example/img/zurek-1x1.jpg";
    want.yield = {"4", "4 porcje"};
    want.totalTime = "PT1H30M";
    want.prepTime = "PT20M";
    want.cookTime = "PT1H10M";
    want.calories = "350 kcal";
    want.cuisines = {"polska"};
    want.categories = {"Zupy"};
    want.authors = {"Halina Wrzos"};
    want.datePublished = "2024-03-05T08:00:00+01:00";
    want.ingredients = {"500 ml zakwasu na żurek", "1 l wody",
                        "300 g białej kiełbasy",   "2 ząbki czosnku",
                        "1 łyżeczka majeranku",    "sól i pieprz do smaku",
                        "½ szklanki śmietany 18%"};
    want.steps = {{"Wywar", "Kiełbasę zalej wodą i gotuj 20 minut."},
                  {"Wywar", "Wyjmij kiełbasę, a wywar zostaw."},
                  {"Żurek", "Wlej zakwas, dodaj czosnek &amp; majeranek."},
                  {"Żurek", "Zabiel śmietaną, dopraw solą i&nbsp;pieprzem."}};
    const std::vector<WebRecipe> got = ReadRecipes(Page("graph_page.html"));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], want);
}

// An array at the top; the old "ingredients"; steps as strings; a number as yield; authors
// as an array of a string and an object; several categories and cuisines.
TEST(ReadRecipes, ArrayAtTheTopWithOldIngredientsAndStringSteps) {
    const WebRecipe got = ReadFirstRecipe(Page("array_top.json"));
    EXPECT_EQ(got.name, "Placki ziemniaczane");
    EXPECT_EQ(got.url, "https://smaki-mazur.example/placki");
    EXPECT_EQ(got.authors, (std::vector<std::string>{"Jan Sosna", "Ewa Sosna"}));
    EXPECT_EQ(got.yield, std::vector<std::string>{"6"});
    EXPECT_EQ(got.totalTime, "");
    EXPECT_EQ(got.prepTime, "PT20M");
    EXPECT_EQ(got.cookTime, "PT40M");
    EXPECT_EQ(got.categories, (std::vector<std::string>{"Dania z ziemniaków", "Szybkie"}));
    EXPECT_EQ(got.cuisines, (std::vector<std::string>{"polska", "mazurska"}));
    EXPECT_EQ(got.ingredients.size(), 5u);
    EXPECT_EQ(got.ingredients[0], "1,5 kg ziemniaków");
    const std::vector<WebStep> steps = {{"", "Ziemniaki i cebulę zetrzyj na tarce."},
                                        {"", "Dodaj jajka i mąkę, wymieszaj."},
                                        {"", "Smaż na rozgrzanym oleju z obu stron."}};
    EXPECT_EQ(got.steps, steps);
}

// A bare Recipe object; instructions one string of paragraphs with a raw line break inside a
// string (not strict JSON, as some sites write it); yield a range with a word.
TEST(ReadRecipes, OneStringOfParagraphsInLaxJson) {
    const WebRecipe got = ReadFirstRecipe(Page("plain_recipe.json"));
    EXPECT_EQ(got.name, "Kompot z rabarbaru");
    EXPECT_EQ(got.authors, std::vector<std::string>{"Babcia Zosia"});
    EXPECT_EQ(got.yield, std::vector<std::string>{"4-6 porcji"});
    const std::vector<WebStep> steps = {
        {"", "Rabarbar pokrój w kawałki."},
        {"", "Zagotuj wodę z cukrem. Wrzuć rabarbar i gotuj 5 minut."}};
    EXPECT_EQ(got.steps, steps);
}

// Steps and ingredients given as one string are split at every kind of line break: a lone CR
// (old Mac files, some editors) as well as CR LF and LF.
TEST(ReadRecipes, EveryKindOfLineBreakSeparatesStepsAndIngredients) {
    const WebRecipe got = ReadFirstRecipe(
        R"({"@type":"Recipe","name":"Kluski",)"
        R"("recipeIngredient":"1 kg mąki\r2 jaja\r\n3 łyżki cukru\n\r",)"
        R"("recipeInstructions":"Wymieszaj.\rZagnieć.\r\nGotuj 5 minut.\nPodawaj."})");
    EXPECT_EQ(got.ingredients, (std::vector<std::string>{"1 kg mąki", "2 jaja", "3 łyżki cukru"}));
    const std::vector<WebStep> steps = {
        {"", "Wymieszaj."}, {"", "Zagnieć."}, {"", "Gotuj 5 minut."}, {"", "Podawaj."}};
    EXPECT_EQ(got.steps, steps);
}

TEST(ReadRecipes, APageWithoutARecipeSaysSo) {
    EXPECT_TRUE(ReadRecipes(Page("no_recipe.html")).empty());
    EXPECT_THROW(ReadFirstRecipe(Page("no_recipe.html")), NoRecipeError);
    EXPECT_THROW(ReadFirstRecipe("to nie jest JSON"), NoRecipeError);
    EXPECT_THROW(ReadFirstRecipe(""), NoRecipeError);
    EXPECT_THROW(ReadFirstRecipe("<html><script type=\"application/ld+json\">{\"@type\":"),
                 NoRecipeError);
}

// A saved page in either Central European code page reads by the charset it declares.
TEST(ReadRecipes, APageInTheCodePageItDeclares) {
    struct Case {
        const char* name;
        std::string head;
        std::string title; // "Śledź z kaszą" in the page's bytes
    };
    const Case cases[] = {
        {"latin2_meta", "<meta charset=\"ISO-8859-2\">", "\xA6led\xBC z kasz\xB1"},
        {"latin2_http_equiv",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\">",
         "\xA6led\xBC z kasz\xB1"},
        {"cp1250_meta", "<meta charset=\"windows-1250\">", "\x8Cled\x9F z kasz\xB9"},
        {"cp1250_http_equiv",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">",
         "\x8Cled\x9F z kasz\xB9"},
        {"utf8_meta", "<meta charset=\"utf-8\">", "\u015Aled\u017A z kasz\u0105"},
    };
    for (const Case& c : cases) {
        const std::string page = "<html><head>" + c.head +
                                 "</head><body><script type=\"application/ld+json\">"
                                 "{\"@type\":\"Recipe\",\"name\":\"" +
                                 c.title +
                                 "\",\"recipeIngredient\":[\"2 jajka\"]}"
                                 "</script></body></html>";
        const std::vector<WebRecipe> got = ReadRecipes(page);
        ASSERT_EQ(got.size(), 1u) << c.name;
        EXPECT_EQ(got[0].name, "\u015Aled\u017A z kasz\u0105") << c.name;
    }
}

// A page without JSON-LD in the code page it declares: its microdata and its own lists read in
// UTF-8 as a browser shows them.
TEST(ReadRecipes, APagesMicrodataAndListsInTheCodePageItDeclares) {
    const std::string head = "<html><head><meta charset=\"ISO-8859-2\"></head><body>";
    const std::string microdata =
        head +
        "<div itemscope itemtype=\"https://schema.org/Recipe\"><h1 itemprop=\"name\">\xA6led\xBC"
        "</h1><ul><li itemprop=\"recipeIngredient\">2 \xB3y\xBFki oleju</li></ul></div>"
        "</body></html>";
    const std::string lists =
        head + "<h1>\xA6led\xBC</h1><h2>Sk\xB3"
               "adniki</h2><ul><li>2 \xB3y\xBFki "
               "oleju</li></ul><h2>Przygotowanie</h2><p>Wymieszaj.</p></body></html>";
    for (const std::string& page : {microdata, lists}) {
        const std::vector<WebRecipe> got = ReadRecipes(page);
        ASSERT_EQ(got.size(), 1u) << page;
        EXPECT_EQ(got[0].name, "\u015Aled\u017A");
        EXPECT_EQ(got[0].ingredients, std::vector<std::string>{"2 \u0142y\u017Cki oleju"});
    }
}

// Text that opens as JSON and does not read is said to be broken, never taken as a recipe
// written in plain text.
TEST(ReadFirstRecipe, BrokenJsonIsNoPlainTextRecipe) {
    const std::string text = "{\"name\": \"Bigos\",\nSk\u0142adniki:\n1 kg kapusty\n"
                             "50 dag kie\u0142basy\nPrzygotowanie:\nGotuj godzin\u0119.\n";
    EXPECT_THROW(ReadFirstRecipe(text), UnreadableRecipeError);
    EXPECT_TRUE(ReadRecipes(text).empty());
}

std::string Repeated(const std::string& piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Recipe data that is there but does not read says why, not that there is no recipe.
TEST(ReadFirstRecipe, SaysWhyRecipeDataCannotBeRead) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* name;
        std::string bytes;
        const char* said;
    };
    const Case cases[] = {
        {"deep_block", "<script type=\"application/ld+json\">" + deep + "</script>",
         "dane przepisu s\u0105 zbyt g\u0142\u0119boko zagnie\u017Cd\u017Cone"},
        {"deep_json", deep, "zbyt g\u0142\u0119boko zagnie\u017Cd\u017Cone"},
        {"deep_object", Repeated("{\"a\":", 5000) + "1" + std::string(5000, '}'),
         "zbyt g\u0142\u0119boko"},
        {"broken_block", "<script type=\"application/ld+json\">{\"@type\": Recipe}</script>",
         "nie s\u0105 poprawnym JSON-em"},
        {"broken_json", "  {\"@type\": \"Recipe\",", "nie s\u0105 poprawnym JSON-em"},
    };
    for (const Case& c : cases) {
        try {
            ReadFirstRecipe(c.bytes);
            ADD_FAILURE() << c.name << ": read";
        } catch (const UnreadableRecipeError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.said), std::string::npos) << c.name << ": " << what;
            EXPECT_EQ(what.find("Na stronie nie ma przepisu"), std::string::npos) << c.name;
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
        }
    }
    // A page with no recipe data at all still says so.
    for (const char* bytes : {"to nie jest JSON", "<html><p>Bigos</p></html>", ""})
        try {
            ReadFirstRecipe(bytes);
            ADD_FAILURE() << bytes;
        } catch (const UnreadableRecipeError& e) {
            ADD_FAILURE() << bytes << ": " << e.what();
        } catch (const NoRecipeError& e) {
            EXPECT_NE(std::string(e.what()).find("Na stronie nie ma przepisu"), std::string::npos);
        }
}

// What we write reads back field for field, and carries what the validator requires.
TEST(WriteRecipeJson, ReadsBackTheSameRecipe) {
    WebRecipe r;
    r.name = "Kisiel „babuni” – żurawinowy";
    r.authors = {"Ala Nowak"};
    r.datePublished = "2024-11-02";
    r.yield = {"4"};
    r.totalTime = "PT1H5M";
    r.calories = "120 kcal";
    r.cuisines = {"polska"};
    r.categories = {"Desery", "Napoje"};
    r.ingredients = {"1 l wody", "2 łyżki mąki ziemniaczanej"};
    r.steps = {{"", "Zagotuj wodę."}, {"", "Wlej rozmieszaną mąkę."}};
    const std::string json = WriteRecipeJson(r);
    EXPECT_NE(json.find("\"@context\": \"https://schema.org\""), std::string::npos);
    EXPECT_NE(json.find("\"@type\": \"Recipe\""), std::string::npos);
    EXPECT_NE(json.find("\"@type\": \"HowToStep\""), std::string::npos);
    EXPECT_EQ(json.find('\r'), std::string::npos);
    EXPECT_EQ(ReadFirstRecipe(json), r);
    const std::vector<WebRecipe> two = ReadRecipes(WriteRecipesJson({r, r}));
    EXPECT_EQ(two.size(), 2u);
}

// Microdata: values from the attributes that carry them (datetime, content, src), nested
// HowToSteps by their text, no calories from values per 100 g, both names of the ingredient
// list.
TEST(ReadRecipes, MicrodataWithTheAttributesThatCarryValues) {
    const std::vector<WebRecipe> got = ReadRecipes(Page("microdata_tort.html"));
    ASSERT_EQ(got.size(), 1u);
    const WebRecipe& r = got[0];
    EXPECT_EQ(r.name, "Tort czekoladowy");
    EXPECT_EQ(r.description, "Wilgotny tort na urodziny.");
    EXPECT_EQ(r.image, "https://kuchnia-ani.example/img/tort.jpg");
    EXPECT_EQ(r.yield, std::vector<std::string>{"10-12 porcji - tort 26 cm"});
    EXPECT_EQ(r.totalTime, "PT0H30M");
    EXPECT_EQ(r.cookTime, "PT0M");
    EXPECT_EQ(r.datePublished, "2023-11-20");
    EXPECT_EQ(r.calories, ""); // given per 100 g, not per portion
    EXPECT_EQ(r.ingredients, (std::vector<std::string>{
                                 "niepełna szklanka mąki pszennej tortowej - około 140 g",
                                 "sól pół łyżeczki", "4 jajka", "200 g gorzkiej czekolady"}));
    EXPECT_EQ(r.steps, (std::vector<WebStep>{{"", "Jajka ubij z cukrem."},
                                             {"", "Dodaj mąkę i roztopioną czekoladę."}}));
}

// A page without recipe data: its own lists under "Składniki" and "Sposób przygotowania",
// the short heading between lists a group, nothing after the next heading, scripts unread.
TEST(ReadRecipes, APageWithListsOnly) {
    const std::vector<WebRecipe> got = ReadRecipes(Page("plain_lists.html"));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].name, "Zupa pomidorowa z grzankami");
    EXPECT_EQ(got[0].yield, std::vector<std::string>{"4 porcje"});
    EXPECT_EQ(got[0].ingredients,
              (std::vector<std::string>{"2 x 400 g (2 puszki) krojonych pomidorów",
                                        "3 jajka + dodatkowo 3 żółtka", "sól i pieprz do smaku",
                                        "Grzanki z mozzarellą:", "4 kromki chleba",
                                        "125 g sera mozzarella"}));
    ASSERT_EQ(got[0].steps.size(), 3u);
    EXPECT_EQ(got[0].steps[2].text, "Chleb posyp serem i zapiecz.");
}

// Plain text, JSON that holds no recipe and text without ingredients: a recipe only for the
// first; the refusal speaks of a recipe and its ingredients, not of data formats.
TEST(ReadRecipes, PlainTextAndTheRefusal) {
    const std::vector<WebRecipe> plain = ReadRecipes(Page("plain_text.txt"));
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].name, "Naleśniki z twarogiem");
    EXPECT_EQ(plain[0].ingredients.size(), 7u); // the "Nadzienie:" heading among them
    EXPECT_EQ(plain[0].steps.size(), 3u);
    EXPECT_EQ(plain[0].steps[1].text, "2. Smaż cienkie naleśniki na rozgrzanej patelni.");
    EXPECT_TRUE(ReadRecipes("{\"@type\":\"Person\"}").empty());
    EXPECT_TRUE(ReadRecipes("Tylko jedna linijka").empty());
    EXPECT_TRUE(ReadRecipes("List do Ani\n\nDzień dobry,\ndziękuję za przepis.").empty());
    const std::vector<WebRecipe> bare =
        ReadRecipes("Jajecznica\n3 jajka\n1 łyżka masła\n\nUsmaż na maśle.");
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0].ingredients, (std::vector<std::string>{"3 jajka", "1 łyżka masła"}));
    EXPECT_EQ(bare[0].steps, (std::vector<WebStep>{{"", "Usmaż na maśle."}}));
    try {
        ReadFirstRecipe("<html><body><p>Nic tu nie ma.</p></body></html>");
        FAIL() << "no recipe";
    } catch (const NoRecipeError& e) {
        const std::string what = e.what();
        EXPECT_EQ(what.find("schema"), std::string::npos) << what;
        EXPECT_NE(what.find("nie ma przepisu"), std::string::npos) << what;
    }
}

// Calories per 100 g are not a portion's; without a serving size they are taken as they stand.
TEST(ReadRecipes, CaloriesPerHundredGramsAreLeftOut) {
    const struct {
        const char* nutrition;
        const char* calories;
    } kCases[] = {
        {R"({"calories":"350 kcal"})", "350 kcal"},
        {R"({"calories":"350 kcal","servingSize":"1 porcja"})", "350 kcal"},
        {R"({"calories":"310 kcal","servingSize":"100 g"})", ""},
        {R"({"calories":"310 kcal","servingSize":"100g"})", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nutrition);
        const std::vector<WebRecipe> got = ReadRecipes(
            std::string(R"({"@type":"Recipe","name":"Zupa","nutrition":)") + c.nutrition + "}");
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].calories, c.calories);
    }
}

} // namespace
} // namespace solvarin
