#pragma once
// The text of the standard error box.

#include <QString>

namespace solvarin {

// The caption of the standard error box.
inline const QString kErrorCaption = QStringLiteral("Solvarin");

// The text with a full stop appended when its last character's Windows-1250 code comes after
// "." (so letters, digits and "?" get one; ".", ",", "!" and ")" do not).
QString ErrorBoxText(const QString& text);

} // namespace solvarin
