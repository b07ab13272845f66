/*
 * Drives the XML scanner over small documents and compares the events it sends with expected ones
 * written as text. Recorder is the handler that turns events into a log, Scan feeds a document
 * whole and ScanInParts feeds it in pieces. The rows of kCases go through both, so whole and
 * piecewise scanning must give the same log. Further tests move special bytes and closing
 * characters across many offsets, because the scanner works in blocks, and cover attribute lookup,
 * deep nesting, cut-off documents and the declared encoding.
 */
#include "core/database/xml_scanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

namespace solvarin {
namespace {

using namespace std::string_literals;

// Writes every event as one short record: S(name a=v) E(name) /(name) T(text).
class Recorder final : public XmlHandler {
public:
    // Grows over the life of the object, so one Recorder serves one document. Names and values are
    // copied in, which lets the scanned buffer change afterwards.
    std::string log;

    void StartTag(std::string_view name, const XmlAttributes& a) override { Tag("S", name, a); }
    void EmptyTag(std::string_view name, const XmlAttributes& a) override { Tag("E", name, a); }
    void EndTag(std::string_view name) override { log += "/(" + std::string(name) + ")"; }
    void Content(std::string_view text) override { log += "T(" + std::string(text) + ")"; }

private:
    void Tag(const char* kind, std::string_view name, const XmlAttributes& a) {
        log += kind;
        log += "(" + std::string(name);
        // Attributes are written in list order with nothing merged, and one without a value shows
        // as "b=".
        for (const XmlAttribute& at : a.list())
            log += " " + std::string(at.name) + "=" + std::string(at.value);
        log += ")";
    }
};

// Scans a complete document in one call with a new scanner. By default numeric references become
// code page bytes, as the rows of kCases expect.
std::string Scan(std::string_view doc,
                 XmlScanner::References refs = XmlScanner::References::Bytes) {
    Recorder r;
    XmlScanner scanner;
    scanner.Scan(doc, r, refs);
    return r.log;
}

// The documents are std::string rather than char pointers so that a row can hold NUL bytes, using
// the s literal.
struct Case {
    const char* behaviour;
    std::string doc;
    std::string events;
};

// In byte mode a reference up to 255 gives that byte, so &#233; is \xE9. Higher ones go through
// code page 1250: &#322; becomes \xB3, and a character the page lacks becomes "?". A reference
// that cannot be read, such as &#X43; with its capital X, stays as text. Where a hex escape is
// followed by the letter d the literal is split, because the d would otherwise be read as part of
// the escape. Unfinished markup at the end of a document gives no event, while a lone "<" is
// ordinary text.
const Case kCases[] = {
    {"entities replaced in text", "<a>x &amp; y &lt;&gt;&apos;&quot;</a>",
     "S(a)T(x & y <>'\")/(a)"},
    {"entities kept in attributes", "<a b=\"x &amp; y &#65;\"/>", "E(a b=x &amp; y &#65;)"},
    {"single-quoted attribute", "<a b='say \"hi\"' c=\"it's\"/>", "E(a b=say \"hi\" c=it's)"},
    {"attribute value kept raw with spaces", "<a b=\"  two\n lines \"/>", "E(a b=  two\n lines )"},
    {"markup characters inside quotes", "<a b=\"x>y</z\"></a>", "S(a b=x>y</z)/(a)"},
    {"empty tag told from a pair", "<a></a><b/><c />", "S(a)/(a)E(b)E(c)"},
    {"white space around equals", "<a b = \"1\"\tc\n=\n'2'/>", "E(a b=1 c=2)"},
    {"attribute without value", "<a b c=\"1\"/>", "E(a b= c=1)"},
    {"unquoted values", "<a b=1 c=x/>", "E(a b=1 c=x)"},
    {"cdata delivers nothing but splits", "<a>x<![CDATA[hid <b> den]]>y</a>", "S(a)T(x)T(y)/(a)"},
    {"cdata between words", "<a>x <![CDATA[c]]>\n y<![CDATA[]]> &amp;<![CDATA[d]]></a>",
     "S(a)T(x)T(y)T(&)/(a)"},
    {"cdata alone is no piece", "<a> <![CDATA[c]]> </a>", "S(a)/(a)"},
    {"comment delivers nothing but splits", "<a>x<!-- c <b/> -- -->y</a>", "S(a)T(x)T(y)/(a)"},
    {"declaration and processing instructions", "<?xml version=\"1.0\"?><?pi a>b?><a/>", "E(a)"},
    {"doctype with internal subset", "<!DOCTYPE a [<!ENTITY e \"v>\"> <!-- ] -->]><a/>", "E(a)"},
    {"pieces split by empty elements", "<o>one<br/>two<br/>three</o>",
     "S(o)T(one)E(br)T(two)E(br)T(three)/(o)"},
    {"white space collapsed and trimmed", "<a>\n  x \t\r\n y  \n</a>", "S(a)T(x y)/(a)"},
    {"white-space-only piece not delivered", "<a>  \r\n\t </a>", "S(a)/(a)"},
    {"references decoded before collapsing", "<a>&#32;x&#32;&#32;y&#10;</a>", "S(a)T(x y)/(a)"},
    {"only a referenced space is no piece", "<a>&#32;</a>", "S(a)/(a)"},
    {"numeric references give bytes", "<a>&#65;&#x42;&#X43;&#233;&#xE9;</a>",
     "S(a)T(AB&#X43;\xE9\xE9)/(a)"},
    {"references above 255 to the code page", "<a>&#322;&#x20AC;&#x4E2D;&#x110000;&#xD800;</a>",
     "S(a)T(\xB3\x80\x3F\x3F\x3F)/(a)"},
    {"huge reference saturates", "<a>&#99999999999999999999;</a>", "S(a)T(?)/(a)"},
    {"unknown and broken references kept", "<a>&nbsp; & b &#; &#x; &#1a; &AMP;</a>",
     "S(a)T(&nbsp; & b &#; &#x; &#1a; &AMP;)/(a)"},
    {"reference cut off by the end", "<a>x &amp", "S(a)T(x &amp)"},
    {"reference cut off by markup", "<a>x &amp<b/>;</a>", "S(a)T(x &amp)E(b)T(;)/(a)"},
    {"text outside elements delivered", "before<a/>after", "T(before)E(a)T(after)"},
    {"lone less-than is text", "<a>1 < 2 <= 3 </ 4</a>", "S(a)T(1 < 2 <= 3 </ 4)/(a)"},
    {"greater-than in text", "<a>x > y</a>", "S(a)T(x > y)/(a)"},
    {"end tag with trailing space", "<a></a >", "S(a)/(a)"},
    {"end tag name not checked", "<a></b>", "S(a)/(b)"},
    {"tag broken by another tag", "<a b=\"1\" <c/>x", "E(c)T(x)"},
    {"end tag broken by another tag", "<a></a <c/>", "S(a)E(c)"},
    {"unterminated tag at end", "<a>text<b c=\"1\"", "S(a)T(text)"},
    {"unterminated tag name at end", "<a>text<b", "S(a)T(text)"},
    {"lone less-than at end", "<a>text<", "S(a)T(text<)"},
    {"unterminated end tag", "<a>x</a", "S(a)T(x)"},
    {"unterminated attribute value", "<a>x<b c=\"open/><d/>", "S(a)T(x)"},
    {"unterminated comment", "<a>x<!-- never <b/>", "S(a)T(x)"},
    {"unterminated cdata", "<a>x<![CDATA[never <b/>", "S(a)T(x)"},
    {"unterminated processing instruction", "<a>x<?pi <b/>", "S(a)T(x)"},
    {"unterminated doctype", "<!DOCTYPE a [ <b/>", ""},
    {"stray slash and quote in a tag", "<a / 'q' = b=\"1\"/>", "E(a b=1)"},
    {"nul bytes kept", "<a b=\"x\0y\">p\0q</a>"s, "S(a b=x\0y)T(p\0q)/(a)"s},
    {"non-ascii bytes in names",
     "<\xB3\xF3"
     "d\xBC/>",
     "E(\xB3\xF3"
     "d\xBC)"},
    {"long names with dots, dashes and digits", "<abcdefghij.k-9 lmnopqrst.u=\"1\" v.w='2'/>",
     "E(abcdefghij.k-9 lmnopqrst.u=1 v.w=2)"},
    {"attributes without space between", "<a b=\"1\"c=\"2\"/>", "E(a b=1 c=2)"},
    {"long value after a short one", "<a x=\"\" nazwa=\"kasza gryczana drobna\"/>",
     "E(a x= nazwa=kasza gryczana drobna)"},
    {"indentation of every kind between tags", "<a>\r\n\t <b/>\n        \n    </a>",
     "S(a)E(b)/(a)"},
    {"indentation before a lone less-than", "<a>\n   < b</a>", "S(a)T(< b)/(a)"},
    {"empty document", "", ""},
};

// gtest finds this overload by argument lookup and prints the description for a failing row,
// instead of a dump of the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.behaviour;
}

class ScannerCases : public testing::TestWithParam<Case> {};

TEST_P(ScannerCases, DeliversEvents) {
    EXPECT_EQ(Scan(GetParam().doc), GetParam().events);
}

// gtest accepts only letters, digits and underscores in these names, so the rest is replaced:
// "non-ascii bytes in names" becomes "non_ascii_bytes_in_names". Names must also be unique, so two
// descriptions may not differ in punctuation alone.
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* c = info.param.behaviour; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// The same document fed in parts of `part` bytes, the unconsumed rest carried over.
std::string ScanInParts(std::string_view doc, size_t part) {
    Recorder r;
    XmlScanner scanner;
    std::string buffer;
    size_t pos = 0;
    for (;;) {
        // The last part may be shorter than the others. For an empty document take is 0 and the
        // loop runs once, with the final flag already set.
        const size_t take = std::min(part, doc.size() - pos);
        buffer.append(doc.substr(pos, take));
        pos += take;
        // Set on the pass that appends the last bytes, so the scanner learns of the end together
        // with them and not through an extra empty call.
        const bool final = pos == doc.size();
        const size_t used = scanner.ScanPart(buffer, r, XmlScanner::References::Bytes, final);
        EXPECT_LE(used, buffer.size());
        if (final) {
            // On the final call nothing may be left over, even if the document breaks off inside a
            // tag or comment, since no later call could pick it up.
            EXPECT_EQ(used, buffer.size());
            break;
        }
        // Drops what was consumed. The rest moves to the front and the next part is appended
        // behind it, so an unfinished tag becomes whole in the buffer.
        buffer.erase(0, used);
    }
    return r.log;
}

TEST_P(ScannerCases, SameEventsWhenScannedInParts) {
    // With parts of one byte the input is cut between every pair of bytes, inside names,
    // references and "]]>" alike. The larger sizes let several complete items arrive together with
    // a partial one.
    for (size_t part = 1; part <= 9; ++part) {
        SCOPED_TRACE(part);
        EXPECT_EQ(ScanInParts(GetParam().doc, part), GetParam().events);
    }
}

// One instantiation serves both TEST_P bodies, so a row added to kCases is scanned whole and in
// parts without further work.
INSTANTIATE_TEST_SUITE_P(Scanner, ScannerCases, testing::ValuesIn(kCases), CaseName);

// The same references as multi-byte sequences: &#233; gives C3 A9 and &#322; gives C5 82. The
// value 110000 hex lies beyond the last Unicode code point and gives EF BF BD, the replacement
// character, where byte mode writes "?".
TEST(Scanner, Utf8ModeWritesReferencesAsUtf8) {
    EXPECT_EQ(Scan("<a>&#65;&#233;&#322;&#x1F600;&#x110000;</a>", XmlScanner::References::Utf8),
              "S(a)T(A\xC3\xA9\xC5\x82\xF0\x9F\x98\x80\xEF\xBF\xBD)/(a)");
}

// Plain reference of the text rules for texts holding only "&amp;" as markup-free escapes.
std::string Collapsed(std::string text) {
    // Copies the "&" and skips the four characters after it, so "&amp;" shrinks to "&". The result
    // is not looked at again: "&amp;amp;" gives "&amp;".
    text = [&] {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            out.push_back(text[i]);
            if (text.compare(i, 5, "&amp;") == 0)
                i += 4;
        }
        return out;
    }();
    std::string out;
    // A run of white space is only remembered here. One space is written when the next visible
    // character arrives and something already stands before it, which trims both ends: "  x \t y "
    // gives "x y".
    bool space = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            space = true;
            continue;
        }
        if (space && !out.empty())
            out.push_back(' ');
        space = false;
        out.push_back(c);
    }
    return out;
}

