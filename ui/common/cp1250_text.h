#pragma once
// Text between the core's Windows-1250 bytes and Qt's strings, through the core's one converter.

#include <QString>
#include <string>
#include <string_view>

#include "core/text/text.h"

namespace solvarin {

// Windows-1250 bytes as a QString.
inline QString FromCp1250(std::string_view bytes) {
    return QString::fromStdString(Cp1250ToUtf8(bytes));
}

// UTF-8 text (what the editor's form and the web formats hold) as a QString.
inline QString FromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A QString as Windows-1250 bytes; characters the code page lacks as the core replaces them.
inline std::string ToCp1250(const QString& text) {
    return Utf8ToCp1250(text.toStdString());
}

} // namespace solvarin
