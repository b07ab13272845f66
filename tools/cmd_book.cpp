// book-export and book-check: recipes into a shared book folder, and what in it cannot be read.
#include <cstdio>
#include <string>

#include "commands.h"
#include "core/book/book_folder.h"
#include "core/book/sync_conflict.h"
#include "core/model/program_folder.h"
#include "core/text/text.h"
#include "folder_load.h"
#include "jsonld/book_store.h"

namespace solvarin::tool {

// book-export DIR BOOKDIR TITLE...: each recipe written into the book as the window saves it.
int BookExport(const Args& args) {
    if (args.size() < 3)
        return Usage();
    const ProgramFolder folder(args[0]);
    TKolekcja kolekcja;
    bool whole = true;
    LoadFolder(folder.katalog(), kolekcja, whole);
    const BookFolder book(args[1]);
    PrepareBookFolder(book, LoadOrMakeDeviceId(folder.DeviceIdFile()));
    const std::string now = BookNow();
    for (std::size_t a = 2; a < args.size(); ++a) {
        const std::string tytul = Utf8ToCp1250(args[a]);
        const TPrzepis* found = nullptr;
        for (const TPrzepis& p : kolekcja.przepisy)
            if (p.tytul == tytul) {
                found = &p;
                break;
            }
        if (found == nullptr) {
            std::fprintf(stderr, "solvarin-db: brak przepisu o tytule \u201E%s\u201D\n",
                         args[a].c_str());
            return 1;
        }
        const auto dir = SaveBookRecipe(book, kolekcja, *found, now);
        std::printf("%s\n", dir.filename().string().c_str());
    }
    return 0;
}

// book-check BOOKDIR: "unreadable<TAB>FOLDER<TAB>REASON" and "conflict<TAB>FOLDER<TAB>COPY"
// lines; 1 when there is any.
int BookCheck(const Args& args) {
    if (args.size() != 1)
        return Usage();
    const BookFolder book(args[0]);
    const TKolekcja none;
    int found = 0;
    for (const UnreadableBookRecipe& u : CheckBook(book, none)) {
        std::printf("unreadable\t%s\t%s\n", u.dir.filename().string().c_str(), u.reason.c_str());
        ++found;
    }
    for (const RecipeVersions& v : FindRecipeConflicts(book.root()))
        for (const auto& copy : v.copies) {
            std::printf("conflict\t%s\t%s\n", v.dir.filename().string().c_str(),
                        copy.filename().string().c_str());
            ++found;
        }
    return found == 0 ? 0 : 1;
}

} // namespace solvarin::tool
