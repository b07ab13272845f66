/*
 * Compares whole mails, or the parts that matter, with what ComposeMail makes of a hand-built
 * recipe and the small dictionaries. The body is the title, the ingredients and the description,
 * in CP1250 with CR LF line ends. The ingredients come from the recipe's lines, scaled to the
 * chosen portions, or, when it has none, from the $$: block of the description, unscaled.
 */
#include "core/render/mail_text.h"

#include <gtest/gtest.h>

#include "fixtures.h"

namespace solvarin {
namespace {

using test::Dictionaries;
using test::Line;

TEST(ComposeMail, WithIngredientLines) {
    TPrzepis r;
    r.tytul = "Bigos";
    r.porcje = ParseIlosc("4");
    // 8 for 4 doubles each quantity: 1/2 becomes 1 and 2 becomes 4. The empty one stays empty.
    r.docelowa = ParseIlosc("8");
    // Empty fields keep their separators of two spaces, hence the gaps before "kg" and "jajka"; a
    // remark is followed by two more spaces.
    r.skladniki = {Line("1/2", "szklanka", "groch", "suchy"), Line("", "kg", "boczek"),
                   Line("2", "", "jajka")};
    // The block is cut out even though the lines are used, and the spaces on both sides of it
    // stay.
    r.opis = {"Gotowac.", "Podawac $$:x$$ cieplo."};
    const MailText mail = ComposeMail(r, Dictionaries());
    EXPECT_EQ(mail.subject, "Bigos");
    // The literal is split after \xB3 because a hex escape would take the following "ad" as
    // further digits.
    EXPECT_EQ(mail.body, "Bigos\r\n\r\n"
                         "Sk\xB3"
                         "adniki:\r\n"
                         "- 1  szklanka  grochu  suchy  \r\n"
                         "-   kg  boczek\r\n"
                         "- 4    jajka\r\n"
                         "\r\n\r\n"
                         "Przygotowanie:\r\n"
                         "Gotowac.\r\nPodawac  cieplo.\r\n"
                         "\r\n");
}

TEST(ComposeMail, ThePageTextOfAnOwnRecipeIsPlainTextInTheMail) {
    TPrzepis r;
    r.tytul = "Sos";
    r.skladniki = {Line("1", "", "woda", "zimna &amp; czysta")};
    // Entities are decoded in the description as well as in remarks, and a decoded <b> must
    // survive as text instead of being dropped as a tag.
    r.opis = {"Sol &amp; pieprz, &lt;b&gt; to nie tag."};
    const MailText mail = ComposeMail(r, Dictionaries());
    EXPECT_NE(mail.body.find("zimna & czysta"), std::string::npos) << mail.body;
    EXPECT_NE(mail.body.find("Sol & pieprz, <b> to nie tag."), std::string::npos) << mail.body;
}

TEST(ComposeMail, WithoutIngredientLinesTheEmbeddedItemsBecomeLines) {
    TPrzepis r;
    r.tytul = "Placki";
    r.porcje = ParseIlosc("4");
    r.docelowa = ParseIlosc("8"); // nothing of the block is scaled
    // The block is split at the comma into two lines, without the "- " of real ingredient lines
    // and without a line break after the last item.
    r.opis = {"$$:1 kg maki, 2 jajka$$Smazyc."};
    EXPECT_EQ(ComposeMail(r, Dictionaries()).body, "Placki\r\n\r\n"
                                                   "Sk\xB3"
                                                   "adniki:\r\n"
                                                   "1 kg maki\r\n2 jajka"
                                                   "\r\n\r\n"
                                                   "Przygotowanie:\r\n"
                                                   "Smazyc.\r\n"
                                                   "\r\n");
}

TEST(ComposeMail, NothingAtAll) {
    // Both headings stay in the body even with nothing beneath them.
    EXPECT_EQ(ComposeMail(TPrzepis{}, Dictionaries()).body,
              "\r\n\r\nSk\xB3"
              "adniki:\r\n\r\n\r\nPrzygotowanie:\r\n\r\n");
}

} // namespace
} // namespace solvarin