// Long pieces are checked sixteen and eight bytes at a time; every special byte at every offset
// must still be seen, including a space at the end of one block or word before white space in
// the next.
TEST(Scanner, SpecialBytesAtEveryOffsetOfALongPiece) {
    // Runs of white space, an escape, a control byte that is not white space, and a byte above 127
    // with a space on either side.
    const std::string specials[] = {"  ", " \t",    "\n",   " \r\n ", "&amp;", " &amp;",
                                    "\t", " &#32;", "\x01", " \xB3",  "\xB3 "};
    for (const std::string& special : specials) {
        // Offsets 0 to 47 span three blocks of sixteen. The sentence is longer than that, so
        // insert stays within it; offset 0 also puts white space at the very start, where it must
        // be trimmed.
        for (size_t at = 0; at < 48; ++at) {
            std::string text = "Ciasto wa\xB3kowa\xE6 na grubo\x9C\xE6 p\xF3\xB3 centymetra, "
                               "potem zawin\xB9\xE6 w rulon.";
            text.insert(at, special);
            SCOPED_TRACE(testing::PrintToString(text));
            std::string expected = Collapsed(text);
            if (special == " &#32;")
                expected = Collapsed(text.replace(text.find("&#32;"), 5, " "));
            EXPECT_EQ(Scan("<a>" + text + "</a>"), "S(a)T(" + expected + ")/(a)");
        }
    }
}

