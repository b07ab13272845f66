// parse-lines: ingredient lines of a text file read as import reads them.
#include <cstdio>
#include <string>

#include "commands.h"
#include "core/exchange/ingredient_line.h"
#include "core/exchange/line_fields.h"
#include "core/model/program_folder.h"
#include "core/text/cp1250_fold.h"
#include "core/text/text.h"
#include "core/text/text_file.h"
#include "folder_load.h"

namespace solvarin::tool {

int ParseLines(const Args& args) {
    if (args.size() != 1 && args.size() != 2)
        return Usage();
    // With one argument that argument is the text file and the current folder is used; with two,
    // the folder comes first. The file is the last argument either way.
    const std::string dir = args.size() == 2 ? args[0] : ".";
    TKolekcja kolekcja;
    bool whole = true;
    LoadFolder(ProgramFolder(dir).katalog(), kolekcja, whole);
    const IngredientLineReader reader(kolekcja);
    const std::string text = ReadFileBytes(args.back());
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        // A last line without a line feed ends at the text's end: for "a\nb" the second round gets
        // end 3, sets i to 4 and the loop stops.
        const std::size_t end = std::min(text.find('\n', i), text.size());
        std::string line = FoldToCp1250(text.substr(i, end - i)).text;
        // Removes the rest of a CRLF line end before the heading test and the reader see the line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        i = end + 1;
        if (const auto heading = GroupHeading(line)) {
            out += "section\t" + Cp1250ToUtf8(*heading) + "\n";
            continue;
        }
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        // One line of text can yield several ingredients, each printed on its own line.
        for (const ReadLine& read : reader.ReadAll(line))
            out += IngredientTabLine(read) + "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    // The lines are written even when the folder did not load whole; the exit code 1 then tells
    // the caller.
    return std::fflush(stdout) == 0 && whole ? 0 : 1;
}

} // namespace solvarin::tool
