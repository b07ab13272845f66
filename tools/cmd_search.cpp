// search DIR [options]: the titles of the hits of one search, in collection order.

#include <cstdio>
#include <string>
#include <string_view>

#include "commands.h"
#include "core/database/database_loader.h"
#include "core/search/category_list.h"
#include "core/search/search.h"
#include "core/text/text.h"
#include "folder_load.h"

namespace solvarin::tool {

namespace {

constexpr std::size_t kMaxIngredients = 5; // ComboBox1..5
constexpr std::size_t kMaxCategories = 3;  // ComboBox7..9

// "1", "2" or "3" to the band index; 0 for anything else.
int BandIndex(std::string_view text) {
    return (text == "1" || text == "2" || text == "3") ? text[0] - '0' : 0;
}

// Each option with a value sets its control from the UTF-8 argument; false on a usage error.
struct ValueOption {
    std::string_view name;
    bool (*apply)(SearchCriteria&, const std::string&);
};

constexpr ValueOption kValueOptions[] = {
    {"--name",
     [](SearchCriteria& c, const std::string& v) {
         c.name = Utf8ToCp1250(v);
         c.nameUnwritable = !IsCp1250Writable(v);
         return true;
     }},
    {"--ingredient",
     [](SearchCriteria& c, const std::string& v) {
         c.ingredients.push_back(Utf8ToCp1250(v));
         return c.ingredients.size() <= kMaxIngredients;
     }},
    {"--category",
     [](SearchCriteria& c, const std::string& v) {
         c.categories.push_back(Utf8ToCp1250(v));
         return c.categories.size() <= kMaxCategories;
     }},
    {"--cuisine",
     [](SearchCriteria& c, const std::string& v) {
         c.cuisine = Utf8ToCp1250(v);
         return true;
     }},
    {"--time",
     [](SearchCriteria& c, const std::string& v) { return (c.timeBand = BandIndex(v)) != 0; }},
    {"--calories",
     [](SearchCriteria& c, const std::string& v) { return (c.calorieBand = BandIndex(v)) != 0; }},
};

// Applies args[i] (and its value) to the criteria; the index of the last argument used, or
// 0 on a usage error.
std::size_t ApplyOption(const Args& args, std::size_t i, SearchCriteria& c) {
    const std::string_view opt = args[i];
    if (opt == "--all-ingredients") {
        c.allIngredients = true;
        return i;
    }
    if (opt == "--all-categories") {
        c.allCategories = true;
        return i;
    }
    for (const ValueOption& o : kValueOptions) {
        if (o.name == opt)
            return (i + 1 < args.size() && o.apply(c, args[i + 1])) ? i + 1 : 0;
    }
    return 0;
}

// DIR and the criteria of one search with "Odrzuć poprzednie wyniki wyszukiwania" checked.
bool ParseArgs(const Args& args, std::string& dir, SearchCriteria& c) {
    if (args.empty() || args[0].starts_with("--"))
        return false;
    dir = args[0];
    c.replacePrevious = true;
    for (std::size_t i = 1; i < args.size(); ++i) {
        i = ApplyOption(args, i, c);
        if (i == 0)
            return false;
    }
    return true;
}

} // namespace

int Search(const Args& args) {
    std::string dir;
    SearchCriteria criteria;
    if (!ParseArgs(args, dir, criteria))
        return Usage();
    TKolekcja& kolekcja = KeptCollection();
    bool whole = true;
    LoadFolder(dir, kolekcja, whole);
    RunSearch(kolekcja, criteria);
    std::string out;
    // The hits as the recipe list's search-results mode lists them, before the window's sort.
    for (const std::size_t hit : FillRecipeList(kolekcja, 1, {})) {
        out += Cp1250ToUtf8(kolekcja.przepisy[hit].tytul);
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return whole ? 0 : 1;
}

} // namespace solvarin::tool
