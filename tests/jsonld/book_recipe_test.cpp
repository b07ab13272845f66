#include "jsonld/book_recipe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/render/recipe_page.h"
#include "core/text/text.h"
#include "core/text/text_file.h"
#include "jsonld/recipe_json.h"
#include "tests/database/same_records.h"
#include "tests/support/delivered_collection.h"

namespace solvarin {
namespace {

using testing_support::SameRecipe;

// The first value comes out as dateModified. Being fixed, it lets the tests compare the stamp
// exactly, with no clock involved.
const BookWriteOptions kOptions{"2027-01-05T01:02:03+00:00", false};

// Text that does not parse, or is no object, gives an empty object here, so a broken write shows
// up as missing values in the expectations and not as a parse error.
QJsonObject Object(const std::string& json) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
}

// Writes the object out afresh, so spacing and key order come from Qt and need not match the text
// it was parsed from. A reader must not depend on them.
std::string Json(const QJsonObject& o) {
    return QJsonDocument(o).toJson().toStdString();
}

TEST(BookRecipe, EveryDeliveredRecipeReadsBackAndRendersByteForByte) {
    const TKolekcja& k = test::DeliveredCollection();
    const std::string templ =
        ReadFileBytes(std::filesystem::path(SOLVARIN_SOURCE_DIR) / "data" / "szablon.html");
    // Without this a short or empty collection would let the loop below pass having checked little
    // or nothing.
    ASSERT_GT(k.przepisy.size(), 100u);
    for (const TPrzepis& p : k.przepisy) {
        // The null pointer means there is no earlier reading whose foreign properties have to be
        // merged in; the test of our own save passes one.
        const std::string json = WriteBookRecipe(p, CarriedWords(k, p), k, nullptr, kOptions);
        const BookRecipe back = ReadBookRecipe(json, k);
        EXPECT_FALSE(back.fromStrings) << p.tytul;
        EXPECT_TRUE(SameRecipe(back.przepis, p));
        // Rendering both records with the same template and dictionaries also catches a difference
        // that SameRecipe might not compare but the cook would see.
        EXPECT_EQ(RenderRecipePage(templ, back.przepis, k).text, RenderRecipePage(templ, p, k).text)
            << Cp1250ToUtf8(p.tytul);
    }
}

TEST(BookRecipe, PlainFieldsAreTypedAsTheOtherAppReadsThem) {
    const TKolekcja& k = test::DeliveredCollection();
    // The values expected below (4 portions, PT1H30M, 2024-07-28) are those of the first delivered
    // recipe, so reordering the delivered data breaks this test.
    const TPrzepis& p = k.przepisy.front();
    const QJsonObject o = Object(WriteBookRecipe(p, {}, k, nullptr, kOptions));
    EXPECT_EQ(o.value("@type").toString(), "Recipe");
    EXPECT_EQ(o.value("name").toString().toStdString(), Cp1250ToUtf8(p.tytul));
    // Qt's isDouble holds for a JSON number and not for text, so a yield written as "4" fails
    // here.
    EXPECT_TRUE(o.value("recipeYield").isDouble());
    EXPECT_EQ(o.value("recipeYield").toDouble(), 4);
    EXPECT_TRUE(o.value("recipeCategory").isString());
    EXPECT_TRUE(o.value("keywords").isString());
    EXPECT_TRUE(o.value("keywords").toString().contains(o.value("recipeCategory").toString()));
    EXPECT_TRUE(o.value("recipeIngredient").isArray());
    EXPECT_EQ(o.value("recipeIngredient").toArray().size(),
              static_cast<qsizetype>(p.skladniki.size()));
    EXPECT_TRUE(o.value("recipeIngredient").toArray().first().isString());
    EXPECT_TRUE(o.value("recipeInstructions").isArray());
    EXPECT_TRUE(o.value("recipeInstructions").toArray().first().isString());
    EXPECT_EQ(o.value("totalTime").toString(), "PT1H30M");
    EXPECT_EQ(o.value("dateCreated").toString(), "2024-07-28");
    EXPECT_EQ(o.value("dateModified").toString(), "2027-01-05T01:02:03+00:00");
    EXPECT_TRUE(o.value("image").isString());
    EXPECT_TRUE(o.value("url").isString());
}

TEST(BookRecipe, StringsChangedElsewhereAreReadAgainWithTheImportsLineReader) {
    const TKolekcja& k = test::DeliveredCollection();
    QJsonObject o = Object(WriteBookRecipe(k.przepisy.front(), {}, k, nullptr, kOptions));
    // Only the ingredient strings change and the rest of our text stays, so the reader has to
    // notice the disagreement by itself. A line with no unit gets "szt.", the inflected "szklanki"
    // comes back as the dictionary's "szklanka", and the amount keeps its written form "1 1/2".
    o.insert("recipeIngredient", QJsonArray{"3 jajka", "1 1/2 szklanki mleka"});
    const BookRecipe r = ReadBookRecipe(Json(o), k);
    EXPECT_TRUE(r.fromStrings);
    ASSERT_EQ(r.przepis.skladniki.size(), 2u);
    EXPECT_EQ(r.przepis.skladniki[0].jednostka, "szt.");
    EXPECT_EQ(r.przepis.skladniki[1].jednostka, "szklanka");
    EXPECT_EQ(r.przepis.skladniki[1].ilosc.Written(), "1 1/2");
}

// yieldJson and stepsJson are raw JSON fragments, so a text value brings its own quotes. porcje
// and opis are the expected record fields, opis in Windows-1250.
struct MendCase {
    const char* behaviour;
    const char* yieldJson;
    const char* stepsJson;
    std::string porcje;
    std::vector<std::string> opis;
};

TEST(BookRecipe, MendsTheShapesTheOtherAppMends) {
    const std::vector<MendCase> cases = {
        {"yield as a number, steps as a list",
         "3",
         "[\"Gotuj.\", \"Podaj.\"]",
         "3",
         {"Gotuj.", "Podaj."}},
        {"yield as text: its last whole number", "\"4-6 porcji\"", "[\"Gotuj.\"]", "6", {"Gotuj."}},
        {"yield as a list: the last whole number",
         "[\"2\", \"8 os\\u00f3b\"]",
         "[\"Gotuj.\"]",
         "8",
         {"Gotuj."}},
        {"instructions as one text: a step per line",
         "2",
         "\"Gotuj.\\nPodaj.\"",
         "2",
         {"Gotuj.", "Podaj."}},
        {"HowToSteps",
         "2",
         "[{\"@type\":\"HowToStep\",\"text\":\"Gotuj.\"},{\"@type\":\"HowToStep\",\"text\":"
         "\"Podaj.\"}]",
         "2",
         {"Gotuj.", "Podaj."}},
        {"HowToSection: its name before its steps",
         "2",
         "[{\"@type\":\"HowToSection\",\"name\":\"Ciasto\",\"itemListElement\":[{\"@type\":"
         "\"HowToStep\",\"text\":\"Zagnie\\u0107.\"}]}]",
         "2",
         {"Ciasto:", "Zagnie\xE6."}},
    };
    const TKolekcja& k = test::DeliveredDictionaries();
    for (const MendCase& c : cases) {
        // The first case becomes {"name":"Zupa","recipeYield":3,"recipeInstructions":["Gotuj.",
        // "Podaj."]}: nothing but plain properties, hence fromStrings is expected for every case.
        const std::string json = std::string("{\"name\":\"Zupa\",\"recipeYield\":") + c.yieldJson +
                                 ",\"recipeInstructions\":" + c.stepsJson + "}";
        BookRecipe r = ReadBookRecipe(json, k);
        EXPECT_TRUE(r.fromStrings) << c.behaviour;
        EXPECT_EQ(r.przepis.porcje.Written(), c.porcje) << c.behaviour;
        EXPECT_EQ(r.przepis.opis, c.opis) << c.behaviour;
    }
}

// Two errors are kept apart: an object whose name is absent or blank is no recipe, while an array
// or text that does not parse is unreadable.
TEST(BookRecipe, RefusesWhatTheOtherAppRefuses) {
    const TKolekcja& k = test::DeliveredDictionaries();
    EXPECT_THROW(ReadBookRecipe("{\"recipeYield\": 2}", k), NoRecipeError);
    EXPECT_THROW(ReadBookRecipe("{\"name\": \"  \"}", k), NoRecipeError);
    EXPECT_THROW(ReadBookRecipe("[1, 2]", k), UnreadableRecipeError);
    EXPECT_THROW(ReadBookRecipe("{nie json", k), UnreadableRecipeError);
}

// A recipe the other app wrote, with spellings and properties of its own.
const char* const kForeign = R"({
    "@context": "http://schema.org",
    "@type": "Recipe",
    "id": "4711",
    "name": "Nale\u015bniki",
    "recipeYield": "4 porcje",
    "recipeIngredient": ["\u00bd szklanki mleka", "2 jajka \u2605"],
    "recipeInstructions": [{"@type": "HowToStep", "text": "Wymieszaj."}],
    "printImage": true,
    "nutrition": {"@type": "NutritionInformation", "sugarContent": "5 g"},
    "dateCreated": "2020-01-01T10:00:00+0000"
})";

