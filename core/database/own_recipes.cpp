#include "core/database/own_recipes.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <optional>
#include <system_error>
#include <unordered_set>

#include "core/database/database_loader.h"
#include "core/database/database_reader.h"
#include "core/database/import_clashes.h"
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
    // Must run before anything is appended. With 300 recipes loaded the mark becomes 300 and the
    // next recipe lands inside the own part; set afterwards, it would be 301 and leave that recipe
    // out. Marks already set stay as they are.
    if (k.wlasne.przepisy == TWlasne::kNone)
        k.wlasne.przepisy = k.przepisy.size();
    if (k.wlasne.jednostki == TWlasne::kNone)
        k.wlasne.jednostki = k.slwJednostki.size();
    if (k.wlasne.skladniki == TWlasne::kNone)
        k.wlasne.skladniki = k.slwSkladniki.size();
}

// A start at or past the end gives an empty list, and the test also keeps the iterator arithmetic
// within the vector.
template <class Entry>
std::vector<Entry> TailOf(const Dictionary<Entry>& dictionary, std::size_t from) {
    const std::vector<Entry>& all = dictionary.entries();
    return from < all.size() ? std::vector<Entry>(all.begin() + from, all.end())
                             : std::vector<Entry>();
}

// Looks at both the dictionary and the words already taken, so of "szt" and "SZT" in one list only
// the first is added, in its own spelling.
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

// Must come before the callers compute position - FirstOwnRecipe(), which is unsigned and would
// wrap around for a recipe ahead of the own part.
void RequireOwn(const TKolekcja& k, std::size_t position) {
    if (!k.IsOwnRecipe(position))
        throw Error("Ten przepis nie należy do Twoich przepisów.");
}

// Works on its own copy, so the caller's recipe keeps its chosen portions and search flag. The
// file stores neither of them.
TPrzepis Fresh(TPrzepis przepis) {
    przepis.docelowa = TIlosc{};
    przepis.znaleziony = false;
    return przepis;
}

// The own part of the collection, moved out whole.
struct OwnPart {
    std::vector<TPrzepis> przepisy;
    std::vector<TSlwJednostka> jednostki;
    std::vector<TSlwSkladnik> skladniki;
    TWlasne wlasne;
};

template <class Entry>
std::vector<Entry> TakeTail(Dictionary<Entry>& dictionary, std::size_t from) {
    std::vector<Entry> tail = TailOf(dictionary, from);
    dictionary.Truncate(from);
    return tail;
}

OwnPart TakeOwnPart(TKolekcja& k) {
    OwnPart part;
    const auto first = k.przepisy.begin() + static_cast<std::ptrdiff_t>(k.FirstOwnRecipe());
    part.przepisy.assign(std::make_move_iterator(first), std::make_move_iterator(k.przepisy.end()));
    k.przepisy.erase(first, k.przepisy.end());
    part.jednostki = TakeTail(k.slwJednostki, k.wlasne.jednostki);
    part.skladniki = TakeTail(k.slwSkladniki, k.wlasne.skladniki);
    part.wlasne = k.wlasne;
    return part;
}

void PutOwnPart(TKolekcja& k, OwnPart part) {
    TakeOwnPart(k);
    for (TPrzepis& r : part.przepisy)
        k.przepisy.push_back(std::move(r));
    for (TSlwJednostka& e : part.jednostki)
        k.slwJednostki.Add(std::move(e));
    for (TSlwSkladnik& e : part.skladniki)
        k.slwSkladniki.Add(std::move(e));
    k.wlasne = part.wlasne;
}

// The own part as the own file holds it now, what another writer saved since included.
void ReadOwnPart(TKolekcja& k, const std::filesystem::path& file) {
    k.wlasne.uszkodzony = false;
    k.wlasne.wersja = StampOf(file);
    if (!k.wlasne.wersja.exists)
        return;
    CooksFileState state;
    LoadDatabase(file, k, {}, nullptr, &state);
    k.wlasne.uszkodzony = state.Damaged();
}

// One change of the own file, made while its lock is held: the own part is brought up to the
// file's version first, so the change is applied to what is there, not to what this process
// read earlier. Unless Done() is called, the collection gets its earlier own part back.
class OwnFileTurn {
public:
    OwnFileTurn(TKolekcja& k, const ProgramFolder& folder) : k_(k), lock_(folder.OwnRecipesFile()) {
        MarkOwnPart(k);
        if (!lock_.ChangedSince(k.wlasne.wersja))
            return;
        earlier_ = TakeOwnPart(k);
        ReadOwnPart(k, lock_.file());
    }
    ~OwnFileTurn() {
        if (!earlier_)
            return;
        try {
            PutOwnPart(k_, std::move(*earlier_));
        } catch (const std::bad_alloc&) {
            // Without memory for the earlier part the collection keeps the file's version,
            // which is what the next save reads anyway.
        }
    }
    OwnFileTurn(const OwnFileTurn&) = delete;
    OwnFileTurn& operator=(const OwnFileTurn&) = delete;

