#include "core/exchange/ingredient_line.h"
#include "core/text/text.h"

#include <algorithm>

namespace solvarin {
namespace {

constexpr char kEnDash = '\x96';
constexpr char kEmDash = '\x97';
constexpr char kNoBreakSpace = '\xA0';
constexpr std::string_view kPieces = "szt.";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsDash(char c) {
    return c == '-' || c == kEnDash || c == kEmDash;
}
bool IsDashWord(std::string_view w) {
    return w.size() == 1 && IsDash(w[0]);
}

// Words of the line: white space of any kind separates; a number glued to a word ("500g") or
// a dash between two numbers ("2-3") is split off, so ranges and units read the same however
// they are spaced.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::string cur;
    // Whether `cur` holds only digits and number marks, kept as it grows: rechecking the whole
    // word at every byte made a long run of digits quadratic.
    bool digitsOnly = true;
    auto flush = [&] {
        if (!cur.empty())
            words.push_back(std::move(cur));
        cur.clear();
        digitsOnly = true;
    };
    auto isNumberChar = [](char d) { return IsDigit(d) || d == ',' || d == '.' || d == '/'; };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == kNoBreakSpace) {
            flush();
            continue;
        }
        const bool afterDigit = !cur.empty() && IsDigit(cur.back());
        if (afterDigit && IsDash(c) && i + 1 < line.size() && IsDigit(line[i + 1])) {
            flush();
            words.emplace_back(1, c);
            continue;
        }
        const bool numberSoFar = !cur.empty() && digitsOnly;
        const bool letter = !IsDigit(c) && c != ',' && c != '.' && c != '/' && !IsDash(c) &&
                            c != ')' && c != '(' && c != '%';
        if (numberSoFar && afterDigit && letter)
            flush();
        cur += c;
        digitsOnly = digitsOnly && isNumberChar(c);
    }
    flush();
    return words;
}

// A word of digits with at most one inner "," or "." or "/": what TIlosc::Parse reads as one
// number or one fraction.
bool IsNumberWord(std::string_view w, bool fraction) {
    if (w.empty() || !IsDigit(w.front()) || !IsDigit(w.back()))
        return false;
    int marks = 0;
    for (char c : w) {
        if (IsDigit(c))
            continue;
        if (c == '/' ? fraction : (!fraction && (c == ',' || c == '.')))
            ++marks;
        else
            return false;
    }
    return fraction ? marks == 1 : marks <= 1;
}

// The amount at words[i]: "1 1/2", "1/2", "1,5", "3". Returns how many words it takes (0 none).
std::size_t AmountAt(const std::vector<std::string>& words, std::size_t i, std::string& text) {
    if (i >= words.size())
        return 0;
    const std::string& w = words[i];
    if (IsNumberWord(w, true)) {
        text = w;
        return 1;
    }
    if (!IsNumberWord(w, false))
        return 0;
    if (i + 1 < words.size() && w.find_first_of(",.") == std::string::npos &&
        IsNumberWord(words[i + 1], true)) {
        text = w + " " + words[i + 1];
        return 2;
    }
    text = w;
    return 1;
}

// The key a word is looked up by: lower case, without the punctuation around it and without
// a final full stop, so "Szt." and "szt" and "mąki," find their entries.
std::string Key(std::string_view word) {
    std::string k = Cp1250Lower(word);
    while (!k.empty() && (k.front() == '(' || k.front() == '"' || k.front() == '\x84'))
        k.erase(k.begin());
    while (!k.empty() && std::string_view(",;:.)!?\"\x94").find(k.back()) != std::string::npos)
        k.pop_back();
    return k;
}

// A dictionary form as a key: the words' keys joined by single spaces.
std::string FormKey(std::string_view form, std::size_t& words) {
    std::string key;
    words = 0;
    std::size_t i = 0;
    while (i < form.size()) {
        const std::size_t end = std::min(form.find(' ', i), form.size());
        if (end > i) {
            const std::string k = Key(form.substr(i, end - i));
            if (!k.empty()) {
                key += (key.empty() ? "" : " ") + k;
                ++words;
            }
        }
        i = end + 1;
    }
    return key;
}

