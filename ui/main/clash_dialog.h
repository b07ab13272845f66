#pragma once
// The one dialog for a recipe the cook already has meeting one that arrives (an imported file
// or page, or a book folder's second version of a recipe): both shown side by side, read-only,
// and the cook keeps one, the other, both, or skips the question.

#include <QDialog>
#include <QString>

#include "core/model/clash_choice.h"
#include "core/model/collection.h"

class QCheckBox;

namespace solvarin {

// One of the two versions: its title and its page as HTML (shown as given, links not followed).
struct ClashVersion {
    QString title;
    QString html;
};

// The title, the ingredient lines at the recipe's own portions and the description pieces of
// a recipe, as escaped HTML for the dialog.
ClashVersion VersionOf(const TPrzepis& przepis, const TKolekcja& dicts);

// What the dialog was answered with; Escape or closing it is Skip.
struct ClashAnswer {
    ClashChoice choice = ClashChoice::Skip;
    bool forAll = false; // "Tak samo dla pozostałych" was ticked (only when more follow)
};

// Run it through the desktop (RunDialog), then read Answer(). Buttons: "Zostaw moją" (focused
// first: nothing is lost), "Weź nową", "Zachowaj obie", "Pomiń".
class ClashDialog : public QDialog {
    Q_OBJECT
public:
    struct Setup {
        ClashVersion mine;     // the version the cook has
        ClashVersion arriving; // the version that arrives
        // What "Zachowaj obie" calls the arriving one ("Tytuł (2)"), said under the buttons.
        QString secondTitle;
        bool moreFollow = false; // other clashes follow: the "for all" box is shown
        bool canTakeNew = true;  // false where the cook's version cannot be replaced
        QString mineCaption = QStringLiteral("Twoja wersja");
        QString arrivingCaption = QStringLiteral("Nowa wersja");
    };

    ClashDialog(const Setup& setup, QWidget* parent);

    // The choice made (Skip until a button is pressed) and whether it holds for the rest.
    ClashAnswer Answer() const;

private:
    void Choose(ClashChoice choice);

    bool moreFollow_;
    ClashChoice choice_ = ClashChoice::Skip;
    QCheckBox* forAll_ = nullptr;
};

} // namespace solvarin
