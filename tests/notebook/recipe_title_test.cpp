// The title rule the editor and every import share: trimmed, a letter or digit in it, and a
// file name for each of the recipe's files.
#include "core/model/recipe_title.h"

#include <gtest/gtest.h>

#include "core/notebook/comments.h"
#include "core/notebook/file_names.h"
#include "core/notebook/notebook.h"
#include "core/render/shopping_list.h"
#include "core/text/text.h"
#include "tests/support/delivered_collection.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::TempFolder;

// 0xBF is "ż": two bytes of a UTF-8 file name.
const std::string kLongestPlain(kTitleNameBytes, 'a');
const std::string kLongestPolish(kTitleNameBytes / 2, '\xBF');

struct ProblemCase {
    const char* name;
    std::string title; // Windows-1250
    const char* said;  // UTF-8, a piece of the phrase; "" when the title is taken
};

const ProblemCase kProblems[] = {
    {"plain", "Bigos", ""},
    {"one_digit", "7", ""},
    {"polish_letters_only", "\xA5\xB3\xB9", ""},
    {"punctuation_around_a_letter", "...a?", ""},
    {"longest_plain_name", kLongestPlain, ""},
    {"longest_polish_name", kLongestPolish, ""},
    {"one_space", " ", "zaczyna si\u0119 albo ko\u0144czy odst\u0119pem"},
    {"space_before", " Bigos", "\u201E Bigos\u201D zaczyna"},
    {"no_break_space_after", "Bigos\xA0", "odst\u0119pem"},
    {"dots_only", "...", "\u201E...\u201D nie ma ani litery, ani cyfry"},
    {"punctuation_only", "?!*", "nie ma ani litery"},
    {"slash", "Zupa/krem", "nie mo\u017Ce nazwa\u0107 pliku komentarza"},
    {"line_break", "Zupa\nkrem", "\u201EZupa?krem\u201D nie mo\u017Ce"},
    {"one_letter_too_many", kLongestPlain + "a",
     "ma 201 znak\u00F3w, a mie\u015Bci si\u0119 "
     "najwy\u017Cej 200 znak\u00F3w"},
    {"polish_letters_count_twice", kLongestPolish + "\xBF",
     "ma 101 znak\u00F3w, a mie\u015Bci si\u0119 najwy\u017Cej 100 znak\u00F3w"},
    {"long_title_shown_short", std::string(264, 'b'),
     "\u201Ebbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\u2026\u201D jest za d\u0142ugi"},
    {"plural_of_few", std::string(222, 'c'), "ma 222 znaki"},
};

TEST(TitleProblem, NamesWhatTheTitleLacks) {
    for (const ProblemCase& c : kProblems) {
        const std::string problem = TitleProblem(c.title);
        if (*c.said == '\0')
            EXPECT_EQ(problem, "") << c.name;
        else
            EXPECT_NE(problem.find(c.said), std::string::npos) << c.name << ": " << problem;
    }
}

TEST(TitleProblem, EveryDeliveredTitleIsTaken) {
    const TKolekcja& k = test::DeliveredCollection();
    ASSERT_FALSE(k.przepisy.empty());
    for (const TPrzepis& r : k.przepisy)
        EXPECT_EQ(TitleProblem(r.tytul), "") << Cp1250ToUtf8(r.tytul);
}

TEST(RecipeTitle, TrimsWhiteSpaceAtTheEndsOnly) {
    EXPECT_EQ(RecipeTitle(" \t Bigos  staropolski\r\n\xA0"), "Bigos  staropolski");
    EXPECT_EQ(RecipeTitle("   "), "");
    EXPECT_EQ(RecipeTitle(""), "");
    EXPECT_EQ(TitleProblem(RecipeTitle(" Bigos ")), "");
}

// The limit is the one that matters: the longest titles it takes name every file of theirs.
TEST(TitleProblem, TheLongestTakenTitlesNameTheirFiles) {
    TempFolder dir;
    TempFolder::Write(dir.root() / "data" / "temp.html", "[dodaj do notesu]\n");
    TempFolder::Write(dir.root() / "data" / "szablon_produkty.html", "{title}\n");
    for (const std::string& title : {kLongestPlain, kLongestPolish}) {
        ASSERT_EQ(TitleProblem(title), "");
        TPrzepis recipe;
        recipe.tytul = title;
        EXPECT_NO_THROW(SaveComment(dir.folder(), title, "Dobre.")) << title.size();
        EXPECT_EQ(LoadComment(dir.folder(), title), "Dobre.\r\n");
        EXPECT_NO_THROW(AddPageToNotebook(dir.folder(), title)) << title.size();
        EXPECT_NO_THROW(StoreShoppingList(dir.folder(), recipe, ParseIlosc("1"), TKolekcja{}));
        // The comment's damaged copy, the longest name a title's file gets.
        const auto name = TitleFileName(title);
        ASSERT_TRUE(name);
        EXPECT_LE(name->native().size() + std::string(".txt.uszkodzony.999").size(), 255u);
    }
}

} // namespace
} // namespace solvarin