    // The change was saved: the collection keeps the file's version.
    void Done() { earlier_.reset(); }

private:
    TKolekcja& k_;
    WriteLock lock_;
    std::optional<OwnPart> earlier_;
};

// The joined book's recipes and words, moved out for one change of the own part and put back
// after it, so that every rule here sees the own part as the collection's tail.
class BookAside {
public:
    explicit BookAside(TKolekcja& k) : k_(k) {
        if (k.ksiazka.przepisy == TWlasne::kNone)
            return;
        active_ = true;
        const auto first = k.przepisy.begin() + static_cast<std::ptrdiff_t>(k.FirstBookRecipe());
        przepisy_.assign(std::make_move_iterator(first), std::make_move_iterator(k.przepisy.end()));
        k.przepisy.erase(first, k.przepisy.end());
        jednostki_ = TakeTail(k.slwJednostki, std::min(k.ksiazka.jednostki, k.slwJednostki.size()));
        skladniki_ = TakeTail(k.slwSkladniki, std::min(k.ksiazka.skladniki, k.slwSkladniki.size()));
        k.ksiazka = TKsiazka{};
    }
    ~BookAside() {
        if (!active_)
            return;
        k_.ksiazka = {k_.przepisy.size(), k_.slwJednostki.size(), k_.slwSkladniki.size()};
        for (TPrzepis& r : przepisy_)
            k_.przepisy.push_back(std::move(r));
        // A word the own part gained meanwhile is the own part's now.
        for (const TSlwJednostka& e : Missing(k_.slwJednostki, jednostki_))
            k_.slwJednostki.Add(e);
        for (const TSlwSkladnik& e : Missing(k_.slwSkladniki, skladniki_))
            k_.slwSkladniki.Add(e);
    }
    BookAside(const BookAside&) = delete;
    BookAside& operator=(const BookAside&) = delete;

private:
    TKolekcja& k_;
    bool active_ = false;
    std::vector<TPrzepis> przepisy_;
    std::vector<TSlwJednostka> jednostki_;
    std::vector<TSlwSkladnik> skladniki_;
};

// The position of the own recipe titled `tytul`, if there is one.
std::optional<std::size_t> FindOwn(const TKolekcja& k, std::string_view tytul) {
    for (std::size_t i = k.FirstOwnRecipe(); i < k.FirstBookRecipe(); ++i)
        if (k.przepisy[i].tytul == tytul)
            return i;
    return std::nullopt;
}

// Another writer may have given a recipe this title since the cook's check.
void RequireFreeTitle(const TKolekcja& k, std::string_view tytul, std::size_t except) {
    if (TitleTaken(k, tytul, except))
        throw Error("Przepis „" + Cp1250ToUtf8(tytul) +
                    "” już jest w zbiorze; nic nie zostało zapisane.");
}

// Where the damaged own file was kept before this save wrote over it; empty when it was whole.
std::filesystem::path Save(TKolekcja& k, const ProgramFolder& folder,
                           const DatabaseContent& content) {
    const std::string bytes = WriteDatabase(content);
    std::error_code error;
    std::filesystem::create_directories(folder.OwnRecipesFile().parent_path(), error);
    std::filesystem::path kept = KeepDamagedOwnFile(k, folder);
    WriteFileAtomicKeepingBackup(folder.OwnRecipesFile(), folder.OwnRecipesBackup(), bytes);
    k.wlasne.wersja = StampOf(folder.OwnRecipesFile());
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

// Called only after Save, with words already filtered by WordsToAdd. They go to the end of the
// dictionaries and so into the own part.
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
    // The book's words are its recipes', never the own file's.
    if (k.ksiazka.jednostki != TWlasne::kNone)
        content.jednostki.resize(
            std::min(content.jednostki.size(),
                     k.ksiazka.jednostki - std::min(k.ksiazka.jednostki, k.wlasne.jednostki)));
    if (k.ksiazka.skladniki != TWlasne::kNone)
        content.skladniki.resize(
            std::min(content.skladniki.size(),
                     k.ksiazka.skladniki - std::min(k.ksiazka.skladniki, k.wlasne.skladniki)));
    const std::size_t first = k.FirstOwnRecipe();
    content.przepisy.assign(k.przepisy.begin() + static_cast<std::ptrdiff_t>(first),
                            k.przepisy.begin() + static_cast<std::ptrdiff_t>(k.FirstBookRecipe()));
    return content;
}

