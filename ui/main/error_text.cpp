#include "ui/main/error_text.h"

#include "core/text/text.h"
#include "ui/common/cp1250_text.h"

namespace solvarin {

QString ErrorBoxText(const QString& text) {
    if (text.isEmpty())
        return text;
    // The last character, not the last UTF-16 unit: a surrogate pair is one character.
    const qsizetype last =
        text.size() >= 2 && text.back().isLowSurrogate() ? text.size() - 2 : text.size() - 1;
    const std::string cp1250 = ToCp1250(text.mid(last));
    const unsigned char code = cp1250.empty() ? 0xBF : static_cast<unsigned char>(cp1250.back());
    return code > '.' ? text + QLatin1Char('.') : text;
}

} // namespace solvarin
