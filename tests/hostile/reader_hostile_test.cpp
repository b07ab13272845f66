// Hostile database files: each case states what is read, and finishing at all shows that
// there was no crash, no unbounded recursion and no runaway time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/database/collection_check.h"
#include "core/database/database_loader.h"
#include "core/database/database_reader.h"
#include "core/database/xml_scanner.h"
#include "core/model/collection.h"
#include "core/text/text_file.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

using test::TempFolder;

struct Outcome {
    int32_t counter = 0;
    TKolekcja kolekcja;
};

Outcome ReadDocument(std::string_view document) {
    Outcome out;
    DatabaseReader reader(out.kolekcja);
    out.counter = reader.Read(document);
    return out;
}

// Counts what the check would report, without keeping the findings' texts.
class CountingSink final : public ReadDiagnostics {
public:
    void Report(ReadIssue, std::string_view, std::string_view, std::string_view) override {
        ++count;
    }
    std::size_t count = 0;
};

std::string SmallDatabase() {
    return ReadFileBytes(std::string(SOLVARIN_SOURCE_DIR) + "/tests/hostile/small_db.xml");
}

std::string Recipe(std::string_view attributes, std::string_view children = "") {
    return "<MelvaroExpress><przepisy><przepis " + std::string(attributes) + ">" +
           std::string(children) + "</przepis></przepisy></MelvaroExpress>";
}

// The scanner's events as text, one per line, to compare whole.
class Recorder final : public XmlHandler {
public:
    void StartTag(std::string_view name, const XmlAttributes& a) override { Tag("start", name, a); }
    void EmptyTag(std::string_view name, const XmlAttributes& a) override { Tag("empty", name, a); }
    void EndTag(std::string_view name) override { events.append("end ").append(name).append("\n"); }
    void Content(std::string_view text) override {
        events.append("text ").append(text).append("\n");
    }
    std::string events;

private:
    void Tag(const char* kind, std::string_view name, const XmlAttributes& a) {
        events.append(kind).append(" ").append(name);
        for (const XmlAttribute& at : a.list())
            events.append(" ").append(at.name).append("=").append(at.value);
        events += "\n";
    }
};

std::string Events(std::string_view document) {
    XmlScanner scanner;
    Recorder recorder;
    scanner.Scan(document, recorder);
    return recorder.events;
}

TEST(HostileReader, EmptyDocumentReadsNothing) {
    const Outcome o = ReadDocument("");
    EXPECT_EQ(o.counter, 0);
    EXPECT_TRUE(o.kolekcja.przepisy.empty());
    EXPECT_EQ(o.kolekcja.slwJednostki.size(), 0u);
    EXPECT_EQ(Events(""), "");
}

TEST(HostileReader, EmptyAndMissingFilesLoadAsNothing) {
    TempFolder folder;
    folder.WriteData("db1.xml", "");
    TKolekcja kolekcja;
    EXPECT_EQ(LoadDatabase(folder.root() / "data" / "db1.xml", kolekcja), 0);
    EXPECT_EQ(LoadDatabase(folder.root() / "data" / "none.xml", kolekcja), 0);
    EXPECT_TRUE(kolekcja.przepisy.empty());
}

TEST(HostileReader, BinaryGarbageReadsNothing) {
    std::mt19937 random(20261220);
    std::string garbage(4 << 20, '\0');
    for (char& c : garbage)
        c = static_cast<char>(random());
    const Outcome o = ReadDocument(garbage);
    EXPECT_EQ(o.counter, 0);
    EXPECT_TRUE(o.kolekcja.przepisy.empty());
    // The same bytes behind the root start tag still hold no recipe path.
    const Outcome rooted = ReadDocument("<MelvaroExpress>" + garbage);
    EXPECT_TRUE(rooted.kolekcja.przepisy.empty());
}

TEST(HostileReader, SmallDatabaseReadsWhole) {
    const Outcome o = ReadDocument(SmallDatabase());
    ASSERT_EQ(o.kolekcja.przepisy.size(), 2u);
    EXPECT_EQ(o.kolekcja.slwJednostki.size(), 4u); // "G" repeats "g" and is dropped
    EXPECT_EQ(o.kolekcja.slwSkladniki.size(), 5u);
    EXPECT_EQ(o.counter, 2 + 5);
    EXPECT_EQ(o.kolekcja.przepisy[0].skladniki.size(), 5u);
    EXPECT_EQ(o.kolekcja.przepisy[1].opis.size(), 4u); // split by <br/>, CDATA and a PI
}

