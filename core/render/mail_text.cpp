#include "render/mail_text.h"

#include "render/page_rules.h"
#include "render/word_forms.h"
#include "text/text.h"

namespace solvarin {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kGap = "  ";

void AppendIngredientLine(std::string& body, const TSkladnik& line, const TIlosc& factor,
                          const TKolekcja& dicts) {
    TIlosc q = line.ilosc;
    q.Multiply(factor);
    body += "- ";
    body += TIlosc(q).ToText();
    body += kGap;
    body += UnitWord(q, &line, dicts);
    body += kGap;
    body += IngredientWord(q, line, dicts);
    if (!line.uwagi.empty()) {
        body += kGap;
        body += line.uwagi;
        body += kGap;
    }
    body += kCrLf;
}

// Without ingredient lines the embedded items become lines of their own; the last one has no
// line break, so one empty line less follows the block.
void AppendIngredientBlock(std::string& body, const TPrzepis& recipe, const TIlosc& factor,
                           const TKolekcja& dicts, std::string_view description) {
    if (recipe.skladniki.empty()) {
        body += ReplaceAll(EmbeddedIngredientText(description), ", ", kCrLf);
        return;
    }
    for (const TSkladnik& line : recipe.skladniki)
        AppendIngredientLine(body, line, factor, dicts);
}

} // namespace

MailText ComposeMail(const TPrzepis& recipe, const TKolekcja& dicts) {
    const TIlosc factor = ScalingFactor(recipe);
    const std::string description = DescriptionOf(recipe);
    MailText mail;
    mail.subject = recipe.tytul;
    std::string& body = mail.body;
    body += recipe.tytul;
    body += "\r\n\r\n";
    body += "Sk\xB3"
            "adniki:\r\n"; // "Składniki:", ł is B3 in Windows-1250
    AppendIngredientBlock(body, recipe, factor, dicts, description);
    body += "\r\n\r\n";
    body += "Przygotowanie:\r\n";
    body += DescriptionText(description);
    body += kCrLf;
    return mail;
}

} // namespace solvarin