// The ends searched for a block at a time (the next "<", the closing quote, the end of a name)
// at every distance from where the search starts, up to past two blocks and the library call,
// and the document ending right after them.
TEST(Scanner, EndsAtEveryDistanceAreFound) {
    for (size_t length = 0; length < 70; ++length) {
        const std::string run(length, 'x');
        // The leading "n" keeps the name from being empty at length 0, while run is then empty and
        // tests empty attribute values.
        const std::string name = "n" + std::string(length, 'a');
        SCOPED_TRACE(length);
        EXPECT_EQ(Scan("<" + name + " v=\"" + run + "\" w='" + run + "'/>"),
                  "E(" + name + " v=" + run + " w=" + run + ")");
        // The "y" keeps the piece from being empty at length 0, since an empty piece would give no
        // T event.
        EXPECT_EQ(Scan("<a>" + run + "y</a>"), "S(a)T(" + run + "y)/(a)");
        // White space of growing length before a tag must be passed over without a content event.
        EXPECT_EQ(Scan("<a>\n" + std::string(length, ' ') + "<b/></a>"), "S(a)E(b)/(a)");
        EXPECT_EQ(Scan("<" + name + ">"), "S(" + name + ")");
        // The document ends inside the quotes, so the tag is never complete and nothing is
        // delivered.
        EXPECT_EQ(Scan("<a v=\"" + run), "");
    }
}

