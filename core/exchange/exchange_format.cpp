#include "core/exchange/exchange_format.h"

#include "core/text/text.h"

namespace solvarin {

bool IsDatabaseFileName(const std::filesystem::path& file) {
    // ASCII only: a file name's bytes are not text of any one code page.
    return AsciiEqualNoCase(file.extension().native(), ".xml");
}

ExportTarget ExportTargetFor(const std::filesystem::path& typed, ExchangeFormat chosen) {
    if (IsDatabaseFileName(typed))
        return {typed, ExchangeFormat::Database};
    if (AsciiEqualNoCase(typed.extension().native(), ".json"))
        return {typed, ExchangeFormat::JsonLd};
    std::filesystem::path file = typed;
    file += chosen == ExchangeFormat::Database ? ".xml" : ".json";
    return {file, chosen};
}

} // namespace solvarin