// Only the steps are edited, so only recipeInstructions and dateModified may differ. The
// ingredient line with the star is the telling one: the record could not hold the character, yet
// the saved string still has it, because an unedited field keeps the text it was read from.
TEST(BookRecipe, OurSaveKeepsTheOtherAppsPropertiesAndEveryFieldTheCookLeft) {
    const TKolekcja& k = test::DeliveredDictionaries();
    const BookRecipe read = ReadBookRecipe(kForeign, k);
    ASSERT_TRUE(read.fromStrings);
    // The star has no Windows-1250 character nor a close one: named, as an import names it.
    EXPECT_FALSE(read.unheld.empty());

    TPrzepis edited = read.przepis;
    // The literal is split because a hex escape takes every hex digit that follows: in one piece,
    // \xB3 would swallow the "ad" of "adnie".
    edited.opis = {"Wymieszaj dok\xB3"
                   "adnie."};
    const QJsonObject before = Object(kForeign);
    const QJsonObject after = Object(WriteBookRecipe(edited, {}, k, &read, kOptions));
    // recipeYield stays the text "4 porcje" here, although a recipe written without an earlier
    // reading gets a number.
    for (const char* kept : {"id", "printImage", "recipeYield", "recipeIngredient", "nutrition",
                             "dateCreated", "name"})
        EXPECT_EQ(after.value(kept), before.value(kept)) << kept;
    // The edited steps replace the HowToStep objects with a plain list of strings.
    EXPECT_EQ(after.value("recipeInstructions").toArray(), QJsonArray{"Wymieszaj dok\u0142adnie."});
    EXPECT_EQ(after.value("dateModified").toString(), "2027-01-05T01:02:03+00:00");

    // And what we wrote reads back as the cook left it, without the strings read again.
    const BookRecipe again = ReadBookRecipe(Json(after), k);
    EXPECT_FALSE(again.fromStrings);
    EXPECT_TRUE(SameRecipe(again.przepis, edited));
}

