/*
 * Checks three conversions of web page content: HTML to plain text, a page to the bodies of its
 * JSON-LD scripts, and ISO 8601 durations to whole minutes and back. The table loops stream the
 * input on failure, so a broken row is named in the output. The tests share no state and may run
 * in any order.
 */
#include "core/exchange/web_text.h"

#include <gtest/gtest.h>

namespace solvarin {
namespace {

// A tag that breaks a line leaves one space, while <b>, <strong> and <a> vanish without one. An
// unknown entity, a bare & and a bare < stay as typed. &#0; and the surrogate &#xD800; become
// U+FFFD, but &#99999999;, beyond the last Unicode code point, is kept as text.
TEST(PlainText, TagsAndEntitiesBecomeText) {
    const struct {
        const char* html;
        const char* plain;
    } kCases[] = {
        {"Wielkanocny <b>żurek</b> &ndash; gęsty", "Wielkanocny żurek – gęsty"},
        {"sól&nbsp;i&nbsp;pieprz", "sól i pieprz"},
        {"czosnek &amp; majeranek &lt;3", "czosnek & majeranek <3"},
        {"&oacute;&Oacute; &#243; &#x142; &frac12; &bdquo;x&rdquo;", "óÓ ó ł ½ „x”"},
        {"a<br>b<br/>c</p><p>d", "a b c d"},
        {"<strong>Uwaga</strong>: <a href=\"x\">tu</a>!", "Uwaga: tu!"},
        {"  wiele \n\t spacji  ", "wiele spacji"},
        {"&nieznana; & 5 < 6 > 4", "&nieznana; & 5 < 6 > 4"},
        {"&#0; &#xD800; &#99999999;", "\xEF\xBF\xBD \xEF\xBF\xBD &#99999999;"},
        {"", ""},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(PlainText(c.html), c.plain) << c.html;
}

TEST(JsonLdBlocks, OnlyTheJsonLdScriptsInPageOrder) {
    // The type is matched whatever its letter case or quoting, and a script without its closing
    // tag yields nothing.
    const std::string page = "<script>var a;</script>"
                             "<SCRIPT TYPE='application/ld+json'>[1]</SCRIPT>"
                             "<script type=\"text/javascript\">x</script>"
                             "<script id=\"s\" type=application/ld+json >{\"a\":2}</script>"
                             "<script type=\"application/ld+json\">{unclosed";
    EXPECT_EQ(JsonLdBlocks(page), (std::vector<std::string>{"[1]", "{\"a\":2}"}));
    EXPECT_TRUE(JsonLdBlocks("{\"@type\":\"Recipe\"}").empty());
}

// The smallest part may carry a decimal fraction ("." or ","); seconds round up to a minute.
TEST(Duration, Iso8601FractionOfTheLastPart) {
    // PT1H0.5M is 60.5 minutes and becomes 61; a digit is needed on both sides of the mark.
    // PT999999.9H gives no value although its 59,999,994 minutes would fit a 32-bit int, so the
    // limit is tighter than the type's.
    const struct {
        const char* iso;
        std::optional<int> minutes;
    } kCases[] = {
        {"PT1.5H", 90},    {"PT0,25H", 15},  {"PT2.5M", 3},          {"PT1H0.5M", 61},
        {"P0.5D", 720},    {"PT0.0001S", 1}, {"PT1.000000001H", 61}, {"PT1.50H", 90},
        {"PT1.5H30M", {}}, {"PT.5H", {}},    {"PT1.H", {}},          {"PT1.5.5H", {}},
        {"PT1,5,H", {}},   {"P1.5", {}},     {"PT999999.9H", {}},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(DurationMinutes(c.iso), c.minutes) << c.iso;
}

TEST(Duration, Iso8601Minutes) {
    // A number without its unit, as in PT1H30, spoils the whole text instead of being dropped.
    const struct {
        const char* iso;
        std::optional<int> minutes;
    } kCases[] = {
        {"PT1H30M", 90}, {"PT90M", 90},  {"P0DT2H", 120}, {"PT20M30S", 21}, {"PT45S", 1},
        {"P1D", 1440},   {"pt15m", 15},  {"PT0M", 0},     {"", {}},         {"1:30", {}},
        {"PT", {}},      {"PT1H30", {}}, {"P1H", {}},     {"30 minut", {}}, {"PT99999999H", {}},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(DurationMinutes(c.iso), c.minutes) << c.iso;
    EXPECT_EQ(DurationText(90), "PT1H30M");
    EXPECT_EQ(DurationText(45), "PT45M");
    EXPECT_EQ(DurationText(120), "PT2H");
    // Zero has no text form, although PT0M reads as 0.
    EXPECT_EQ(DurationText(0), "");
}

} // namespace
} // namespace solvarin
