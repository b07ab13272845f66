#include "ui/main/pasted_recipe.h"

#include <QMimeData>

#include "core/text/errors.h"
#include "jsonld/recipe_json.h"

namespace solvarin {

std::string PastedRecipeSource(const QMimeData* content) {
    if (!content)
        return {};
    const std::string text = content->text().toStdString();
    if (content->hasHtml()) {
        const std::string html = content->html().toStdString();
        try {
            ReadFirstRecipe(html);
            return html;
        } catch (const Error&) {
            // The markup around the selection held no recipe: the text may still read as one.
        }
    }
    return text;
}

} // namespace solvarin