TEST(Scanner, AttributeLookupByExactName) {
    // Looks attributes up inside the callback, where they are handed over, and keeps the results
    // in strings for the checks after the scan.
    struct Lookup final : XmlHandler {
        std::string b, B, missing, dup;
        void StartTag(std::string_view, const XmlAttributes&) override {}
        void EmptyTag(std::string_view, const XmlAttributes& a) override {
            b = a.Value("b");
            B = a.Value("B");
            missing = a.Value("zz");
            dup = a.Value("d");
        }
        void EndTag(std::string_view) override {}
        void Content(std::string_view) override {}
    } h;
    XmlScanner scanner;
    scanner.Scan("<a b=\"low\" B=\"up\" d=\"first\" d=\"second\"/>", h);
    // Names are matched with regard to case, a missing name gives empty text, and of two
    // attributes with the same name the first wins.
    EXPECT_EQ(h.b, "low");
    EXPECT_EQ(h.B, "up");
    EXPECT_EQ(h.missing, "");
    EXPECT_EQ(h.dup, "first");
}

TEST(Scanner, DeepNestingNeedsNoStack) {
    // A scanner that called itself for each open element would need 200000 nested calls here,
    // enough to exhaust a usual thread stack.
    constexpr int kDepth = 200000;
    std::string doc;
    for (int i = 0; i < kDepth; ++i)
        doc += "<a>";
    doc += "x";
    for (int i = 0; i < kDepth; ++i)
        doc += "</a>";
    // Counts events instead of logging them, as a log of 400000 tags would be of no use in a
    // failure message.
    struct Count final : XmlHandler {
        int starts = 0, ends = 0, texts = 0;
        void StartTag(std::string_view, const XmlAttributes&) override { ++starts; }
        void EmptyTag(std::string_view, const XmlAttributes&) override {}
        void EndTag(std::string_view) override { ++ends; }
        void Content(std::string_view) override { ++texts; }
    } h;
    XmlScanner scanner;
    scanner.Scan(doc, h);
    EXPECT_EQ(h.starts, kDepth);
    EXPECT_EQ(h.ends, kDepth);
    EXPECT_EQ(h.texts, 1);
}

