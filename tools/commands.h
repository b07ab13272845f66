#pragma once
// The subcommands of solvarin-db. Each takes the arguments after its name and returns the
// exit status: 0 success, 1 a finding or no such recipe, 2 a usage error (usage on stderr).

#include <string>
#include <vector>

namespace solvarin::tool {

using Args = std::vector<std::string>;

int Stats(const Args& args);    // stats DIR
int Check(const Args& args);    // check DIR
int Quantity(const Args& args); // quantity TEXT...
int Render(const Args& args);   // render DIR TITLE [PORTIONS] [--kitchen] [--have ING=AMOUNT]
int Shopping(const Args& args); // shopping DIR TITLE [PORTIONS] [--kitchen]
int Mail(const Args& args);     // mail DIR TITLE [PORTIONS] [--kitchen]
int Steps(const Args& args);    // steps DIR TITLE [PORTIONS] [--kitchen]
int Search(const Args& args);   // search DIR [options]
// shopping-plan DIR [--date DD-MM-YYYY] [--kitchen] TITLE=PORTIONS...
//   | shopping-plan DIR [--date DD-MM-YYYY] [--kitchen] --plan FILE [--days D..D]
int ShoppingPlan(const Args& args);
// cook DIR --have NAME... [--staple NAME...]
int Cook(const Args& args);
int Export(const Args& args);     // export DIR TITLE...
int Import(const Args& args);     // import DIR FILE
int ParseLines(const Args& args); // parse-lines [DIR] FILE
// nutrition DIR TITLE [PORTIONS] | nutrition --compare DIR
int Nutrition(const Args& args);
// Built with Qt Core only (the JSON-LD library):
int ImportWeb(const Args& args);  // import-web DIR FILE|URL
int ExportJson(const Args& args); // export-json DIR TITLE [PORTIONS]
int BookExport(const Args& args); // book-export DIR BOOKDIR TITLE...
int BookCheck(const Args& args);  // book-check BOOKDIR
// book-plan DIR BOOKDIR [TITLE=PORTIONS...]
int BookPlan(const Args& args);
int BookCalendar(const Args& args); // book-calendar BOOKDIR YYYYMMDD

// Prints the full usage text to stderr and returns 2.
int Usage();

} // namespace solvarin::tool
