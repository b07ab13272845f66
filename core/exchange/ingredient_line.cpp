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
        // Control characters some pages leave in their text part words as spaces do.
        if (c == ' ' || static_cast<unsigned char>(c) < 0x20 || c == kNoBreakSpace) {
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

// Words of the cook's text held once in Windows-1250, written here in UTF-8 for reading.
std::vector<std::string> Cp1250Words(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* w : utf8)
        out.push_back(Utf8ToCp1250(w));
    return out;
}

bool OneOf(const std::vector<std::string>& set, const std::string& key) {
    return std::find(set.begin(), set.end(), key) != set.end();
}

// Words before the quantity that qualify it and stay in the remark as written.
bool IsLeadWord(const std::string& word) {
    static const std::vector<std::string> kWords =
        Cp1250Words({"ok.", "ok", "około", "ca.", "ca", "max.", "min.", "dodatkowo", "plus", "oraz",
                     "ewentualnie", "opcjonalnie"});
    return OneOf(kWords, Cp1250Lower(word));
}

// Size words a cook puts before a spoon or a glass ("czubata łyżka", "niepełne szklanki").
bool IsSizeWord(const std::string& key) {
    static const std::vector<std::string> kWords = [] {
        std::vector<std::string> out;
        for (const char* stem : {"niepełn", "pełn", "czubat", "płask", "kopiast", "równ", "dobr",
                                 "spor", "duż", "mał", "średni", "niewielk"})
            for (const char* end : {"a", "e", "ej", "ych", "y", "ą", "ie", "iej", "ich", "i"})
                out.push_back(Utf8ToCp1250(std::string(stem) + end));
        return out;
    }();
    return OneOf(kWords, key);
}

// Number words and their value as quantity text.
const char* NumberWord(const std::string& key) {
    static const std::vector<std::pair<std::string, const char*>> kWords = [] {
        std::vector<std::pair<std::string, const char*>> out;
        const std::pair<const char*, const char*> utf8[] = {
            {"pół", "1/2"},     {"półtorej", "1 1/2"}, {"półtora", "1 1/2"}, {"ćwierć", "1/4"},
            {"jeden", "1"},     {"jedna", "1"},        {"jedno", "1"},       {"dwa", "2"},
            {"dwie", "2"},      {"trzy", "3"},         {"cztery", "4"},      {"pięć", "5"},
            {"sześć", "6"},     {"dziesięć", "10"},    {"połowa", "1/2"},    {"połowy", "1/2"},
            {"połówka", "1/2"}, {"połówki", "1/2"}};
        for (const auto& [word, value] : utf8)
            out.emplace_back(Utf8ToCp1250(word), value);
        return out;
    }();
    for (const auto& [word, value] : kWords)
        if (word == key)
            return value;
    return nullptr;
}

// The quantity at words[i]: digits as AmountAt reads them, "1 i 1/2", "1 i pół", or a number
// word. `written` is the text as the cook wrote it, for the remark; `unreadable` when digits
// stand there yet hold no quantity ("2/0", twenty digits), `value` then meaningless.
struct Number {
    std::size_t used = 0; // 0 = none
    TIlosc value;
    std::string written;
    bool unreadable = false;
};

Number NumberAt(const std::vector<std::string>& words, const std::vector<std::string>& keys,
                std::size_t i) {
    Number n;
    if (i >= words.size())
        return n;
    std::string text;
    if (const std::size_t used = AmountAt(words, i, text); used > 0) {
        n.used = used;
        n.written = text;
        if (!ReadAmount(text, n.value)) {
            n.unreadable = true;
            return n;
        }
        // "1 i 1/2", "2 i pół": a whole number and a fraction joined by "i".
        const bool whole = used == 1 && text.find_first_of(",./") == std::string::npos;
        if (whole && i + 2 < words.size() && keys[i + 1] == "i") {
            std::string fraction;
            if (AmountAt(words, i + 2, fraction) != 1 || fraction.find('/') == std::string::npos)
                fraction.clear();
            if (const char* w = NumberWord(keys[i + 2]); w && std::string_view(w) == "1/2")
                fraction = w;
            TIlosc joined;
            if (!fraction.empty() && ReadAmount(text + " " + fraction, joined)) {
                n.value = joined;
                n.used = 3;
                n.written = Join(words, i, i + 3);
            }
        }
        return n;
    }
    if (const char* w = NumberWord(keys[i]); w != nullptr && n.value.Parse(w) == 0) {
        n.used = 1;
        n.written = words[i];
    }
    return n;
}

