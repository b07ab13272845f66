/*
 * Converts a stored recipe into the editor's text fields and a filled-in form back into a recipe,
 * gathering problems field by field instead of stopping at the first. Form text and messages are
 * UTF-8, while the recipe and the dictionaries hold Windows-1250, so values are converted on the
 * way in and out. CheckRecipeForm fills the recipe even where a field is faulty, sends words
 * through CheckWord, and only then asks FindUnstorable about the whole recipe. Locate turns that
 * answer into a form position, using the line-to-row list built while the ingredients were read.
 */
#include "core/database/recipe_form.h"

#include <algorithm>

#include "core/database/database_reader.h"
#include "core/database/database_writer.h"
#include "core/model/recipe_title.h"
#include "core/text/markup_text.h"
#include "core/text/text.h"

namespace solvarin {

namespace {

// Polish plural of the fault count: 1 takes "błąd", a last digit of 2 to 4 takes "błędy" unless
// the number ends in 12 to 14, and the rest take "błędów". So 3 and 22 give "błędy", while 12, 21
// and 25 give "błędów".
std::string Faults(int n) {
    const int last = n % 10, lastTwo = n % 100;
    const char* word = n == 1                                                        ? "błąd"
                       : last >= 2 && last <= 4 && !(lastTwo >= 12 && lastTwo <= 14) ? "błędy"
                                                                                     : "błędów";
    return std::to_string(n) + " " + word;
}

// Rows count from 0 in the code and from 1 in messages, so row 2 reads "Składnik 3".
std::string LineLabel(int row, const char* what) {
    return "Składnik " + std::to_string(row + 1) + ", " + what;
}

// Collects the problems while the fields are converted.
class Checker {
public:
    explicit Checker(std::vector<FormProblem>& problems) : problems_(problems) {}

    // `row` is -1 for fields outside the ingredient table.
    void Add(FormField field, int row, std::string message) {
        problems_.push_back({field, row, std::move(message)});
    }

