#pragma once
// The cook's other files in a book folder (plan, favourites, pantry, comments): each device
// writes only its own, every device's are read together.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/book/book_folder.h"
#include "core/plan/plan_file.h"

namespace solvarin {

// A chosen book and this device's id in it: the device writes only under
// book.DeviceDir(device) and reads every device's files.
struct DeviceBook {
    BookFolder book;
    std::string device;
};

// A plan entry with the device that planned it and an id that stays with it across reads and
// changes of the other entries: "DEVICE-ID" from the entry's own id; an entry without one (a
// plan written as a list) gets "DEVICE-N-HASH", the N-th entry without an id of the title
// (hash) in that device's plan.
struct BookPlanEntry {
    std::string device;
    std::string uid;
    PlanEntry entry;
    friend bool operator==(const BookPlanEntry&, const BookPlanEntry&) = default;
};

// Every device's plan, devices in name order, each in its file's order. A device file that does
// not read as a plan is left out (named in `skipped` when given). Throws FileError.
std::vector<BookPlanEntry> MergedPlan(const BookFolder& book,
                                      std::vector<std::string>* skipped = nullptr);

// Replaces this device's plan in the book (atomically). Throws FileError.
void SaveDevicePlan(const BookFolder& book, std::string_view device,
                    const std::vector<PlanEntry>& plan);

// Which of a device's one-name-a-line files: favourites or the pantry.
enum class BookNameList { Favourites, Pantry };

// The names of that list of every device, each once, first seen first. Throws FileError.
std::vector<std::string> MergedNames(const BookFolder& book, BookNameList list);

// Replaces this device's list. Throws FileError.
void SaveDeviceNames(const BookFolder& book, std::string_view device, BookNameList list,
                     const std::vector<std::string>& names);

// One device's comment of a recipe.
struct DeviceComment {
    std::string device;
    std::string text; // as the device wrote it
    std::string date; // when it was last written, "YYYY-MM-DD HH:MM" in UTC
};

// Every device's comment of the recipe titled `tytul` (Windows-1250), devices in name order;
// the cook edits only this device's, the others are shown beside it. Throws FileError.
std::vector<DeviceComment> RecipeComments(const BookFolder& book, std::string_view tytul);

// Writes this device's comment of the recipe; an empty text removes it. Throws FileError or
// InvalidTitleError for a title no file can be named after.
void SaveDeviceComment(const BookFolder& book, std::string_view device, std::string_view tytul,
                       std::string_view text);

} // namespace solvarin
