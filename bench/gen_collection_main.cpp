// gen_collection DIR [--size MB | --recipes N] [--seed N] [--split]: writes a generated
// program folder.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "gen_collection.h"

namespace {

int Usage() {
    std::fputs("usage: gen_collection DIR [--size MB | --recipes N] [--seed N] [--split]\n"
               "  writes DIR/data/db1.xml (about 60,000 recipes per 100 MB; default 5 MB);\n"
               "  --recipes writes exactly N recipes whatever the size\n"
               "  --split spreads the recipes over db1.xml..db4.xml\n",
               stderr);
    return 2;
}

// A positive whole number, or 0.
unsigned long long Number(const char* text) {
    char* end = nullptr;
    // strtoull stops at the first character it can't use, so "12x" leaves `end` on the x and gives
    // 0; an empty text gives 0 as well.
    const unsigned long long n = std::strtoull(text, &end, 10);
    return (*text != '\0' && *end == '\0') ? n : 0;
}

} // namespace

int main(int argc, char** argv) {
    // An option in DIR's place, as in `gen_collection --split`, brings up the usage text instead
    // of becoming a folder name.
    if (argc < 2 || argv[1][0] == '-')
        return Usage();
    solvarin::bench::GenOptions options;
    bool split = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view opt = argv[i];
        if (opt == "--split") {
            split = true;
        } else if ((opt == "--size" || opt == "--seed" || opt == "--recipes") && i + 1 < argc) {
            const unsigned long long n = Number(argv[++i]);
            // Zero is refused together with malformed numbers; as GenOptions::recipes it would
            // mean filling up to targetBytes.
            if (n == 0)
                return Usage();
            // The shift by 20 turns megabytes into bytes: 5 gives 5,242,880.
            if (opt == "--size")
                options.targetBytes = static_cast<std::size_t>(n) << 20;
            else if (opt == "--recipes")
                options.recipes = static_cast<std::size_t>(n);
            else
                options.seed = n;
        } else {
            // An unknown option ends here, and so does --size, --seed or --recipes as the last
            // argument, with no value after it.
            return Usage();
        }
    }
    try {
        solvarin::bench::WriteProgramFolder(argv[1], options, split);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_collection: %s\n", e.what());
        // A failed write exits with 1, a wrong command line with 2.
        return 1;
    }
    return 0;
}