template <class Entry>
void Build(const std::vector<Entry>& entries,
           std::unordered_map<std::string, std::vector<std::size_t>>& index,
           std::size_t& maxWords) {
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const Entry& en = entries[e];
        for (const std::string* form : {&en.nazwa, &en.m_lp, &en.m_lm, &en.d_lm, &en.d_lp}) {
            std::size_t words = 0;
            const std::string key = FormKey(*form, words);
            if (key.empty())
                continue;
            std::string swapped;
            // Sites put the adjective first as often as not: "białej kiełbasy".
            if (const std::size_t space = key.find(' '); words == 2 && space != std::string::npos)
                swapped = key.substr(space + 1) + " " + key.substr(0, space);
            for (const std::string* k : {&key, static_cast<const std::string*>(&swapped)}) {
                if (k->empty())
                    continue;
                std::vector<std::size_t>& list = index[*k];
                if (list.empty() || list.back() != e)
                    list.push_back(e);
            }
            maxWords = std::max(maxWords, words);
        }
    }
}

std::string Join(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i)
        out += (out.empty() ? "" : " ") + words[i];
    return out;
}

// A remark piece without the commas, dashes and spaces a cut leaves at its ends.
std::string Tidy(std::string text) {
    const std::string_view edge = " ,;-\x96\x97";
    const std::size_t b = text.find_first_not_of(edge);
    if (b == std::string::npos)
        return {};
    const std::size_t e = text.find_last_not_of(edge);
    return text.substr(b, e - b + 1);
}

void AddPiece(std::string& remark, const std::string& piece, const char* glue) {
    if (piece.empty())
        return;
    remark += (remark.empty() ? "" : glue) + piece;
}

// The amount's text read into `into`; false when it holds no quantity although written as
// one: a fault of the reading, or a zero denominator.
bool ReadAmount(const std::string& text, TIlosc& into) {
    TIlosc read;
    if (read.Parse(text) != 0 || read.Mianownik == 0)
        return false;
    into = read;
    return true;
}

bool IsApproximate(const std::string& word) {
    static const std::string_view kWords[] = {"ok.", "ok", "oko\xB3o", "ca.", "ca", "max.", "min."};
    const std::string lower = Cp1250Lower(word);
    return std::find(std::begin(kWords), std::end(kWords), lower) != std::end(kWords);
}

} // namespace

IngredientLineReader::IngredientLineReader(const TKolekcja& dicts) : dicts_(dicts) {
    Build(dicts.slwJednostki.entries(), units_, unitWords_);
    Build(dicts.slwSkladniki.entries(), ingredients_, ingredientWords_);
}

IngredientLineReader::Match IngredientLineReader::Longest(const Index& index, std::size_t maxWords,
                                                          const std::vector<std::string>& keys,
                                                          std::size_t from, bool anywhere) const {
    Match best;
    const std::size_t lastStart = anywhere ? keys.size() : std::min(from + 1, keys.size());
    for (std::size_t s = from; s < lastStart; ++s) {
        std::string key;
        std::vector<std::pair<std::size_t, const std::vector<std::size_t>*>> found;
        for (std::size_t n = 1; n <= maxWords && s + n <= keys.size(); ++n) {
            if (keys[s + n - 1].empty())
                break;
            key += (n == 1 ? "" : " ") + keys[s + n - 1];
            if (auto it = index.find(key); it != index.end())
                found.emplace_back(n, &it->second);
        }
        if (!found.empty() && found.back().first > best.words)
            best = Match{s, found.back().first, *found.back().second};
    }
    return best;
}

