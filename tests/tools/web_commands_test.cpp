// import-web and export-json: pages read into what import would make, recipes written as
// schema.org Recipe data, and the way back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/text/text.h"
#include "tests/support/local_http_server.h"
#include "tests/support/run_db.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::Db;
using test::Result;
using test::TempFolder;

// The source tree serves twice: as the program folder given to the commands, and as the place of
// the saved pages and golden files.
const std::filesystem::path kSource(SOLVARIN_SOURCE_DIR);

// The quotes keep a path with spaces as one shell argument. Nothing is escaped, so the path itself
// must not contain a single quote.
std::string Quoted(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

// Callers compare the whole text with the command's output, so a change in spacing, column order
// or line ends of the draft means updating the golden file as well.
std::string Golden(const char* name) {
    return TempFolder::Read(kSource / "tests" / "tools" / "golden" / name);
}

TEST(ImportWeb, APageWithAGraphPrintsTheDraft) {
    const Result r = Db("import-web " + Quoted(kSource) + " " +
                        Quoted(kSource / "tests" / "jsonld" / "pages" / "graph_page.html"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, Golden("import_graph_page.txt"));
}

// Every way a saved page holds a recipe, each printed as import would make it: microdata with
// HowToSteps, JSON-LD with names only beside the page's list of amounts, a page with lists
// only (group headings, "2 x 400 g", "+ dodatkowo"), one JSON string holding the whole list
// with <br> and raw control characters, and plain text.
TEST(ImportWeb, EveryShapeOfPageGivesItsDraft) {
    const struct {
        const char* page;
        const char* golden;
    } kPages[] = {
        {"microdata_tort.html", "import_microdata_tort.txt"},
        {"names_only.html", "import_names_only.txt"},
        {"plain_lists.html", "import_plain_lists.txt"},
        {"one_string.html", "import_one_string.txt"},
        {"plain_text.txt", "import_plain_text.txt"},
    };
    for (const auto& c : kPages) {
        // The checks in the loop do not stop it, so the trace tells which page a failure belongs
        // to.
        SCOPED_TRACE(c.page);
        const Result r = Db("import-web " + Quoted(kSource) + " " +
                            Quoted(kSource / "tests" / "jsonld" / "pages" / c.page));
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, Golden(c.golden));
    }
}

// By address: the page is fetched from a server on 127.0.0.1 and gives what the saved page
// gives; a failed fetch exits with one and says why.
TEST(ImportWeb, ByAddressFromALocalServer) {
    // The second path only redirects to the first, with a Location that has no host, so the client
    // must resolve it against the address it asked for.
    const test::LocalHttpServer server({
        {"/placki",
         {200, "Content-Type: text/html; charset=utf-8\r\n",
          TempFolder::Read(kSource / "tests" / "jsonld" / "pages" / "names_only.html"), 0}},
        {"/stare", {301, "Location: /placki\r\n", "", 0}},
    });
    // Without a running server each fetch below would fail for the wrong reason, so the test stops
    // here.
    ASSERT_TRUE(server.Running());
    for (const char* path : {"/placki", "/stare"}) {
        SCOPED_TRACE(path);
        const Result r = Db("import-web " + Quoted(kSource) + " '" + server.Url(path) + "'");
        EXPECT_EQ(r.status, 0);
        // This is the same golden file that the saved copy of the page is checked against, so
        // fetching must not change the draft, with or without the redirect.
        EXPECT_EQ(r.out, Golden("import_names_only.txt"));
    }
    // Db returns only standard output, while the reason for a failure goes to stderr; the shell
    // call joins the two so that the message can be checked. The server has no /brak, hence the
    // 404.
    const Result missing = test::RunShell(std::string("'") + SOLVARIN_DB + "' import-web " +
                                          Quoted(kSource) + " '" + server.Url("/brak") + "' 2>&1");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("błędem 404: nie ma takiej strony"), std::string::npos)
        << missing.out;
    // An address with a scheme other than the web's gets its own message, not that of a failed
    // fetch.
    const Result scheme = test::RunShell(std::string("'") + SOLVARIN_DB + "' import-web " +
                                         Quoted(kSource) + " 'ftp://127.0.0.1/x' 2>&1");
    EXPECT_EQ(scheme.status, 1);
    EXPECT_NE(scheme.out.find("To nie jest adres strony"), std::string::npos) << scheme.out;
}

