// Names held as numbers: each distinct text once, read back byte for byte from any thread.

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/model/model.h"
#include "core/model/name.h"

namespace solvarin {
namespace {

TEST(NameTable, EqualTextsShareOneNumberAndDifferentTextsNever) {
    struct Case {
        std::string a, b;
        bool same;
    };
    const Case cases[] = {
        {"m\xB9ka", "m\xB9ka", true},
        {"m\xB9ka", "M\xB9ka", false},        // the number is byte-exact, not the ASCII rule
        {"s\xF3l", "s\xF3l ", false},         // a trailing space is part of the text
        {std::string("a\0b", 3), "a", false}, // an inner NUL byte is kept
        {std::string("a\0b", 3), std::string("a\0c", 3), false},
        {"", "", true},
    };
    for (const Case& c : cases) {
        const uint32_t a = NameTable::Intern(c.a);
        const uint32_t b = NameTable::Intern(c.b);
        EXPECT_EQ(a == b, c.same) << c.a << " / " << c.b;
        EXPECT_EQ(NameTable::Text(a), c.a);
        EXPECT_EQ(NameTable::Text(b), c.b);
    }
    EXPECT_EQ(NameTable::Intern(""), 0u);
    EXPECT_EQ(NameTable::Text(0), "");
}

// Past several chunks and several regrowths of the index: every text reads back at the address
// it first had, and interning it again gives the first number.
TEST(NameTable, ManyNamesKeepTheirNumbersAndPlaces) {
    constexpr int kCount = 20000;
    std::vector<uint32_t> ids;
    std::vector<const std::string*> places;
    for (int i = 0; i < kCount; ++i) {
        ids.push_back(NameTable::Intern("sk\xB3"
                                        "adnik " +
                                        std::to_string(i)));
        places.push_back(&NameTable::Text(ids.back()));
    }
    for (int i = 0; i < kCount; ++i) {
        const std::string text = "sk\xB3"
                                 "adnik " +
                                 std::to_string(i);
        ASSERT_EQ(NameTable::Intern(text), ids[i]) << i;
        ASSERT_EQ(&NameTable::Text(ids[i]), places[i]) << i;
        ASSERT_EQ(*places[i], text) << i;
    }
    std::vector<uint32_t> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_GE(NameTable::Count(), std::size_t{kCount});
}

// Loads may run beside a window reading names: threads interning the same texts in different
// orders agree on every number.
TEST(NameTable, ThreadsInterningTheSameTextsAgree) {
    constexpr int kThreads = 4;
    constexpr int kNames = 6000;
    std::vector<std::vector<uint32_t>> seen(kThreads, std::vector<uint32_t>(kNames));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &seen] {
            for (int k = 0; k < kNames; ++k) {
                const int i = t % 2 ? kNames - 1 - k : k;
                seen[t][i] = NameTable::Intern("w\xB9tek " + std::to_string(i));
                if (NameTable::Text(seen[t][i]) != "w\xB9tek " + std::to_string(i))
                    seen[t][i] = 0;
            }
        });
    for (std::thread& th : threads)
        th.join();
    for (int i = 0; i < kNames; ++i) {
        ASSERT_NE(seen[0][i], 0u) << i;
        for (int t = 1; t < kThreads; ++t)
            ASSERT_EQ(seen[t][i], seen[0][i]) << i;
    }
}

TEST(Name, ReadsAndComparesAsItsText) {
    struct Case {
        std::string a, b;
    };
    const Case cases[] = {
        {"", ""},       {"", "a"},
        {"a", ""},      {"jab\xB3ko", "jab\xB3ka"},
        {"z", "\xBF"},  {"\xBF", "z"},
        {"ab", "abc"},  {"abc", "ab"},
        {"ser", "ser"}, {std::string("x\0", 2), "x"},
    };
    for (const Case& c : cases) {
        const Name a = c.a;
        const Name b = c.b;
        EXPECT_EQ(a == b, c.a == c.b) << c.a << " / " << c.b;
        EXPECT_EQ(a == c.b, c.a == c.b);
        EXPECT_EQ(a == std::string_view(c.b), c.a == c.b);
        EXPECT_EQ((a <=> b), (c.a <=> c.b));
        EXPECT_EQ((a <=> c.b), (c.a <=> c.b));
        EXPECT_EQ(a.str(), c.a);
        EXPECT_EQ(a.size(), c.a.size());
        EXPECT_EQ(a.empty(), c.a.empty());
        EXPECT_EQ(a + b, c.a + c.b);
        EXPECT_EQ(std::string(a), c.a);
        EXPECT_EQ(std::string_view(a), c.a);
    }
}

TEST(Name, AssignedTextReplacesTheHeldOneOnlyInThatRecord) {
    TSkladnik first{"cukier", TIlosc{}, "g", ""};
    TSkladnik second = first;
    second.nazwa = std::string("cukier puder");
    second.jednostka = "";
    EXPECT_EQ(first.nazwa, "cukier");
    EXPECT_EQ(first.jednostka, "g");
    EXPECT_EQ(second.nazwa, "cukier puder");
    EXPECT_TRUE(second.jednostka.empty());
    second.nazwa.clear();
    EXPECT_EQ(second.nazwa, "");
    EXPECT_EQ(first.nazwa.c_str(), std::string("cukier"));
}

} // namespace
} // namespace solvarin