// Among entries sharing the matched form: a counted one (its own genitive plural) for a line
// in pieces, a bulk one (one genitive after any number) otherwise; else the first.
std::size_t IngredientLineReader::ChooseIngredient(const std::vector<std::size_t>& entries,
                                                   bool counted) const {
    const auto& all = dicts_.slwSkladniki.entries();
    for (std::size_t e : entries)
        if ((all[e].d_lm != all[e].d_lp) == counted)
            return e;
    return entries.front();
}

ReadLine IngredientLineReader::Read(std::string_view line) const {
    const std::vector<std::string> words = Words(line);
    ReadLine out;
    std::string remark;
    std::size_t p = 0;
    if (p < words.size() && IsApproximate(words[p]))
        AddPiece(remark, words[p++], " ");

    std::string amount;
    const std::size_t used = AmountAt(words, p, amount);
    bool hasAmount = false;
    bool unreadable = false;
    if (used > 0) {
        p += used;
        if (ReadAmount(amount, out.skladnik.ilosc)) {
            hasAmount = true;
        } else {
            // Written as a number, yet no quantity ("2/0", twenty digits): the cook's text
            // stays in the remark and the line is marked, never an amount gone quietly.
            AddPiece(remark, amount, " ");
            unreadable = true;
            out.marked = true;
        }
    }
    std::string upper;
    if (hasAmount && p + 1 < words.size() && IsDashWord(words[p])) {
        if (const std::size_t more = AmountAt(words, p + 1, upper); more > 0) {
            AddPiece(remark, amount + "-" + upper, " ");
            p += 1 + more;
            TIlosc top;
            if (ReadAmount(upper, top))
                out.skladnik.ilosc = top;
            else
                out.marked = true; // the lower end stands
        }
    }

    std::vector<std::string> keys;
    keys.reserve(words.size());
    for (const std::string& w : words)
        keys.push_back(Key(w));

    const Match unit = Longest(units_, unitWords_, keys, p, false);
    const Match ingredientHere = Longest(ingredients_, ingredientWords_, keys, p, false);
    const bool unitFound = unit.words > 0 && unit.words >= ingredientHere.words;
    const std::size_t afterUnit = unitFound ? p + unit.words : p;
    if (unitFound) {
        out.skladnik.jednostka = dicts_.slwJednostki.entries()[unit.entries.front()].nazwa;
        if (!hasAmount && !unreadable)
            out.skladnik.ilosc = TIlosc::Whole(1);
    }

    const Match ing = Longest(ingredients_, ingredientWords_, keys, afterUnit, true);
    if (ing.words == 0) {
        out.skladnik.nazwa = Join(words, afterUnit, words.size());
        out.skladnik.uwagi = remark;
        out.marked = true;
        return out;
    }
    const bool inPieces = out.skladnik.jednostka == kPieces || (hasAmount && !unitFound);
    const TSlwSkladnik& entry =
        dicts_.slwSkladniki.entries()[ChooseIngredient(ing.entries, inPieces)];
    out.skladnik.nazwa = entry.nazwa;
    if (hasAmount && !unitFound) {
        const bool counted = entry.d_lm != entry.d_lp;
        // "2 liście laurowe": the ingredient's first word is its unit, as the collection
        // writes it (2 liście lauru).
        const bool ownUnit = !counted && unit.words > 0 && ing.start == p;
        if (ownUnit)
            out.skladnik.jednostka = dicts_.slwJednostki.entries()[unit.entries.front()].nazwa;
        else if (counted && dicts_.slwJednostki.FindExact(kPieces) != nullptr)
            out.skladnik.jednostka = kPieces;
        else
            out.marked = true;
    }
    std::string rest = Tidy(Join(words, afterUnit, ing.start));
    AddPiece(rest, Tidy(Join(words, ing.start + ing.words, words.size())), " ");
    AddPiece(remark, Tidy(rest), ", ");
    out.skladnik.uwagi = remark;
    return out;
}

} // namespace solvarin
