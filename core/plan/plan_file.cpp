/*
 * Turns the plan and the plain name lists into text files and back. Loading runs from the bounded
 * read through ForEachLine to one reader per line form; saving builds the whole text first and
 * then replaces the file in one step. PlanText and ParsePlan are two halves of one format, so a
 * change to a field, its order or the meal words has to be made in both. A damaged plan line stops
 * the load with PlanFileError, while titles that cannot be stored are silently left out on saving.
 */
#include "core/plan/plan_file.h"

#include <charconv>
#include <system_error>
#include <unordered_set>

#include "core/model/date_time.h"
#include "core/text/bounded_file.h"
#include "core/text/system_reason.h"
#include "core/text/text_file.h"

namespace solvarin {

namespace {

// Calls `each` with every line of a text, CR LF, lone CR and lone LF alike.
template <class F> void ForEachLine(std::string_view text, F each) {
    // The views given to `each` point into this local copy, so a callback has to copy whatever it
    // keeps. Empty lines are counted as well, which makes the number in an error match the line in
    // the file.
    const std::string normal = NormalizeLines(text);
    std::string_view rest = normal;
    int number = 0;
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        each(rest.substr(0, end), ++number);
        rest.remove_prefix(end + 2);
    }
}

struct MealName {
    Meal meal;
    std::string_view word;
};

// Read in both directions, by ReadMeal and MealWord, so a word written to the file is the word
// recognised on loading.
constexpr MealName kMeals[] = {
    {Meal::Sniadanie, "\x9Cniadanie"}, // śniadanie in Windows-1250
    {Meal::Obiad, "obiad"},
    {Meal::Kolacja, "kolacja"},
};

bool ReadPortions(std::string_view text, int& porcje) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars takes no leading space or plus sign and reports overflow through ec; comparing
    // `end` with `last` also refuses trailing text such as "4x".
    const auto [end, ec] = std::from_chars(first, last, porcje);
    return ec == std::errc() && end == last && porcje >= kPlanPortionsMin &&
           porcje <= kPlanPortionsMax;
}

bool ReadMeal(std::string_view word, Meal& meal) {
    meal = Meal::None;
    if (word.empty())
        return true;
    for (const MealName& m : kMeals)
        if (m.word == word) {
            meal = m.meal;
            return true;
        }
    return false;
}

// An empty field is valid and means no day (0); only text that is present but no date fails.
bool ReadDay(std::string_view text, int& dzien) {
    dzien = 0;
    if (text.empty())
        return true;
    TDateTime date = 0;
    if (!TryParseDate(text, date))
        return false;
    dzien = static_cast<int>(date);
    return true;
}

// Cuts the text before the next tab off `rest`; false when there is no tab.
bool NextField(std::string_view& rest, std::string_view& field) {
    const std::size_t tab = rest.find('\t');
    if (tab == std::string_view::npos)
        return false;
    field = rest.substr(0, tab);
    rest.remove_prefix(tab + 1);
    return true;
}

// "PORTIONS<TAB>TITLE"; the title may hold tabs.
bool ReadListLine(std::string_view line, PlanEntry& entry) {
    std::string_view portions;
    if (!NextField(line, portions) || line.empty() || !ReadPortions(portions, entry.porcje))
        return false;
    entry.tytul = std::string(line);
    return true;
}

// "@ID<TAB>DAY<TAB>MEAL<TAB>PORTIONS<TAB>TITLE".
bool ReadDayLine(std::string_view line, PlanEntry& entry) {
    // Drops the "@", so the line must not be empty; ParsePlan has looked at its first character
    // before calling.
    line.remove_prefix(1);
    std::string_view id, day, meal, portions;
    // Exactly four fields are cut off and the remainder is the title, so tabs inside a title
    // survive. Empty id, day and meal fields pass here; an empty title does not.
    if (!NextField(line, id) || !NextField(line, day) || !NextField(line, meal) ||
        !NextField(line, portions) || line.empty())
        return false;
    if (!ReadDay(day, entry.dzien) || !ReadMeal(meal, entry.posilek) ||
        !ReadPortions(portions, entry.porcje))
        return false;
    entry.id = std::string(id);
    entry.tytul = std::string(line);
    return true;
}

