// A recipe the cook has meeting one that arrives by an import: the cook chooses in the clash
// dialog, the core applies the choice.

#include <optional>

#include "ui/common/cp1250_text.h"
#include "ui/main/clash_dialog.h"
#include "ui/main/desktop.h"
#include "ui/main/own_recipes_part.h"
#include "ui/main/window_messages.h"

#include "core/database/import_clashes.h"
#include "core/database/own_recipes.h"

namespace solvarin {

ClashAnswer OwnRecipesPart::AskClash(std::size_t mine, const TPrzepis& arriving,
                                     const std::string& secondTitle, bool moreFollow) {
    ClashDialog::Setup setup;
    setup.mine = VersionOf(kolekcja_.przepisy[mine], kolekcja_);
    setup.arriving = VersionOf(arriving, kolekcja_);
    setup.secondTitle = FromCp1250(secondTitle);
    setup.moreFollow = moreFollow;
    // Only the cook's own recipes can be replaced; the delivered collection stays as shipped.
    setup.canTakeNew = kolekcja_.IsOwnRecipe(mine);
    ClashDialog dialog(setup, &window_);
    messages_.desktop().RunDialog(dialog);
    return dialog.Answer();
}

ImportChoices OwnRecipesPart::AskImportChoices(const TKolekcja& imported) {
    const std::vector<ImportClash> clashes = FindImportClashes(kolekcja_, imported);
    ImportChoices choices;
    std::optional<ClashChoice> forAll;
    for (std::size_t n = 0; n < clashes.size(); ++n) {
        const ImportClash& clash = clashes[n];
        if (forAll) {
            choices[clash.imported] = *forAll;
            continue;
        }
        // The title "Zachowaj obie" would give, after the choices made so far.
        ImportChoices both = choices;
        both[clash.imported] = ClashChoice::KeepBoth;
        const ImportAction renamed = PlanImport(kolekcja_, imported, both)[clash.imported];
        const ClashAnswer answer =
            AskClash(clash.position, imported.przepisy[clash.imported],
                     renamed.step == ImportAction::AddRenamed ? renamed.tytul : std::string(),
                     n + 1 < clashes.size());
        choices[clash.imported] = answer.choice;
        if (answer.forAll)
            forAll = answer.choice;
    }
    return choices;
}

} // namespace solvarin
