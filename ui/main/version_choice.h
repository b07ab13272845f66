#pragma once
// The cook's choice between a book recipe's two versions (the one in its folder and the copy a
// sync engine left beside it).

#include <QString>

namespace solvarin {

class WindowMessages;

// Which version stays: the current one, the copy, both (the copy under "Tytuł (2)"), or none
// chosen yet (nothing changes).
enum class VersionChoice { Mine, Other, Both, Undecided };

// Asks the cook about the recipe titled `title` and its copy named `copyName`: Yes keeps this
// version, No the other, Yes to all both, Cancel nothing yet.
VersionChoice ChooseVersion(WindowMessages& messages, const QString& title,
                            const QString& copyName);

} // namespace solvarin