// Every prefix of a document that exercises each kind of markup: no reads outside the buffer
// (the sanitizer build checks), and scanning always finishes.
TEST(Scanner, EveryTruncationScansSafely) {
    const std::string doc =
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?><!DOCTYPE r [<!ENTITY e 'x'>]>"
        "<r a='1' b=\"2\" c=3><!-- c --><![CDATA[d]]>t &amp; &#65; &#x42; &q;<e/></r >";
    // Reused for all prefixes, so most scans start after a document that broke off somewhere.
    XmlScanner scanner;
    // Runs from the empty text up to and including the whole document. The events are not
    // compared, because the loop is about reading within bounds and coming to an end.
    for (size_t n = 0; n <= doc.size(); ++n) {
        const std::string part = doc.substr(0, n); // own allocation so overreads are caught
        Recorder r;
        scanner.Scan(part, r);
    }
    // The complete document gives the expected events, which shows that the prefixes were cut from
    // markup the scanner does understand.
    EXPECT_EQ(Scan(doc), "S(r a=1 b=2 c=3)T(t & A B &q;)E(e)/(r)");
}

// An empty encoding means that none was found.
struct EncodingCase {
    const char* behaviour;
    std::string doc;
    std::string encoding;
};

TEST(DeclaredEncoding, ReadFromTheOpeningDeclaration) {
    // The name comes back in the spelling of the document, "UTF-8" or "utf-8". The declaration
    // must open the text, with only a byte order mark allowed before it; a single space in front
    // is enough for no result. A value without its closing quote is not returned either.
    const EncodingCase cases[] = {
        {"double quotes", "<?xml version=\"1.0\" encoding=\"windows-1250\"?><a/>", "windows-1250"},
        {"single quotes and spaces", "<?xml version='1.0' encoding = 'UTF-8' ?>", "UTF-8"},
        {"no encoding", "<?xml version=\"1.0\"?><a/>", ""},
        {"no declaration", "<a/>", ""},
        {"after a byte order mark", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>",
         "utf-8"},
        {"declaration not at the start", " <?xml version=\"1.0\" encoding=\"cp1250\"?>", ""},
        {"other processing instruction", "<?xml-stylesheet encoding=\"x\"?>", ""},
        {"encoding after the declaration", "<?xml version=\"1.0\"?><a encoding=\"x\"/>", ""},
        {"unterminated", "<?xml version=\"1.0\" encoding=\"ISO-8859-2", ""},
        {"empty", "", ""},
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(XmlDeclaredEncoding(c.doc), c.encoding);
    }
}

} // namespace
} // namespace solvarin