TEST(ImportWeb, NoRecipeExitsWithOne) {
    TempFolder dir;
    const Result page = Db("import-web " + Quoted(kSource) + " " +
                           Quoted(kSource / "tests" / "jsonld" / "pages" / "no_recipe.html"));
    EXPECT_EQ(page.status, 1);
    // Standard output stays empty when there is no recipe, so a script reading it never gets half
    // a draft.
    EXPECT_EQ(page.out, "");
    EXPECT_EQ(
        Db("import-web " + Quoted(dir.root()) + " " + Quoted(dir.root() / "brak.html")).status, 1);
    // As with the other commands, 2 stands for a missing argument and 1 for a page file or title
    // that is not there.
    EXPECT_EQ(Db("import-web " + Quoted(dir.root())).status, 2);
    EXPECT_EQ(Db("export-json " + Quoted(dir.root())).status, 2);
    EXPECT_EQ(Db("export-json " + Quoted(dir.root()) + " Nic").status, 1);
}

// A page saved in ISO-8859-2 gives its draft in the cook's letters; one whose recipe data
// nests 100,000 levels deep says so instead of saying there is no recipe.
TEST(ImportWeb, SaysWhatAPageInAnotherCharsetOrTooDeepHolds) {
    TempFolder dir;
    const std::filesystem::path latin2 = dir.root() / "latin2.html";
    // The three escaped bytes are Ś, ź and ą in ISO-8859-2 but other characters in windows-1250,
    // the program's own code page, so the title comes out right only if the charset named in the
    // meta tag is followed.
    dir.Write(latin2, "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                      "charset=iso-8859-2\"></head><body><script type=\"application/ld+json\">"
                      "{\"@type\":\"Recipe\",\"name\":\"\xA6led\xBC z kasz\xB1\"}"
                      "</script></body></html>");
    const Result read = Db("import-web " + Quoted(kSource) + " " + Quoted(latin2));
    EXPECT_EQ(read.status, 0);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // output begins with the title line and leaves the rest open.
    EXPECT_EQ(read.out.rfind("title\t\u015Aled\u017A z kasz\u0105\n", 0), 0u) << read.out;

    const std::filesystem::path deep = dir.root() / "deep.html";
    // Each bracket opened is closed again, so the JSON is well formed and its depth is the only
    // reason to refuse it.
    dir.Write(deep, "<script type=\"application/ld+json\">" + std::string(100000, '[') +
                        std::string(100000, ']') + "</script>");
    const Result refused = test::RunShell("'" + std::string(SOLVARIN_DB) + "' import-web " +
                                          Quoted(kSource) + " " + Quoted(deep) + " 2>&1");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.out.find("dane przepisu s\u0105 zbyt g\u0142\u0119boko "
                               "zagnie\u017Cd\u017Cone"),
              std::string::npos)
        << refused.out;
    // The general message would mislead the cook here, so it must not appear beside the specific
    // one.
    EXPECT_EQ(refused.out.find("Na stronie nie ma przepisu"), std::string::npos) << refused.out;
}

// A page claiming 100 GiB (sparse) is refused after its first 64 MB, within a 2 GiB address
// space, instead of being held whole.
TEST(ImportWeb, AHugePageIsRefusedWithinBoundedMemory) {
    if (test::kAddressSanitizer)
        GTEST_SKIP() << "the address-space limit does not apply to a sanitizer's shadow memory";
    TempFolder dir;
    const std::filesystem::path page = dir.root() / "strona.html";
    dir.Write(page, "<html><script type=\"application/ld+json\">{\"@type\":\"Recipe\",");
    // The file grows to 100 * 2^30 bytes that read as zeros after the short head. The script
    // element is never closed, so no early end of the data can save the reader. The cast is needed
    // because the shift would overflow an int.
    std::filesystem::resize_file(page, std::uintmax_t{100} << 30);
    const Result r = test::DbWithin(std::size_t{2} << 30,
                                    "import-web " + Quoted(dir.root()) + " " + Quoted(page));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("64 MB"), std::string::npos) << r.out;
}

