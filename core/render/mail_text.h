#pragma once
// The e-mail of a recipe: subject and plain-text body, Windows-1250 with CR LF.

#include <string>

#include "core/model/collection.h"
#include "core/render/ingredient_cells.h"

namespace solvarin {

struct MailText {
    std::string subject; // the title
    std::string body; // title, "Składniki:", ingredient block, "Przygotowanie:", description, CR LF
};

// Composes the mail for the recipe at its chosen portions. In kitchen amounts a counted line
// without a unit word has one gap, not two ("- 2  jajka").
MailText ComposeMail(const TPrzepis& recipe, const TKolekcja& dicts,
                     Measures measures = Measures::AsWritten);

} // namespace solvarin
