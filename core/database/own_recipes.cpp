#include "core/database/own_recipes.h"

#include <algorithm>
#include <system_error>
#include <unordered_set>

#include "core/database/database_reader.h"
#include "core/model/recipe_title.h"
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

// Whether `path` is a regular file holding exactly `bytes`.
bool HoldsBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    try {
        return ReadFileBytes(path) == bytes;
    } catch (const FileError&) {
        return false;
    }
}

// The damaged own file's bytes, as they are, under the first free name for them; an earlier copy
// is never replaced. Throws FileError when they cannot be kept: then nothing is saved over them.
void KeepDamagedFile(const ProgramFolder& folder) {
    std::error_code error;
    if (!std::filesystem::exists(folder.OwnRecipesFile(), error))
        return;
    const std::string bytes = ReadFileBytes(folder.OwnRecipesFile());
    for (int n = 1;; ++n) {
        const std::filesystem::path aside = folder.OwnRecipesDamaged(n);
        if (HoldsBytes(aside, bytes) || CreateFileOnce(aside, bytes))
            return;
    }
}

void Save(TKolekcja& k, const ProgramFolder& folder, const DatabaseContent& content) {
    const std::string bytes = WriteDatabase(content);
    std::error_code error;
    std::filesystem::create_directories(folder.OwnRecipesFile().parent_path(), error);
    if (k.wlasne.uszkodzony) {
        KeepDamagedFile(folder);
        k.wlasne.uszkodzony = false;
    }
    WriteFileAtomicKeepingBackup(folder.OwnRecipesFile(), folder.OwnRecipesBackup(), bytes);
}

void AddWords(TKolekcja& k, const NewWords& added) {
    for (const TSlwJednostka& e : added.jednostki)
        k.slwJednostki.Add(e);
    for (const TSlwSkladnik& e : added.skladniki)
        k.slwSkladniki.Add(e);
}

} // namespace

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

NewWords OwnWords(const TKolekcja& k) {
    const DatabaseContent content = OwnContent(k);
    return {content.jednostki, content.skladniki};
}

namespace {

void RequireOwnWord(const std::vector<TSlwJednostka>& units, const std::vector<TSlwSkladnik>& names,
                    bool unit, std::size_t index) {
    if (index >= (unit ? units.size() : names.size()))
        throw Error("Tego s\u0142owa nie ma w Twoim s\u0142owniku.");
}

} // namespace

void CorrectOwnWord(TKolekcja& k, const ProgramFolder& folder, bool unit, std::size_t index,
                    const TSlwJednostka& forms) {
    DatabaseContent content = OwnContent(k);
    RequireOwnWord(content.jednostki, content.skladniki, unit, index);
    const std::string& nazwa =
        unit ? content.jednostki[index].nazwa : content.skladniki[index].nazwa;
    if (AsciiUpper(forms.nazwa) != AsciiUpper(nazwa))
        throw Error("Poprawiane formy nale\u017C\u0105 do innego s\u0142owa.");
    TSlwJednostka entry = forms;
    entry.nazwa = nazwa;
    const TSlwSkladnik name{entry.nazwa, entry.m_lp, entry.m_lm, entry.d_lm, entry.d_lp};
    const std::optional<StorageProblem> problem =
        unit ? FindUnstorable(entry, "Jednostka") : FindUnstorable(name, "Sk\u0142adnik");
    if (problem)
        throw UnstorableError(*problem);
    if (unit)
        content.jednostki[index] = entry;
    else
        content.skladniki[index] = name;
    Save(k, folder, content);
    if (unit)
        k.slwJednostki.Correct(k.wlasne.jednostki + index, entry);
    else
        k.slwSkladniki.Correct(k.wlasne.skladniki + index, name);
}

void RemoveOwnWord(TKolekcja& k, const ProgramFolder& folder, bool unit, std::size_t index) {
    DatabaseContent content = OwnContent(k);
    RequireOwnWord(content.jednostki, content.skladniki, unit, index);
    const auto at = static_cast<std::ptrdiff_t>(index);
    if (unit)
        content.jednostki.erase(content.jednostki.begin() + at);
    else
        content.skladniki.erase(content.skladniki.begin() + at);
    Save(k, folder, content);
    if (unit)
        k.slwJednostki.RemoveAt(k.wlasne.jednostki + index);
    else
        k.slwSkladniki.RemoveAt(k.wlasne.skladniki + index);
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

std::size_t ImportOwnRecipes(TKolekcja& k, const ProgramFolder& folder, const TKolekcja& imported) {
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
    Save(k, folder, content);
    AddWords(k, added);
    for (const TPrzepis& r : imported.przepisy)
        k.przepisy.push_back(Fresh(r));
    return imported.przepisy.size();
}

std::size_t ImportOwnRecipesFile(TKolekcja& k, const ProgramFolder& folder,
                                 const std::filesystem::path& file) {
    TKolekcja imported;
    // Read in parts as the collection's own files are: the file's size alone never decides
    // how much memory the import takes.
    FileParts parts(file);
    DatabaseReader(imported).ReadParts(
        [&parts](char* into, std::size_t size) { return parts.Read(into, size); });
    if (imported.przepisy.empty())
        return 0;
    for (TPrzepis& r : imported.przepisy)
        r.tytul = RecipeTitle(r.tytul);
    return ImportOwnRecipes(k, folder, imported);
}

std::vector<std::size_t> OwnRecipePositions(const TKolekcja& k) {
    std::vector<std::size_t> positions;
    for (std::size_t i = k.FirstOwnRecipe(); i < k.przepisy.size(); ++i)
        positions.push_back(i);
    return positions;
}

} // namespace solvarin
