#pragma once
// The recipe editor's fields as the cook typed them, and the checks that turn them into a
// recipe that can be saved.

#include <cstddef>
#include <string>
#include <vector>

#include "core/database/own_recipes.h"
#include "core/model/collection.h"

namespace solvarin {

// One row of the ingredient table, UTF-8 as typed.
struct RecipeFormLine {
    std::string ilosc;
    std::string jednostka;
    std::string nazwa;
    std::string uwagi;

    bool operator==(const RecipeFormLine&) const = default;
};

// Every field of the editor, UTF-8 as typed. `opis` is plain text, one paragraph a line.
struct RecipeForm {
    std::string tytul;
    std::string autor;
    std::string tervina;
    std::vector<std::string> kategorie;
    std::string porcje;
    std::string czas; // "H:MM"
    std::string kalorie;
    std::string ocena;
    std::vector<RecipeFormLine> skladniki;
    std::string opis;

    bool operator==(const RecipeForm&) const = default;
};

// Which field a problem is in, so the editor can put the cursor there.
enum class FormField {
    Tytul,
    Autor,
    Tervina,
    Kategorie,
    Porcje,
    Czas,
    Kalorie,
    Ocena,
    Ilosc,
    Jednostka,
    Nazwa,
    Uwagi,
    Opis
};

// One reason the form cannot be saved; `message` is a Polish sentence that names the field.
struct FormProblem {
    FormField field;
    int row = -1; // the ingredient table's row, for the line fields
    std::string message;
};

// A word of the form that the dictionaries lack and a page would look up.
struct MissingWord {
    bool unit = false; // a unit, else an ingredient name
    std::string nazwa; // Windows-1250
    int row = 0;       // the first row that uses it
};

// What the checks make of a form.
struct FormResult {
    TPrzepis przepis;                  // the recipe, filled as far as the fields allow
    std::vector<FormProblem> problems; // empty when it can be saved
    std::vector<MissingWord> missing;  // words that need their four forms first
};

// The editor's fields of a recipe (Windows-1250 to UTF-8, quantities as the writer writes them,
// the description and the remarks as plain text: MarkupToPlain).
RecipeForm FormFromRecipe(const TPrzepis& przepis);

// How the quantity text reads: empty when it parses, else a Polish sentence with the fault count.
std::string QuantityProblem(const std::string& utf8);

// Checks the form against the collection (`edited`: the position of the recipe being edited,
// whose title may stay; TWlasne::kNone for a new one): an empty title or one TitleProblem
// refuses (after RecipeTitle), a title another recipe has, a character Windows-1250 lacks, a
// quantity, portions, time or calories that do not read, no category, a value the file cannot
// hold, a word spelled like a dictionary word but in other letter case. Words in `given` count
// as known. The description and the remarks are escaped once into page text (EscapeMarkup),
// line by line a piece. Rows left wholly empty are dropped. `base` supplies the fields the
// editor does not show (date, photo, mark).
FormResult CheckRecipeForm(const RecipeForm& form, const TKolekcja& kolekcja, std::size_t edited,
                           const NewWords& given = {}, const TPrzepis& base = {});

// A title for a copy that no recipe has: "<tytul> (kopia)", then "(kopia 2)", ...
std::string CopyTitle(const TKolekcja& kolekcja, const std::string& tytul);

} // namespace solvarin