bool IsTimesWord(const std::string& key) {
    return key == "x" || key == "\xD7"; // "×"
}

// The quantity with what follows it: a range "2-3" (the upper end), a product "2 x 400".
// `note` is the text the remark keeps: the range, or the product (its unit added later).
// `unreadable`: written as digits, no quantity came of them (`note` keeps them as written);
// `lowerOnly`: a range whose upper end did not read, the lower end standing.
struct Amount {
    std::size_t used = 0;
    TIlosc value;
    std::string note;
    bool product = false;
    bool unreadable = false;
    bool lowerOnly = false;
};

Amount AmountWithRange(const std::vector<std::string>& words, const std::vector<std::string>& keys,
                       std::size_t i) {
    const Number first = NumberAt(words, keys, i);
    if (first.used == 0)
        return Amount{};
    Amount a{first.used, first.value, "", false};
    if (first.unreadable) {
        a.note = first.written;
        a.unreadable = true;
        return a;
    }
    const std::size_t j = i + first.used;
    if (j + 1 < words.size() && IsDashWord(words[j])) {
        if (const Number upper = NumberAt(words, keys, j + 1); upper.used > 0) {
            if (upper.unreadable)
                a.lowerOnly = true;
            else
                a.value = upper.value;
            a.note = first.written + "-" + upper.written;
            a.used += 1 + upper.used;
        }
    } else if (j + 1 < words.size() && IsTimesWord(keys[j])) {
        if (const Number each = NumberAt(words, keys, j + 1); each.unreadable) {
            a.note = first.written + " x " + each.written;
            a.used += 1 + each.used;
            a.unreadable = true;
        } else if (each.used > 0) {
            TIlosc product = first.value;
            product.Multiply(each.value);
            if (!product.IsZero()) {
                a.value = product;
                a.note = first.written + " x " + each.written;
                a.used += 1 + each.used;
                a.product = true;
            }
        }
    }
    return a;
}

bool IsJoinWord(const std::string& key) {
    return key == "i" || key == "oraz";
}

bool EndsWithComma(const std::string& word) {
    return !word.empty() && word.back() == ',';
}

// The unit abbreviations and other forms sites write, with the unit they stand for.
const std::vector<std::pair<std::string, std::string>>& UnitAliases() {
    static const std::vector<std::pair<std::string, std::string>> kAliases = [] {
        std::vector<std::pair<std::string, std::string>> out;
        const std::pair<const char*, const char*> utf8[] = {{"dkg", "dag"},
                                                            {"gr", "g"},
                                                            {"łyż", "łyżka"},
                                                            {"łyżk", "łyżka"},
                                                            {"łyżkę", "łyżka"},
                                                            {"łyżecz", "łyżeczka"},
                                                            {"łyżeczk", "łyżeczka"},
                                                            {"łyżeczkę", "łyżeczka"},
                                                            {"szkl", "szklanka"},
                                                            {"szklankę", "szklanka"},
                                                            {"szczyptę", "szczypta"},
                                                            {"opak", "opakowanie"},
                                                            {"op", "opakowanie"},
                                                            {"kostkę", "kostka"},
                                                            {"puszkę", "puszka"},
                                                            {"torebkę", "torebka"},
                                                            {"plasterek", "plaster"},
                                                            {"plasterki", "plaster"},
                                                            {"plasterków", "plaster"},
                                                            {"plasterka", "plaster"},
                                                            {"litrów", "l"},
                                                            {"mililitrów", "ml"},
                                                            {"sztuka", "szt."},
                                                            {"sztuki", "szt."},
                                                            {"sztuk", "szt."},
                                                            {"ząbków", "ząbek"}};
        for (const auto& [alias, unit] : utf8)
            out.emplace_back(Utf8ToCp1250(alias), Utf8ToCp1250(unit));
        return out;
    }();
    return kAliases;
}

