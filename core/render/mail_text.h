#pragma once
// The e-mail of a recipe: subject and plain-text body, Windows-1250 with CR LF.

#include <string>

#include "model/collection.h"

namespace solvarin {

struct MailText {
    std::string subject; // the title
    std::string body; // title, "Składniki:", ingredient block, "Przygotowanie:", description, CR LF
};

// Composes the mail for the recipe at its chosen portions.
MailText ComposeMail(const TPrzepis& recipe, const TKolekcja& dicts);

} // namespace solvarin
