#include "core/exchange/exchange_format.h"

#include "core/text/text.h"

namespace solvarin {

bool IsDatabaseFileName(const std::filesystem::path& file) {
    // ASCII only: a file name's bytes are not text of any one code page.
    return AsciiEqualNoCase(file.extension().native(), ".xml");
}

} // namespace solvarin
