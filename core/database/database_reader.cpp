#include "database/database_reader.h"

#include <iterator>

#include "text/text.h"

namespace solvarin {

namespace {

constexpr uint32_t kTicksPerClockCheck = 1024;
constexpr auto kProgressEvery = std::chrono::milliseconds(16);

template <class T> std::vector<T> ExactCopy(std::vector<T>& scratch) {
    std::vector<T> out(std::make_move_iterator(scratch.begin()),
                       std::make_move_iterator(scratch.end()));
    scratch.clear();
    return out;
}

template <class Entry> Entry ReadEntry(const XmlAttributes& a) {
    Entry e;
    e.nazwa.assign(a.Value("nazwa"));
    e.m_lp.assign(a.Value("m.lp"));
    e.m_lm.assign(a.Value("m.lm"));
    e.d_lm.assign(a.Value("d.lm"));
    e.d_lp.assign(a.Value("d.lp"));
    return e;
}

template <class Entry> std::string EmptyForms(const Entry& e) {
    struct Form {
        const std::string Entry::*field;
        std::string_view name;
    };
    static constexpr Form kForms[] = {{&Entry::m_lp, "m.lp"},
                                      {&Entry::m_lm, "m.lm"},
                                      {&Entry::d_lm, "d.lm"},
                                      {&Entry::d_lp, "d.lp"}};
    std::string out;
    for (const Form& f : kForms) {
        if ((e.*f.field).empty()) {
            if (!out.empty())
                out.push_back(' ');
            out.append(f.name);
        }
    }
    return out;
}

} // namespace

bool TryParseKalorie(std::string_view text, int32_t& out) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        if (value > int64_t{INT32_MAX} + 1)
            return false;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        return false;
    out = static_cast<int32_t>(value);
    return true;
}

bool IsUtf8Encoding(std::string_view declared) {
    return declared.empty() || AsciiEqualNoCase(declared, "UTF-8");
}

DatabaseReader::DatabaseReader(TKolekcja& kolekcja, ReadDiagnostics* diagnostics)
    : kolekcja_(kolekcja), diagnostics_(diagnostics) {}

void DatabaseReader::Reset() {
    place_.Clear();
    path_.Clear();
    recipeOpen_ = false;
    ingredientOpen_ = false;
    recipe_ = TPrzepis{};
    ingredient_ = TSkladnik{};
    skladniki_.clear();
    kategorie_.clear();
    opis_.clear();
    counter_ = 0;
    endTags_ = 0;
}

int32_t DatabaseReader::Read(std::string_view document,
                             const std::function<void(int32_t)>& progress) {
    Reset();
    utf8_ = IsUtf8Encoding(XmlDeclaredEncoding(document));
    progress_ = progress ? &progress : nullptr;
    lastProgress_ = std::chrono::steady_clock::now();
    scanner_.Scan(document, *this,
                  utf8_ ? XmlScanner::References::Utf8 : XmlScanner::References::Bytes);
    if (recipeOpen_)
        Report(ReadIssue::UnclosedRecipe, {});
    const int32_t counter = counter_;
    progress_ = nullptr;
    Reset();
    return counter;
}

void DatabaseReader::XmlScanner1StartTag(std::string_view name, const XmlAttributes& attributes) {
    place_.Append(name);
    bool read = false;
    switch (place_.place()) {
    case PathPlace::Przepis:
        read = !recipeOpen_;
        if (read)
            OpenRecipe(attributes);
        break;
    case PathPlace::Skladnik:
        read = recipeOpen_ && !ingredientOpen_;
        if (read)
            OpenIngredient(attributes);
        break;
    case PathPlace::Opis:
        read = recipeOpen_;
        break;
    default:
        break;
    }
    if (diagnostics_) {
        if (!read)
            CheckStartTag(name);
        path_.Append(name);
    }
}

void DatabaseReader::XmlScanner1EmptyTag(std::string_view name, const XmlAttributes& attributes) {
    bool read = false;
    switch (place_.place()) {
    case PathPlace::Jednostki:
        if (name == "jednostka") {
            read = true;
            AddEntry(kolekcja_.slwJednostki, attributes);
            Count();
        }
        break;
    case PathPlace::SlwSkladniki:
        if (name == "skladnik") {
            read = true;
            AddEntry(kolekcja_.slwSkladniki, attributes);
        }
        break;
    case PathPlace::Przepis:
        if (name == "kategoria" && recipeOpen_) {
            read = true;
            kategorie_.push_back(TKategoria{std::string(attributes.Value("nazwa"))});
        }
        break;
    default:
        break;
    }
    if (diagnostics_ && !read)
        CheckEmptyTag(name, read);
}

void DatabaseReader::XmlScanner1EndTag(std::string_view) {
    switch (place_.place()) {
    case PathPlace::Przepis:
        CloseRecipe();
        Count();
        break;
    case PathPlace::Skladnik:
        CloseIngredient();
        break;
    default:
        break;
    }
    place_.Drop();
    if (diagnostics_)
        path_.Drop();
    Tick();
}

