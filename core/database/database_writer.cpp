/*
 * Builds the text of one database file in memory and turns away beforehand content whose fields
 * would not read back as they are. WriteDatabase works in two passes: FindUnstorable goes over the
 * entries and recipes and the first problem is thrown as an UnstorableError, then the writing
 * helpers append everything to one string. Those helpers do no checks of their own and rely on the
 * first pass. Quantities, times, dates and calories are not part of that pass, since their text is
 * made from numbers here; QuantityText tests its candidates by parsing them again.
 */
#include "core/database/database_writer.h"

#include <cmath>
#include <cstdio>

#include "core/text/markup_text.h"
#include "core/text/text.h"

namespace solvarin {

namespace {

constexpr int64_t kPartMax = 2147483647; // the largest part the parser reads

// Lets the parser itself decide whether a spelling is exact, so the writer needs no copy of the
// parser's rules.
bool ReadsBackAs(const std::string& text, const TIlosc& q) {
    return ParseIlosc(text) == q;
}

// Adding the scale before printing keeps the leading zeros of the remainder. Were the scale 1000,
// 2050 would leave 50, print as 1050, lose its first digit and end as "2,05". This needs a scale
// that is a power of ten and a numerator that is not negative.
std::string DecimalText(int64_t licznik) {
    std::string text = std::to_string(licznik / kDecimalScale);
    std::string fraction = std::to_string(kDecimalScale + licznik % kDecimalScale).substr(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += "," + fraction;
    return text;
}

// A numerator above kPartMax is split into a whole part and a rest, so 2147483649/2 becomes
// "1073741824 1/2". The denominator must not be zero, which QuantityText checks before the call.
std::string FractionText(int64_t licznik, int64_t mianownik) {
    if (licznik <= kPartMax)
        return std::to_string(licznik) + "/" + std::to_string(mianownik);
    return std::to_string(licznik / mianownik) + " " + std::to_string(licznik % mianownik) + "/" +
           std::to_string(mianownik);
}

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsControl(char c) {
    // Without the cast, Windows-1250 letters above 0x7F would be negative where plain char is
    // signed, and would count as control characters.
    return static_cast<unsigned char>(c) < 0x20;
}

// A name inside a message: UTF-8, control characters made visible as "?".
std::string Shown(std::string_view cp1250) {
    std::string shown(cp1250);
    for (char& c : shown)
        if (IsControl(c))
            c = '?';
    return Cp1250ToUtf8(shown);
}

std::optional<StorageProblem> Problem(std::string field, std::string reason) {
    return StorageProblem{std::move(field), std::move(reason)};
}

// Reports the first problem only. Tab, CR and LF are refused here as control characters, while
// spaces pass in any number because attribute values are not folded.
std::optional<StorageProblem> CheckAttribute(std::string_view field, std::string_view value) {
    for (char c : value)
        if (IsControl(c))
            return Problem(std::string(field), c == '\0' ? "zawiera znak NUL"
                                                         : "zawiera znak sterujący (np. koniec "
                                                           "wiersza albo tabulator)");
    if (value.find('"') != std::string_view::npos && value.find('\'') != std::string_view::npos)
        return Problem(std::string(field),
                       "zawiera oba rodzaje cudzysłowu (\" i '), a w pliku może stać tylko jeden");
    return std::nullopt;
}

std::optional<StorageProblem> CheckText(std::string_view field, std::string_view value) {
    for (char c : value)
        if (c == '\0')
            return Problem(std::string(field), "zawiera znak NUL");
    // Tab, CR and LF already fail this comparison, as folding drops them or makes them spaces. The
    // loop after it therefore finds only the other control characters, which folding leaves in
    // place.
    if (FoldWhiteSpace(value) != value)
        return Problem(std::string(field),
                       "ma odstępy na brzegach, podwójne odstępy albo końce wierszy");
    for (char c : value)
        if (IsControl(c))
            return Problem(std::string(field), "zawiera znak sterujący");
    return std::nullopt;
}

// Serves both dictionary types through the five fields they share. The name passes through Shown
// because messages are UTF-8 while the fields hold Windows-1250 bytes.
template <class Entry>
std::optional<StorageProblem> CheckEntry(const Entry& e, std::string_view kind) {
    const std::string name = std::string(kind) + " „" + Shown(e.nazwa) + "”";
    const std::pair<const char*, const std::string*> fields[] = {
        {"nazwa", &e.nazwa}, {"m.lp", &e.m_lp}, {"m.lm", &e.m_lm},
        {"d.lm", &e.d_lm},   {"d.lp", &e.d_lp},
    };
    for (const auto& [label, value] : fields)
        if (auto p = CheckAttribute(name + ": " + label, *value))
            return p;
    return std::nullopt;
}

// An attribute between the quote kind it does not contain.
void Attribute(std::string& out, std::string_view name, std::string_view value) {
    // Relies on CheckAttribute having refused a value with both kinds, which would end early at
    // its own quote. A value such as 12" goes between apostrophes; an empty one gets double
    // quotes.
    const char quote = value.find('"') == std::string_view::npos ? '"' : '\'';
    out += ' ';
    out += name;
    out += '=';
    out += quote;
    out += value;
    out += quote;
}

template <class Entry> void WriteEntry(std::string& out, std::string_view tag, const Entry& e) {
    out += "    <";
    out += tag;
    Attribute(out, "nazwa", e.nazwa);
    Attribute(out, "m.lp", e.m_lp);
    Attribute(out, "m.lm", e.m_lm);
    Attribute(out, "d.lm", e.d_lm);
    Attribute(out, "d.lp", e.d_lp);
    out += "/>\r\n";
}

// zdjecie and ulubione are left out when empty or false. The other attributes are always written,
// and a zero in kalorie, data or czas gives an empty value.
void WriteRecipe(std::string& out, const TPrzepis& r) {
    out += "    <przepis";
    Attribute(out, "tytul", r.tytul);
    Attribute(out, "autor", r.autor);
    Attribute(out, "tervina", r.tervina);
    Attribute(out, "ocena", r.ocena);
    if (!r.zdjecie.empty())
        Attribute(out, "zdjecie", r.zdjecie);
    Attribute(out, "kalorie", r.kalorie != 0 ? std::to_string(r.kalorie) : std::string());
    if (r.ulubione)
        Attribute(out, "ulubione", "true");
    Attribute(out, "data", r.data != 0 ? FormatDate(r.data) : std::string());
    Attribute(out, "porcje", QuantityText(r.porcje));
    Attribute(out, "czas", CzasText(r.czas));
    out += ">\r\n";
    for (const TKategoria& k : r.kategorie) {
        out += "      <kategoria";
        Attribute(out, "nazwa", k.nazwa);
        out += "/>\r\n";
    }
    for (const TSkladnik& s : r.skladniki) {
        out += "      <skladnik";
        Attribute(out, "nazwa", s.nazwa);
        Attribute(out, "ilosc", QuantityText(s.ilosc));
        Attribute(out, "jednostka", s.jednostka);
        out += '>';
        AppendEscapedMarkup(out, s.uwagi);
        out += "</skladnik>\r\n";
    }
    if (!r.opis.empty()) {
        out += "      <opis>";
        for (size_t i = 0; i < r.opis.size(); ++i) {
            if (i > 0)
                out += "<br/>";
            AppendEscapedMarkup(out, r.opis[i]);
        }
        out += "</opis>\r\n";
    }
    out += "    </przepis>\r\n";
}

} // namespace

std::string QuantityText(const TIlosc& q) {
    // Candidates are tried from the most usual spelling to the most literal, and the first that
    // parses back to the same fields wins. For 2/4, a reduced "1/2" would lose the original
    // fields, so the unreduced fraction is written instead.
    std::string usual = TIlosc(q).ToText();
    if (ReadsBackAs(usual, q))
        return usual;
    if (q.Mianownik == kDecimalScale && q.Licznik > 0 && !q.Plus) {
        std::string decimal = DecimalText(q.Licznik);
        if (ReadsBackAs(decimal, q))
            return decimal;
    }
    // The guards keep the division in FractionText away from a zero denominator and the signs out
    // of its parts. Plus is excluded because neither the decimal nor the fraction text has a place
    // for it.
    if (q.Mianownik > 0 && q.Licznik >= 0 && !q.Plus) {
        std::string fraction = FractionText(q.Licznik, q.Mianownik);
        if (ReadsBackAs(fraction, q))
            return fraction;
    }
    return usual; // a value no quantity text gives: at least the same amount
}

std::string CzasText(TDateTime czas) {
    if (czas == 0 || !std::isfinite(czas))
        return {};
    // Only the fraction of the day counts; whole days and the sign are dropped. 0.0625 gives 5400
    // seconds and so "1:30". The final remainder turns a fraction that rounds up to 86400 seconds
    // into 0:00 instead of 24:00.
    const long total = std::lround(std::fabs(czas - std::trunc(czas)) * 86400.0) % 86400L;
    const long h = total / 3600, m = total / 60 % 60, s = total % 60;
    char buf[32];
    if (s != 0)
        std::snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", h, m, s);
    else
        std::snprintf(buf, sizeof buf, "%ld:%02ld", h, m);
    return buf;
}

std::string FoldWhiteSpace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool gap = false;
    for (char c : text) {
        if (IsWhiteSpace(c)) {
            // A gap is only remembered here and written before the next visible character. Leading
            // white space is dropped because out is still empty, trailing white space because
            // nothing follows: " a \r\n b " becomes "a b".
            gap = !out.empty();
            continue;
        }
        if (gap)
            out += ' ';
        gap = false;
        out += c;
    }
    return out;
}

// Checks in a fixed order and stops at the first problem, so a recipe with several shows them one
// at a time. Ingredients and description pieces are numbered from 1 in the messages.
std::optional<StorageProblem> FindUnstorable(const TPrzepis& r) {
    const std::pair<const char*, const std::string*> attributes[] = {
        {"Tytuł", &r.tytul}, {"Autor", &r.autor},     {"Kuchnia", &r.tervina.str()},
        {"Ocena", &r.ocena}, {"Zdjęcie", &r.zdjecie},
    };
    for (const auto& [field, value] : attributes)
        if (auto p = CheckAttribute(field, *value))
            return p;
    for (const TKategoria& k : r.kategorie)
        if (auto p = CheckAttribute("Kategoria „" + Shown(k.nazwa) + "”", k.nazwa))
            return p;
    for (size_t i = 0; i < r.skladniki.size(); ++i) {
        const TSkladnik& s = r.skladniki[i];
        const std::string line = "Składnik " + std::to_string(i + 1) + ": ";
        if (auto p = CheckAttribute(line + "nazwa", s.nazwa))
            return p;
        if (auto p = CheckAttribute(line + "jednostka", s.jednostka))
            return p;
        if (auto p = CheckText(line + "uwagi", s.uwagi))
            return p;
    }
    for (size_t i = 0; i < r.opis.size(); ++i) {
        const std::string field = "Opis, akapit " + std::to_string(i + 1);
        // Needs its own test, because an empty text equals its folded form and CheckText would
        // accept it.
        if (r.opis[i].empty())
            return Problem(field, "jest pusty");
        if (auto p = CheckText(field, r.opis[i]))
            return p;
    }
    return std::nullopt;
}

std::optional<StorageProblem> FindUnstorable(const TSlwJednostka& entry, std::string_view kind) {
    return CheckEntry(entry, kind);
}

std::optional<StorageProblem> FindUnstorable(const TSlwSkladnik& entry, std::string_view kind) {
    return CheckEntry(entry, kind);
}

// The base class is initialised before problem_, so the message reads the field and reason before
// they are moved away. An empty tytul leaves out the recipe part of the message.
UnstorableError::UnstorableError(StorageProblem problem, std::string_view tytul)
    : Error((tytul.empty() ? std::string() : "Przepis „" + Shown(tytul) + "”: ") + "pole „" +
            problem.field + "” " + problem.reason + "."),
      problem_(std::move(problem)) {}

std::string WriteDatabase(const DatabaseContent& content) {
    for (const TSlwJednostka& e : content.jednostki)
        if (auto p = FindUnstorable(e, "Jednostka"))
            throw UnstorableError(*p);
    for (const TSlwSkladnik& e : content.skladniki)
        if (auto p = FindUnstorable(e, "Składnik"))
            throw UnstorableError(*p);
    // An untitled recipe is passed as "?", since an empty title would make the message look as if
    // no recipe were concerned.
    for (const TPrzepis& r : content.przepisy)
        if (auto p = FindUnstorable(r))
            throw UnstorableError(*p, r.tytul.empty() ? std::string_view("?") : r.tytul);
    std::string out = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<MelvaroExpress>\r\n";
    // One filled dictionary is enough to write both lists, the other then being empty. The recipe
    // list below is written even when there are no recipes.
    if (!content.jednostki.empty() || !content.skladniki.empty()) {
        out += "  <slowniki>\r\n   <jednostki>\r\n";
        for (const TSlwJednostka& e : content.jednostki)
            WriteEntry(out, "jednostka", e);
        out += "   </jednostki>\r\n   <skladniki>\r\n";
        for (const TSlwSkladnik& e : content.skladniki)
            WriteEntry(out, "skladnik", e);
        out += "   </skladniki>\r\n  </slowniki>\r\n";
    }
    out += "  <przepisy>\r\n";
    for (const TPrzepis& r : content.przepisy)
        WriteRecipe(out, r);
    out += "  </przepisy>\r\n</MelvaroExpress>\r\n";
    return out;
}

} // namespace solvarin
