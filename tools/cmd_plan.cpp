// shopping-plan and cook: the merged shopping list of several recipes, and the recipes ranked
// by what is missing.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "commands.h"
#include "core/model/date_time.h"
#include "core/model/program_folder.h"
#include "core/plan/cook_ranking.h"
#include "core/plan/plan_days.h"
#include "core/plan/plan_page.h"
#include "core/text/text.h"
#include "core/text/text_file.h"
#include "folder_load.h"

namespace solvarin::tool {

namespace {

// Why the portions of an entry are no whole number of the plan's range, in Polish; empty
// when they are.
std::string PortionsFault(std::string_view title, std::string_view text, int& porcje) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, porcje);
    std::string limit;
    if (first == last || end != last || (ec != std::errc() && ec != std::errc::result_out_of_range))
        limit = "liczb\u0105 ca\u0142kowit\u0105 od " + std::to_string(kPlanPortionsMin) + " do " +
                std::to_string(kPlanPortionsMax);
    else if (ec == std::errc::result_out_of_range ? text.front() == '-' : porcje < kPlanPortionsMin)
        limit = "co najmniej " + std::to_string(kPlanPortionsMin);
    else if (ec == std::errc::result_out_of_range || porcje > kPlanPortionsMax)
        limit = "najwy\u017Cej " + std::to_string(kPlanPortionsMax);
    else
        return {};
    return "solvarin-db: liczba porcji przepisu \u201E" + std::string(title) +
           "\u201D musi by\u0107 " + limit + " (podano \u201E" + std::string(text) + "\u201D)\n";
}

// "TITLE=PORTIONS", split at the last "=" so a title may hold one; false when it is not of
// that shape or its portions are no whole number of the plan's range (said on stderr).
bool ReadEntry(const std::string& arg, PlanEntry& entry) {
    const std::size_t eq = arg.rfind('=');
    if (eq == std::string::npos || eq == 0)
        return false;
    const std::string_view title = std::string_view(arg).substr(0, eq);
    const std::string fault =
        PortionsFault(title, std::string_view(arg).substr(eq + 1), entry.porcje);
    if (!fault.empty()) {
        std::fputs(fault.c_str(), stderr);
        return false;
    }
    entry.tytul = Utf8ToCp1250(title);
    return true;
}

// What the command line of shopping-plan asks for.
struct PlanArgs {
    std::vector<PlanEntry> plan; // the TITLE=PORTIONS entries
    TDateTime date = 0;
    bool kitchen = false;
    std::string planFile; // --plan FILE: the entries of a stored plan instead
    std::string days;     // --days DD-MM-YYYY..DD-MM-YYYY, only with --plan
};

// The value after an option; false when there is none.
bool OptionValue(const Args& args, std::size_t& i, std::string& value) {
    if (i + 1 == args.size())
        return false;
    value = args[++i];
    return true;
}

// DIR, "--date DD-MM-YYYY", "--kitchen", "--plan FILE" and "--days RANGE" when given, and
// either at least one entry or a plan file (not both); --days only with a plan file.
bool ReadPlanArgs(const Args& args, PlanArgs& out) {
    out.date = LocalToday();
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string value;
        if (args[i] == "--kitchen") {
            out.kitchen = true;
        } else if (args[i] == "--date") {
            if (!OptionValue(args, i, value) || !TryParseDate(value, out.date))
                return false;
        } else if (args[i] == "--plan") {
            if (!OptionValue(args, i, out.planFile) || out.planFile.empty())
                return false;
        } else if (args[i] == "--days") {
            if (!OptionValue(args, i, out.days))
                return false;
        } else {
            PlanEntry e;
            if (!ReadEntry(args[i], e))
                return false;
            out.plan.push_back(std::move(e));
        }
    }
    if (out.planFile.empty())
        return out.days.empty() && !out.plan.empty();
    return out.plan.empty();
}

// The entries of the stored plan on the chosen days (the week of the date by default); an
// entry written before plans had days counts as planned on the date. False (said on stderr)
// when the file cannot be read as a plan or the days are no range.
bool StoredPlanDays(const PlanArgs& args, std::vector<PlanEntry>& plan, int& status) {
    DayRange days = WeekOf(DayOf(args.date));
    if (!args.days.empty() && !TryParseDays(args.days, days)) {
        status = Usage();
        return false;
    }
    try {
        plan = LoadPlan(std::filesystem::path(args.planFile));
    } catch (const Error& e) {
        std::fprintf(stderr, "solvarin-db: %s\n", e.what());
        status = 1;
        return false;
    }
    PlaceUndated(plan, DayOf(args.date));
    plan = EntriesInDays(plan, days);
    return true;
}

// Prints the bytes; status 1 when a database file was not read whole or stdout failed.
int Finish(bool whole, const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return std::fflush(stdout) == 0 && whole ? 0 : 1;
}

} // namespace

int ShoppingPlan(const Args& args) {
    PlanArgs plan;
    if (args.empty() || !ReadPlanArgs(args, plan))
        return Usage();
    int status = 0;
    if (!plan.planFile.empty() && !StoredPlanDays(plan, plan.plan, status))
        return status;
    const ProgramFolder folder(args[0]);
    TKolekcja& kolekcja = KeptCollection();
    bool whole = true;
    LoadFolder(folder.katalog(), kolekcja, whole);
    const ResolvedPlan resolved = ResolvePlan(plan.plan, kolekcja);
    // Titles named on the command line must be there; a stored plan keeps entries whose
    // recipe has gone, and the page names them as the window's list does.
    if (plan.planFile.empty() && !resolved.gone.empty()) {
        std::fprintf(stderr, "solvarin-db: brak przepisu o tytule \u201E%s\u201D\n",
                     Cp1250ToUtf8(resolved.gone.front()).c_str());
        return 1;
    }
    const std::string templ = ReadTextFile(folder.MergedListTemplate());
    return Finish(whole, NormalizeLines(MergedListPage(templ, MergedListTitle(plan.date), resolved,
                                                       kolekcja, plan.kitchen)));
}

int Cook(const Args& args) {
    // DIR --have NAME... [--staple NAME...]: without --staple the default staples hold.
    if (args.size() < 3 || args[1] != "--have")
        return Usage();
    std::vector<std::string> have, staples;
    bool ownStaples = false;
    std::vector<std::string>* into = &have;
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--staple") {
            into = &staples;
            ownStaples = true;
            continue;
        }
        if (args[i] == "--have") {
            into = &have;
            continue;
        }
        into->push_back(Utf8ToCp1250(args[i]));
    }
    if (have.empty())
        return Usage();
    if (!ownStaples)
        staples = DefaultStaples();
    TKolekcja& kolekcja = KeptCollection();
    bool whole = true;
    LoadFolder(args[0], kolekcja, whole);
    std::string out;
    for (const CookRank& rank : RankByMissing(kolekcja, have, staples))
        out += Cp1250ToUtf8(kolekcja.przepisy[rank.recipe].tytul + "\t" + MissingText(rank)) + "\n";
    return Finish(whole, out);
}

} // namespace solvarin::tool