TEST(BookRecipe, CarriesTheFourFormsOfEveryOwnWordItUses) {
    TKolekcja k = test::DeliveredCollection();
    // The marks must be taken before the Add calls: words from these positions on count as own.
    // Taken afterwards, they would lie behind the new words and CarriedWords would find none.
    k.wlasne.jednostki = k.slwJednostki.size();
    k.wlasne.skladniki = k.slwSkladniki.size();
    k.slwJednostki.Add(TSlwJednostka{"garstka", "garstka", "garstki", "garstek", "garstki"});
    // The third form is read back below as m_lm and the fourth as d_lm.
    k.slwSkladniki.Add(
        TSlwSkladnik{"pigwowiec", "pigwowiec", "pigwowce", "pigwowc\xF3w", "pigwowca"});
    TPrzepis p = k.przepisy.front();
    p.skladniki.push_back({"pigwowiec", ParseIlosc("2"), "garstka", ""});
    // Uses the same two words a second time; each must still be carried once.
    p.skladniki.push_back({"pigwowiec", ParseIlosc("1"), "garstka", "drugi raz"});

    const NewWords carried = CarriedWords(k, p);
    ASSERT_EQ(carried.jednostki.size(), 1u);
    ASSERT_EQ(carried.skladniki.size(), 1u);
    EXPECT_EQ(carried.skladniki[0].d_lm, "pigwowc\xF3w");

    // Read against the delivered collection, which lacks both words, so their forms can only come
    // from the JSON itself.
    const BookRecipe back = ReadBookRecipe(WriteBookRecipe(p, carried, k, nullptr, kOptions),
                                           test::DeliveredCollection());
    ASSERT_EQ(back.words.skladniki.size(), 1u);
    EXPECT_EQ(back.words.skladniki[0].m_lm, "pigwowce");
    EXPECT_EQ(back.words.jednostki[0].d_lm, "garstek");
}

TEST(BookFieldsHash, ChangesWithEveryMirroredFieldAndOnlyThem) {
    const std::string base = R"({"name":"A","recipeIngredient":["1 jajko"],"x":1})";
    const std::string h = BookFieldsHash(base);
    EXPECT_EQ(h.size(), 16u);
    // x is not a mirrored field, so changing it from 1 to 2 leaves the hash alone, while a new
    // name or ingredient line changes it.
    EXPECT_EQ(BookFieldsHash(R"({"name":"A","recipeIngredient":["1 jajko"],"x":2})"), h);
    EXPECT_NE(BookFieldsHash(R"({"name":"B","recipeIngredient":["1 jajko"],"x":1})"), h);
    EXPECT_NE(BookFieldsHash(R"({"name":"A","recipeIngredient":["2 jajka"],"x":1})"), h);
    EXPECT_EQ(BookFieldsHash("nie json"), "");
}

} // namespace
} // namespace solvarin
