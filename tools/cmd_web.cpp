// import-web and export-json: recipes from pages (saved or by address) and to JSON-LD.
#include <cstdio>
#include <string>

#include "commands.h"
#include "core/database/database_writer.h"
#include "core/exchange/line_fields.h"
#include "core/exchange/recipe_draft.h"
#include "core/model/program_folder.h"
#include "core/render/portions.h"
#include "core/text/markup_text.h"
#include "core/text/text.h"
#include "core/text/text_file.h"
#include "fetch/page_fetch.h"
#include "folder_load.h"
#include "jsonld/recipe_json.h"

#include <QCoreApplication>

namespace solvarin::tool {

namespace {

// Tabs go between fields only, and an empty field keeps its tab, so columns stay in place:
// {"calories", ""} becomes "calories", a tab and the line end.
void Line(std::string& out, std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& f : fields) {
        out += (first ? "" : "\t") + f;
        first = false;
    }
    out += '\n';
}

// What import would make of the page, UTF-8 lines with tab-separated fields; the steps and
// remarks as the cook reads them, not as the page text holds them.
std::string DraftLines(RecipeDraft& d) {
    TPrzepis& p = d.przepis;
    std::string out;
    Line(out, {"title", Cp1250ToUtf8(p.tytul)});
    Line(out, {"portions", p.porcje.ToText()});
    Line(out, {"time", CzasText(p.czas)});
    Line(out, {"calories", p.kalorie == 0 ? "" : std::to_string(p.kalorie)});
    for (ReadLine line : d.lines) {
        line.skladnik.uwagi = MarkupToPlain(line.skladnik.uwagi);
        out += IngredientTabLine(line) + '\n';
    }
    for (const std::string& step : d.steps)
        Line(out, {"step", Cp1250ToUtf8(MarkupToPlain(step))});
    return out;
}

// An address rather than a file: it names a scheme ("https://", "ftp://").
bool IsAddress(const std::string& arg) {
    const std::size_t colon = arg.find("://");
    return colon != std::string::npos && colon > 0 && arg.find_first_of("/\\") == colon + 1;
}

// The recipe at the address, fetched; the address it came from when the page names none.
WebRecipe RecipeAt(const std::string& address) {
    int argc = 1;
    char name[] = "solvarin-db";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    const FetchedPage page = FetchPage(address);
    WebRecipe recipe = ReadFirstRecipe(page.utf8);
    if (recipe.url.empty())
        recipe.url = page.url;
    return recipe;
}

} // namespace

int ImportWeb(const Args& args) {
    if (args.size() != 2)
        return Usage();
    TKolekcja& kolekcja = KeptCollection();
    bool whole = true;
    LoadFolder(ProgramFolder(args[0]).katalog(), kolekcja, whole);
    const WebRecipe recipe =
        IsAddress(args[1]) ? RecipeAt(args[1]) : ReadFirstRecipe(ReadRecipePage(args[1]));
    RecipeDraft draft = DraftFromWeb(recipe, kolekcja);
    const std::string out = DraftLines(draft);
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (!draft.unheld.empty()) {
        std::string names;
        for (const std::string& u : draft.unheld)
            names += (names.empty() ? "" : ", ") + u;
        std::fprintf(stderr,
                     "solvarin-db: znaki spoza Windows-1250 zast\u0105pione \u201E?\u201D: %s\n",
                     names.c_str());
    }
    return std::fflush(stdout) == 0 && whole ? 0 : 1;
}

int ExportJson(const Args& args) {
    if (args.size() != 2 && args.size() != 3)
        return Usage();
    TKolekcja& kolekcja = KeptCollection();
    bool whole = true;
    LoadFolder(ProgramFolder(args[0]).katalog(), kolekcja, whole);
    const std::string tytul = Utf8ToCp1250(args[1]);
    for (TPrzepis& p : kolekcja.przepisy) {
        if (p.tytul != tytul)
            continue;
        if (args.size() == 3)
            ApplyChosenPortions(p, PortionsBoxValue(args[2]));
        const std::string out = WriteRecipeJson(WebFromRecipe(p, kolekcja));
        std::fwrite(out.data(), 1, out.size(), stdout);
        return std::fflush(stdout) == 0 && whole ? 0 : 1;
    }
    std::fprintf(stderr, "solvarin-db: brak przepisu o tytule \u201E%s\u201D\n", args[1].c_str());
    return 1;
}

} // namespace solvarin::tool