// A list's bullet before the line ("- 2 łyżki", "• 1 cebula") is no word of it.
std::vector<std::string> WithoutBullets(std::vector<std::string> words) {
    const auto bullet = [](const std::string& w) {
        return !w.empty() && w.find_first_not_of("-*\x95\x96\x97\xB7") == std::string::npos;
    };
    const auto first = std::find_if_not(words.begin(), words.end(), bullet);
    words.erase(words.begin(), first);
    return words;
}

} // namespace

std::optional<std::string> GroupHeading(std::string_view line) {
    std::string text = Tidy(std::string(line));
    while (!text.empty() && std::string_view(" \t\r\n").find(text.back()) != std::string::npos)
        text.pop_back();
    if (text.size() < 2 || text.back() != ':')
        return std::nullopt;
    text.pop_back();
    text = Tidy(text);
    const std::vector<std::string> words = Words(text);
    if (words.empty() || words.size() > 5)
        return std::nullopt;
    if (std::any_of(text.begin(), text.end(), IsDigit))
        return std::nullopt;
    return Join(words, 0, words.size());
}

IngredientLineReader::IngredientLineReader(const TKolekcja& dicts) : dicts_(dicts) {
    Build(dicts.slwJednostki.entries(), units_, unitWords_);
    Build(dicts.slwSkladniki.entries(), ingredients_, ingredientWords_);
    const auto& units = dicts.slwJednostki.entries();
    for (const auto& alias : UnitAliases()) {
        const std::string& unit = alias.second;
        const auto it = std::find_if(units.begin(), units.end(),
                                     [&](const auto& u) { return u.nazwa == unit; });
        if (it == units.end())
            continue;
        std::vector<std::size_t>& list = units_[alias.first];
        const std::size_t e = static_cast<std::size_t>(it - units.begin());
        if (std::find(list.begin(), list.end(), e) == list.end())
            list.push_back(e);
    }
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

// One ingredient as read, with whether its ingredient was found and the words left over
// (for a piece after "+" that continues the one before).
struct IngredientLineReader::Piece {
    ReadLine line;
    bool found = false;
    std::string leftover;
};

IngredientLineReader::Piece
IngredientLineReader::ReadWords(const std::vector<std::string>& words) const {
    std::vector<std::string> keys;
    keys.reserve(words.size());
    for (const std::string& w : words)
        keys.push_back(Key(w));

    Piece piece;
    TSkladnik& out = piece.line.skladnik;
    std::string remark;
    std::size_t p = 0;
    while (p < words.size() && IsLeadWord(words[p]))
        AddPiece(remark, words[p++], " ");

    // "sok z 1 limonki", "skórka otarta z 2 cytryn": the quantity is the fruit's.
    std::string before;
    if (NumberAt(words, keys, p).used == 0 &&
        Longest(units_, unitWords_, keys, p, false).words == 0 &&
        Longest(ingredients_, ingredientWords_, keys, p, false).words == 0) {
        for (std::size_t k = p + 1; k + 1 < words.size(); ++k)
            if ((keys[k] == "z" || keys[k] == "ze") && NumberAt(words, keys, k + 1).used > 0) {
                before = Join(words, p, k + 1);
                p = k + 1;
                break;
            }
    }

    // The ingredient first, its quantity after it: "ziemniaki 1 kilogram", "masło: 200 g".
    Match first;
    if (NumberAt(words, keys, p).used == 0) {
        first = Longest(ingredients_, ingredientWords_, keys, p, false);
        if (first.words > 0) {
            std::size_t q = p + first.words;
            while (q < words.size() && (IsDashWord(words[q]) || words[q] == ":"))
                ++q;
            const bool more = NumberAt(words, keys, q).used > 0 ||
                              (Longest(units_, unitWords_, keys, q, false).words > 0 &&
                               Longest(ingredients_, ingredientWords_, keys, q, false).words == 0);
            if (more) {
                p = q;
            } else {
                first = Match{};
            }
        }
    }

    const Amount amount = AmountWithRange(words, keys, p);
    const bool hasAmount = amount.used > 0 && !amount.unreadable;
    p += amount.used;
    if (hasAmount)
        out.ilosc = amount.value;
    // Written as a number, yet no quantity: the cook's text stays in the remark and the line
    // is marked, never an amount gone quietly.
    if (amount.unreadable || amount.lowerOnly)
        piece.line.marked = true;

    std::string size;
    if (p + 1 < words.size() && IsSizeWord(keys[p]) &&
        Longest(units_, unitWords_, keys, p + 1, false).words > 0) {
        size = words[p];
        ++p;
    }

    const Match unit = Longest(units_, unitWords_, keys, p, false);
    const Match ingredientHere = Longest(ingredients_, ingredientWords_, keys, p, false);
    const bool unitFound = unit.words > 0 && unit.words >= ingredientHere.words;
    const std::size_t afterUnit = unitFound ? p + unit.words : p;
    if (unitFound) {
        out.jednostka = dicts_.slwJednostki.entries()[unit.entries.front()].nazwa;
        if (!hasAmount && !amount.unreadable)
            out.ilosc = TIlosc::Whole(1);
    }
    std::string note = amount.note;
    if (amount.product && unitFound)
        note += " " + Join(words, p, afterUnit);
    AddPiece(remark, note, " ");
    AddPiece(remark, before, " ");

    const Match ing =
        first.words > 0 ? first : Longest(ingredients_, ingredientWords_, keys, afterUnit, true);
    if (ing.words == 0) {
        const std::string rest = Join(words, afterUnit, words.size());
        std::string name = size;
        AddPiece(name, rest, " ");
        out.nazwa = name;
        out.uwagi = remark;
        piece.leftover = Tidy(name);
        piece.line.marked = true;
        return piece;
    }
    piece.found = true;
    const bool inPieces = out.jednostka == kPieces || (hasAmount && !unitFound);
    const TSlwSkladnik& entry =
        dicts_.slwSkladniki.entries()[ChooseIngredient(ing.entries, inPieces)];
    out.nazwa = entry.nazwa;
    if (hasAmount && !unitFound) {
        const bool counted = entry.d_lm != entry.d_lp;
        // "2 liście laurowe": the ingredient's first word is its unit, as the collection
        // writes it (2 liście lauru).
        const bool ownUnit = !counted && unit.words > 0 && ing.start == p;
        if (ownUnit)
            out.jednostka = dicts_.slwJednostki.entries()[unit.entries.front()].nazwa;
        else if (counted && dicts_.slwJednostki.FindExact(kPieces) != nullptr)
            out.jednostka = kPieces;
        else
            piece.line.marked = true;
    }
    std::string rest;
    if (first.words == 0) {
        rest = Tidy(Join(words, afterUnit, ing.start));
        const std::string after = Tidy(Join(words, ing.start + ing.words, words.size()));
        // The cook's comma after the ingredient ("1 duża cebula, pokrojona") stays.
        const bool comma = EndsWithComma(words[ing.start + ing.words - 1]);
        AddPiece(rest, after, comma ? ", " : " ");
    } else {
        rest = Tidy(Join(words, afterUnit, words.size()));
    }
    std::string own = size;
    AddPiece(own, Tidy(rest), ", ");
    AddPiece(remark, own, ", ");
    out.uwagi = remark;
    piece.leftover = Tidy(rest);
    return piece;
}

ReadLine IngredientLineReader::Read(std::string_view line) const {
    ReadLine read = ReadWords(WithoutBullets(Words(line))).line;
    read.original = std::string(line);
    return read;
}

// "sól i pieprz do smaku", "sól, pieprz": ingredients joined at the start of a line without
// a quantity, each with the words after the last; one list for anything else.
std::vector<std::vector<std::string>>
IngredientLineReader::SplitList(const std::vector<std::string>& words) const {
    std::vector<std::string> keys;
    for (const std::string& w : words)
        keys.push_back(Key(w));
    std::vector<std::pair<std::size_t, std::size_t>> names; // start, end
    std::size_t p = 0;
    while (true) {
        const Match m = Longest(ingredients_, ingredientWords_, keys, p, false);
        if (m.words == 0 || Longest(units_, unitWords_, keys, p, false).words >= m.words)
            break;
        names.emplace_back(p, p + m.words);
        p += m.words;
        if (EndsWithComma(words[p - 1]) && p < words.size())
            continue;
        if (p + 1 < words.size() && IsJoinWord(keys[p])) {
            ++p;
            continue;
        }
        break;
    }
    if (names.size() < 2 || names.back().second != p)
        return {words};
    std::vector<std::vector<std::string>> out;
    for (const auto& [b, e] : names) {
        std::vector<std::string> one(words.begin() + static_cast<std::ptrdiff_t>(b),
                                     words.begin() + static_cast<std::ptrdiff_t>(e));
        if (!one.empty() && EndsWithComma(one.back()))
            one.back().pop_back();
        one.insert(one.end(), words.begin() + static_cast<std::ptrdiff_t>(p), words.end());
        out.push_back(std::move(one));
    }
    return out;
}

// A line longer than any two ingredients are written in is read as one: each line read keeps
// the whole text, so splitting a page-long line would copy it once per piece.
constexpr std::size_t kLongestSplitLine = 400;

std::vector<ReadLine> IngredientLineReader::ReadAll(std::string_view line) const {
    if (line.size() > kLongestSplitLine)
        return {Read(line)};
    const std::vector<std::string> words = WithoutBullets(Words(line));
    std::vector<std::vector<std::string>> pieces(1);
    for (const std::string& w : words) {
        if (w == "+") {
            pieces.emplace_back();
            continue;
        }
        pieces.back().push_back(w);
    }
    std::vector<ReadLine> out;
    std::string lastName;
    bool lastMarked = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].empty() && pieces.size() > 1)
            continue;
        const bool startsWithNumber = [&] {
            std::vector<std::string> keys;
            for (const std::string& w : pieces[i])
                keys.push_back(Key(w));
            std::size_t p = 0;
            while (p < pieces[i].size() && IsLeadWord(pieces[i][p]))
                ++p;
            return NumberAt(pieces[i], keys, p).used > 0;
        }();
        const auto parts = startsWithNumber ? std::vector<std::vector<std::string>>{pieces[i]}
                                            : SplitList(pieces[i]);
        for (const std::vector<std::string>& part : parts) {
            Piece piece = ReadWords(part);
            // "500 g mąki + 2 łyżki do podsypania": more of the ingredient before.
            if (!piece.found && !out.empty()) {
                TSkladnik& s = piece.line.skladnik;
                s.nazwa = lastName;
                std::string remark = s.uwagi;
                AddPiece(remark, piece.leftover, ", ");
                s.uwagi = remark;
                piece.line.marked = lastMarked;
            }
            piece.line.original = std::string(line);
            lastName = piece.line.skladnik.nazwa;
            lastMarked = piece.line.marked;
            out.push_back(std::move(piece.line));
        }
    }
    return out;
}

std::vector<ReadLine> IngredientLineReader::ReadList(const std::vector<std::string>& lines) const {
    std::vector<ReadLine> out;
    std::string section;
    for (const std::string& line : lines) {
        if (Tidy(line).empty())
            continue;
        if (std::optional<std::string> heading = GroupHeading(line)) {
            section = std::move(*heading);
            continue;
        }
        for (ReadLine& read : ReadAll(line)) {
            read.section = section;
            out.push_back(std::move(read));
        }
    }
    return out;
}

} // namespace solvarin
