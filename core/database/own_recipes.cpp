#include "core/database/own_recipes.h"

#include <algorithm>
#include <system_error>
#include <unordered_set>

#include "core/database/database_reader.h"
#include "core/exchange/outside_text.h"
#include "core/model/recipe_title.h"
#include "core/text/damaged_copy.h"
#include "core/text/errors.h"
#include "core/text/text.h"
#include "core/text/text_file.h"

namespace solvarin {

namespace {

// Until the own file has been looked for, the own part starts empty at the end.
void MarkOwnPart(TKolekcja& k) {
    if (k.wlasne.przepisy == TWlasne::kNone)
        k.wlasne.przepisy = k.przepisy.size();
    if (k.wlasne.jednostki == TWlasne::kNone)
        k.wlasne.jednostki = k.slwJednostki.size();
    if (k.wlasne.skladniki == TWlasne::kNone)
        k.wlasne.skladniki = k.slwSkladniki.size();
}

template <class Entry>
std::vector<Entry> TailOf(const Dictionary<Entry>& dictionary, std::size_t from) {
    const std::vector<Entry>& all = dictionary.entries();
    return from < all.size() ? std::vector<Entry>(all.begin() + from, all.end())
                             : std::vector<Entry>();
}

template <class Entry>
std::vector<Entry> Missing(const Dictionary<Entry>& dictionary, const std::vector<Entry>& words) {
    std::vector<Entry> out;
    std::vector<std::string> keys;
    for (const Entry& w : words) {
        const std::string key = AsciiUpper(w.nazwa);
        if (dictionary.FindNoCase(w.nazwa) ||
            std::find(keys.begin(), keys.end(), key) != keys.end())
            continue;
        keys.push_back(key);
        out.push_back(w);
    }
    return out;
}

void RequireOwn(const TKolekcja& k, std::size_t position) {
    if (!k.IsOwnRecipe(position))
        throw Error("Ten przepis nie należy do Twoich przepisów.");
}

TPrzepis Fresh(TPrzepis przepis) {
    przepis.docelowa = TIlosc{};
    przepis.znaleziony = false;
    return przepis;
}

// Where the damaged own file was kept before this save wrote over it; empty when it was whole.
std::filesystem::path Save(TKolekcja& k, const ProgramFolder& folder,
                           const DatabaseContent& content) {
    const std::string bytes = WriteDatabase(content);
    std::error_code error;
    std::filesystem::create_directories(folder.OwnRecipesFile().parent_path(), error);
    std::filesystem::path kept = KeepDamagedOwnFile(k, folder);
    WriteFileAtomicKeepingBackup(folder.OwnRecipesFile(), folder.OwnRecipesBackup(), bytes);
    return kept;
}

// What an import would drop or change without a word: a recipe the reader had to skip,
// characters the collection cannot hold (they would become "?"), or letters of an encoding
// the reader does not know.
void RefuseLosses(const DatabaseReader& reader) {
    if (reader.SkippedRecipeElement())
        throw Error("W pliku jest element w miejscu przepisu, kt\u00F3rego nie da si\u0119 "
                    "odczyta\u0107 jako przepisu; nic nie zosta\u0142o dodane.");
    if (!reader.ForeignEncoding().empty())
        throw Error("Plik jest zapisany w kodowaniu \u201E" + reader.ForeignEncoding() +
                    "\u201D, kt\u00F3rego program nie zna; nic nie zosta\u0142o dodane.");
    if (!reader.Lacking().empty())
        throw Error("W pliku s\u0105 znaki, kt\u00F3rych zbi\u00F3r przepis\u00F3w nie "
                    "zapisze: " +
                    LackingCharactersText(reader.Lacking()) + "; nic nie zosta\u0142o dodane.");
}

void AddWords(TKolekcja& k, const NewWords& added) {
    for (const TSlwJednostka& e : added.jednostki)
        k.slwJednostki.Add(e);
    for (const TSlwSkladnik& e : added.skladniki)
        k.slwSkladniki.Add(e);
}

} // namespace

std::filesystem::path KeepDamagedOwnFile(TKolekcja& k, const ProgramFolder& folder) {
    if (!k.wlasne.uszkodzony)
        return {};
    std::filesystem::path kept = KeepDamagedCopy(folder.OwnRecipesFile());
    k.wlasne.uszkodzony = false;
    return kept;
}

DatabaseContent OwnContent(const TKolekcja& k) {
    DatabaseContent content;
    content.jednostki = TailOf(k.slwJednostki, k.wlasne.jednostki);
    content.skladniki = TailOf(k.slwSkladniki, k.wlasne.skladniki);
    const std::size_t first = k.FirstOwnRecipe();
    content.przepisy.assign(k.przepisy.begin() + static_cast<std::ptrdiff_t>(first),
                            k.przepisy.end());
    return content;
}

namespace {

// The own file's content with `added` after its own dictionary entries: what a save writes.
DatabaseContent OwnContentWith(const TKolekcja& k, const NewWords& added) {
    DatabaseContent content = OwnContent(k);
    content.jednostki.insert(content.jednostki.end(), added.jednostki.begin(),
                             added.jednostki.end());
    content.skladniki.insert(content.skladniki.end(), added.skladniki.begin(),
                             added.skladniki.end());
    return content;
}

} // namespace

NewWords WordsToAdd(const TKolekcja& k, const NewWords& words) {
    return {Missing(k.slwJednostki, words.jednostki), Missing(k.slwSkladniki, words.skladniki)};
}

std::size_t AddOwnRecipe(TKolekcja& k, const ProgramFolder& folder, TPrzepis przepis,
                         const NewWords& words) {
    MarkOwnPart(k);
    const NewWords added = WordsToAdd(k, words);
    przepis = Fresh(std::move(przepis));
    DatabaseContent content = OwnContentWith(k, added);
    content.przepisy.push_back(przepis);
    Save(k, folder, content);
    AddWords(k, added);
    k.przepisy.push_back(std::move(przepis));
    return k.przepisy.size() - 1;
}

void ReplaceOwnRecipe(TKolekcja& k, const ProgramFolder& folder, std::size_t position,
                      TPrzepis przepis, const NewWords& words) {
    RequireOwn(k, position);
    const NewWords added = WordsToAdd(k, words);
    przepis = Fresh(std::move(przepis));
    DatabaseContent content = OwnContentWith(k, added);
    content.przepisy[position - k.FirstOwnRecipe()] = przepis;
    Save(k, folder, content);
    AddWords(k, added);
    k.przepisy[position] = std::move(przepis);
}

void RemoveOwnRecipe(TKolekcja& k, const ProgramFolder& folder, std::size_t position) {
    RequireOwn(k, position);
    DatabaseContent content = OwnContent(k);
    content.przepisy.erase(content.przepisy.begin() +
                           static_cast<std::ptrdiff_t>(position - k.FirstOwnRecipe()));
    Save(k, folder, content);
    k.przepisy.erase(k.przepisy.begin() + static_cast<std::ptrdiff_t>(position));
}

bool TitleTaken(const TKolekcja& k, std::string_view tytul, std::size_t except) {
    for (std::size_t i = 0; i < k.przepisy.size(); ++i)
        if (i != except && k.przepisy[i].tytul == tytul)
            return true;
    return false;
}

DatabaseContent ExportContent(const TKolekcja& k, const std::vector<std::size_t>& positions) {
    DatabaseContent content;
    // Hashed: exporting every own recipe of a large own file stays one pass over its lines.
    std::unordered_set<std::string_view> units, names;
    for (std::size_t position : positions) {
        const TPrzepis& r = k.przepisy.at(position);
        for (const TSkladnik& s : r.skladniki) {
            const TSlwJednostka* unit = k.slwJednostki.FindExact(s.jednostka);
            if (unit && units.insert(unit->nazwa).second)
                content.jednostki.push_back(*unit);
            const TSlwSkladnik* name = k.slwSkladniki.FindExact(s.nazwa);
            if (name && names.insert(name->nazwa).second)
                content.skladniki.push_back(*name);
        }
        content.przepisy.push_back(Fresh(r));
    }
    return content;
}

std::size_t ImportOwnRecipes(TKolekcja& k, const ProgramFolder& folder, const TKolekcja& imported,
                             std::filesystem::path* kept) {
    MarkOwnPart(k);
    // Hashed: a file of many thousands of recipes is checked in one pass, not title by title.
    std::unordered_set<std::string_view> taken;
    for (const TPrzepis& r : k.przepisy)
        taken.insert(r.tytul);
    for (const TPrzepis& r : imported.przepisy) {
        // The editor's rule: an own recipe's title must be able to name its comment and its
        // notebook entry, and a title with a line break could not be planned.
        if (r.tytul.empty())
            throw Error("W pliku jest przepis bez tytułu; nic nie zostało dodane.");
        if (const std::string problem = TitleProblem(r.tytul); !problem.empty())
            throw Error("Tytuł przepisu " + problem + "; nic nie zostało dodane.");
        if (!taken.insert(r.tytul).second)
            throw Error("Przepis „" + Cp1250ToUtf8(r.tytul) +
                        "” już jest w zbiorze; nic nie zostało dodane.");
    }
    const NewWords added =
        WordsToAdd(k, {imported.slwJednostki.entries(), imported.slwSkladniki.entries()});
    DatabaseContent content = OwnContentWith(k, added);
    for (const TPrzepis& r : imported.przepisy)
        content.przepisy.push_back(Fresh(r));
    std::filesystem::path aside = Save(k, folder, content);
    if (kept)
        *kept = std::move(aside);
    AddWords(k, added);
    for (const TPrzepis& r : imported.przepisy)
        k.przepisy.push_back(Fresh(r));
    return imported.przepisy.size();
}

std::size_t ImportOwnRecipesFile(TKolekcja& k, const ProgramFolder& folder,
                                 const std::filesystem::path& file, std::filesystem::path* kept) {
    TKolekcja imported;
    // Read in parts as the collection's own files are: the file's size alone never decides
    // how much memory the import takes.
    FileParts parts(file);
    DatabaseReader reader(imported);
    reader.ReadByDeclaredEncoding(true);
    reader.ReadParts([&parts](char* into, std::size_t size) { return parts.Read(into, size); });
    RefuseLosses(reader);
    if (imported.przepisy.empty())
        return 0;
    for (TPrzepis& r : imported.przepisy)
        r.tytul = RecipeTitle(r.tytul);
    DisarmImported(imported);
    return ImportOwnRecipes(k, folder, imported, kept);
}

std::vector<std::size_t> OwnRecipePositions(const TKolekcja& k) {
    std::vector<std::size_t> positions;
    for (std::size_t i = k.FirstOwnRecipe(); i < k.przepisy.size(); ++i)
        positions.push_back(i);
    return positions;
}

} // namespace solvarin
