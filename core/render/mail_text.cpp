#include "core/render/mail_text.h"

#include "core/render/page_rules.h"
#include "core/text/markup_text.h"
#include "core/text/text.h"

namespace solvarin {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kGap = "  ";

void AppendIngredientLine(std::string& body, const TSkladnik& line, const TIlosc& factor,
                          const TKolekcja& dicts, Measures measures) {
    const IngredientCells cells = LineCells(line, factor, dicts, measures);
    body += "- ";
    body += cells.quantity;
    body += kGap;
    // A counted line has no unit word; as written an empty unit keeps both gaps.
    if (measures == Measures::AsWritten || !cells.unit.empty() || line.jednostka.empty()) {
        body += cells.unit;
        body += kGap;
    }
    body += cells.name;
    if (!line.uwagi.empty()) {
        body += kGap;
        body += MarkupToPlain(line.uwagi);
        body += kGap;
    }
    body += kCrLf;
}

// Without ingredient lines the embedded items become lines of their own; the last one has no
// line break, so one empty line less follows the block.
void AppendIngredientBlock(std::string& body, const TPrzepis& recipe, const TIlosc& factor,
                           const TKolekcja& dicts, std::string_view description,
                           Measures measures) {
    if (recipe.skladniki.empty()) {
        body += ReplaceAll(EmbeddedIngredientText(description), ", ", kCrLf);
        return;
    }
    for (const TSkladnik& line : recipe.skladniki)
        AppendIngredientLine(body, line, factor, dicts, measures);
}

} // namespace

MailText ComposeMail(const TPrzepis& recipe, const TKolekcja& dicts, Measures measures) {
    const TIlosc factor = ScalingFactor(recipe);
    const std::string description = DescriptionOf(recipe);
    MailText mail;
    mail.subject = recipe.tytul;
    std::string& body = mail.body;
    body += recipe.tytul;
    body += "\r\n\r\n";
    body += "Sk\xB3"
            "adniki:\r\n"; // "Składniki:", ł is B3 in Windows-1250
    AppendIngredientBlock(body, recipe, factor, dicts, description, measures);
    body += "\r\n\r\n";
    body += "Przygotowanie:\r\n";
    // Page text as the page shows it; a mail is plain text.
    body += MarkupToPlain(DescriptionText(description));
    body += kCrLf;
    return mail;
}

} // namespace solvarin
