#pragma once
// The meal plan the cook keeps: recipes by title with their portions, each on a day and at a
// meal when the cook placed it, in a small text file.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/render/portions.h"
#include "core/text/errors.h"

namespace solvarin {

// The portions a plan entry may hold: what the portions box holds.
constexpr int kPlanPortionsMin = static_cast<int>(kPortionsBoxMin);
constexpr int kPlanPortionsMax = static_cast<int>(kPortionsBoxMax);

// The meal of a day an entry is planned for; None when the cook gave only the day.
enum class Meal { None, Sniadanie, Obiad, Kolacja };

// One entry of the plan. Entries name their recipe by title, so a plan survives changes of
// the collection; an entry whose title no recipe has is kept, shown and skipped.
// Invariant (of a plan read or given ids): ids are unique within the plan.
struct PlanEntry {
    std::string tytul; // Windows-1250, as the recipe's title
    int porcje = kPlanPortionsMin;
    int dzien = 0;             // whole days as TDateTime counts them; 0 = not placed on a day
    Meal posilek = Meal::None; // only meaningful with a day
    std::string id = {};       // made once (GivePlanIds) and kept by every save; empty = none yet
    friend bool operator==(const PlanEntry&, const PlanEntry&) = default;
};

// The plan file's text does not follow its form; what() names the line (Polish sentence).
class PlanFileError : public Error {
public:
    PlanFileError(const std::filesystem::path& path, int line);
    const std::filesystem::path& path() const { return path_; }
    int line() const { return line_; }

private:
    std::filesystem::path path_;
    int line_;
};

// Whether a title can be kept in a one-title-a-line file: no CR, no LF, not empty.
bool IsStorableTitle(std::string_view tytul);

// The meal's word in the file and on screen ("śniadanie", "obiad", "kolacja", Windows-1250);
// empty for None.
std::string_view MealWord(Meal meal);

// The file's text, one line per entry, CR LF: an entry without day, meal and id as
// "PORTIONS<TAB>TITLE" (the list form older plans were written in), any other as
// "@ID<TAB>DD-MM-YYYY<TAB>MEAL<TAB>PORTIONS<TAB>TITLE" with an empty field for no day or no
// meal. Titles that are not storable are left out (the plan never takes them in).
std::string PlanText(const std::vector<PlanEntry>& plan);

// The entries of a plan text in either line form; empty lines are skipped; an id met a second
// time is dropped from the later entry so ids stay unique. Throws PlanFileError (with `path`)
// at the first line of neither form, with portions out of range, a day that is no date, a
// meal word not known or an id with a tab.
std::vector<PlanEntry> ParsePlan(std::string_view text, const std::filesystem::path& path);

// The plan in the file; empty when the file does not exist. Throws FileError when it exists
// but cannot be read (FileTooLargeError over kMaxListBytes), PlanFileError when its text is
// not a plan.
std::vector<PlanEntry> LoadPlan(const std::filesystem::path& path);

// Replaces the file atomically with the plan. Throws FileError, FileTooLargeError (and writes
// nothing) when the file there is over kMaxListBytes: it was never read.
void SavePlan(const std::filesystem::path& path, const std::vector<PlanEntry>& plan);

// The names in a one-name-a-line file (favourites, ingredients at hand, staples), empty lines
// skipped; empty when the file does not exist. Throws FileError when it cannot be read
// (FileTooLargeError over kMaxListBytes).
std::vector<std::string> LoadNameList(const std::filesystem::path& path);

// Replaces the file atomically with the names, one a line, CR LF; names that are not
// storable are left out. Throws FileError, FileTooLargeError as SavePlan does.
void SaveNameList(const std::filesystem::path& path, const std::vector<std::string>& names);

} // namespace solvarin
