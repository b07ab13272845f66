#include "core/database/database_loader.h"

#include <algorithm>
#include <system_error>

#include "core/database/database_reader.h"
#include "core/text/system_reason.h"

namespace solvarin {

namespace {

// The name the first save will keep the damaged own file under.
std::string CopyName(const ProgramFolder& folder) {
    std::error_code error;
    int n = 1;
    while (std::filesystem::exists(
        std::filesystem::symlink_status(folder.OwnRecipesDamaged(n), error)))
        ++n;
    return folder.OwnRecipesDamaged(n).filename().string();
}

// The cook's own file holds recipes that exist nowhere else: when a save would lose any of
// them, what was read is kept, and the first save keeps the file's bytes aside before writing
// over it.
void MarkOwnFileDamaged(const ProgramFolder& folder, TKolekcja& kolekcja,
                        const LoadObserver& observer, const CooksFileState& state) {
    kolekcja.wlasne.uszkodzony = true;
    if (!observer.failed)
        return;
    const std::string file = folder.OwnRecipesFile().string();
    const std::string keep =
        " Przed pierwsz\u0105 zmian\u0105 program zachowa go w ca\u0142o\u015Bci jako " +
        CopyName(folder) + ".";
    if (!state.whole || state.skippedRecipe)
        observer.failed("Plik Twoich przepis\u00F3w " + file +
                        " jest uszkodzony; odczytano z niego tylko to, co si\u0119 "
                        "da\u0142o." +
                        keep);
    if (!state.foreignEncoding.empty())
        observer.failed("Plik Twoich przepis\u00F3w " + file + " jest zapisany w kodowaniu \u201E" +
                        state.foreignEncoding +
                        "\u201D, kt\u00F3rego program nie zna; odczytano go jak Windows-1250, "
                        "wi\u0119c litery spoza alfabetu \u0142aci\u0144skiego mog\u0105 by\u0107 "
                        "b\u0142\u0119dne." +
                        keep);
    if (!state.lacking.empty())
        observer.failed("W pliku Twoich przepis\u00F3w " + file +
                        " s\u0105 znaki, kt\u00F3rych zbi\u00F3r przepis\u00F3w nie "
                        "zapisze: " +
                        LackingCharactersText(state.lacking) + " (razem " +
                        std::to_string(state.lacking.replaced) +
                        "); program pokazuje je jako \u201E?\u201D." + keep);
}

} // namespace

std::vector<DatabaseFile> DatabaseFiles(const ProgramFolder& folder) {
    std::vector<DatabaseFile> files;
    for (const char* name : kDatabaseFiles)
        files.push_back({folder.Data(name), name, false});
    std::error_code error;
    const std::filesystem::path own = folder.OwnRecipesFile();
    if (std::filesystem::exists(own, error))
        files.push_back({own, "moje/przepisy.xml", true});
    return files;
}

int32_t LoadDatabase(const std::filesystem::path& file, TKolekcja& kolekcja,
                     const LoadObserver& observer, ReadDiagnostics* diagnostics,
                     CooksFileState* cooks) {
    if (observer.begin)
        observer.begin(file);
    if (observer.progress)
        observer.progress(0);
    DatabaseReader reader(kolekcja, diagnostics);
    reader.ReadByDeclaredEncoding(cooks != nullptr);
    int32_t counter = 0;
    const auto fail = [&](const std::string& why) {
        if (observer.failed)
            observer.failed("Nie mo\u017Cna odczyta\u0107 ca\u0142ego pliku " + file.string() +
                            ". " + why);
    };
    if (cooks)
        *cooks = CooksFileState();
    try {
        counter = reader.ReadFile(file, observer.progress);
        if (cooks)
            *cooks = {reader.EndedWhole(), reader.SkippedRecipeElement(), reader.Lacking(),
                      reader.ForeignEncoding()};
    } catch (const DocumentTooLargeError& e) {
        counter = e.counter();
        fail(e.what());
    } catch (const std::bad_alloc&) {
        // The recipes read so far stay; the one being built is dropped with the reader.
        fail(kOutOfMemory);
    }
    if (observer.end)
        observer.end(counter);
    return counter;
}

std::vector<int32_t> LoadProgramFolder(const ProgramFolder& folder, TKolekcja& kolekcja,
                                       const LoadObserver& observer) {
    std::vector<int32_t> counters;
    const std::vector<DatabaseFile> files = DatabaseFiles(folder);
    // One reservation for every file: each file's own would move the records read so far.
    std::uintmax_t bytes = 0;
    for (const DatabaseFile& file : files) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(file.path, error);
        bytes += error ? 0 : std::min(size, std::uintmax_t{1} << 40);
    }
    kolekcja.przepisy.reserve(kolekcja.przepisy.size() + RecipeRoomFor(bytes));
    for (const DatabaseFile& file : files) {
        ReadDiagnostics* diagnostics = observer.diagnostics ? observer.diagnostics(file) : nullptr;
        if (file.own)
            // Stamped before the read: a change made while it is read shows at the next save.
            kolekcja.wlasne = {kolekcja.przepisy.size(), kolekcja.slwJednostki.size(),
                               kolekcja.slwSkladniki.size(), false, StampOf(file.path)};
        CooksFileState state;
        counters.push_back(
            LoadDatabase(file.path, kolekcja, observer, diagnostics, file.own ? &state : nullptr));
        if (file.own && state.Damaged())
            MarkOwnFileDamaged(folder, kolekcja, observer, state);
    }
    // Without an own file the own part starts empty at the end, where the first save puts it.
    if (counters.size() == kDatabaseFiles.size())
        kolekcja.wlasne = {kolekcja.przepisy.size(), kolekcja.slwJednostki.size(),
                           kolekcja.slwSkladniki.size(), false, FileStamp{}};
    return counters;
}

std::vector<int32_t> LoadProgramFolder(const std::filesystem::path& katalog, TKolekcja& kolekcja,
                                       const LoadObserver& observer) {
    return LoadProgramFolder(ProgramFolder(katalog), kolekcja, observer);
}

} // namespace solvarin
