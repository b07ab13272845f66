#pragma once
// What marks the notebook's pseudo-links and icon inside a recipe page.

#include <QString>
#include <QStringList>

namespace solvarin {

// The target of the link that adds the recipe page to the notebook.
inline const QString kAddPageMarker = QStringLiteral("$dodaj_przepis$");
// The target of the link that adds the shopping list.
inline const QString kAddShoppingMarker = QStringLiteral("$dodaj_skladniki$");
// Both, for what leaves them out (print).
inline const QStringList kNotebookMarkers = {kAddPageMarker, kAddShoppingMarker};
// The notebook icon beside them.
inline const QString kNotebookIcon = QStringLiteral("ks.gif");

} // namespace solvarin
