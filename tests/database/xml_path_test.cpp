/*
 * Tests two ways of following the position in an XML document while tags open and close. TXMLPath
 * keeps the full text of the path and is checked against fixed rows. PathTracker reports a
 * PathPlace value instead, and is checked by driving both with the same random operations and
 * comparing them after each step.
 */
#include "core/database/xml_path.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace solvarin {
namespace {

// Ops: a name appends it, "-" drops.
std::string Apply(const std::vector<std::string>& ops) {
    // Starts from an empty path, so a row's result depends on its own operations alone: a, b, c,
    // "-" gives "a/b".
    TXMLPath p;
    for (const std::string& op : ops) {
        if (op == "-")
            p.Drop();
        else
            p.Append(op);
    }
    return p.Text();
}

TEST(TXMLPath, AppendAndDropRules) {
    // Drop never removes the last remaining name. That is why "a" survives two drops, and why a
    // second top element ends up under the first.
    const struct {
        const char* behaviour;
        std::vector<std::string> ops;
        std::string path;
    } rows[] = {
        {"first name becomes the path", {"MelvaroExpress"}, "MelvaroExpress"},
        {"names joined by slash",
         {"MelvaroExpress", "przepisy", "przepis"},
         "MelvaroExpress/przepisy/przepis"},
        {"drop removes the last segment", {"a", "b", "c", "-"}, "a/b"},
        {"path without slash unchanged", {"a", "-", "-"}, "a"},
        {"drop on empty path", {"-", "a"}, "a"},
        {"extra end tag keeps the root", {"a", "b", "-", "-", "-", "c"}, "a/c"},
        {"a second top element nests under the first",
         {"Foo", "-", "MelvaroExpress"},
         "Foo/MelvaroExpress"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.behaviour);
        EXPECT_EQ(Apply(r.ops), r.path);
    }
}

// The tracker must name exactly the place the full path text names, on any sequence.
TEST(PathTracker, AgreesWithTXMLPathOnRandomSequences) {
    const std::vector<std::string> names = {"MelvaroExpress", "slowniki", "jednostki",
                                            "skladniki",      "przepisy", "przepis",
                                            "skladnik",       "opis",     "x"};
    // The fixed seed repeats the same sequences in each run, so a failure can be reproduced.
    std::mt19937 rng(12345);
    for (int run = 0; run < 200; ++run) {
        TXMLPath path;
        PathTracker tracker;
        for (int step = 0; step < 300; ++step) {
            // With nine names the pick runs from 0 to 12, and 9 to 12 mean a drop. Appends
            // outnumber drops nine to four, so paths tend to deepen; the fresh pair in each run
            // brings short paths back.
            const unsigned pick = rng() % (names.size() + 4);
            if (pick >= names.size()) {
                path.Drop();
                tracker.Drop();
            } else {
                path.Append(names[pick]);
                tracker.Append(names[pick]);
            }
            const PathPlace place = tracker.place();
            const std::string_view text = PathPlaceText(place);
            // Empty and Other have no path text to compare directly. For Other the full path must
            // differ from the text of each named place, and the inner loop relies on the enum
            // listing those places from Root up to just before Other.
            if (place == PathPlace::Empty)
                ASSERT_EQ(path.Text(), "");
            else if (place == PathPlace::Other)
                for (int p = int(PathPlace::Root); p < int(PathPlace::Other); ++p)
                    ASSERT_NE(path.Text(), PathPlaceText(PathPlace(p))) << path.Text();
            else
                ASSERT_EQ(path.Text(), text);
        }
    }
}

} // namespace
} // namespace solvarin