namespace {

// The own file's content with `added` after its own dictionary entries: what a save writes.
DatabaseContent OwnContentWith(const TKolekcja& k, const NewWords& added) {
    // New entries go last, the same order in which AddWords later appends them, so the next save
    // writes them in the same places.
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
    BookAside book(k);
    OwnFileTurn turn(k, folder);
    RequireFreeTitle(k, przepis.tytul, TWlasne::kNone);
    const NewWords added = WordsToAdd(k, words);
    przepis = Fresh(std::move(przepis));
    DatabaseContent content = OwnContentWith(k, added);
    content.przepisy.push_back(przepis);
    Save(k, folder, content);
    turn.Done();
    AddWords(k, added);
    k.przepisy.push_back(std::move(przepis));
    return k.przepisy.size() - 1;
}

std::size_t ReplaceOwnRecipe(TKolekcja& k, const ProgramFolder& folder, std::size_t position,
                             TPrzepis przepis, const NewWords& words) {
    RequireOwn(k, position);
    const std::string key = k.przepisy[position].tytul;
    BookAside book(k);
    OwnFileTurn turn(k, folder);
    const std::optional<std::size_t> now = FindOwn(k, key);
    RequireFreeTitle(k, przepis.tytul, now.value_or(TWlasne::kNone));
    const NewWords added = WordsToAdd(k, words);
    przepis = Fresh(std::move(przepis));
    DatabaseContent content = OwnContentWith(k, added);
    // Removed by another writer meanwhile: the cook's edit is kept as a recipe of its own.
    if (now)
        content.przepisy[*now - k.FirstOwnRecipe()] = przepis;
    else
        content.przepisy.push_back(przepis);
    Save(k, folder, content);
    turn.Done();
    AddWords(k, added);
    if (!now) {
        k.przepisy.push_back(std::move(przepis));
        return k.przepisy.size() - 1;
    }
    k.przepisy[*now] = std::move(przepis);
    return *now;
}

void RemoveOwnRecipe(TKolekcja& k, const ProgramFolder& folder, std::size_t position) {
    RequireOwn(k, position);
    const std::string key = k.przepisy[position].tytul;
    BookAside book(k);
    OwnFileTurn turn(k, folder);
    const std::optional<std::size_t> now = FindOwn(k, key);
    if (!now) {
        // Already removed by another writer: the file is as the cook wants it.
        turn.Done();
        return;
    }
    DatabaseContent content = OwnContent(k);
    content.przepisy.erase(content.przepisy.begin() +
                           static_cast<std::ptrdiff_t>(*now - k.FirstOwnRecipe()));
    Save(k, folder, content);
    turn.Done();
    k.przepisy.erase(k.przepisy.begin() + static_cast<std::ptrdiff_t>(*now));
}

bool RereadOwnRecipes(TKolekcja& k, const ProgramFolder& folder) {
    BookAside book(k);
    MarkOwnPart(k);
    const std::filesystem::path file = WriteTarget(folder.OwnRecipesFile());
    if (StampOf(file) == k.wlasne.wersja)
        return false;
    TakeOwnPart(k);
    ReadOwnPart(k, file);
    return true;
}

OnDisk OwnRecipeOnDisk(const TKolekcja& k, const ProgramFolder& folder, std::size_t position) {
    RequireOwn(k, position);
    const std::filesystem::path file = folder.OwnRecipesFile();
    if (StampOf(file) == k.wlasne.wersja)
        return OnDisk::Same;
    TKolekcja onDisk;
    LoadDatabase(file, onDisk);
    const TPrzepis& ours = k.przepisy[position];
    for (const TPrzepis& r : onDisk.przepisy)
        if (r.tytul == ours.tytul) {
            // Compared as the file would hold them: what a save writes is what counts.
            DatabaseContent a, b;
            a.przepisy.push_back(Fresh(r));
            b.przepisy.push_back(Fresh(ours));
            return WriteDatabase(a) == WriteDatabase(b) ? OnDisk::Same : OnDisk::Changed;
        }
    return OnDisk::Removed;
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
    BookAside book(k);
    if (unit)
        k.slwJednostki.RemoveAt(k.wlasne.jednostki + index);
    else
        k.slwSkladniki.RemoveAt(k.wlasne.skladniki + index);
}

// Compares bytes exactly, so titles that differ only in letter case count as different.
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
        // at() throws std::out_of_range for a position past the end. A position given twice is
        // exported twice, as only the words are checked for repeats.
        const TPrzepis& r = k.przepisy.at(position);
        for (const TSkladnik& s : r.skladniki) {
            const TSlwJednostka* unit = k.slwJednostki.FindExact(s.jednostka);
            // The sets view names inside the dictionaries of k, which do not change here. Views of
            // the copies in content would break when its vectors grow and move their strings. A
            // word the dictionary lacks is simply not exported.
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

void CheckImportTitles(const TKolekcja& imported) {
    for (const TPrzepis& r : imported.przepisy) {
        // The editor's rule: an own recipe's title must be able to name its comment and its
        // notebook entry, and a title with a line break could not be planned.
        if (r.tytul.empty())
            throw Error("W pliku jest przepis bez tytułu; nic nie zostało dodane.");
        if (const std::string problem = TitleProblem(r.tytul); !problem.empty())
            throw Error("Tytuł przepisu " + problem + "; nic nie zostało dodane.");
    }
}

namespace {

// The file's recipe as the plan saves it: under the title it was given.
TPrzepis Planned(const TPrzepis& r, const ImportAction& action) {
    TPrzepis planned = Fresh(r);
    planned.tytul = action.tytul;
    return planned;
}

// The plan applied to the collection as it was to the file; what was done.
ImportOutcome TakePlanned(TKolekcja& k, const TKolekcja& imported,
                          const std::vector<ImportAction>& plan) {
    ImportOutcome outcome;
    std::size_t firstReplaced = TWlasne::kNone;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        switch (plan[i].step) {
        case ImportAction::Skip:
            outcome.skipped.push_back(imported.przepisy[i].tytul);
            continue;
        case ImportAction::Replace:
            k.przepisy[plan[i].position] = Planned(imported.przepisy[i], plan[i]);
            ++outcome.replaced;
            firstReplaced = std::min(firstReplaced, plan[i].position);
            continue;
        case ImportAction::Add:
            ++outcome.added;
            break;
        case ImportAction::AddRenamed:
            ++outcome.keptBoth;
            break;
        }
        if (outcome.shown == TWlasne::kNone)
            outcome.shown = k.przepisy.size();
        k.przepisy.push_back(Planned(imported.przepisy[i], plan[i]));
    }
    if (outcome.shown == TWlasne::kNone)
        outcome.shown = firstReplaced;
    return outcome;
}

} // namespace

ImportOutcome ImportOwnRecipes(TKolekcja& k, const ProgramFolder& folder, const TKolekcja& imported,
                               std::filesystem::path* kept, const ImportChoices& choices) {
    CheckImportTitles(imported);
    BookAside book(k);
    OwnFileTurn turn(k, folder);
    // Planned on what the file holds now: a title another writer took since the cook chose
    // is a clash nobody chose for, so that recipe is skipped.
    const std::vector<ImportAction> plan = PlanImport(k, imported, choices);
    if (std::all_of(plan.begin(), plan.end(),
                    [](const ImportAction& a) { return a.step == ImportAction::Skip; })) {
        // Nothing taken: the own file is left as it is.
        ImportOutcome outcome;
        for (const TPrzepis& r : imported.przepisy)
            outcome.skipped.push_back(r.tytul);
        return outcome;
    }
    const NewWords added =
        WordsToAdd(k, {imported.slwJednostki.entries(), imported.slwSkladniki.entries()});
    DatabaseContent content = OwnContentWith(k, added);
    const std::size_t firstOwn = k.FirstOwnRecipe();
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (plan[i].step == ImportAction::Replace)
            content.przepisy[plan[i].position - firstOwn] = Planned(imported.przepisy[i], plan[i]);
        else if (plan[i].step != ImportAction::Skip)
            content.przepisy.push_back(Planned(imported.przepisy[i], plan[i]));
    }
    std::filesystem::path aside = Save(k, folder, content);
    turn.Done();
    if (kept)
        *kept = std::move(aside);
    AddWords(k, added);
    return TakePlanned(k, imported, plan);
}

