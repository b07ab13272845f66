// The four forms proposed for a new word, from the delivered dictionaries.

#include "core/render/form_proposal.h"

#include <gtest/gtest.h>

#include "core/text/cp1250_fold.h"
#include "core/text/text.h"
#include "tests/support/delivered_collection.h"

namespace solvarin {
namespace {

struct Case {
    const char* behaviour;
    const char* word; // UTF-8
    // The number decides which form the word is read as: after 2 "marchewki" is taken as the
    // plural, after 5 "rzodkiewek" as the genitive plural, and the other three forms are worked
    // out from there.
    const char* quantity;
    // False where the forms are only the word repeated.
    bool sure;
    std::vector<std::string> forms; // m_lp, m_lm, d_lm, d_lp (UTF-8)
};

const Case kCases[] = {
    {"a plural after 2 carried over from the entries' plurals",
     "marchewki",
     "2",
     true,
     {"marchewka", "marchewki", "marchewek", "marchewki"}},
    {"a nominative after 1 from a counted entry",
     "rzodkiewka",
     "1",
     true,
     {"rzodkiewka", "rzodkiewki", "rzodkiewek", "rzodkiewki"}},
    {"a genitive after 5",
     "rzodkiewek",
     "5",
     true,
     {"rzodkiewka", "rzodkiewki", "rzodkiewek", "rzodkiewki"}},
    {"no ending to go by: the word itself four times",
     "skyru",
     "1",
     false,
     {"skyru", "skyru", "skyru", "skyru"}},
};

// The order has to match Case::forms, since the two vectors are compared position by position.
std::vector<std::string> Forms(const TSlwSkladnik& e) {
    return {Cp1250ToUtf8(e.m_lp), Cp1250ToUtf8(e.m_lm), Cp1250ToUtf8(e.d_lm), Cp1250ToUtf8(e.d_lp)};
}

TEST(ProposeCountedForms, FromTheFormTheNumberNeeds) {
    const TKolekcja& dicts = test::DeliveredDictionaries();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.behaviour);
        TIlosc q;
        // Parse returns 0 for a quantity it could read; the forms depend on it, so the test stops
        // here otherwise.
        ASSERT_EQ(q.Parse(c.quantity), 0);
        // The lookup runs on CP1250 text, so the UTF-8 word is folded first and Forms converts the
        // results back.
        const std::string word = FoldToCp1250(c.word).text;
        const FormsProposal<TSlwSkladnik> p = ProposeCountedForms(dicts, word, q);
        EXPECT_EQ(p.sure, c.sure);
        EXPECT_EQ(p.forms.nazwa, word); // the name the line refers to
        EXPECT_EQ(Forms(p.forms), c.forms);
    }
}

} // namespace
} // namespace solvarin
