// Saved pages in the two Central European code pages, read by the charset they declare.
#include "core/exchange/page_charset.h"

#include <gtest/gtest.h>

#include <string>

namespace solvarin {
namespace {

// "Śledź z kaszą" in each code page: the two differ at Ś, ź and ą.
const std::string kLatin2 = "\xA6led\xBC z kasz\xB1";
// A hex escape swallows every hex digit after it; here an "l", a space or the end of the string
// stops each one. Text added after an escape must not begin with 0-9 or a-f.
const std::string kCp1250 = "\x8Cled\x9F z kasz\xB9";
const std::string kUtf8 = "\u015Aled\u017A z kasz\u0105";

struct DeclaredCase {
    const char* name;
    std::string page;
    const char* charset;
};

// Expected names are in lower case, however the page writes them. In "none" the words stand in a
// title and not in a meta, so they don't count. In "past_the_head" the spaces fill the whole
// searched length, which leaves the meta just beyond it.
const DeclaredCase kDeclared[] = {
    {"meta_charset", "<head><meta charset=\"ISO-8859-2\"></head>", "iso-8859-2"},
    {"meta_charset_unquoted", "<META CHARSET=windows-1250>", "windows-1250"},
    {"meta_charset_single_quotes", "<meta charset='cp1250' />", "cp1250"},
    {"http_equiv", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\">",
     "iso-8859-2"},
    {"http_equiv_spaced", "<meta http-equiv='content-type' content='text/html; Charset = Latin2'>",
     "latin2"},
    {"first_meta_that_names_one", "<meta name=\"x\" content=\"y\"><meta charset=\"utf-8\">",
     "utf-8"},
    {"none", "<head><title>charset=iso-8859-2</title></head>", ""},
    {"charset_without_value", "<meta charset=>", ""},
    {"past_the_head", std::string(kCharsetDeclarationBytes, ' ') + "<meta charset=latin2>", ""},
};

TEST(DeclaredCharset, FromTheFirstMetaThatNamesOne) {
    for (const DeclaredCase& c : kDeclared)
        EXPECT_EQ(DeclaredCharset(c.page), c.charset) << c.name;
}

struct DecodeCase {
    const char* name;
    std::string declaration;
    std::string text;                // the page's bytes after the declaration
    std::optional<std::string> utf8; // what the text becomes; nullopt when kept
};

// "already_utf8" declares a code page its bytes don't follow: text that is UTF-8 already is kept,
// since decoding it again would garble it. A charset other than the two code pages is kept too,
// even with the same bytes that decode under iso-8859-2.
const DecodeCase kDecoded[] = {
    {"latin2", "<meta charset=\"iso-8859-2\">", kLatin2, kUtf8},
    {"latin2_alias", "<meta charset=\"l2\">", kLatin2, kUtf8},
    {"cp1250", "<meta charset=\"windows-1250\">", kCp1250, kUtf8},
    {"cp1250_http_equiv", "<meta http-equiv=Content-Type content=\"text/html;charset=x-cp1250\">",
     kCp1250, kUtf8},
    {"latin2_upper_half", "<meta charset=iso-8859-2>", "\xA1\xA3\xAF\xB3\xBF\xC6\xE6\xF3",
     "\u0104\u0141\u017B\u0142\u017C\u0106\u0107\u00F3"},
    {"already_utf8", "<meta charset=\"iso-8859-2\">", kUtf8, std::nullopt},
    {"utf8_declared", "<meta charset=\"utf-8\">", kLatin2, std::nullopt},
    {"other_charset", "<meta charset=\"iso-8859-1\">", kLatin2, std::nullopt},
    {"no_declaration", "", kLatin2, std::nullopt},
};

TEST(DecodeDeclaredCharset, DecodesTheTwoCentralEuropeanCodePages) {
    for (const DecodeCase& c : kDecoded) {
        const std::optional<std::string> got = DecodeDeclaredCharset(c.declaration + c.text);
        if (!c.utf8) {
            EXPECT_FALSE(got) << c.name;
            // Nothing was decoded, so there is no value for the checks below to read.
            continue;
        }
        // Stops the test here, because reading an empty optional on the next line would be
        // undefined.
        ASSERT_TRUE(got) << c.name;
        // The declaration comes through unchanged, so a decoded page still names its old charset.
        // Passing such a page in again is the "already_utf8" case, which leaves it alone.
        EXPECT_EQ(*got, c.declaration + *c.utf8) << c.name;
    }
}

} // namespace
} // namespace solvarin
