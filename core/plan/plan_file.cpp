#include "core/plan/plan_file.h"

#include <charconv>
#include <system_error>

#include "core/text/bounded_file.h"
#include "core/text/system_reason.h"
#include "core/text/text_file.h"

namespace solvarin {

namespace {

// Calls `each` with every line of a text, CR LF, lone CR and lone LF alike.
template <class F> void ForEachLine(std::string_view text, F each) {
    const std::string normal = NormalizeLines(text);
    std::string_view rest = normal;
    int number = 0;
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        each(rest.substr(0, end), ++number);
        rest.remove_prefix(end + 2);
    }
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

bool IsStorableTitle(std::string_view tytul) {
    return !tytul.empty() && tytul.find_first_of("\r\n") == std::string_view::npos;
}

std::string PlanText(const std::vector<PlanEntry>& plan) {
    std::string text;
    for (const PlanEntry& e : plan)
        if (IsStorableTitle(e.tytul))
            text += std::to_string(e.porcje) + "\t" + e.tytul + "\r\n";
    return text;
}

std::vector<PlanEntry> ParsePlan(std::string_view text, const std::filesystem::path& path) {
    std::vector<PlanEntry> plan;
    ForEachLine(text, [&](std::string_view line, int number) {
        if (line.empty())
            return;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab + 1 == line.size())
            throw PlanFileError(path, number);
        int porcje = 0;
        const char* first = line.data();
        const char* last = line.data() + tab;
        const auto [end, ec] = std::from_chars(first, last, porcje);
        if (ec != std::errc() || end != last || porcje < kPlanPortionsMin ||
            porcje > kPlanPortionsMax)
            throw PlanFileError(path, number);
        plan.push_back({std::string(line.substr(tab + 1)), porcje});
    });
    return plan;
}

std::vector<PlanEntry> LoadPlan(const std::filesystem::path& path) {
    if (!Exists(path))
        return {};
    return ParsePlan(ReadBoundedFile(path, kMaxListBytes), path);
}

void SavePlan(const std::filesystem::path& path, const std::vector<PlanEntry>& plan) {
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
