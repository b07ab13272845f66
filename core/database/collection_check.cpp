/*
 * Loads a program folder into the caller's collection and gathers everything worth telling its
 * maintainers into one list of findings. The loader asks for a diagnostics receiver before it
 * reads a file; that callback names the file for the sink and notes how many recipes were already
 * there. Those start indices later tell which file a recipe came from, since loading only appends.
 * The recipe checks wait until loading is over, because a line may need a dictionary entry that a
 * later file brings.
 */
#include "core/database/collection_check.h"

#include <set>

#include "core/database/database_loader.h"
#include "core/database/database_reader.h"
#include "core/database/duplicate_check.h"
#include "core/database/remark_check.h"
#include "core/database/wait_check.h"
#include "core/quantity/quantity.h"

namespace solvarin {

namespace {

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    out.append(text);
    out.push_back('"');
    return out;
}

// Deeply nested documents have paths as long as the file; a finding quotes only the end.
constexpr size_t kPathShown = 160;

std::string At(std::string_view path) {
    if (path.empty())
        return "at the top level";
    if (path.size() <= kPathShown)
        return "at path " + Quoted(path);
    std::string_view tail = path.substr(path.size() - kPathShown);
    // The cut can fall inside an element name, so the quote is moved on to the next slash and
    // starts with a whole name. A tail without a slash is one long name and stays cut.
    if (const size_t slash = tail.find('/'); slash != std::string_view::npos)
        tail.remove_prefix(slash);
    return "at path \"..." + std::string(tail) + "\"";
}

// A title is repeated in every finding of its recipe: a long one is quoted by its start only.
std::string ShownTitle(std::string_view title) {
    if (title.size() <= kPathShown)
        return std::string(title);
    return std::string(title.substr(0, kPathShown)) + "...";
}

std::string Faults(std::string_view text) {
    // The finding carries only the text, so it is parsed again here just to count the faults.
    TIlosc q;
    const int n = q.Parse(text);
    return " does not parse (" + std::to_string(n) + (n == 1 ? " fault)" : " faults)");
}

// What `subject` and `detail` hold depends on the issue: `detail` is the parent's path for a
// skipped or wrongly written element, the ingredient's name for BadIlosc and the list of form
// names for empty forms; for PieceTooLong `subject` is a byte offset.
std::string Describe(ReadIssue issue, std::string_view subject, std::string_view detail) {
    const std::string s = Quoted(subject);
    switch (issue) {
    case ReadIssue::SkippedElement:
        return s + " skipped " + At(detail);
    case ReadIssue::WrittenWithEndTag:
        return s + " written with start and end tags " + At(detail) +
               ", read only as an empty-element tag";
    case ReadIssue::WrittenAsEmptyTag:
        return s + " written as an empty-element tag " + At(detail) +
               ", read only with start and end tags";
    case ReadIssue::BadKalorie:
        return "kalorie " + s + " is not a whole number";
    case ReadIssue::BadData:
        return "data " + s + " is not a dd-mm-yyyy date";
    case ReadIssue::BadCzas:
        return "czas " + s + " is not an H:MM or H:MM:SS time";
    case ReadIssue::BadPorcje:
        return "porcje " + s + Faults(subject);
    case ReadIssue::BadIlosc:
        return "ilosc " + s + " of " + Quoted(detail) + Faults(subject);
    case ReadIssue::DuplicateUnit:
        return "unit " + s + " defined again, dropped";
    case ReadIssue::DuplicateIngredient:
        return "ingredient " + s + " defined again, dropped";
    case ReadIssue::EmptyUnitForms:
        return "unit " + s + " has empty forms: " + std::string(detail);
    case ReadIssue::EmptyIngredientForms:
        return "ingredient " + s + " has empty forms: " + std::string(detail);
    case ReadIssue::UnclosedRecipe:
        return "recipe not closed at the end of the file, dropped";
    case ReadIssue::PieceTooLong:
        return "a piece of text or markup longer than 16 MB at byte " + std::string(subject) +
               ", the rest of the file not read";
    }
    return {};
}

// Collects the reading findings of the file being read.
class FindingSink final : public ReadDiagnostics {
public:
    // Keeps a reference to the list, which must outlive the sink.
    FindingSink(std::vector<CheckFinding>& out) : out_(out) {}
    // Must be called before a file is read, or its findings would carry the previous file's name.
    void SetFile(std::string file) { file_ = std::move(file); }
    void Report(ReadIssue issue, std::string_view recipe, std::string_view subject,
                std::string_view detail) override {
        out_.push_back({file_, ShownTitle(recipe), Describe(issue, subject, detail)});
    }

private:
    std::vector<CheckFinding>& out_;
    std::string file_;
};

// The lookups a page makes for the lines of one recipe, each missing name once.
void CheckRecipe(const TKolekcja& k, const RemarkCheck& remarks, const TPrzepis& r,
                 const std::string& file, std::vector<CheckFinding>& out) {
    if (r.kategorie.empty())
        out.push_back({file, ShownTitle(r.tytul), "no category"});
    if (auto wait = WaitFinding(r))
        out.push_back({file, ShownTitle(r.tytul), std::move(*wait)});
    std::set<std::string> units;
    std::set<std::string> names;
    for (const TSkladnik& s : r.skladniki) {
        // Stands before the skip below, so remarks are checked on lines without a quantity too.
        if (auto remark = remarks.Finding(r, s))
            out.push_back({file, ShownTitle(r.tytul), std::move(*remark)});
        if (s.jednostka.empty() || s.ilosc.IsZero())
            continue;
        // The insert runs only for a missing unit and succeeds once per recipe: a unit missing on
        // three lines gives one finding, and the next recipe starts with empty sets.
        if (!k.slwJednostki.FindExact(s.jednostka) && units.insert(s.jednostka).second)
            out.push_back({file, ShownTitle(r.tytul),
                           "unit " + Quoted(s.jednostka) + " missing from the unit dictionary"});
        if (!k.slwSkladniki.FindExact(s.nazwa) && names.insert(s.nazwa).second)
            out.push_back(
                {file, ShownTitle(r.tytul),
                 "ingredient " + Quoted(s.nazwa) + " missing from the ingredient dictionary"});
    }
}

} // namespace

