// export and import: recipes moved between collections as one database file.

#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "core/database/database_loader.h"
#include "core/database/database_writer.h"
#include "core/database/own_recipes.h"
#include "core/model/program_folder.h"
#include "core/text/text.h"
#include "core/text/text_file.h"
#include "folder_load.h"

namespace solvarin::tool {

// export DIR TITLE...: the first recipe of each title, with the dictionary entries it uses.
int Export(const Args& args) {
    if (args.size() < 2)
        return Usage();
    TKolekcja& kolekcja = KeptCollection();
    LoadProgramFolder(ProgramFolder(args[0]), kolekcja);
    std::vector<std::size_t> positions;
    for (size_t a = 1; a < args.size(); ++a) {
        const std::string tytul = Utf8ToCp1250(args[a]);
        size_t i = 0;
        while (i < kolekcja.przepisy.size() && kolekcja.przepisy[i].tytul != tytul)
            ++i;
        if (i == kolekcja.przepisy.size()) {
            std::fprintf(stderr, "solvarin-db: brak przepisu o tytule \u201E%s\u201D\n",
                         args[a].c_str());
            return 1;
        }
        positions.push_back(i);
    }
    const std::string bytes = WriteDatabase(ExportContent(kolekcja, positions));
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return 0;
}

// import DIR FILE: the recipes of FILE added to DIR's own file, the only file written (and,
// when the own file was damaged, its whole old content kept beside it first); a recipe whose
// title the collection has is skipped and named.
int Import(const Args& args) {
    if (args.size() != 2)
        return Usage();
    const ProgramFolder folder(args[0]);
    // What killed runs left in the folder it writes; a running writer's file is kept.
    RemoveStaleTempFiles(folder.OwnRecipesFile().parent_path());
    TKolekcja& kolekcja = KeptCollection();
    LoadProgramFolder(folder, kolekcja);
    std::filesystem::path kept;
    const ImportOutcome outcome = ImportOwnRecipesFile(kolekcja, folder, args[1], &kept);
    std::string out = "added\t" + std::to_string(outcome.added) + '\n';
    // A title the collection has already is not taken, and the rest of the file still is.
    for (const std::string& tytul : outcome.skipped) {
        out += "skipped\t" + Cp1250ToUtf8(tytul) + '\n';
        std::fprintf(stderr,
                     "solvarin-db: przepis \u201E%s\u201D ju\u017C jest w zbiorze; "
                     "pomini\u0119ty\n",
                     Cp1250ToUtf8(tytul).c_str());
    }
    // The recipes of a damaged own file that could not be read are not lost: the cook is told
    // where the whole old file is now.
    if (!kept.empty()) {
        out += "kept\t" + kept.string() + '\n';
        std::fprintf(
            stderr,
            "solvarin-db: plik %s by\u0142 uszkodzony; ca\u0142a jego dawna tre\u015B\u0107, "
            "z przepisami, kt\u00F3rych nie da\u0142o si\u0119 odczyta\u0107, jest teraz w "
            "%s\n",
            folder.OwnRecipesFile().c_str(), kept.c_str());
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

} // namespace solvarin::tool
