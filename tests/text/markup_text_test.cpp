// Page text made from plain text and back, and markup from elsewhere disarmed.

#include "core/text/markup_text.h"

#include <gtest/gtest.h>

#include "core/text/text.h"

namespace solvarin {
namespace {

// One row of a table: the input, the expected output and the words shown when they differ.
struct Case {
    const char* behaviour;
    const char* in;  // UTF-8
    const char* out; // UTF-8
};

// The functions under test work on Windows-1250 bytes while the tables are written in UTF-8, so
// input and expected text both pass through here.
std::string Cp(const char* utf8) {
    return Utf8ToCp1250(utf8);
}

TEST(EscapeMarkup, PlainTextShowsAsWritten) {
    const Case cases[] = {
        {"text without markup stays", "Sól i pieprz", "Sól i pieprz"},
        {"a tag becomes text", "<script>alert(1)</script>",
         "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"an ampersand becomes an entity", "Sól & pieprz", "Sól &amp; pieprz"},
        {"an entity's text stays text", "&lt;b&gt;", "&amp;lt;b&amp;gt;"},
        {"quotes need no entity in text", "\"duże\" 'małe'", "\"duże\" 'małe'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeMarkup(Cp(c.in)), Cp(c.out)) << c.behaviour;
        // The way back undoes exactly one level of escaping: "&amp;lt;b&amp;gt;" must return to
        // "&lt;b&gt;" and not go on to "<b>".
        EXPECT_EQ(MarkupToPlain(EscapeMarkup(Cp(c.in))), Cp(c.in)) << c.behaviour;
    }
}

TEST(EscapeAngles, OnlyTheAnglesOfATitleAreWrittenAsEntities) {
    const Case cases[] = {
        {"a title without markup stays", "Żurek", "Żurek"},
        {"a lone ampersand stays", "Sos & co", "Sos & co"},
        {"a tag becomes text", "<img src=x>Pierogi", "&lt;img src=x&gt;Pierogi"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeAngles(Cp(c.in)), Cp(c.out)) << c.behaviour;
        // A second pass finds no angles left, and ampersands are not touched, so "&lt;img" does
        // not grow into "&amp;lt;img".
        EXPECT_EQ(EscapeAngles(EscapeAngles(Cp(c.in))), Cp(c.out)) << c.behaviour << ", again";
    }
}

TEST(DisarmMarkup, NoTagButALineBreakPassesAndASecondPassChangesNothing) {
    // The rows fix where a reference or a break begins and ends. A reference needs both a body and
    // its semicolon, so "&amp " is escaped while "&amp;" stays. A break is known by its whole tag
    // name, in either case, so "<brzeg>" is not taken for one.
    const Case cases[] = {
        {"a script", "<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"a frame of a local file", "<iframe src=file:///etc/passwd>",
         "&lt;iframe src=file:///etc/passwd&gt;"},
        {"a style sheet link", "<link href=/etc/passwd>", "&lt;link href=/etc/passwd&gt;"},
        {"a tag in capitals", "<IMG SRC=/proc/self/environ>", "&lt;IMG SRC=/proc/self/environ&gt;"},
        {"line breaks stay as written", "a<br>b<BR/>c<br />d", "a<br>b<BR/>c<br />d"},
        {"a tag that starts like a break", "<brzeg>", "&lt;brzeg&gt;"},
        {"entity references stay", "a &amp; b &lt; c &#261; &#x105; &nbsp;",
         "a &amp; b &lt; c &#261; &#x105; &nbsp;"},
        {"a lone ampersand becomes an entity", "Sól & pieprz", "Sól &amp; pieprz"},
        {"an unfinished reference is no reference", "&amp &#; &#x; &;",
         "&amp;amp &amp;#; &amp;#x; &amp;;"},
        {"a lone angle", "2 < 3 > 1", "2 &lt; 3 &gt; 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisarmMarkup(Cp(c.in)), Cp(c.out)) << c.behaviour;
        // Holds because the first pass writes only complete references, which the second pass
        // keeps: "&" becomes "&amp;" and stays so.
        EXPECT_EQ(DisarmMarkup(DisarmMarkup(Cp(c.in))), Cp(c.out)) << c.behaviour << ", again";
    }
}

TEST(MarkupToPlain, PageTextReadsAsTheCookSeesIt) {
    // A reference is replaced only when its character can be given: &#261; is "ą" and &#x17C; is
    // "ż", but &#x1F372; lies outside the code page and &hellip2; is no known name, so both stay
    // as written. An angle followed by a space or by the end of the text opens no tag.
    const Case cases[] = {
        {"entities of XML", "&lt;b&gt; &amp; &quot;x&quot; &apos;y&apos;", "<b> & \"x\" 'y'"},
        {"numeric references Windows-1250 holds", "&#261;&#x17C;&#65;", "ążA"},
        {"references it cannot hold stay", "&#x1F372; &#1; &hellip2;", "&#x1F372; &#1; &hellip2;"},
        {"a line break becomes a new line", "raz<br/>dwa<BR>trzy", "raz\ndwa\ntrzy"},
        {"other tags are dropped", "<b>gruby</b> i <a href='x'>link</a>", "gruby i link"},
        {"an angle that opens no tag stays", "2 < 3 i a<", "2 < 3 i a<"},
        {"a lone ampersand stays", "Sól & pieprz", "Sól & pieprz"},
        {"no-break space", "10&nbsp;min", "10\xC2\xA0min"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarkupToPlain(Cp(c.in)), Cp(c.out)) << c.behaviour;
}

} // namespace
} // namespace solvarin
