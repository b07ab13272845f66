// book-export and book-check: recipes into a shared book folder, and what in it cannot be read.
#include <cstdio>
#include <string>

#include "commands.h"
#include "core/book/book_folder.h"
#include "core/book/device_merge.h"
#include "core/book/plan_calendar.h"
#include "core/book/sync_conflict.h"
#include "core/model/program_folder.h"
#include "core/plan/plan_days.h"
#include "core/render/page_photo.h"
#include "core/text/text.h"
#include "folder_load.h"
#include "jsonld/book_store.h"

namespace solvarin::tool {

// book-export DIR BOOKDIR TITLE...: each recipe written into the book as the window saves it.
int BookExport(const Args& args) {
    if (args.size() < 3)
        return Usage();
    const ProgramFolder folder(args[0]);
    TKolekcja kolekcja;
    bool whole = true;
    LoadFolder(folder.katalog(), kolekcja, whole);
    const BookFolder book(args[1]);
    PrepareBookFolder(book, LoadOrMakeDeviceId(folder.DeviceIdFile()));
    const std::string now = BookNow();
    for (std::size_t a = 2; a < args.size(); ++a) {
        const std::string tytul = Utf8ToCp1250(args[a]);
        const TPrzepis* found = nullptr;
        for (const TPrzepis& p : kolekcja.przepisy)
            if (p.tytul == tytul) {
                found = &p;
                break;
            }
        if (found == nullptr) {
            std::fprintf(stderr, "solvarin-db: brak przepisu o tytule \u201E%s\u201D\n",
                         args[a].c_str());
            return 1;
        }
        const auto dir = SaveBookRecipe(book, kolekcja, *found, now);
        std::printf("%s\n", dir.filename().string().c_str());
    }
    return 0;
}

// book-check BOOKDIR: "unreadable<TAB>FOLDER<TAB>REASON" and "conflict<TAB>FOLDER<TAB>COPY"
// lines; 1 when there is any.
int BookCheck(const Args& args) {
    if (args.size() != 1)
        return Usage();
    const BookFolder book(args[0]);
    const TKolekcja none;
    int found = 0;
    for (const UnreadableBookRecipe& u : CheckBook(book, none)) {
        std::printf("unreadable\t%s\t%s\n", u.dir.filename().string().c_str(), u.reason.c_str());
        ++found;
    }
    for (const RecipeVersions& v : FindRecipeConflicts(book.root()))
        for (const auto& copy : v.copies) {
            std::printf("conflict\t%s\t%s\n", v.dir.filename().string().c_str(),
                        copy.filename().string().c_str());
            ++found;
        }
    return found == 0 ? 0 : 1;
}

namespace {

// "TITLE=PORTIONS" as a plan entry; false for another shape or portions out of range.
bool PlanArg(const std::string& arg, PlanEntry& out) {
    const std::size_t eq = arg.rfind('=');
    if (eq == std::string::npos || eq == 0)
        return false;
    try {
        out.porcje = std::stoi(arg.substr(eq + 1));
    } catch (const std::exception&) {
        return false;
    }
    out.tytul = Utf8ToCp1250(arg.substr(0, eq));
    return out.porcje >= kPlanPortionsMin && out.porcje <= kPlanPortionsMax &&
           IsStorableTitle(out.tytul);
}

} // namespace

// book-plan DIR BOOKDIR [TITLE=PORTIONS...]: with entries, this device's plan in the book
// replaced by them; then every device's plan as "UID<TAB>PORTIONS<TAB>TITLE" lines.
int BookPlan(const Args& args) {
    if (args.size() < 2)
        return Usage();
    const ProgramFolder folder(args[0]);
    const BookFolder book(args[1]);
    if (args.size() > 2) {
        std::vector<PlanEntry> plan;
        for (std::size_t a = 2; a < args.size(); ++a) {
            PlanEntry e;
            if (!PlanArg(args[a], e))
                return Usage();
            plan.push_back(std::move(e));
        }
        const std::string device = LoadOrMakeDeviceId(folder.DeviceIdFile());
        PrepareBookFolder(book, device);
        GivePlanIds(plan); // each entry keeps its event in the calendar whatever is removed
        SaveDevicePlan(book, device, plan);
    }
    for (const BookPlanEntry& e : MergedPlan(book))
        std::printf("%s\t%d\t%s\n", e.uid.c_str(), e.entry.porcje,
                    Cp1250ToUtf8(e.entry.tytul).c_str());
    return 0;
}

// book-calendar BOOKDIR YYYYMMDD: every device's plan as an iCalendar file, each meal an
// all-day event on its planned day; entries planned without a day go on YYYYMMDD.
int BookCalendar(const Args& args) {
    int undated = 0;
    if (args.size() != 2 || !TryParseCalendarDay(args[1], undated))
        return Usage();
    const BookFolder book(args[0]);
    std::vector<CalendarMeal> meals;
    for (const BookPlanEntry& e : MergedPlan(book)) {
        const std::filesystem::path dir = book.RecipeDir(Cp1250ToUtf8(e.entry.tytul));
        std::error_code ec;
        const std::string url = std::filesystem::is_regular_file(BookFolder::RecipeFile(dir), ec)
                                    ? FileUrl(dir) + "/"
                                    : std::string();
        meals.push_back(MealOfEntry(e.entry, e.uid, url, undated));
    }
    const std::string text = PlanCalendar(meals, args[1] + "T000000Z");
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

} // namespace solvarin::tool