CheckReport CheckProgramFolder(const std::filesystem::path& katalog, TKolekcja& kolekcja) {
    CheckReport report;
    FindingSink sink(report.findings);
    struct Part {
        std::string file;
        size_t firstRecipe;
    };
    std::vector<Part> parts;
    LoadObserver observer;
    observer.diagnostics = [&](const DatabaseFile& file) -> ReadDiagnostics* {
        sink.SetFile(file.name);
        // Taken before the file is read, so the size is the index of the first recipe this file
        // will add.
        parts.push_back({file.name, kolekcja.przepisy.size()});
        return &sink;
    };
    const std::vector<int32_t> counters = LoadProgramFolder(katalog, kolekcja, observer);
    // The first four counters fill the array; a fifth, at index 4, exists only when the own file
    // was read.
    for (size_t i = 0; i < counters.size(); ++i) {
        if (i < report.counters.size())
            report.counters[i] = counters[i];
        else
            report.ownCounter = counters[i];
    }
    const RemarkCheck remarks(kolekcja);
    for (size_t i = 0; i < parts.size(); ++i) {
        // A file's recipes end where the next file's begin: with starts 0, 120 and 300 the second
        // file has 120 to 299. A file without recipes shares its start with the next one and gets
        // an empty range.
        const size_t end =
            i + 1 < parts.size() ? parts[i + 1].firstRecipe : kolekcja.przepisy.size();
        for (size_t r = parts[i].firstRecipe; r < end; ++r)
            CheckRecipe(kolekcja, remarks, kolekcja.przepisy[r], parts[i].file, report.findings);
    }
    for (const DuplicateRecipe& d : FindDuplicateRecipes(kolekcja.przepisy)) {
        std::string file;
        // Starts never decrease, so the last part that begins at or before the recipe is its file.
        // With starts 0, 120, 120 and recipe 130 the third wins, as the second added nothing.
        for (const Part& p : parts) {
            if (p.firstRecipe <= d.later)
                file = p.file;
        }
        report.findings.push_back(
            {file, ShownTitle(kolekcja.przepisy[d.later].tytul),
             "the same dish as " + Quoted(ShownTitle(kolekcja.przepisy[d.earlier].tytul)) +
                 ": the same ingredients, " + std::to_string(d.sameAmounts) + " of " +
                 std::to_string(d.lines) + " amounts the same per portion"});
    }
    return report;
}

} // namespace solvarin
