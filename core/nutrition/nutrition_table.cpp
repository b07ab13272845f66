/*
 * Parses the tab-separated nutrition table and answers lookups by ingredient name, unit, remark
 * and recipe line. Parse takes the text line by line: a known "@" word fills one of the side
 * collections, and other lines must be full ingredient rows. The first malformed field throws with
 * its line number, so a table loads completely or not at all. Table text stays Windows-1250 and is
 * converted only for the error messages, which are UTF-8.
 */
#include "core/nutrition/nutrition_table.h"

#include <charconv>
#include <string>

#include "core/text/errors.h"
#include "core/text/text.h"
#include "core/text/text_file.h"

namespace solvarin {

namespace {

// The table's word for each allergen (Windows-1250), and the name a label gives it.
struct AllergenWords {
    std::string_view key;
    std::string_view name;
};
// The index is the allergen's bit in ReadAllergens and its enum value in AllergenName, so the
// order must match Allergen. The last word is split into two literals because the "c" and "a"
// after \xEA are hex digits and would be taken into the escape.
constexpr AllergenWords kAllergens[kAllergenCount] = {
    {"gluten", "gluten"},
    {"skorupiaki", "skorupiaki"},
    {"jaja", "jaja"},
    {"ryby", "ryby"},
    {"orzeszki", "orzeszki ziemne"},
    {"soja", "soja"},
    {"mleko", "mleko"},
    {"orzechy", "orzechy"},
    {"seler", "seler"},
    {"gorczyca", "gorczyca"},
    {"sezam", "sezam"},
    {"siarczyny", "dwutlenek siarki i siarczyny"},
    {"\xB3ubin", "\xB3ubin"},
    {"mi\xEA"
     "czaki",
     "mi\xEA"
     "czaki"},
};

constexpr std::string_view kMeat = "mi\xEAso";
constexpr std::string_view kAnimal = "zwierz\xEA"
                                     "ce";
constexpr std::string_view kLactose = "laktoza";

// Fields of a row line: name, eight figures, edible, kept, units, allergens, diet, source.
constexpr std::size_t kRowFields = 15;
// The figures' order in a row, as the composition tables list them.
constexpr Nutrient kColumns[kNutrientCount] = {
    Nutrient::Energy, Nutrient::Protein, Nutrient::Fat,   Nutrient::Saturated,
    Nutrient::Carbs,  Nutrient::Sugars,  Nutrient::Fibre, Nutrient::Salt};

// Separators numbering n give n + 1 parts, empty ones included, so even an empty text yields a
// first element. The parts point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(by, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

[[noreturn]] void Malformed(std::size_t line, std::string_view why) {
    throw Error("Tabela warto\xC5\x9B"
                "ci od\xC5\xBCywczych, wiersz " +
                std::to_string(line) + ": " + std::string(why) + ".");
}

double Number(std::string_view text, std::size_t line) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be a number: "12g", " 12" and an empty field are refused. The negated
    // comparison refuses NaN along with negative values.
    if (ec != std::errc() || end != text.data() + text.size() || !(value >= 0))
        Malformed(line, "nie liczba: \u201E" + Cp1250ToUtf8(text) + "\u201D");
    return value;
}

int Share(std::string_view text, std::size_t line) {
    const double value = Number(text, line);
    // The range is tested first, so the cast to int cannot overflow; 12.5 becomes 12, differs and
    // is refused.
    if (value > 100 || value != static_cast<int>(value))
        Malformed(line, "udzia\xC5\x82 spoza 0\xE2\x80\x93"
                        "100");
    return static_cast<int>(value);
}

// "unit=grams;unit=grams" into `into`.
void ReadUnits(std::string_view text, std::size_t line,
               std::unordered_map<std::string, double>& into) {
    if (text.empty())
        return;
    for (std::string_view part : Split(text, ';')) {
        const std::size_t eq = part.find('=');
        // A trailing ";" leaves an empty part, which has no "=" and is refused here.
        if (eq == std::string_view::npos || eq == 0)
            Malformed(line, "jednostka bez wagi");
        into[std::string(part.substr(0, eq))] = Number(part.substr(eq + 1), line);
    }
}

uint16_t ReadAllergens(std::string_view text, std::size_t line) {
    uint16_t bits = 0;
    if (text.empty())
        return bits;
    for (std::string_view word : Split(text, ',')) {
        std::size_t i = 0;
        while (i < kAllergenCount && kAllergens[i].key != word)
            ++i;
        if (i == kAllergenCount)
            Malformed(line, "nieznany alergen \u201E" + Cp1250ToUtf8(word) + "\u201D");
        // "gluten,jaja" sets bits 0 and 2, giving 5. Words are not trimmed, so a space after the
        // comma makes the next one unknown.
        bits |= static_cast<uint16_t>(1u << i);
    }
    return bits;
}

void ReadDiet(std::string_view text, std::size_t line, NutritionRow& row) {
    if (text.empty())
        return;
    for (std::string_view word : Split(text, ',')) {
        if (word == kMeat)
            row.meat = true;
        else if (word == kAnimal)
            row.animal = true;
        else if (word == kLactose)
            row.lactose = true;
        else
            Malformed(line, "nieznane s\xC5\x82owo diety \u201E" + Cp1250ToUtf8(word) + "\u201D");
    }
}

NutritionRow ReadRow(const std::vector<std::string_view>& f, std::size_t line) {
    NutritionRow row;
    // The file's columns and the array differ in order: the second figure, protein, goes to the
    // slot of Nutrient::Protein, not to slot 1. The caller must have checked that there are
    // kRowFields fields.
    for (std::size_t i = 0; i < kNutrientCount; ++i)
        row.per100g[static_cast<std::size_t>(kColumns[i])] = Number(f[1 + i], line);
    row.edible = Share(f[9], line);
    row.kept = Share(f[10], line);
    ReadUnits(f[11], line, row.units);
    row.allergens = ReadAllergens(f[12], line);
    ReadDiet(f[13], line, row);
    row.source = std::string(f[14]);
    return row;
}

// The key of an @udzial line: title, NUL, line number.
std::string LineKey(std::string_view tytul, std::string_view line) {
    // The NUL keeps title "Zupa1", line "2" apart from title "Zupa", line "12".
    std::string key(tytul);
    key += '\0';
    key += line;
    return key;
}

// The line number of an @udzial line: digits only, from 1.
std::string_view LineNumber(std::string_view text, std::size_t line) {
    // A leading zero is refused because EatenShareOf builds its key with std::to_string: "07"
    // would never match "7".
    if (text.empty() || text.front() == '0' ||
        text.find_first_not_of("0123456789") != std::string_view::npos)
        Malformed(line, "z\xC5\x82y numer wiersza przepisu");
    return text;
}

} // namespace