TKolekcja ReadImportFile(const std::filesystem::path& file) {
    TKolekcja imported;
    // Read in parts as the collection's own files are: the file's size alone never decides
    // how much memory the import takes.
    FileParts parts(file);
    DatabaseReader reader(imported);
    reader.ReadByDeclaredEncoding(true);
    reader.ReadParts([&parts](char* into, std::size_t size) { return parts.Read(into, size); });
    RefuseLosses(reader);
    for (TPrzepis& r : imported.przepisy)
        r.tytul = RecipeTitle(r.tytul);
    DisarmImported(imported);
    CheckImportTitles(imported);
    return imported;
}

ImportOutcome ImportOwnRecipesFile(TKolekcja& k, const ProgramFolder& folder,
                                   const std::filesystem::path& file, std::filesystem::path* kept,
                                   const ImportChoices& choices) {
    const TKolekcja imported = ReadImportFile(file);
    if (imported.przepisy.empty())
        return {};
    return ImportOwnRecipes(k, folder, imported, kept, choices);
}

std::vector<std::size_t> OwnRecipePositions(const TKolekcja& k) {
    std::vector<std::size_t> positions;
    for (std::size_t i = k.FirstOwnRecipe(); i < k.FirstBookRecipe(); ++i)
        positions.push_back(i);
    return positions;
}

} // namespace solvarin
