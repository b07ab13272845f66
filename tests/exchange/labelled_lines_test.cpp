// The reader scored on labelled ingredient lines: the share read fully right must not fall
// below what it reaches, on the lines its rules were shaped on and on the held-out quarter.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/exchange/ingredient_line.h"
#include "core/exchange/line_fields.h"
#include "core/text/cp1250_fold.h"
#include "core/text/text.h"
#include "tests/support/delivered_collection.h"

namespace solvarin {
namespace {

struct Labelled {
    std::string line;                  // UTF-8, as on the page
    std::vector<std::string> expected; // "amount|unit|ingredient|remark" or "[Heading]"
};

std::vector<std::string> SplitTabs(const std::string& row) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (true) {
        const std::size_t tab = row.find('\t', i);
        out.push_back(row.substr(i, tab == std::string::npos ? std::string::npos : tab - i));
        if (tab == std::string::npos)
            return out;
        i = tab + 1;
    }
}

std::vector<Labelled> ReadSet(const char* name) {
    std::ifstream in(std::filesystem::path(SOLVARIN_SOURCE_DIR) / "tests" / "exchange" / "lines" /
                     name);
    std::vector<Labelled> rows;
    std::string row;
    while (std::getline(in, row)) {
        if (row.empty() || row.front() == '#')
            continue;
        std::vector<std::string> fields = SplitTabs(row);
        rows.push_back(Labelled{fields.front(), {fields.begin() + 1, fields.end()}});
    }
    return rows;
}

// What the reader makes of the line, in the set's notation.
std::vector<std::string> Got(const IngredientLineReader& reader, const std::string& utf8) {
    const std::string line = FoldToCp1250(utf8).text;
    if (const auto heading = GroupHeading(line))
        return {"[" + Cp1250ToUtf8(*heading) + "]"};
    std::vector<std::string> out;
    for (const ReadLine& read : reader.ReadAll(line)) {
        const std::vector<std::string> f = LineFields(read);
        out.push_back(f[0] + "|" + f[1] + "|" + f[2] + "|" + f[3]);
    }
    return out;
}

std::vector<std::string> Fields(const std::string& s) {
    std::vector<std::string> out;
    std::size_t b = 0;
    while (true) {
        const std::size_t e = s.find('|', b);
        out.push_back(s.substr(b, e == std::string::npos ? std::string::npos : e - b));
        if (e == std::string::npos)
            return out;
        b = e + 1;
    }
}

// Partly right: as many lines as expected, each with its amount and ingredient right (a
// heading with its name).
bool PartlyRight(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    if (got.size() != want.size())
        return false;
    for (std::size_t i = 0; i < got.size(); ++i) {
        const std::vector<std::string> a = Fields(got[i]);
        const std::vector<std::string> b = Fields(want[i]);
        const bool line = a.size() == 4 && b.size() == 4;
        if (line ? (a[0] != b[0] || a[2] != b[2]) : got[i] != want[i])
            return false;
    }
    return true;
}

struct Score {
    std::size_t lines = 0;
    std::size_t full = 0;
    std::size_t partly = 0;
    double FullShare() const { return lines == 0 ? 0 : 100.0 * full / lines; }
    double PartlyShare() const { return lines == 0 ? 0 : 100.0 * partly / lines; }
};

// `show` prints the misses, for the lines the rules are shaped on only.
Score ScoreSet(const std::vector<Labelled>& rows, bool show) {
    const IngredientLineReader reader(test::DeliveredDictionaries());
    Score s;
    for (const Labelled& row : rows) {
        const std::vector<std::string> got = Got(reader, row.line);
        ++s.lines;
        const bool full = got == row.expected;
        s.full += full ? 1 : 0;
        s.partly += full || PartlyRight(got, row.expected) ? 1 : 0;
        if (!full && show) {
            std::string g;
            for (const std::string& x : got)
                g += "\t" + x;
            std::printf("miss: %s%s\n", row.line.c_str(), g.c_str());
        }
    }
    return s;
}

TEST(LabelledLines, TheSetsAreLargeEnoughAndTheHeldOutIsAQuarter) {
    const std::size_t tuning = ReadSet("tuning.tsv").size();
    const std::size_t heldOut = ReadSet("held_out.tsv").size();
    EXPECT_GE(tuning + heldOut, 600u);
    EXPECT_GE(heldOut * 4, tuning + heldOut);
}

// The shares reached when the set was made: every line of each set read fully right. A
// change that reads a line worse fails here; one that needs a label changed says why.
constexpr std::size_t kTuningMisses = 0;
constexpr std::size_t kHeldOutMisses = 0;
constexpr std::size_t kMoreMisses = 0;

void Print(const char* name, const Score& s) {
    std::printf("%s: %zu lines, %.1f%% fully right, %.1f%% at least partly right\n", name, s.lines,
                s.FullShare(), s.PartlyShare());
}

TEST(LabelledLines, ScoresDoNotFallBelowWhatTheReaderReaches) {
    const bool show = std::getenv("SOLVARIN_SHOW_MISSES") != nullptr;
    const Score tuning = ScoreSet(ReadSet("tuning.tsv"), show);
    const Score heldOut = ScoreSet(ReadSet("held_out.tsv"), false);
    const Score more = ScoreSet(ReadSet("more.tsv"), show);
    const Score all{tuning.lines + heldOut.lines, tuning.full + heldOut.full,
                    tuning.partly + heldOut.partly};
    Print("labelled set", all);
    Print("held-out quarter", heldOut);
    Print("more lines", more);
    EXPECT_LE(tuning.lines - tuning.full, kTuningMisses);
    EXPECT_LE(heldOut.lines - heldOut.full, kHeldOutMisses);
    EXPECT_LE(more.lines - more.full, kMoreMisses);
    EXPECT_GE(all.partly, all.full);
}

} // namespace
} // namespace solvarin
