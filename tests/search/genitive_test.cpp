/*
 * Checks the genitive of an ingredient name for a quantity against a small dictionary built in the
 * test. Each quantity is parsed from text first, so fractions, decimals and unusable input go
 * through the same path.
 */
#include "core/search/genitive.h"

#include <gtest/gtest.h>

#include "recipe_builder.h"

namespace solvarin {
namespace {

using testing::Ingredient;

TEST(IngredientGenitive, FormsByQuantityAndDictionary) {
    TKolekcja k;
    k.slwSkladniki.Add(Ingredient("jajko", "jajka", "jajek"));
    // "cukier" and "groch" each lack one of the two forms and "woda" lacks both, to exercise the
    // fallbacks.
    k.slwSkladniki.Add(Ingredient("cukier", "cukru", ""));
    k.slwSkladniki.Add(Ingredient("groch", "", "grochu"));
    k.slwSkladniki.Add(Ingredient("woda", "", ""));
    // The value decides, not the spelling: 2/2 is one and gives "jajka", while 4/2 and 0,5 give
    // "jajek". Empty text, 0 and 1/0 leave the name as it is.
    struct Case {
        const char* quantity;
        const char* name;
        const char* expected;
    } cases[] = {
        {"1", "jajko", "jajka"},
        {"14", "jajko", "jajek"},
        {"2", "jajko", "jajek"},
        {"1/2", "jajko", "jajek"},
        {"1 1/2", "jajko", "jajek"},
        {"0,5", "jajko", "jajek"},
        {"4/2", "jajko", "jajek"},
        {"2/2", "jajko", "jajka"},
        {"1", "cukier", "cukru"},
        {"14", "cukier", "cukru"},
        {"1", "groch", "grochu"},
        {"14", "groch", "grochu"},
        {"1", "woda", "woda"},
        {"1", "mleko", "mleko"},
        {"1", "Jajko", "Jajko"},
        {"", "jajko", "jajko"},
        {"0", "jajko", "jajko"},
        {"1/0", "jajko", "jajko"},
        {"1", "", ""},
    };
    for (const Case& c : cases) {
        const TIlosc q = ParseIlosc(c.quantity);
        EXPECT_EQ(IngredientGenitive(q, c.name, k), c.expected) << c.quantity << " " << c.name;
    }
}

} // namespace
} // namespace solvarin
