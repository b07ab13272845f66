// stats DIR: the loading counter of each database file and the sizes of the collection.

#include <cstdio>
#include <string>

#include "commands.h"
#include "core/database/database_loader.h"
#include "core/search/category_list.h"
#include "folder_load.h"

namespace solvarin::tool {

namespace {

// The category list's real categories (picture 0): not the last-search or own-recipes entry.
size_t CountCategories(const TKolekcja& kolekcja) {
    size_t n = 0;
    for (const CategoryEntry& e : BuildCategoryList(kolekcja))
        n += e.picture == kCategoryPicture;
    return n;
}

} // namespace

// DIR is a file-system path and is used as given; only texts are converted to Windows-1250.
int Stats(const Args& args) {
    if (args.size() != 1)
        return Usage();
    TKolekcja& kolekcja = KeptCollection();
    bool whole = true;
    const std::vector<DatabaseFile> files = DatabaseFiles(ProgramFolder(args[0]));
    const std::vector<int32_t> counters = LoadFolder(args[0], kolekcja, whole);
    std::string out;
    // The own file's line appears only when the file exists, so the output is otherwise as it
    // always was.
    for (size_t i = 0; i < counters.size() && i < files.size(); ++i)
        out += files[i].name + '\t' + std::to_string(counters[i]) + '\n';
    out += "recipes\t" + std::to_string(kolekcja.przepisy.size()) + '\n';
    out += "units\t" + std::to_string(kolekcja.slwJednostki.size()) + '\n';
    out += "ingredients\t" + std::to_string(kolekcja.slwSkladniki.size()) + '\n';
    out += "categories\t" + std::to_string(CountCategories(kolekcja)) + '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
    return whole ? 0 : 1;
}

} // namespace solvarin::tool