const NutritionRow* NutritionTable::Find(std::string_view nazwa) const {
    // Parse stores names through the same AsciiUpper, so both sides agree. The returned pointer
    // leads into the table and must not outlive it.
    auto it = rows_.find(AsciiUpper(nazwa));
    return it == rows_.end() ? nullptr : &it->second;
}

double NutritionTable::MillilitresIn(std::string_view jednostka) const {
    auto it = millilitres_.find(std::string(jednostka));
    return it == millilitres_.end() ? 0 : it->second;
}

double NutritionTable::GramsOfAnyIn(std::string_view jednostka) const {
    auto it = gramsOfAny_.find(std::string(jednostka));
    return it == gramsOfAny_.end() ? 0 : it->second;
}

int NutritionTable::KeptByRemark(std::string_view uwagi) const {
    // The first phrase in file order wins, so a longer phrase must stand before a shorter one it
    // contains.
    for (const RemarkShare& r : remarkShares_)
        if (uwagi.find(r.phrase) != std::string_view::npos)
            return r.kept;
    // Not 0, which is a valid share.
    return -1;
}

int NutritionTable::EatenShareOf(std::string_view tytul, std::size_t line,
                                 std::string_view nazwa) const {
    auto it = lineShares_.find(LineKey(tytul, std::to_string(line)));
    // The stored ingredient name must match exactly, case included; otherwise the share is ignored
    // rather than applied to a different ingredient on that line.
    return it == lineShares_.end() || it->second.first != nazwa ? -1 : it->second.second;
}

NutritionTable NutritionTable::Parse(std::string_view text) {
    NutritionTable table;
    std::size_t number = 0;
    for (std::string_view line : Split(text, '\n')) {
        // Counted before blank and comment lines are skipped, so errors give the line's position
        // in the file, from 1.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::string_view> f = Split(line, '\t');
        if (f[0] == "@ml" && f.size() == 2) {
            ReadUnits(f[1], number, table.millilitres_);
        } else if (f[0] == "@g" && f.size() == 2) {
            ReadUnits(f[1], number, table.gramsOfAny_);
        } else if (f[0] == "@zostaje" && f.size() == 3 && !f[1].empty()) {
            table.remarkShares_.push_back({std::string(f[1]), Share(f[2], number)});
        } else if (f[0] == "@udzial" && f.size() == 5 && !f[1].empty() && !f[3].empty()) {
            table.lineShares_.try_emplace(LineKey(f[1], LineNumber(f[2], number)),
                                          std::string(f[3]), Share(f[4], number));
        } else if (f.size() == kRowFields && !f[0].empty() && f[0].front() != '@') {
            // The first row of a name wins, as in the dictionary.
            table.rows_.try_emplace(AsciiUpper(f[0]), ReadRow(f, number));
        } else {
            // A misspelt "@" word lands here too, because a row's name may not start with "@".
            Malformed(number, "z\xC5\x82"
                              "a liczba p\xC3\xB3l");
        }
    }
    return table;
}

NutritionTable LoadNutritionTable(const std::filesystem::path& path) {
    return NutritionTable::Parse(ReadFileBytes(path));
}

// The label name can differ from the table's key: "orzeszki" there is "orzeszki ziemne" here.
std::string_view AllergenName(Allergen allergen) {
    return kAllergens[static_cast<std::size_t>(allergen)].name;
}

} // namespace solvarin
