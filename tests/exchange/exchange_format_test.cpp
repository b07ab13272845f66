/*
 * Checks how a file name decides between the database format and JSON-LD. IsDatabaseFileName
 * judges an existing name, while ExportTargetFor takes what was typed and the chosen format and
 * returns the file to write and its format.
 */
#include "core/exchange/exchange_format.h"

#include <gtest/gtest.h>

namespace solvarin {
namespace {

TEST(ExchangeFormat, OnlyANameEndingInXmlIsADatabaseFile) {
    // Case does not matter, only the last extension counts, and a dot in a folder name is ignored.
    // ".xml" is a name without an extension.
    const struct {
        const char* name;
        bool database;
    } cases[] = {
        {"moje.xml", true},          {"/dom/kuchnia/Moje.XML", true}, {"przepis.Xml", true},
        {"przepis.json", false},     {"strona.html", false},          {"xml", false},
        {"przepisy.xml.bak", false}, {"katalog.xml/przepis", false},  {".xml", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDatabaseFileName(c.name), c.database) << c.name;
}

TEST(ExchangeFormat, ATypedExtensionDecidesElseTheChosenFormatAddsItsOwn) {
    using F = ExchangeFormat;
    // A known extension overrides the choice: "przepis.xml" with JsonLd chosen is still written as
    // a database. An unknown one is kept and extended, so "przepis.txt" becomes "przepis.txt.xml".
    const struct {
        const char* typed;
        F chosen;
        const char* file;
        F format;
    } cases[] = {
        {"przepis", F::Database, "przepis.xml", F::Database},
        {"przepis", F::JsonLd, "przepis.json", F::JsonLd},
        {"/dom/Zupa z dyni", F::Database, "/dom/Zupa z dyni.xml", F::Database},
        {"przepis.txt", F::Database, "przepis.txt.xml", F::Database},
        {"przepis.xml", F::JsonLd, "przepis.xml", F::Database},
        {"Moje.XML", F::Database, "Moje.XML", F::Database},
        {"przepis.JSON", F::Database, "przepis.JSON", F::JsonLd},
        {".json", F::Database, ".json.xml", F::Database},
        {"pl.xml.d/przepis", F::JsonLd, "pl.xml.d/przepis.json", F::JsonLd},
    };
    for (const auto& c : cases) {
        const ExportTarget target = ExportTargetFor(c.typed, c.chosen);
        EXPECT_EQ(target.file, std::filesystem::path(c.file)) << c.typed;
        EXPECT_EQ(target.format, c.format) << c.typed;
    }
}

} // namespace
} // namespace solvarin