    // The field in Windows-1250, white space folded; a character the code page lacks is a
    // problem (and the field is then kept as far as it converts).
    std::string Text(FormField field, int row, const std::string& label, const std::string& utf8) {
        // Just the first missing character is named, so one call adds at most one problem however
        // many characters the code page lacks.
        const std::string missing = FirstNotInCp1250(utf8);
        if (!missing.empty())
            Add(field, row,
                label + ": znak „" + missing + "” nie mieści się w stronie kodowej Windows-1250.");
        // With '?' as the substitute, a field made up of such characters does not count as empty
        // in the checks that follow.
        return FoldWhiteSpace(Utf8ToCp1250(utf8, '?'));
    }

private:
    // Refers to the caller's list, which must outlive the checker; CheckRecipeForm passes the one
    // inside its result.
    std::vector<FormProblem>& problems_;
};

struct UnstorableField {
    const char* prefix;
    FormField field;
};

// Where a writer's refusal points in the form; `rows` maps the recipe's lines to table rows.
FormProblem Locate(const StorageProblem& p, const std::vector<int>& rows) {
    // Matched as prefixes of the writer's field name. A name that matches none of them is taken
    // for an ingredient line.
    static constexpr UnstorableField kFields[] = {
        {"Tytuł", FormField::Tytul},         {"Autor", FormField::Autor},
        {"Kuchnia", FormField::Tervina},     {"Ocena", FormField::Ocena},
        {"Kategoria", FormField::Kategorie}, {"Opis", FormField::Opis},
    };
    const std::string message = p.field + ": " + p.reason + ".";
    for (const UnstorableField& f : kFields)
        if (p.field.rfind(f.prefix, 0) == 0)
            return {f.field, -1, message};
    // "Składnik N: nazwa|jednostka|uwagi"
    const std::size_t space = p.field.find(' ');
    const std::size_t colon = p.field.find(':');
    int line = 0;
    if (space != std::string::npos && colon != std::string::npos)
        line = std::atoi(p.field.substr(space + 1, colon - space - 1).c_str()) - 1;
    const int row = line >= 0 && line < static_cast<int>(rows.size()) ? rows[line] : -1;
    // Skips the colon and the space after it, so a name with a colon must have at least one
    // character following it.
    const std::string what = colon == std::string::npos ? "" : p.field.substr(colon + 2);
    const FormField field = what == "jednostka" ? FormField::Jednostka
                            : what == "uwagi"   ? FormField::Uwagi
                                                : FormField::Nazwa;
    return {field, row,
            (row >= 0 ? LineLabel(row, what.c_str()) : p.field) + ": " + p.reason + "."};
}

template <class Entry>
const Entry* FindGiven(const std::vector<Entry>& given, const std::string& nazwa) {
    // The first match wins, and the pointer stays valid only while `given` is unchanged.
    for (const Entry& e : given)
        if (AsciiEqualNoCase(e.nazwa, nazwa))
            return &e;
    return nullptr;
}

// A word the dictionary knows only in other letter case must be written as it knows it, since
// pages look words up exactly; a word neither knows is missing.
template <class Entry>
void CheckWord(const Dictionary<Entry>& dictionary, const std::vector<Entry>& given,
               const std::string& nazwa, bool unit, int row, Checker& checker,
               std::vector<MissingWord>& missing) {
    // The dictionary is asked before the new words, so its spelling decides when both know the
    // word.
    const Entry* known = dictionary.FindNoCase(nazwa);
    if (!known)
        known = FindGiven(given, nazwa);
    if (known && known->nazwa != nazwa) {
        checker.Add(unit ? FormField::Jednostka : FormField::Nazwa, row,
                    LineLabel(row, unit ? "jednostka" : "nazwa") + ": słownik zna to słowo jako „" +
                        Cp1250ToUtf8(known->nazwa) + "”; wpisz je tak samo.");
        return;
    }
    if (known)
        return;
    // A missing word is listed once for each kind, with the first row that uses it. The same text
    // may still appear twice, once as a unit and once as an ingredient name.
    for (const MissingWord& m : missing)
        if (m.unit == unit && AsciiEqualNoCase(m.nazwa, nazwa))
            return;
    missing.push_back({unit, nazwa, row});
}

} // namespace

std::string QuantityProblem(const std::string& utf8) {
    TIlosc q;
    const int faults = q.Parse(Utf8ToCp1250(utf8, '?'));
    if (faults == 0)
        return {};
    return "nie można odczytać „" + utf8 + "” (" + Faults(faults) +
           "); wpisz np. 2, 1 1/2, 3/4 albo 0,5";
}

RecipeForm FormFromRecipe(const TPrzepis& r) {
    RecipeForm form;
    form.tytul = Cp1250ToUtf8(r.tytul);
    form.autor = Cp1250ToUtf8(r.autor);
    form.tervina = Cp1250ToUtf8(r.tervina);
    // Categories that read the same after conversion are shown once, in the order they first
    // occur.
    for (const TKategoria& k : r.kategorie)
        if (std::find(form.kategorie.begin(), form.kategorie.end(), Cp1250ToUtf8(k.nazwa)) ==
            form.kategorie.end())
            form.kategorie.push_back(Cp1250ToUtf8(k.nazwa));
    form.porcje = QuantityText(r.porcje);
    form.czas = CzasText(r.czas);
    // Zero calories show as an empty field, and CheckRecipeForm does not parse an empty one.
    form.kalorie = r.kalorie != 0 ? std::to_string(r.kalorie) : std::string();
    form.ocena = Cp1250ToUtf8(r.ocena);
    for (const TSkladnik& s : r.skladniki)
        form.skladniki.push_back({Cp1250ToUtf8(QuantityText(s.ilosc)), Cp1250ToUtf8(s.jednostka),
                                  Cp1250ToUtf8(s.nazwa), Cp1250ToUtf8(MarkupToPlain(s.uwagi))});
    // The pieces and remarks are page text; the cook reads and writes them as plain text.
    for (std::size_t i = 0; i < r.opis.size(); ++i) {
        // The line break goes between pieces, not after the last, matching the split by lines in
        // CheckRecipeForm.
        if (i > 0)
            form.opis += "\n";
        form.opis += Cp1250ToUtf8(MarkupToPlain(r.opis[i]));
    }
    return form;
}

FormResult CheckRecipeForm(const RecipeForm& form, const TKolekcja& kolekcja, std::size_t edited,
                           const NewWords& given, const TPrzepis& base) {
    FormResult result;
    Checker check(result.problems);
    TPrzepis& r = result.przepis;
    r.data = base.data;
    r.zdjecie = base.zdjecie;
    r.ulubione = base.ulubione;

    // The title checks form one chain, so an empty, refused or taken title adds one problem at
    // most, besides one for a missing character. TitleTaken runs last, on a title already
    // normalised and accepted.
    r.tytul = RecipeTitle(check.Text(FormField::Tytul, -1, "Tytuł", form.tytul));
    if (r.tytul.empty())
        check.Add(FormField::Tytul, -1, "Tytuł: wpisz tytuł przepisu.");
    else if (const std::string problem = TitleProblem(r.tytul); !problem.empty())
        check.Add(FormField::Tytul, -1, "Tytuł: " + problem + ".");
    else if (TitleTaken(kolekcja, r.tytul, edited))
        check.Add(FormField::Tytul, -1,
                  "Tytuł: przepis „" + Cp1250ToUtf8(r.tytul) +
                      "” już jest w zbiorze; komentarze i notes są przypisane do tytułu, więc "
                      "nadaj inny.");
    r.autor = check.Text(FormField::Autor, -1, "Autor", form.autor);
    r.tervina = check.Text(FormField::Tervina, -1, "Kuchnia", form.tervina);
    r.ocena = check.Text(FormField::Ocena, -1, "Ocena", form.ocena);

    for (const std::string& k : form.kategorie) {
        const std::string nazwa = check.Text(FormField::Kategorie, -1, "Kategorie", k);
        if (!nazwa.empty())
            r.kategorie.push_back({nazwa});
    }
    if (r.kategorie.empty())
        check.Add(FormField::Kategorie, -1,
                  "Kategorie: wybierz albo wpisz co najmniej jedną kategorię.");

    // QuantityProblem expects UTF-8, hence the conversion back. Portions are parsed into the
    // recipe only when they are present and read without faults; otherwise the recipe's initial
    // value stays.
    const std::string porcje = check.Text(FormField::Porcje, -1, "Porcje", form.porcje);
    if (const std::string p = QuantityProblem(Cp1250ToUtf8(porcje)); !p.empty())
        check.Add(FormField::Porcje, -1, "Porcje: " + p + ".");
    else if (!porcje.empty())
        r.porcje.Parse(porcje);
    // Time and calories skip the code page check, as they are stored as parsed values and not as
    // text. An empty field is allowed and leaves the initial value.
    const std::string czas = FoldWhiteSpace(form.czas);
    if (!czas.empty() && !TryParseTime(czas, r.czas))
        check.Add(FormField::Czas, -1, "Czas: wpisz czas jako G:MM, np. 1:30.");
    const std::string kalorie = FoldWhiteSpace(form.kalorie);
    if (!kalorie.empty() && !TryParseKalorie(kalorie, r.kalorie))
        check.Add(FormField::Kalorie, -1, "Kalorie: wpisz liczbę całkowitą, np. 450.");

    std::vector<int> rows; // the table row of each line of the recipe
    for (std::size_t i = 0; i < form.skladniki.size(); ++i) {
        const RecipeFormLine& f = form.skladniki[i];
        const int row = static_cast<int>(i);
        TSkladnik s;
        const std::string ilosc =
            check.Text(FormField::Ilosc, row, LineLabel(row, "ilość"), f.ilosc);
        s.jednostka =
            check.Text(FormField::Jednostka, row, LineLabel(row, "jednostka"), f.jednostka);
        s.nazwa = check.Text(FormField::Nazwa, row, LineLabel(row, "nazwa"), f.nazwa);
        s.uwagi = EscapeMarkup(check.Text(FormField::Uwagi, row, LineLabel(row, "uwagi"), f.uwagi));
        // Judged after white space is folded, so a row of spaces is dropped too. This must come
        // before the checks below, or a blank row would be told to enter a name.
        if (ilosc.empty() && s.jednostka.empty() && s.nazwa.empty() && s.uwagi.empty())
            continue;
        if (const std::string p = QuantityProblem(Cp1250ToUtf8(ilosc)); !p.empty())
            check.Add(FormField::Ilosc, row, LineLabel(row, "ilość") + ": " + p + ".");
        // Parsed even after a fault was reported, because the name check below needs the number.
        s.ilosc.Parse(ilosc);
        if (s.nazwa.empty())
            check.Add(FormField::Nazwa, row, LineLabel(row, "nazwa") + ": wpisz nazwę składnika.");
        // A unit is looked up whatever the quantity, unlike the name below.
        if (!s.jednostka.empty())
            CheckWord(kolekcja.slwJednostki, given.jednostki, s.jednostka, true, row, check,
                      result.missing);
        // As the collection check: a page looks the name up only after a unit and a quantity.
        if (!s.nazwa.empty() && !s.jednostka.empty() && s.ilosc.ToFloat() != 0.0)
            CheckWord(kolekcja.slwSkladniki, given.skladniki, s.nazwa, false, row, check,
                      result.missing);
        // Pushed together with the recipe line, so rows[i] is the table row of r.skladniki[i].
        // Locate depends on the two lists staying in step.
        rows.push_back(row);
        r.skladniki.push_back(std::move(s));
    }

    std::size_t start = 0;
    // The `<=` lets the text after the last line break, possibly empty, be taken as a piece; start
    // then becomes size + 1 and the loop ends. For "a\n\nb" the pieces are "a", an empty one that
    // is dropped, and "b".
    while (start <= form.opis.size()) {
        std::size_t end = form.opis.find('\n', start);
        if (end == std::string::npos)
            end = form.opis.size();
        const std::string piece =
            check.Text(FormField::Opis, -1, "Opis", form.opis.substr(start, end - start));
        if (!piece.empty())
            r.opis.push_back(EscapeMarkup(piece));
        start = end + 1;
    }

    // Comes last because it needs the finished recipe and the complete `rows`. It adds at most one
    // problem per check, so another may appear once that one is corrected.
    if (const std::optional<StorageProblem> p = FindUnstorable(r))
        result.problems.push_back(Locate(*p, rows));
    return result;
}

// The suffix is plain ASCII, so the title keeps its encoding. Numbering starts at 2 because the
// copy without a number counts as the first.
std::string CopyTitle(const TKolekcja& kolekcja, const std::string& tytul) {
    std::string copy = tytul + " (kopia)";
    for (int n = 2; TitleTaken(kolekcja, copy); ++n)
        copy = tytul + " (kopia " + std::to_string(n) + ")";
    return copy;
}

} // namespace solvarin
