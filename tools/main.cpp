// solvarin-db: check, count, render and search a collection from the command line.

#include <cstdio>
#include <exception>
#include <string_view>

#include "commands.h"
#include "core/text/system_reason.h"
#include "folder_load.h"

namespace solvarin::tool {

// Gives 2, so that main can end with it directly; a command that throws ends with 1 instead. The
// web commands are printed under the same condition that puts them in main's table.
int Usage() {
    std::fputs("usage:\n"
               "  solvarin-db stats DIR\n"
               "  solvarin-db check DIR\n"
               "  solvarin-db quantity TEXT...\n"
               "  solvarin-db render DIR TITLE [PORTIONS] [--kitchen]\n"
               "                     [--have \"INGREDIENT=AMOUNT UNIT\"]\n"
               "  solvarin-db shopping DIR TITLE [PORTIONS] [--kitchen]\n"
               "  solvarin-db mail DIR TITLE [PORTIONS] [--kitchen]\n"
               "  solvarin-db steps DIR TITLE [PORTIONS] [--kitchen]\n"
               "  solvarin-db search DIR [--name TEXT] [--ingredient NAME]... [--all-ingredients]\n"
               "                         [--category NAME]... [--all-categories] [--cuisine TEXT]\n"
               "                         [--time 1|2|3] [--calories 1|2|3]\n"
               "  solvarin-db shopping-plan DIR [--date DD-MM-YYYY] [--kitchen] TITLE=PORTIONS...\n"
               "  solvarin-db shopping-plan DIR [--date DD-MM-YYYY] [--kitchen] --plan FILE\n"
               "                              [--days DD-MM-YYYY..DD-MM-YYYY]\n"
               "  solvarin-db cook DIR --have NAME... [--staple NAME...]\n"
               "  solvarin-db export DIR TITLE...\n"
               "  solvarin-db import DIR FILE\n"
               "  solvarin-db nutrition DIR TITLE [PORTIONS]\n"
               "  solvarin-db nutrition --compare DIR\n"
               "  solvarin-db parse-lines [DIR] FILE\n",
               stderr);
#ifdef SOLVARIN_WEB
    std::fputs("  solvarin-db import-web DIR FILE|URL\n"
               "  solvarin-db export-json DIR TITLE [PORTIONS]\n"
               "  solvarin-db book-export DIR BOOKDIR TITLE...\n"
               "  solvarin-db book-check BOOKDIR\n"
               "  solvarin-db book-plan DIR BOOKDIR [TITLE=PORTIONS...]\n"
               "  solvarin-db book-calendar BOOKDIR YYYYMMDD\n"
               "every command reading DIR also takes --book BOOKDIR (its recipes join after\n"
               "DIR's own)\n",
               stderr);
#endif
    return 2;
}

} // namespace solvarin::tool

// Takes the --book pairs out of the arguments first, then finds the command by its exact name and
// hands it what is left. The exit status is the command's own, 1 after an exception, and 2 when
// the command is absent or unknown.
int main(int argc, char** argv) {
    using namespace solvarin::tool;
    if (argc < 2)
        return Usage();
    // The command has to be the first argument: the loop below begins at the second and never
    // looks for a name.
    const std::string_view cmd = argv[1];
    Args args;
    for (int i = 2; i < argc; ++i) {
        // The inner ++i consumes the folder, so it does not reach the command: "stats A --book B"
        // leaves args with A and BookDirs() with B. A --book at the very end has no folder to take
        // and stays an ordinary argument.
        if (std::string_view(argv[i]) == "--book" && i + 1 < argc)
            BookDirs().push_back(argv[++i]);
        else
            args.push_back(argv[i]);
    }
    struct Entry {
        std::string_view name;
        int (*run)(const Args&);
    };
    // The order of the rows does not matter, since names are compared whole. A new command needs a
    // row here and its line in Usage().
    static constexpr Entry kCommands[] = {
        {"stats", Stats},
        {"check", Check},
        {"quantity", Quantity},
        {"render", Render},
        {"shopping", Shopping},
        {"mail", Mail},
        {"search", Search},
        {"shopping-plan", ShoppingPlan},
        {"cook", Cook},
        {"export", Export},
        {"import", Import},
        {"steps", Steps},
        {"nutrition", Nutrition},
        {"parse-lines", ParseLines},
#ifdef SOLVARIN_WEB
        {"import-web", ImportWeb},
        {"export-json", ExportJson},
        {"book-export", BookExport},
        {"book-check", BookCheck},
        {"book-plan", BookPlan},
        {"book-calendar", BookCalendar},
#endif
    };
    for (const Entry& e : kCommands) {
        if (e.name == cmd) {
            // A std::exception from any command ends here as one line on stderr, so commands may
            // let a failure pass through them.
            try {
                return e.run(args);
            } catch (const std::exception& ex) {
                std::fprintf(stderr, "solvarin-db: %s\n", solvarin::FailureText(ex).c_str());
                return 1;
            }
        }
    }
    return Usage();
}
