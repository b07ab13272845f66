// quantity TEXT...: the fault count, the value as parsed and the written form of each text.

#include <cstdio>
#include <string>

#include "commands.h"
#include "core/quantity/quantity.h"
#include "core/text/text.h"

namespace solvarin::tool {

int Quantity(const Args& args) {
    if (args.empty())
        return Usage();
    std::string out;
    for (const std::string& arg : args) {
        TIlosc q;
        const int faults = q.Parse(Utf8ToCp1250(arg));
        // the value as parsed, then its written form
        out += std::to_string(faults) + '\t' + std::to_string(q.Licznik) + '/' +
               std::to_string(q.Mianownik) + '\t';
        out += Cp1250ToUtf8(q.Written()) + '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

} // namespace solvarin::tool
