#include "core/exchange/exchange_format.h"

#include <gtest/gtest.h>

namespace solvarin {
namespace {

TEST(ExchangeFormat, OnlyANameEndingInXmlIsADatabaseFile) {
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

} // namespace
} // namespace solvarin