// Every prefix reads without harm, never more than the whole file, and the recipes it does
// complete are the whole file's first ones.
TEST(HostileReader, FileCutAtEveryByteOffset) {
    const std::string full = SmallDatabase();
    const Outcome whole = ReadDocument(full);
    std::size_t previousRecipes = 0;
    for (std::size_t cut = 0; cut <= full.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        const std::string_view prefix = std::string_view(full).substr(0, cut);
        const Outcome o = ReadDocument(prefix);
        ASSERT_LE(o.counter, whole.counter);
        ASSERT_LE(o.kolekcja.przepisy.size(), whole.kolekcja.przepisy.size());
        ASSERT_GE(o.kolekcja.przepisy.size(), previousRecipes);
        ASSERT_LE(o.kolekcja.slwJednostki.size(), whole.kolekcja.slwJednostki.size());
        ASSERT_LE(o.kolekcja.slwSkladniki.size(), whole.kolekcja.slwSkladniki.size());
        for (std::size_t i = 0; i < o.kolekcja.przepisy.size(); ++i)
            ASSERT_EQ(o.kolekcja.przepisy[i].tytul, whole.kolekcja.przepisy[i].tytul);
        previousRecipes = o.kolekcja.przepisy.size();

        TKolekcja checked;
        CountingSink sink;
        DatabaseReader reader(checked, &sink);
        ASSERT_EQ(reader.Read(prefix), o.counter);
    }
    EXPECT_EQ(previousRecipes, 2u);
}

// The loading path reads files in parts; prefixes as files (every seventh: each load sets up a
// buffer of a whole part) load as the same prefixes read whole do, and so does the whole file
// read in parts of every size up to 64 bytes.
TEST(HostileReader, FileCutAtEveryByteOffsetLoadsFromDisk) {
    const std::string full = SmallDatabase();
    TempFolder folder;
    const auto file = folder.root() / "data" / "db1.xml";
    for (std::size_t cut = 0; cut <= full.size(); cut += cut + 7 > full.size() ? 1 : 7) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        const std::string_view prefix = std::string_view(full).substr(0, cut);
        folder.WriteData("db1.xml", prefix);
        const Outcome read = ReadDocument(prefix);
        TKolekcja loaded;
        ASSERT_EQ(LoadDatabase(file, loaded), read.counter);
        ASSERT_EQ(loaded.przepisy.size(), read.kolekcja.przepisy.size());
    }
    const Outcome whole = ReadDocument(full);
    for (std::size_t part = 1; part <= 64; ++part) {
        SCOPED_TRACE("parts of " + std::to_string(part));
        std::size_t at = 0;
        TKolekcja kolekcja;
        DatabaseReader reader(kolekcja);
        const int32_t counter = reader.ReadParts(
            [&](char* into, std::size_t size) {
                const std::size_t n = std::min(size, full.size() - at);
                std::copy_n(full.data() + at, n, into);
                at += n;
                return n;
            },
            {}, part);
        ASSERT_EQ(counter, whole.counter);
        ASSERT_EQ(kolekcja.przepisy.size(), 2u);
        for (std::size_t r = 0; r < 2; ++r) {
            EXPECT_EQ(kolekcja.przepisy[r].tytul, whole.kolekcja.przepisy[r].tytul);
            EXPECT_EQ(kolekcja.przepisy[r].opis, whole.kolekcja.przepisy[r].opis);
            EXPECT_EQ(kolekcja.przepisy[r].skladniki.size(),
                      whole.kolekcja.przepisy[r].skladniki.size());
        }
    }
}

TEST(HostileReader, HundredMegabyteAttributeValue) {
    const std::size_t size = 100u << 20;
    std::string document = "<MelvaroExpress><przepisy><przepis tytul=\"";
    document.append(size, 'a');
    document += "\" porcje=\"2\"><opis>po</opis></przepis></przepisy></MelvaroExpress>";
    {
        const Outcome o = ReadDocument(document);
        ASSERT_EQ(o.kolekcja.przepisy.size(), 1u);
        EXPECT_EQ(o.kolekcja.przepisy[0].tytul.size(), size);
        EXPECT_EQ(o.kolekcja.przepisy[0].opis, std::vector<std::string>{"po"});
    }
    // Left open at the end, the same value delivers nothing.
    document.resize(document.size() - 70);
    const Outcome open = ReadDocument(document);
    EXPECT_TRUE(open.kolekcja.przepisy.empty());
}

std::string Nested(std::string_view name, std::size_t depth, std::string_view after) {
    std::string document = "<MelvaroExpress>";
    const std::string open = "<" + std::string(name) + ">";
    const std::string close = "</" + std::string(name) + ">";
    document.reserve(depth * (open.size() + close.size()) + 200);
    for (std::size_t i = 0; i < depth; ++i)
        document += open;
    for (std::size_t i = 0; i < depth; ++i)
        document += close;
    document += after;
    return document;
}