// True when the short form loses nothing: it has no place for a day, a meal or an id, so having
// any one of them calls for the "@" form.
bool ListForm(const PlanEntry& e) {
    return e.id.empty() && e.dzien == 0 && e.posilek == Meal::None;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

} // namespace

PlanFileError::PlanFileError(const std::filesystem::path& path, int line)
    : Error("Plik planu " + path.string() + " jest uszkodzony (wiersz " + std::to_string(line) +
            ")."),
      path_(path), line_(line) {}

// A CR or LF would split the title over two lines on the next load, and an empty name would be
// skipped or refused there.
bool IsStorableTitle(std::string_view tytul) {
    return !tytul.empty() && tytul.find_first_of("\r\n") == std::string_view::npos;
}

std::string_view MealWord(Meal meal) {
    for (const MealName& m : kMeals)
        if (m.meal == meal)
            return m.word;
    return {};
}

std::string PlanText(const std::vector<PlanEntry>& plan) {
    std::string text;
    for (const PlanEntry& e : plan) {
        if (!IsStorableTitle(e.tytul))
            continue;
        // An entry with a day but no id yet starts with "@" and a tab directly after it, which
        // ReadDayLine reads back as an empty id.
        if (!ListForm(e))
            text += "@" + e.id + "\t" + (e.dzien != 0 ? FormatDate(e.dzien) : std::string()) +
                    "\t" + std::string(MealWord(e.posilek)) + "\t";
        text += std::to_string(e.porcje) + "\t" + e.tytul + "\r\n";
    }
    return text;
}

std::vector<PlanEntry> ParsePlan(std::string_view text, const std::filesystem::path& path) {
    std::vector<PlanEntry> plan;
    std::unordered_set<std::string> ids;
    ForEachLine(text, [&](std::string_view line, int number) {
        if (line.empty())
            return;
        PlanEntry entry;
        // The first character settles the form without ambiguity: a list line has to begin with
        // its portions, and "@" is no number.
        const bool read =
            line.front() == '@' ? ReadDayLine(line, entry) : ReadListLine(line, entry);
        // Leaves ParsePlan altogether, so the caller gets no partly read plan that a later save
        // could write over the full file.
        if (!read)
            throw PlanFileError(path, number);
        // Only the id is dropped; the later entry keeps its day, meal, portions and title, and
        // GivePlanIds can give it a new id.
        if (!entry.id.empty() && !ids.insert(entry.id).second)
            entry.id.clear();
        plan.push_back(std::move(entry));
    });
    return plan;
}

std::vector<PlanEntry> LoadPlan(const std::filesystem::path& path) {
    if (!Exists(path))
        return {};
    return ParsePlan(ReadBoundedFile(path, kMaxListBytes), path);
}

void SavePlan(const std::filesystem::path& path, const std::vector<PlanEntry>& plan) {
    // Has to come before the write, which would otherwise replace a file that was too large to be
    // loaded.
    RefuseReplacingOverLimit(path, kMaxListBytes);
    WriteFileAtomic(path, PlanText(plan));
}

std::vector<std::string> LoadNameList(const std::filesystem::path& path) {
    std::vector<std::string> names;
    if (!Exists(path))
        return names;
    ForEachLine(ReadBoundedFile(path, kMaxListBytes), [&](std::string_view line, int) {
        if (!line.empty())
            names.emplace_back(line);
    });
    return names;
}

void SaveNameList(const std::filesystem::path& path, const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names)
        if (IsStorableTitle(n))
            text += n + "\r\n";
    RefuseReplacingOverLimit(path, kMaxListBytes);
    WriteFileAtomic(path, text);
}

} // namespace solvarin