void DatabaseReader::XmlScanner1Content(std::string_view text) {
    const PathPlace place = place_.place();
    if (place == PathPlace::Opis && recipeOpen_) {
        opis_.push_back(utf8_ ? Utf8ToCp1250(text) : std::string(text));
    } else if (place == PathPlace::Skladnik && ingredientOpen_) {
        if (utf8_)
            ingredient_.uwagi.append(Utf8ToCp1250(text));
        else
            ingredient_.uwagi.append(text);
    }
}

void DatabaseReader::OpenRecipe(const XmlAttributes& a) {
    recipeOpen_ = true;
    TPrzepis& r = recipe_;
    r.tytul.assign(a.Value("tytul"));
    r.autor.assign(a.Value("autor"));
    r.tervina.assign(a.Value("tervina"));
    r.ocena.assign(a.Value("ocena"));
    r.zdjecie.assign(a.Value("zdjecie"));
    if (const std::string_view v = a.Value("kalorie");
        !v.empty() && !TryParseKalorie(v, r.kalorie)) {
        r.kalorie = 0;
        Report(ReadIssue::BadKalorie, v);
    }
    r.ulubione = a.Value("ulubione") == "true";
    if (const std::string_view v = a.Value("data"); !v.empty() && !TryParseDate(v, r.data)) {
        r.data = 0;
        Report(ReadIssue::BadData, v);
    }
    if (const std::string_view v = a.Value("porcje"); !v.empty()) {
        if (r.porcje.Parse(v) != 0)
            Report(ReadIssue::BadPorcje, v);
    }
    if (const std::string_view v = a.Value("czas"); !v.empty() && !TryParseTime(v, r.czas)) {
        r.czas = 0;
        Report(ReadIssue::BadCzas, v);
    }
}

void DatabaseReader::OpenIngredient(const XmlAttributes& a) {
    ingredientOpen_ = true;
    TSkladnik& s = ingredient_;
    s.nazwa.assign(a.Value("nazwa"));
    s.jednostka.assign(a.Value("jednostka"));
    const std::string_view ilosc = a.Value("ilosc");
    if (s.ilosc.Parse(ilosc) != 0)
        Report(ReadIssue::BadIlosc, ilosc, s.nazwa);
}

void DatabaseReader::CloseRecipe() {
    if (!recipeOpen_)
        return;
    recipe_.skladniki = ExactCopy(skladniki_);
    recipe_.kategorie = ExactCopy(kategorie_);
    recipe_.opis = ExactCopy(opis_);
    kolekcja_.przepisy.push_back(std::move(recipe_));
    recipe_ = TPrzepis{};
    recipeOpen_ = false;
}

void DatabaseReader::CloseIngredient() {
    if (!ingredientOpen_)
        return;
    if (recipeOpen_)
        skladniki_.push_back(std::move(ingredient_));
    ingredient_ = TSkladnik{};
    ingredientOpen_ = false;
}

template <class Entry>
bool DatabaseReader::AddEntry(Dictionary<Entry>& dictionary, const XmlAttributes& a) {
    Entry entry = ReadEntry<Entry>(a);
    if (!diagnostics_)
        return dictionary.Add(std::move(entry));
    Entry copy = entry;
    const bool added = dictionary.Add(std::move(entry));
    CheckEntry(copy, added, std::is_same_v<Entry, TSlwJednostka>);
    return added;
}

// Saturates instead of wrapping: the counter is only ever shown.
void DatabaseReader::Count() {
    if (counter_ < INT32_MAX)
        ++counter_;
}

void DatabaseReader::Tick() {
    if (!progress_ || ++endTags_ % kTicksPerClockCheck != 0)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastProgress_ < kProgressEvery)
        return;
    lastProgress_ = now;
    (*progress_)(counter_);
}

void DatabaseReader::Report(ReadIssue issue, std::string_view subject, std::string_view detail) {
    if (diagnostics_)
        diagnostics_->Report(issue, recipeOpen_ ? std::string_view(recipe_.tytul) : "", subject,
                             detail);
}

void DatabaseReader::CheckStartTag(std::string_view name) {
    const std::string& parent = path_.Text();
    if (name == "kategoria" || name == "jednostka" ||
        (name == "skladnik" && parent == PathPlaceText(PathPlace::SlwSkladniki)))
        Report(ReadIssue::WrittenWithEndTag, name, parent);
    else if (name == "przepis" || name == "skladnik" || name == "opis")
        Report(ReadIssue::SkippedElement, name, parent);
}

void DatabaseReader::CheckEmptyTag(std::string_view name, bool read) {
    if (read)
        return;
    const std::string& parent = path_.Text();
    if (name == "przepis" || (name == "skladnik" && parent == PathPlaceText(PathPlace::Przepis)))
        Report(ReadIssue::WrittenAsEmptyTag, name, parent);
    else if (name == "skladnik" || name == "kategoria" || name == "jednostka")
        Report(ReadIssue::SkippedElement, name, parent);
}

template <class Entry> void DatabaseReader::CheckEntry(const Entry& entry, bool added, bool unit) {
    if (!added) {
        Report(unit ? ReadIssue::DuplicateUnit : ReadIssue::DuplicateIngredient, entry.nazwa);
        return;
    }
    const std::string empty = EmptyForms(entry);
    if (!empty.empty())
        Report(unit ? ReadIssue::EmptyUnitForms : ReadIssue::EmptyIngredientForms, entry.nazwa,
               empty);
}

} // namespace solvarin
