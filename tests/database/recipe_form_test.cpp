// The editor's checks: each field's problem, named in Polish, and what a clean form becomes.

#include "core/database/recipe_form.h"

#include <gtest/gtest.h>

#include "core/text/text.h"
#include "same_records.h"

namespace solvarin {
namespace {

using testing_support::SameRecipe;

// The state the checks run against: one unit, one ingredient word and the recipe "Bigos" at index
// 0. The collection holds CP1250, so words with Polish letters are converted first, while forms
// carry UTF-8; "szklanka" is plain ASCII and the same in both.
TKolekcja Collection() {
    TKolekcja k;
    k.slwJednostki.Add({"szklanka", "szklanka", "szklanki", "szklanek", "szklanki"});
    k.slwSkladniki.Add({Utf8ToCp1250("mąka"), Utf8ToCp1250("mąka"), Utf8ToCp1250("mąki"),
                        Utf8ToCp1250("mąki"), Utf8ToCp1250("mąki")});
    TPrzepis bigos;
    bigos.tytul = "Bigos";
    k.przepisy.push_back(bigos);
    return k;
}

// A form that passes the checks against Collection(), so a case that spoils one field gets the
// problem of that field. The uneven spaces and the empty line in opis are what a later test
// expects to see tidied in the recipe.
RecipeForm Clean() {
    RecipeForm f;
    f.tytul = "Placki";
    f.kategorie = {"Obiady"};
    f.porcje = "4";
    f.czas = "0:45";
    f.kalorie = "450";
    f.skladniki = {{"1 1/2", "szklanka", "mąka", "przesiana"}};
    f.opis = "Wymieszaj.\n\n  Smaż  na złoto. ";
    return f;
}

struct CheckCase {
    const char* name;
    void (*change)(RecipeForm&);
    FormField field;
    // Ingredient line the problem belongs to, counted from 0, or -1 for a field of the whole
    // recipe. The message counts from 1, so row 1 goes with "Składnik 2".
    int row;
    const char* start; // how the message begins
};

const CheckCase kCases[] = {
    {"empty title", [](RecipeForm& f) { f.tytul = "  "; }, FormField::Tytul, -1, "Tytuł: wpisz"},
    {"title with a slash", [](RecipeForm& f) { f.tytul = "a/b"; }, FormField::Tytul, -1,
     "Tytuł: „a/b”"},
    {"title dot-dot", [](RecipeForm& f) { f.tytul = ".."; }, FormField::Tytul, -1, "Tytuł: „..”"},
    {"title of a no-break space", [](RecipeForm& f) { f.tytul = "\u00A0"; }, FormField::Tytul, -1,
     "Tytuł: wpisz"},
    {"title without a letter or digit", [](RecipeForm& f) { f.tytul = "..."; }, FormField::Tytul,
     -1, "Tytuł: „...” nie ma ani litery, ani cyfry."},
    {"title too long for its files", [](RecipeForm& f) { f.tytul = std::string(264, 'a'); },
     FormField::Tytul, -1, "Tytuł: „aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…” jest za długi"},
    {"title taken", [](RecipeForm& f) { f.tytul = "Bigos"; }, FormField::Tytul, -1,
     "Tytuł: przepis „Bigos” już jest"},
    {"character outside the code page", [](RecipeForm& f) { f.autor = "Jan ✓"; }, FormField::Autor,
     -1, "Autor: znak „✓”"},
    {"both quotes", [](RecipeForm& f) { f.tervina = "\"a\" i 'b'"; }, FormField::Tervina, -1,
     "Kuchnia: zawiera oba rodzaje"},
    {"no category", [](RecipeForm& f) { f.kategorie = {" "}; }, FormField::Kategorie, -1,
     "Kategorie: wybierz"},
    {"portions", [](RecipeForm& f) { f.porcje = "cztery"; }, FormField::Porcje, -1,
     "Porcje: nie można odczytać „cztery” (6 błędów)"},
    {"time", [](RecipeForm& f) { f.czas = "45"; }, FormField::Czas, -1, "Czas: wpisz"},
    {"calories", [](RecipeForm& f) { f.kalorie = "dużo"; }, FormField::Kalorie, -1,
     "Kalorie: wpisz"},
    {"quantity",
     [](RecipeForm& f) {
         // Appended behind the good line from Clean(), so the fault is in row 1 and the message
         // says 2.
         f.skladniki.push_back({"2 szt", "", "jajka", ""});
     },
     FormField::Ilosc, 1, "Składnik 2, ilość: nie można odczytać „2 szt” (4 błędy)"},
    {"line without a name",
     [](RecipeForm& f) {
         f.skladniki.push_back({"2", "", "", "x"});
     },
     FormField::Nazwa, 1, "Składnik 2, nazwa: wpisz"},
    {"unit in other letter case", [](RecipeForm& f) { f.skladniki[0].jednostka = "Szklanka"; },
     FormField::Jednostka, 0, "Składnik 1, jednostka: słownik zna"},
    {"unit with both quotes", [](RecipeForm& f) { f.skladniki[0].jednostka = "\"x' y"; },
     FormField::Jednostka, 0, "Składnik 1, jednostka: zawiera oba"},
};

TEST(CheckRecipeForm, EachProblemNamesItsField) {
    const TKolekcja k = Collection();
    for (const CheckCase& c : kCases) {
        RecipeForm f = Clean();
        c.change(f);
        // kNone stands for a recipe not yet in the collection, so no title is left out of the
        // check for taken ones.
        const FormResult r = CheckRecipeForm(f, k, TWlasne::kNone);
        ASSERT_FALSE(r.problems.empty()) << c.name;
        const FormProblem& p = r.problems.front();
        EXPECT_EQ(p.field, c.field) << c.name;
        EXPECT_EQ(p.row, c.row) << c.name;
        // rfind with position 0 looks for the text at the very start and nowhere else, so the
        // result 0 means the message begins with it.
        EXPECT_EQ(p.message.rfind(c.start, 0), 0u) << c.name << ": " << p.message;
    }
}

TEST(CheckRecipeForm, TheTitleIsTrimmedBeforeItIsChecked) {
    const TKolekcja k = Collection();
    RecipeForm f = Clean();
    // A no-break space, a tab and plain spaces surround the title and two spaces stand inside it:
    // the ends go, the inner pair becomes one.
    f.tytul = "\u00A0 Placki  z jabłkami \t";
    const FormResult r = CheckRecipeForm(f, k, TWlasne::kNone);
    ASSERT_TRUE(r.problems.empty()) << r.problems.front().message;
    EXPECT_EQ(r.przepis.tytul, "Placki z jab\xB3kami");
    // Trimming has to come before the comparison with existing titles; otherwise a space at the
    // end would let a second "Bigos" in.
    f.tytul = " Bigos\u00A0";
    const FormResult taken = CheckRecipeForm(f, k, TWlasne::kNone);
    ASSERT_FALSE(taken.problems.empty());
    EXPECT_EQ(taken.problems.front().message.rfind("Tytuł: przepis „Bigos” już jest", 0), 0u)
        << taken.problems.front().message;
}

TEST(CheckRecipeForm, ACleanFormBecomesTheRecipeAndReadsBackAsAForm) {
    const TKolekcja k = Collection();
    const FormResult r = CheckRecipeForm(Clean(), k, TWlasne::kNone);
    ASSERT_TRUE(r.problems.empty()) << r.problems.front().message;
    EXPECT_TRUE(r.missing.empty());
    // The empty line divides the paragraphs and leaves none of its own; spaces at the ends go and
    // the double one inside becomes one.
    EXPECT_EQ(r.przepis.opis, (std::vector<std::string>{"Wymieszaj.", "Sma\xBF na z\xB3oto."}));
    EXPECT_EQ(r.przepis.kalorie, 450);
    EXPECT_EQ(r.przepis.skladniki.at(0).ilosc, ParseIlosc("1 1/2"));
    EXPECT_EQ(r.przepis.skladniki.at(0).nazwa, Utf8ToCp1250("mąka"));
    // Going from the recipe back to a form and through the check again must give the same recipe,
    // or opening and saving one unchanged would alter it.
    const FormResult again = CheckRecipeForm(FormFromRecipe(r.przepis), k, TWlasne::kNone);
    EXPECT_TRUE(SameRecipe(again.przepis, r.przepis));
}

TEST(CheckRecipeForm, TheEditedRecipeKeepsItsTitleAndNewWordsAreAskedFor) {
    const TKolekcja k = Collection();
    RecipeForm f = Clean();
    f.tytul = "Bigos";
    f.skladniki = {{"2", "kubek", "kasza", ""}, {"1", "kubek", "mąka", ""}, {"", "", "sól", ""}};
    // Index 0 is "Bigos" itself, so its own title does not count as taken.
    const FormResult r = CheckRecipeForm(f, k, 0);
    EXPECT_TRUE(r.problems.empty());
    ASSERT_EQ(r.missing.size(), 2u); // "kubek" once, then "kasza"; "sól" has no unit
    EXPECT_TRUE(r.missing[0].unit);
    EXPECT_EQ(r.missing[0].nazwa, "kubek");
    EXPECT_FALSE(r.missing[1].unit);
    NewWords given;
    given.jednostki.push_back({"kubek", "kubek", "kubki", "kubków", "kubka"});
    given.skladniki.push_back({"kasza", "kasza", "kasze", "kasz", "kaszy"});
    EXPECT_TRUE(CheckRecipeForm(f, k, 0, given).missing.empty());
}

TEST(CopyTitle, NeverATitleTheCollectionHas) {
    TKolekcja k = Collection();
    EXPECT_EQ(CopyTitle(k, "Bigos"), "Bigos (kopia)");
    TPrzepis copy;
    copy.tytul = "Bigos (kopia)";
    k.przepisy.push_back(copy);
    // The first copy has no number, so the next free title is "Bigos (kopia 2)".
    EXPECT_EQ(CopyTitle(k, "Bigos"), "Bigos (kopia 2)");
}

} // namespace
} // namespace solvarin
