#pragma once
// schema.org Recipe data in and out: JSON-LD as recipe sites write it, and as we write it.

#include <string>
#include <string_view>
#include <vector>

#include "exchange/web_recipe.h"
#include "text/errors.h"

namespace solvarin {

// The page, the file or the pasted text holds no schema.org Recipe.
class NoRecipeError : public Error {
public:
    using Error::Error;
};

// Every Recipe in the bytes, in order: a saved HTML page (its JSON-LD script blocks) or a JSON
// text. A Recipe is found at the top, in an array, inside "@graph" or any other object (a
// WebPage's "mainEntity"); "@type" may be a string or an array. Blocks that are not JSON are
// skipped. Texts are kept as the page writes them (HTML in them included).
std::vector<WebRecipe> ReadRecipes(std::string_view bytes);

// The first Recipe of ReadRecipes; throws NoRecipeError when there is none.
WebRecipe ReadFirstRecipe(std::string_view bytes);

// The recipe as a JSON-LD document (UTF-8, LF, indented): "@context" schema.org, "@type"
// Recipe, name, author as a Person, datePublished, recipeYield, totalTime, nutrition.calories,
// recipeCuisine, recipeCategory, recipeIngredient and recipeInstructions as HowToSteps; fields
// not given are left out.
std::string WriteRecipeJson(const WebRecipe& recipe);

// Several recipes as one JSON-LD array of Recipe objects.
std::string WriteRecipesJson(const std::vector<WebRecipe>& recipes);

} // namespace solvarin