// Runs on the test's main thread: a scanner or reader that recursed per element would
// overflow its stack here.
TEST(HostileReader, MillionNestedElements) {
    const std::string after =
        "<przepisy><przepis tytul=\"po\"></przepis></przepisy></MelvaroExpress>";
    const Outcome o = ReadDocument(Nested("a", 1000000, after));
    ASSERT_EQ(o.kolekcja.przepisy.size(), 1u);
    EXPECT_EQ(o.kolekcja.przepisy[0].tytul, "po");

    // Nested recipes: only the outermost is at the recipe path, and the last end tag, which
    // brings the path back to it, closes it.
    std::string recipes = "<MelvaroExpress><przepisy>";
    for (int i = 0; i < 1000000; ++i)
        recipes += "<przepis tytul=\"n\">";
    for (int i = 0; i < 1000000; ++i)
        recipes += "</przepis>";
    const Outcome nested = ReadDocument(recipes);
    ASSERT_EQ(nested.kolekcja.przepisy.size(), 1u);
    EXPECT_EQ(nested.kolekcja.przepisy[0].tytul, "n");
}

TEST(HostileReader, MillionNestedUnknownElementsUnderTheCheck) {
    const std::string after =
        "<przepisy><przepis tytul=\"po\"></przepis></przepisy></MelvaroExpress>";
    TKolekcja kolekcja;
    CountingSink sink;
    DatabaseReader reader(kolekcja, &sink);
    reader.Read(Nested("a", 1000000, after));
    EXPECT_EQ(kolekcja.przepisy.size(), 1u);
    EXPECT_EQ(sink.count, 0u); // unknown names are ignored without a finding
}

