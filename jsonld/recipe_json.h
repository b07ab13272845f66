#pragma once
// Recipes in and out: pages, JSON-LD and plain text as recipe sites and cooks write them, and
// JSON-LD as we write it.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/web_recipe.h"
#include "core/text/errors.h"

namespace solvarin {

// The page, the file or the pasted text holds no recipe; what() says so to the cook, without
// naming any data format.
class NoRecipeError : public Error {
public:
    using Error::Error;
};

// The page or text holds recipe data that cannot be read; what() says why (Polish sentence:
// nesting too deep, not JSON, ...).
class UnreadableRecipeError : public NoRecipeError {
public:
    using NoRecipeError::NoRecipeError;
};

// The largest page or text a recipe is read from: saved recipe pages are a few megabytes, and
// reading one takes several times its size in memory.
inline constexpr std::size_t kMaxRecipePageBytes = std::size_t{64} << 20;

// A page or text over kMaxRecipePageBytes; what() says so (Polish sentence).
class PageTooLargeError : public Error {
public:
    using Error::Error;
};

// The first kMaxRecipePageBytes + 1 bytes of the file at most, for ReadRecipes to refuse when
// longer. Throws FileError as ReadFileBytes does.
std::string ReadRecipePage(const std::filesystem::path& path);

// Every Recipe in the bytes, in order; a page declaring ISO-8859-2 or Windows-1250 is read by
// it first (DecodeDeclaredCharset). A page (text beginning with "<") is read with the HTML
// parser: the Recipes of its JSON-LD blocks (found at the top, in an array, inside "@graph" or
// any other object; "@type" a string or an array; control characters inside strings read
// leniently; blocks that are not JSON skipped), else its microdata Recipe items, else its own
// ingredient and step lists (see HtmlPage); a recipe whose ingredients are names only takes
// the page's own list when that has amounts, and the page's yield when it gives none. Other
// bytes are a JSON text, else (unless they open as JSON) plain text (see PlainTextRecipe).
// Texts are kept as the page writes them (HTML in JSON strings included). Throws
// PageTooLargeError when the bytes are over kMaxRecipePageBytes, before reading any.
std::vector<WebRecipe> ReadRecipes(std::string_view bytes);

// The first Recipe of ReadRecipes. When there is none, throws UnreadableRecipeError if a
// JSON-LD block (or a text that opens as JSON) did not read, else NoRecipeError.
WebRecipe ReadFirstRecipe(std::string_view bytes);

// The recipe as a JSON-LD document (UTF-8, LF, indented): "@context" schema.org, "@type"
// Recipe, name, author as a Person, datePublished, recipeYield, totalTime, nutrition.calories,
// recipeCuisine, recipeCategory, recipeIngredient and recipeInstructions as HowToSteps; fields
// not given are left out.
std::string WriteRecipeJson(const WebRecipe& recipe);

// Several recipes as one JSON-LD array of Recipe objects.
std::string WriteRecipesJson(const std::vector<WebRecipe>& recipes);

} // namespace solvarin
