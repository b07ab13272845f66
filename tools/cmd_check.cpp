// check DIR: per-file counters, then one line per finding: file, recipe title, what is wrong.

#include <cstdio>
#include <string>

#include "commands.h"
#include "core/database/collection_check.h"
#include "core/database/database_loader.h"
#include "core/text/text.h"
#include "folder_load.h"

namespace solvarin::tool {

int Check(const Args& args) {
    if (args.size() != 1)
        return Usage();
    TKolekcja& kolekcja = KeptCollection();
    const CheckReport report = CheckProgramFolder(args[0], kolekcja);
    std::string out;
    // Counters and kDatabaseFiles are matched by position, so both must keep the same order and
    // there may be no more counters than names.
    for (size_t i = 0; i < report.counters.size(); ++i)
        out += std::string(kDatabaseFiles[i]) + '\t' + std::to_string(report.counters[i]) + '\n';
    if (report.ownCounter)
        out += "moje/przepisy.xml\t" + std::to_string(*report.ownCounter) + '\n';
    // The recipe title and the message are Windows-1250 and are converted for output; the file
    // name is written as it is.
    for (const CheckFinding& f : report.findings)
        out += f.file + '\t' + Cp1250ToUtf8(f.recipe) + '\t' + Cp1250ToUtf8(f.what) + '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
    // Findings alone decide the exit code; the counters do not affect it.
    return report.findings.empty() ? 0 : 1;
}

} // namespace solvarin::tool