TEST(HostileReader, UnterminatedMarkupAtTheEnd) {
    const std::string complete = "<MelvaroExpress><przepisy><przepis tytul=\"A\"></przepis>";
    struct Case {
        const char* what;
        std::string tail;
    };
    const std::vector<Case> cases = {
        {"comment", "<!-- <przepis tytul=\"B\"></przepis>"},
        {"CDATA", "<przepis tytul=\"B\"><opis>x<![CDATA[ </przepis>"},
        {"tag", "<przepis tytul=\"B\"></przepis"},
        {"attribute", "<przepis tytul=\"B></przepis>"},
        {"single-quoted attribute", "<przepis tytul='B></przepis>"},
        {"processing instruction", "<?x </przepis>"},
        {"declaration", "<!DOCTYPE x [ </przepis>"},
        {"reference", "<przepis tytul=\"B\"><opis>&#3"},
        {"lone <", "<"},
        {"lone </", "</"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = ReadDocument(complete + c.tail);
        ASSERT_EQ(o.kolekcja.przepisy.size(), 1u);
        EXPECT_EQ(o.kolekcja.przepisy[0].tytul, "A");
        EXPECT_EQ(o.counter, 1);
    }
    // The scanner itself: open markup at the end delivers nothing, text before it does.
    EXPECT_EQ(Events("<a>x<!-- y"), "start a\ntext x\n");
    EXPECT_EQ(Events("<a>x<![CDATA[ y"), "start a\ntext x\n");
    EXPECT_EQ(Events("<a>x<b c=\"d"), "start a\ntext x\n");
    EXPECT_EQ(Events("<a>x<b c"), "start a\ntext x\n");
}

TEST(HostileReader, NulBytesInTextAndNames) {
    using namespace std::string_literals;
    const Outcome o =
        ReadDocument(Recipe("tytul=\"a\0b\""s, "<opis>x\0y</opis><kate\0goria nazwa=\"K\"/>"s));
    ASSERT_EQ(o.kolekcja.przepisy.size(), 1u);
    EXPECT_EQ(o.kolekcja.przepisy[0].tytul, "a\0b"s);
    EXPECT_EQ(o.kolekcja.przepisy[0].opis, std::vector<std::string>{"x\0y"s});
    EXPECT_TRUE(o.kolekcja.przepisy[0].kategorie.empty()); // "kate\0goria" is another name

    const Outcome renamed =
        ReadDocument("<MelvaroExpress><przepisy><prze\0pis tytul=\"a\"></prze\0pis></przepisy>"
                     "</MelvaroExpress>"s);
    EXPECT_TRUE(renamed.kolekcja.przepisy.empty());
    const Outcome root =
        ReadDocument("<Melvaro\0Express><przepisy><przepis></przepis></przepisy>"s);
    EXPECT_TRUE(root.kolekcja.przepisy.empty());
}

TEST(HostileReader, ReferencesAboveByteRangeAndUnknownEntities) {
    struct Case {
        const char* text;
        std::string opis; // Windows-1250
    };
    const std::vector<Case> cases = {
        {"&#261;&#x17C;", "\xB9\xBF"},                  // ą ż
        {"&#x20AC;", "\x80"},                           // €, in the code page
        {"&#19990;", "?"},                              // a CJK letter, not in it
        {"&#1114111;&#1114112;", "??"},                 // the last code point and one beyond
        {"&#xD800;", "?"},                              // a surrogate
        {"&#99999999999999999999;", "?"},               // far beyond any code point
        {"&#65;&#x41;&#255;", "AA\xFF"},                // up to 255: the byte itself
        {"&nbsp;&copy;", "&nbsp;&copy;"},               // unknown entities stay as written
        {"&#; &#x; &#-1; &amp", "&#; &#x; &#-1; &amp"}, // malformed ones too
        {"&#000000000000000000000000000000065;", "&#000000000000000000000000000000065;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Outcome bytes =
            ReadDocument("<?xml version=\"1.0\" encoding=\"windows-1250\"?>" +
                         Recipe("tytul=\"t\"", "<opis>" + std::string(c.text) + "</opis>"));
        ASSERT_EQ(bytes.kolekcja.przepisy.size(), 1u);
        EXPECT_EQ(bytes.kolekcja.przepisy[0].opis, std::vector<std::string>{c.opis});
    }
}

TEST(HostileReader, Utf8DeclarationWithInvalidUtf8) {
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    // A stray continuation byte, a cut two-byte sequence, an overlong form, a byte never valid.
    const std::string invalid = "a\x80"
                                "b\xC4"
                                "c\xC0\xAF"
                                "d\xFF"
                                "e\xC4\x85";
    const Outcome o = ReadDocument(
        declaration + Recipe("tytul=\"" + invalid + "\"", "<opis>" + invalid + "</opis>"));
    ASSERT_EQ(o.kolekcja.przepisy.size(), 1u);
    EXPECT_EQ(o.kolekcja.przepisy[0].tytul, invalid); // attributes are never converted
    ASSERT_EQ(o.kolekcja.przepisy[0].opis.size(), 1u);
    const std::string& opis = o.kolekcja.przepisy[0].opis[0];
    EXPECT_EQ(opis.substr(0, 1), "a");
    EXPECT_EQ(opis.back(), '\xB9'); // the one valid sequence, ą
    for (char c : opis)
        EXPECT_TRUE(static_cast<unsigned char>(c) < 0x80 || c == '?' || c == '\xBF' || c == '\xB9');
}

TEST(HostileReader, RootThatIsNotMelvaroExpressReadsNothing) {
    const std::string body = "<slowniki><jednostki><jednostka nazwa=\"g\"/></jednostki></slowniki>"
                             "<przepisy><przepis tytul=\"A\"></przepis></przepisy>";
    for (const std::string root : {"melvaroexpress", "MelvaroExpres", "Melvaro", "x"}) {
        SCOPED_TRACE(root);
        const Outcome o = ReadDocument("<" + root + ">" + body + "</" + root + ">");
        EXPECT_EQ(o.counter, 0);
        EXPECT_TRUE(o.kolekcja.przepisy.empty());
        EXPECT_EQ(o.kolekcja.slwJednostki.size(), 0u);
    }
    // The right root one level down is still at the wrong path.
    const Outcome nested = ReadDocument("<x><MelvaroExpress>" + body + "</MelvaroExpress></x>");
    EXPECT_TRUE(nested.kolekcja.przepisy.empty());
    EXPECT_EQ(nested.counter, 0);
}

} // namespace
} // namespace solvarin

namespace solvarin {
namespace {

// Nested skipped elements under the collection check: n nested "opis" elements give n
// findings, and each must quote only a bounded part of its path, or the findings would grow
// with the square of the file (a 13 MB file of a million of them asking for terabytes).
TEST(HostileReader, NestedSkippedElementsGiveLinearFindings) {
    TempFolder folder;
    const std::size_t depth = 5000;
    folder.WriteData("db1.xml", Nested("opis", depth, "</MelvaroExpress>"));
    TKolekcja kolekcja;
    const CheckReport report = CheckProgramFolder(folder.root(), kolekcja);
    std::size_t bytes = 0;
    for (const CheckFinding& f : report.findings)
        bytes += f.what.size();
    EXPECT_EQ(report.findings.size(), depth);
    EXPECT_LE(bytes, depth * 512);
}

} // namespace
} // namespace solvarin
