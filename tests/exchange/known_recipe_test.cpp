// A recipe arriving from a page that the cook has already: by its address, else its title.

#include "core/exchange/known_recipe.h"

#include <gtest/gtest.h>

#include "core/exchange/recipe_draft.h"
#include "core/text/text.h"

namespace solvarin {
namespace {

// Runs a made-up page through the real import with an empty collection, so the address line has
// whatever form DraftFromWeb gives it and the tests here don't spell it out. The name goes in as
// UTF-8.
TPrzepis Imported(const std::string& name, const std::string& url) {
    WebRecipe web;
    web.name = name;
    web.url = url;
    web.steps = {{"", "Ugotuj."}};
    return DraftFromWeb(web, TKolekcja()).przepis;
}

TEST(SourceAddress, IsWhatTheImportWroteAsTheLastLine) {
    // The query's "&" must come back bare, so the address can be compared with one taken from a
    // browser or a link.
    EXPECT_EQ(SourceAddress(Imported("Zupa", "https://a.example/zupa?x=1&y=2")),
              "https://a.example/zupa?x=1&y=2");
    EXPECT_EQ(SourceAddress(Imported("Zupa", "")), "");
    TPrzepis typed;
    // A cook's own last line may begin with the same word as the import's address line; it must
    // not be taken for an address.
    typed.opis = {Utf8ToCp1250("Gotuj."), Utf8ToCp1250("Źródło wody: studnia")};
    EXPECT_EQ(SourceAddress(typed), "");
}

TEST(SameAddress, NamesOnePageInItsSpellings) {
    // A trailing slash, a fragment, surrounding white space and the letter case of scheme and host
    // are ignored. The scheme itself, the host, the query and the case of the path still tell two
    // pages apart.
    const struct {
        const char* a;
        const char* b;
        bool same;
    } kCases[] = {
        {"https://a.example/zupa", "https://a.example/zupa", true},
        {"https://a.example/zupa/", "https://a.example/zupa", true},
        {"https://a.example/zupa#skladniki", "https://a.example/zupa", true},
        {" HTTPS://A.Example/zupa\n", "https://a.example/zupa", true},
        {"https://a.example/Zupa", "https://a.example/zupa", false},
        {"https://a.example/zupa?p=2", "https://a.example/zupa", false},
        {"http://a.example/zupa", "https://a.example/zupa", false},
        {"https://b.example/zupa", "https://a.example/zupa", false},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(SameAddress(c.a, c.b), c.same) << c.a << " / " << c.b;
}

// Delivered "Bigos" (0) and "Zupa" (1); own "Zupa" (2) and "Żurek" (3) imported from a page.
TKolekcja Collection() {
    TKolekcja k;
    // The order matters: the expected numbers in the table below are positions in this vector.
    k.przepisy.push_back(Imported("Bigos", ""));
    k.przepisy.push_back(Imported("Zupa", ""));
    k.przepisy.push_back(Imported("Zupa", ""));
    k.przepisy.push_back(Imported("Żurek", "https://kuchnia.example/zurek"));
    // Own recipes start at this position, so 0 and 1 count as delivered and 2 and 3 as the cook's
    // own.
    k.wlasne.przepisy = 2;
    return k;
}

TEST(FindKnownRecipe, ByTheAddressFirstThenByTheTitleTheCooksOwnFirst) {
    // An empty `known` means no match. "Żurek babci" is no title in the collection, so only an
    // address can lead to 3, whether it stands in the recipe or in `addresses`. "Zupa" is held at
    // both 1 and 2, and the own one at 2 must win.
    const struct {
        const char* behaviour;
        TPrzepis arriving;
        std::vector<std::string> addresses;
        std::optional<std::size_t> known;
    } kCases[] = {
        {"a new title from a new page", Imported("Omlet", "https://x.example/omlet"), {}, {}},
        {"the page's own address, under another title",
         Imported("Żurek babci", "https://kuchnia.example/zurek/"),
         {},
         3},
        {"the address it was fetched from",
         Imported("Żurek babci", ""),
         {"https://kuchnia.example/zurek"},
         3},
        {"the title, own before delivered", Imported("Zupa", "https://x.example/zupa"), {}, 2},
        {"the title of a delivered recipe", Imported("Bigos", ""), {}, 0},
        {"the title is exact", Imported("bigos", ""), {}, {}},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(FindKnownRecipe(Collection(), c.arriving, c.addresses), c.known) << c.behaviour;
}

} // namespace
} // namespace solvarin
