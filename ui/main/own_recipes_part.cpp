/*
 * Adds the recipe menu's commands and carries them out: new, edit and copy through a modal editor
 * whose save callback does the writing, delete after a question. Edit and delete first ask whether
 * the shown recipe belongs to the joined book; if so they go through the book_ callbacks,
 * otherwise to the own recipes in kolekcja_ and katalog_. RunEditor serves new recipes, copies,
 * edits and imports alike, with TWlasne::kNone as the position of a recipe not saved yet. The
 * steps keep one order: LeaveShownRecipe, the write, then collectionChanged, because a write may
 * shift the positions that current_ and the callers hold.
 */
#include "ui/main/own_recipes_part.h"

#include <QAction>
#include <QDate>
#include <QMenu>
#include <QShortcut>
#include <QTreeView>

#include "core/text/system_reason.h"
#include "ui/common/cp1250_text.h"
#include "ui/editor/edytorfrm.h"
#include "ui/main/current_recipe.h"
#include "ui/main/desktop.h"
#include "ui/main/window_messages.h"
#include "ui_mainform.h"

#include "core/book/recipe_photo.h"
#include "core/database/own_recipes.h"
#include "core/database/recipe_form.h"
#include "core/notebook/comments.h"
#include "core/text/errors.h"

namespace solvarin {

namespace {

// A date without a time of day, given to new recipes and to copies.
TDateTime Today() {
    const QDate today = QDate::currentDate();
    TDateTime value = 0;
    TryEncodeDate(today.year(), today.month(), today.day(), value);
    return value;
}

// The window becomes the action's parent and deletes it, so the part keeps plain pointers. The
// object name lets the action be found with findChild.
QAction* NamedAction(QWidget& window, const QString& text, const char* name) {
    auto* action = new QAction(text, &window);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

// The part keeps references to what the context names, so those objects must outlive it. Both
// groups of actions must exist before UpdateOwnRecipeCommands first runs, since it also sets
// Eksportuj1 from the second group.
OwnRecipesPart::OwnRecipesPart(const PartContext& context)
    : ui_(context.ui), window_(context.window), kolekcja_(context.kolekcja),
      current_(context.current), katalog_(context.katalog), messages_(context.messages),
      settings_(context.settings) {
    CreateOwnRecipeActions();
    CreateExchangeActions();
}

void OwnRecipesPart::SetLeaveShownRecipe(std::function<bool()> leave) {
    leaveShownRecipe_ = std::move(leave);
}

void OwnRecipesPart::SetBookRecipes(BookRecipeActions book) {
    book_ = std::move(book);
}

bool OwnRecipesPart::ShownIsBookRecipe() const {
    const std::optional<std::size_t> position = current_.Position();
    // Calling an empty std::function throws, hence the test of `holds` first. Without a joined
    // book, or with no recipe shown, the answer is false.
    return position && book_.holds && book_.holds(*position);
}

void OwnRecipesPart::CreateOwnRecipeActions() {
    Nowyprzepis1 = NamedAction(window_, QStringLiteral("&Nowy przepis..."), "Nowyprzepis1");
    Nowyprzepis1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Edytujprzepis1 = NamedAction(window_, QStringLiteral("&Edytuj przepis..."), "Edytujprzepis1");
    Edytujprzepis1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    Kopiujdomoich1 =
        NamedAction(window_, QStringLiteral("Kopiuj &do moich przepisów..."), "Kopiujdomoich1");
    Usunprzepis1 = NamedAction(window_, QStringLiteral("&Usuń przepis..."), "Usunprzepis1");
    ui_.Przepis1->addSeparator();
    for (QAction* action : {Nowyprzepis1, Edytujprzepis1, Kopiujdomoich1, Usunprzepis1})
        ui_.Przepis1->addAction(action);
    connect(Nowyprzepis1, &QAction::triggered, this, &OwnRecipesPart::Nowyprzepis1Click);
    connect(Edytujprzepis1, &QAction::triggered, this, &OwnRecipesPart::Edytujprzepis1Click);
    connect(Kopiujdomoich1, &QAction::triggered, this, &OwnRecipesPart::Kopiujdomoich1Click);
    connect(Usunprzepis1, &QAction::triggered, this, &OwnRecipesPart::Usunprzepis1Click);
    connect(ui_.Przepis1, &QMenu::aboutToShow, this, &OwnRecipesPart::UpdateOwnRecipeCommands);
    // The list's own key: it asks first, as the menu's command does.
    auto* deleteKey =
        new QShortcut(QKeySequence::Delete, ui_.ListView2, nullptr, nullptr, Qt::WidgetShortcut);
    // The shortcut works only while the list has the focus, so Delete in a text field keeps its
    // usual meaning. It does not pass through the menu action and ignores its disabled state;
    // Usunprzepis1Click therefore checks for itself what is shown.
    connect(deleteKey, &QShortcut::activated, this, &OwnRecipesPart::Usunprzepis1Click);
}

void OwnRecipesPart::UpdateOwnRecipeCommands() {
    // Editing and deleting apply to the cook's own recipes only. Kept in step with every
    // change of the shown recipe, not only when the menu opens: a shortcut of a command left
    // disabled by the menu's last opening would do nothing.
    const bool own = ShownOwnRecipe().has_value() || ShownIsBookRecipe();
    const bool shown = current_.Get() != nullptr;
    // With no recipe shown both flags are false and the four commands set here are off. "Nowy
    // przepis" needs no shown recipe and is left alone.
    Edytujprzepis1->setEnabled(own);
    Usunprzepis1->setEnabled(own);
    Kopiujdomoich1->setEnabled(shown);
    Eksportuj1->setEnabled(shown);
}

// The position is good only until the next change of the collection, so callers ask for it anew in
// each command.
std::optional<std::size_t> OwnRecipesPart::ShownOwnRecipe() const {
    const std::optional<std::size_t> position = current_.Position();
    if (!position || !kolekcja_.IsOwnRecipe(*position))
        return std::nullopt;
    return position;
}

// False stops the caller before it has changed anything. With no callback set there is nothing to
// write first and the answer is true.
bool OwnRecipesPart::LeaveShownRecipe() {
    // The comment belongs to the title shown now; it is written before anything moves.
    return leaveShownRecipe_ ? leaveShownRecipe_() : true;
}

// Returns true only when the recipe was written. `edited` is the position to replace, or
// TWlasne::kNone to add a new recipe. Cancelling and keeping another program's version both give
// false.
bool OwnRecipesPart::RunEditor(const TPrzepis& draft, std::size_t edited, const QString& caption,
                               const std::vector<int>& markedRows, const NewWords& words) {
    if (!LeaveShownRecipe())
        return false;
    // The save callback fills these locals by reference. That holds because the editor is itself a
    // local here and RunDialog returns before they go out of scope.
    std::optional<std::size_t> saved;
    Desktop& desktop = messages_.desktop();
    EdytorSetup setup;
    setup.kolekcja = &kolekcja_;
    setup.edited = edited;
    setup.draft = draft;
    setup.markedRows = markedRows;
    setup.words = words;
    setup.caption = caption;
    setup.showError = [this](const QString& text) { messages_.ShowError(text); };
    setup.runDialog = [&desktop](QDialog& dialog) { return desktop.RunDialog(dialog); };
    setup.ask = [this](QWidget& over, const QString& question) {
        return messages_.Ask(question, &over);
    };
    // The callback is moved into the editor's constructor before the editor has an address to
    // give. It captures this variable by reference and so sees the pointer set after construction.
    QWidget* editorShown = nullptr;
    bool keptOtherVersion = false;
    setup.save = [this, edited, &saved, &editorShown, &keptOtherVersion](const TPrzepis& recipe,
                                                                         const NewWords& words) {
        // Asked before anything is written. On "no" `saved` stays empty, so the edit is dropped
        // and the recipe on disk is left alone. A new recipe has no earlier version and skips the
        // question.
        if (edited != TWlasne::kNone && editorShown &&
            !KeepEditOverOtherVersion(edited, *editorShown)) {
            keptOtherVersion = true;
            return;
        }
        // AddOwnRecipe returns where the new recipe landed, which is the position shown
        // afterwards. No comment or photo has to follow, as there was no old title.
        if (edited == TWlasne::kNone) {
            saved = AddOwnRecipe(kolekcja_, katalog_, recipe, words);
            current_.Clear(); // the recipes may have moved
            return;
        }
        // Copied now, because after the replacement `edited` may point at a different recipe or at
        // the new title.
        const std::string oldTitle = kolekcja_.przepisy[edited].tytul;
        // What another writer saved meanwhile may have moved it.
        saved = ReplaceOwnRecipe(kolekcja_, katalog_, edited, recipe, words);
        current_.Clear();
        // The comment and the photo follow the recipe to its new title, unless that title has
        // its own already.
        if (oldTitle != recipe.tytul) {
            MoveComment(oldTitle, recipe.tytul);
            MovePhoto(oldTitle, recipe.tytul);
        }
    };
    TEdytorFrm editor(std::move(setup), &window_);
    editorShown = &editor;
    desktop.RunDialog(editor);
    // The signals wait until the dialog has closed, so the window is not refreshed while the
    // editor is still open. A cancelled editor leaves both variables unset and emits nothing.
    if (keptOtherVersion)
        emit otherVersionKept();
    if (!saved)
        return false;
    // The position comes from the save and not from `edited`, which may be out of date by now.
    emit collectionChanged(saved);
    return true;
}

// The book's counterpart of RunEditor. The caller must have checked ShownIsBookRecipe, because
// beginEdit and save are called here without a test for being set.
bool OwnRecipesPart::RunBookEditor(std::size_t edited) {
    if (!LeaveShownRecipe())
        return false;
    Desktop& desktop = messages_.desktop();
    // Taken before the editor opens and handed back to save, so the book can tie the save to the
    // state the edit began from.
    const BookEdit edit = book_.beginEdit(edited);
    EdytorSetup setup;
    setup.kolekcja = &kolekcja_;
    setup.edited = edited;
    setup.draft = kolekcja_.przepisy[edited];
    setup.caption = QStringLiteral("Edycja przepisu");
    setup.showError = [this](const QString& text) { messages_.ShowError(text); };
    setup.runDialog = [&desktop](QDialog& dialog) { return desktop.RunDialog(dialog); };
    setup.ask = [this](QWidget& over, const QString& question) {
        return messages_.Ask(question, &over);
    };
    // Empty means the editor was closed without a save; a value means save was called, whether or
    // not it wrote.
    std::optional<BookSave> saved;
    QWidget* editorShown = nullptr;
    setup.save = [&](const TPrzepis& recipe, const NewWords& words) {
        // Only this recipe's folder is written; the collection is read again from the book.
        saved = book_.save(edit, recipe, words, *editorShown);
        current_.Clear();
    };
    TEdytorFrm editor(std::move(setup), &window_);
    editorShown = &editor;
    desktop.RunDialog(editor);
    if (!saved)
        return false;
    // Emitted even when nothing was written, since the callback has already cleared the current
    // recipe and the window needs one to show. The return value alone tells whether the edit
    // reached the book.
    emit collectionChanged(saved->show);
    return saved->written;
}

// True means the edit may be written. An unchanged recipe on disk passes without a question; a
// changed one and a deleted one get different texts, and "no" gives up the edit in both cases.
bool OwnRecipesPart::KeepEditOverOtherVersion(std::size_t edited, QWidget& over) {
    const OnDisk onDisk = OwnRecipeOnDisk(kolekcja_, katalog_, edited);
    if (onDisk == OnDisk::Same)
        return true;
    const QString title = FromCp1250(kolekcja_.przepisy[edited].tytul);
    return messages_.Ask(
        onDisk == OnDisk::Changed
            ? QStringLiteral("Przepis \u201E%1\u201D zmieniono w innym programie, kiedy by\u0142 "
                             "tu edytowany. Zapisa\u0107 Twoj\u0105 wersj\u0119 zamiast tamtej? "
                             "(Nie: zostaje tamta, a zmiany z edytora przepadaj\u0105.)")
                  .arg(title)
            : QStringLiteral("Przepis \u201E%1\u201D usuni\u0119to w innym programie, kiedy "
                             "by\u0142 tu edytowany. Zapisa\u0107 go w Twojej wersji? "
                             "(Nie: zostaje usuni\u0119ty, a zmiany z edytora "
                             "przepadaj\u0105.)")
                  .arg(title),
        &over);
}

// After a change from "Bigos" to "Bigos staropolski", the comment is written under the new title
// first and blanked under the old one second, so a failure in between leaves it in two places
// instead of none. If the new title already has a comment, both stay where they are.
void OwnRecipesPart::MoveComment(const std::string& oldTitle, const std::string& newTitle) {
    try {
        const std::optional<std::string> comment = LoadComment(katalog_, oldTitle);
        if (comment && !LoadComment(katalog_, newTitle)) {
            SaveComment(katalog_, newTitle, *comment);
            SaveComment(katalog_, oldTitle, "");
        }
    } catch (const std::exception& e) {
        // The recipe is saved: the cook learns what did not follow it, and the save goes on.
        messages_.ShowError(QStringLiteral("Przepis został zapisany, ale komentarz nie przeszedł "
                                           "pod nowy tytuł. ") +
                            QString::fromUtf8(FailureText(e)));
    }
}

// Has its own try block, so a comment that could not move does not keep the photo from moving, and
// each failure gets its own message.
void OwnRecipesPart::MovePhoto(const std::string& oldTitle, const std::string& newTitle) {
    try {
        MoveOwnPhoto(katalog_, oldTitle, newTitle);
    } catch (const std::exception& e) {
        messages_.ShowError(QStringLiteral("Przepis zosta\u0142 zapisany, ale zdj\u0119cie nie "
                                           "przesz\u0142o pod nowy tytu\u0142. ") +
                            QString::fromUtf8(FailureText(e)));
    }
}

bool OwnRecipesPart::EditNewOwnRecipe(const TPrzepis& draft, const QString& caption,
                                      const std::vector<int>& markedRows, const NewWords& words) {
    // TWlasne::kNone makes the save add a recipe instead of replacing one.
    return RunEditor(draft, TWlasne::kNone, caption, markedRows, words);
}

void OwnRecipesPart::Nowyprzepis1Click() {
    messages_.Guarded([this] {
        TPrzepis draft;
        draft.data = Today();
        EditNewOwnRecipe(draft, QStringLiteral("Nowy przepis"));
    });
}

void OwnRecipesPart::Edytujprzepis1Click() {
    messages_.Guarded([this] {
        // The book is asked first: its recipes are edited through their own path, and
        // ShownOwnRecipe is consulted only for the rest.
        if (ShownIsBookRecipe()) {
            RunBookEditor(*current_.Position());
            return;
        }
        const std::optional<std::size_t> position = ShownOwnRecipe();
        if (!position) {
            messages_.Inform(QStringLiteral("Edytować można tylko własne przepisy. Aby zmienić "
                                            "ten przepis, skopiuj go do swoich przepisów."));
            return;
        }
        // A copy, because RunEditor may have the collection changed while it still needs the
        // draft.
        const TPrzepis draft = kolekcja_.przepisy[*position];
        RunEditor(draft, *position, QStringLiteral("Edycja przepisu"), {});
    });
}

void OwnRecipesPart::Kopiujdomoich1Click() {
    messages_.Guarded([this] {
        const TPrzepis* shown = current_.Get();
        if (!shown)
            return;
        // Copied before the title and date change, so the shown recipe keeps its own. A recipe
        // from the book or the supplied collection can be copied too; the copy goes to the own
        // recipes.
        TPrzepis draft = *shown;
        draft.tytul = CopyTitle(kolekcja_, draft.tytul);
        draft.data = Today();
        EditNewOwnRecipe(draft, QStringLiteral("Kopia przepisu"));
    });
}

void OwnRecipesPart::Usunprzepis1Click() {
    messages_.Guarded([this] {
        if (ShownIsBookRecipe()) {
            const std::size_t position = *current_.Position();
            const QString tytul = FromCp1250(kolekcja_.przepisy[position].tytul);
            // The question comes first in the condition, so the shown recipe's comment is written
            // only after a "yes".
            if (!messages_.Ask(QStringLiteral("Usun\u0105\u0107 przepis \u201E%1\u201D ze "
                                              "wsp\u00F3lnej ksi\u0105\u017Cki?")
                                   .arg(tytul)) ||
                !LeaveShownRecipe())
                return;
            book_.remove(position);
            // No position is passed: the deleted recipe has no successor to show.
            emit collectionChanged(std::nullopt);
            return;
        }
        const std::optional<std::size_t> position = ShownOwnRecipe();
        if (!position) {
            messages_.Inform(QStringLiteral("Usunąć można tylko własne przepisy."));
            return;
        }
        // A copy and not a reference: the title is still needed for the comment and the photo once
        // the recipe is gone.
        const std::string tytul = kolekcja_.przepisy[*position].tytul;
        if (!messages_.Ask(QStringLiteral("Usunąć przepis „%1”?").arg(FromCp1250(tytul))))
            return;
        // Must run before LoadComment below. It writes the comment of the shown recipe, so one
        // typed a moment ago is found and asked about.
        if (!LeaveShownRecipe())
            return;
        // The answer is collected before the removal and acted on after it. If RemoveOwnRecipe
        // throws, the comment and the photo are still there along with the recipe.
        bool dropComment = false;
        if (LoadComment(katalog_, tytul))
            dropComment = messages_.Ask(QStringLiteral("Usunąć też komentarz do tego przepisu?"));
        RemoveOwnRecipe(kolekcja_, katalog_, *position);
        current_.Clear();
        emit collectionChanged(std::nullopt);
        // Saving an empty text is how a comment is dropped, as in MoveComment.
        if (dropComment)
            SaveComment(katalog_, tytul, "");
        // The photo was the recipe's alone; a recipe saved later under the title starts
        // without it.
        RemovePhotoFiles(katalog_.OwnPhotoDir(tytul), true);
    });
}

} // namespace solvarin