// A folder with the delivered dictionaries and one recipe of ours.
class WebRoundTrip : public ::testing::Test {
protected:
    // The recipe is written here in UTF-8 and converted, so that its bytes agree with the
    // windows-1250 it declares. Its ingredient lines differ on purpose: a mixed number, a whole
    // one, a fraction with a note in brackets, an amount with a plain note, and one with no amount
    // at all.
    void SetUp() override {
        dir_.WriteData("db1.xml", TempFolder::Read(kSource / "data" / "db1.xml"));
        dir_.WriteData(
            "db4.xml",
            Utf8ToCp1250(
                "<?xml version=\"1.0\" encoding=\"windows-1250\"?><MelvaroExpress><przepisy>"
                "<przepis tytul=\"Placki próbne\" autor=\"Ala Nowak\" "
                "tervina=\"polska\" porcje=\"4\" kalorie=\"420\" czas=\"0:45\" "
                "data=\"02-11-2024\"><kategoria nazwa=\"Desery\"/><kategoria nazwa=\"Szybkie\"/>"
                "<skladnik nazwa=\"mąka pszenna\" ilosc=\"1 1/2\" jednostka=\"szklanka\">"
                "</skladnik><skladnik nazwa=\"jajko\" ilosc=\"2\" jednostka=\"szt.\"></skladnik>"
                "<skladnik nazwa=\"masło\" ilosc=\"1/2\" jednostka=\"kostka\">(100 g)</skladnik>"
                "<skladnik nazwa=\"mleko\" ilosc=\"250\" jednostka=\"ml\">ciepłe</skladnik>"
                "<skladnik nazwa=\"sól\" ilosc=\"\" jednostka=\"\">do smaku</skladnik>"
                "<opis>Wymieszaj „na gładko”.<br/>Smaż.</opis></przepis></przepisy>"
                "</MelvaroExpress>"));
    }
    // export-json, then import-web of what it wrote.
    Result RoundTrip(const std::string& portions, std::string& json) {
        // The portions go in unquoted, so an empty string adds no argument and the recipe's own
        // number is used.
        const Result exported =
            Db("export-json " + Quoted(dir_.root()) + " 'Placki próbne' " + portions);
        // This cannot be an ASSERT, which needs a function returning void; after a failed export
        // the import still runs on whatever was written.
        EXPECT_EQ(exported.status, 0);
        json = exported.out;
        TempFolder::Write(dir_.root() / "placki.json", json);
        return Db("import-web " + Quoted(dir_.root()) + " " + Quoted(dir_.root() / "placki.json"));
    }
    // googletest builds a new fixture for each test, so each one starts from its own folder object
    // filled by SetUp.
    TempFolder dir_;
};

TEST_F(WebRoundTrip, ExportWritesJsonLdAndImportGivesTheSameRecipe) {
    std::string json;
    const Result back = RoundTrip("", json);
    EXPECT_EQ(json, Golden("export_placki.json"));
    EXPECT_EQ(back.status, 0);
    // The export writes inflected text such as "1 1/2 szklanki mąki pszennej", and the import must
    // lead it back to the dictionary forms szklanka and mąka pszenna. The last column keeps the
    // text as read, the note after the comma returns to its own column, and the description split
    // at its line break gives two steps. Author, categories and date have no line in the draft.
    EXPECT_EQ(back.out,
              "title\tPlacki próbne\n"
              "portions\t4\n"
              "time\t0:45\n"
              "calories\t420\n"
              "ingredient\t1 1/2\tszklanka\tmąka pszenna\t\t\t1 1/2 szklanki mąki pszennej\n"
              "ingredient\t2\tszt.\tjajko\t\t\t2 szt. jajek\n"
              "ingredient\t1/2\tkostka\tmasło\t(100 g)\t\t1/2 kostki masła, (100 g)\n"
              "ingredient\t250\tml\tmleko\tciepłe\t\t250 ml mleka, ciepłe\n"
              "ingredient\t\t\tsól\tdo smaku\t\tsól, do smaku\n"
              "step\tWymieszaj „na gładko”.\n"
              "step\tSmaż.\n");
}

TEST_F(WebRoundTrip, AmountsAtTheChosenPortions) {
    std::string json;
    // Going from 4 portions to 8 doubles the amounts: 1 1/2 becomes 3, 2 becomes 4 and 1/2 becomes
    // 1.
    const Result back = RoundTrip("8", json);
    EXPECT_NE(json.find("\"recipeYield\": \"8\""), std::string::npos);
    EXPECT_NE(json.find("\"3 szklanki mąki pszennej\""), std::string::npos);
    EXPECT_NE(back.out.find("portions\t8\n"), std::string::npos);
    EXPECT_NE(
        back.out.find("ingredient\t3\tszklanka\tmąka pszenna\t\t\t3 szklanki mąki pszennej\n"),
        std::string::npos);
    EXPECT_NE(back.out.find("ingredient\t4\tszt.\tjajko\t\t\t4 szt. jajek\n"), std::string::npos);
    // The unit's form follows the new amount, from "1/2 kostki" to "1 kostka", while the note is
    // free text and stays (100 g).
    EXPECT_NE(back.out.find("ingredient\t1\tkostka\tmasło\t(100 g)\t\t1 kostka masła, (100 g)\n"),
              std::string::npos);
}

} // namespace
} // namespace solvarin
