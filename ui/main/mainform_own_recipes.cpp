// The cook's own recipes: new, edit, copy and delete from the "&Przepis" menu, through the
// recipe editor, with the lists, the search index and the page brought up to date after each.

#include <QAction>
#include <QDate>
#include <QMenu>

#include "core/database/own_recipes.h"
#include "core/database/recipe_form.h"
#include "core/notebook/comments.h"
#include "core/search/category_list.h"
#include "core/text/errors.h"
#include "ui/common/cp1250_text.h"
#include "ui/editor/edytorfrm.h"
#include "ui/main/category_list_model.h"
#include "ui/main/desktop.h"
#include "ui/main/mainform.h"
#include "ui/main/mainform_extras.h"
#include "ui/main/recipe_list_model.h"
#include "ui_mainform.h"

using namespace solvarin;

namespace {

// Turns the computer's local date into the TDateTime that a recipe carries in its data field; no
// time of day is passed.
TDateTime Today() {
    const QDate today = QDate::currentDate();
    TDateTime value = 0;
    TryEncodeDate(today.year(), today.month(), today.day(), value);
    return value;
}

} // namespace

// Adds the four commands at the end of the "&Przepis" menu, below a separator. The actions are
// children of the window, so Qt deletes them with it. Their enabled state is worked out only when
// the menu opens, while Ctrl+N and Ctrl+E work without opening it, so each handler that needs a
// shown recipe checks for one again itself.
void Tmainform::CreateOwnRecipeActions() {
    Nowyprzepis1 = new QAction(QStringLiteral("&Nowy przepis..."), this);
    Nowyprzepis1->setObjectName(QStringLiteral("Nowyprzepis1"));
    Nowyprzepis1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Edytujprzepis1 = new QAction(QStringLiteral("&Edytuj przepis..."), this);
    Edytujprzepis1->setObjectName(QStringLiteral("Edytujprzepis1"));
    Edytujprzepis1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    Kopiujdomoich1 = new QAction(QStringLiteral("Kopiuj &do moich przepisów..."), this);
    Kopiujdomoich1->setObjectName(QStringLiteral("Kopiujdomoich1"));
    Usunprzepis1 = new QAction(QStringLiteral("&Usuń przepis..."), this);
    Usunprzepis1->setObjectName(QStringLiteral("Usunprzepis1"));
    ui_->Przepis1->addSeparator();
    for (QAction* action : {Nowyprzepis1, Edytujprzepis1, Kopiujdomoich1, Usunprzepis1})
        ui_->Przepis1->addAction(action);
    connect(Nowyprzepis1, &QAction::triggered, this, &Tmainform::Nowyprzepis1Click);
    connect(Edytujprzepis1, &QAction::triggered, this, &Tmainform::Edytujprzepis1Click);
    connect(Kopiujdomoich1, &QAction::triggered, this, &Tmainform::Kopiujdomoich1Click);
    connect(Usunprzepis1, &QAction::triggered, this, &Tmainform::Usunprzepis1Click);
    // Editing and deleting apply to the cook's own recipes only; the menu says so when opened.
    connect(ui_->Przepis1, &QMenu::aboutToShow, this, [this] {
        const bool own = ShownOwnRecipe().has_value();
        Edytujprzepis1->setEnabled(own);
        Usunprzepis1->setEnabled(own);
        Kopiujdomoich1->setEnabled(aktualny_ != nullptr);
    });
}

// Gives the position of the shown recipe in the collection, or nothing when no recipe is shown or
// the shown one is not the cook's own.
std::optional<std::size_t> Tmainform::ShownOwnRecipe() const {
    if (!aktualny_ || kolekcja_.przepisy.empty())
        return std::nullopt;
    // aktualny_ points into the przepisy array, so its distance from the start is the position: a
    // pointer to data() + 12 gives 12. This holds only while the array has not been reallocated or
    // reordered, so code that changes the collection must reset aktualny_ first.
    const std::size_t position = static_cast<std::size_t>(aktualny_ - kolekcja_.przepisy.data());
    if (!kolekcja_.IsOwnRecipe(position))
        return std::nullopt;
    return position;
}

// False means the typed comment could not be written. SaveCurrentComment has already told the cook
// why, so a caller only has to stop and leave the recipe where it is.
bool Tmainform::LeaveShownRecipe() {
    // The comment belongs to the title shown now; it is written before anything moves.
    return SaveCurrentComment();
}

// The common path of new, copied and edited recipes. With TWlasne::kNone in edited the save adds a
// recipe; with any other value it replaces the one at that position. Returns true only when a
// recipe was stored, and by then it has also been selected in the lists.
bool Tmainform::RunEditor(const TPrzepis& draft, std::size_t edited, const QString& caption,
                          const std::vector<int>& markedRows) {
    if (!LeaveShownRecipe())
        return false;
    // Stays empty until the save callback stores something, which is how a cancelled editor is
    // told from a saved one.
    std::optional<std::size_t> saved;
    EdytorSetup setup;
    setup.kolekcja = &kolekcja_;
    setup.edited = edited;
    setup.draft = draft;
    setup.markedRows = markedRows;
    setup.caption = caption;
    setup.showError = [this](const QString& text) { ShowError(text); };
    setup.runDialog = [this](QDialog& dialog) { return desktop_->RunDialog(dialog); };
    const auto ask = [this](QWidget& over, const QString& question) {
        return desktop_->Message(&over, MessageRequest{question, QStringLiteral("Pytanie:"),
                                                       QMessageBox::Question,
                                                       QMessageBox::Yes | QMessageBox::No}) ==
               QMessageBox::Yes;
    };
    setup.ask = ask;
    // The save callback is built before the editor exists, because the editor takes the setup in
    // its constructor. This pointer is filled in afterwards, so that the callback can put its
    // question over the editor window.
    QWidget* editorShown = nullptr;
    bool keptOtherVersion = false;
    // The callback holds references to locals of RunEditor, so it must not be called after this
    // function returns. The editor that receives it is a local here too.
    setup.save = [this, edited, &saved, &ask, &editorShown,
                  &keptOtherVersion](const TPrzepis& recipe, const NewWords& words) {
        // Only an edit can collide with a version stored by another program. Testing for kNone
        // first also keeps that value from being used as an index into the collection.
        if (edited != TWlasne::kNone && editorShown &&
            !KeepEditOverOtherVersion(edited, *editorShown, ask)) {
            // Nothing is stored and saved stays empty. The flag makes the window take over the
            // stored version once the editor has closed.
            keptOtherVersion = true;
            return;
        }
        if (edited == TWlasne::kNone) {
            ChangeOwnRecipes([&] { saved = AddOwnRecipe(kolekcja_, katalog_, recipe, words); });
            aktualny_ = nullptr; // the recipes may have moved
            return;
        }
        // A copy, not a reference: the replacement below overwrites the recipe, and the old title
        // is still needed to find its comment.
        const std::string oldTitle = kolekcja_.przepisy[edited].tytul;
        ChangeOwnRecipes(
            [&] { saved = ReplaceOwnRecipe(kolekcja_, katalog_, edited, recipe, words); });
        // Besides avoiding a stale pointer, this makes SaveCurrentComment do nothing while the
        // lists are rebuilt, so the text in the box cannot be written under another recipe's
        // title.
        aktualny_ = nullptr;
        // The comment follows the recipe to its new title, unless that title has one already.
        if (oldTitle != recipe.tytul) {
            // The recipe is already stored here, so a failure with the comment is reported on its
            // own and the save still counts as done.
            try {
                const std::optional<std::string> comment = LoadComment(katalog_, oldTitle);
                // Renaming "Barszcz" to "Barszcz czerwony" moves the comment when the new title
                // has none. If it has one, both comments stay under their own titles.
                if (comment && !LoadComment(katalog_, recipe.tytul)) {
                    // The new copy is written before the old one is emptied, so a failure between
                    // the two steps leaves the comment twice rather than nowhere.
                    SaveComment(katalog_, recipe.tytul, *comment);
                    SaveComment(katalog_, oldTitle, "");
                }
            } catch (const std::exception& e) {
                ShowError(QStringLiteral("Przepis został zapisany, ale komentarz nie przeszedł "
                                         "pod nowy tytuł. ") +
                          QString::fromUtf8(e.what()));
            }
        }
    };
    TEdytorFrm editor(std::move(setup), this);
    editorShown = &editor;
    desktop_->RunDialog(editor);
    if (keptOtherVersion)
        ShowOwnRecipesAsSaved();
    if (!saved)
        return false;
    ShowOwnRecipe(saved);
    return true;
}

// Decides whether a save may go ahead: true at once when the stored recipe is unchanged, otherwise
// the cook's answer. Any state other than Same and Changed gets the question about a deleted
// recipe.
bool Tmainform::KeepEditOverOtherVersion(std::size_t edited, QWidget& over,
                                         const std::function<bool(QWidget&, const QString&)>& ask) {
    const OnDisk onDisk = OwnRecipeOnDisk(kolekcja_, katalog_, edited);
    if (onDisk == OnDisk::Same)
        return true;
    const QString title = FromCp1250(kolekcja_.przepisy[edited].tytul);
    return ask(over, onDisk == OnDisk::Changed
                         ? QStringLiteral("Przepis „%1” zmieniono w innym programie, kiedy był "
                                          "tu edytowany. Zapisać Twoją wersję zamiast tamtej? "
                                          "(Nie: zostaje tamta, a zmiany z edytora przepadają.)")
                               .arg(title)
                         : QStringLiteral("Przepis „%1” usunięto w innym programie, kiedy był "
                                          "tu edytowany. Zapisać go w Twojej wersji? "
                                          "(Nie: zostaje usunięty, a zmiany z edytora "
                                          "przepadają.)")
                               .arg(title));
}

// Brings the window in line with a changed collection: first the search index and the categories,
// then the cook's own category, then the recipe in it. Without a position, as after a deletion, it
// ends with an empty page.
void Tmainform::ShowOwnRecipe(std::optional<std::size_t> position) {
    // Reset before the lists are touched, since selecting a row runs code that reads it. The
    // scaling by an ingredient belonged to the page shown before and goes too.
    aktualny_ = nullptr;
    scaledBy_.reset();
    extras_->search->CollectionChanged();
    BuildCategoryList();
    // The category is recognised by its picture rather than its title; -1 remains when the list
    // has no such row.
    int ownRow = -1;
    for (int row = 0; row < categories_->rowCount(); ++row)
        if (categories_->Entry(row).picture == kOwnRecipesPicture)
            ownRow = row;
    if (ownRow >= 0) {
        ui_->ListView1->setCurrentIndex(categories_->index(ownRow, 0));
    } else {
        recipes_->Reset(kolekcja_, {});
    }
    // The row is looked up in the list as the step above left it, so the category has to be chosen
    // first.
    const int row = position ? recipes_->RowOf(*position) : -1;
    if (row >= 0) {
        const QModelIndex index = recipes_->index(row, 0);
        ui_->ListView2->setCurrentIndex(index);
        ui_->ListView2->scrollTo(index);
        return;
    }
    // Nothing to show: the page and the comment box of the removed recipe go.
    ui_->komentarz->clear();
    // Zero width hides the box, and UpdateCommentFocus then moves the keyboard focus off it.
    SetCommentWidth(0);
    ShowRenderedPage(std::string(), false);
    DisableOutputCommands();
}

bool Tmainform::EditNewOwnRecipe(const TPrzepis& draft, const QString& caption,
                                 const std::vector<int>& markedRows) {
    return RunEditor(draft, TWlasne::kNone, caption, markedRows);
}

void Tmainform::Nowyprzepis1Click() {
    Guarded([this] {
        TPrzepis draft;
        draft.data = Today();
        EditNewOwnRecipe(draft, QStringLiteral("Nowy przepis"));
    });
}

void Tmainform::Edytujprzepis1Click() {
    Guarded([this] {
        // Checked again because Ctrl+E can arrive without the menu having been opened for this
        // recipe.
        const std::optional<std::size_t> position = ShownOwnRecipe();
        if (!position) {
            ShowMessage(QStringLiteral("Edytować można tylko własne przepisy. Aby zmienić ten "
                                       "przepis, skopiuj go do swoich przepisów."),
                        QStringLiteral("Informacja:"), QMessageBox::Information, QMessageBox::Ok);
            return;
        }
        // The editor gets a copy, so the collection does not change unless the cook saves.
        const TPrzepis draft = kolekcja_.przepisy[*position];
        RunEditor(draft, *position, QStringLiteral("Edycja przepisu"), {});
    });
}

// Works for any shown recipe, the cook's own or not. The copy gets a title from CopyTitle and
// today's date, and it joins the collection only if it is saved in the editor.
void Tmainform::Kopiujdomoich1Click() {
    Guarded([this] {
        if (!aktualny_)
            return;
        TPrzepis draft = *aktualny_;
        draft.tytul = CopyTitle(kolekcja_, draft.tytul);
        draft.data = Today();
        EditNewOwnRecipe(draft, QStringLiteral("Kopia przepisu"));
    });
}

// The order matters: confirm, write the typed comment, ask about it, remove the recipe, refresh
// the window, and only then delete the comment.
void Tmainform::Usunprzepis1Click() {
    Guarded([this] {
        const std::optional<std::size_t> position = ShownOwnRecipe();
        if (!position) {
            ShowMessage(QStringLiteral("Usunąć można tylko własne przepisy."),
                        QStringLiteral("Informacja:"), QMessageBox::Information, QMessageBox::Ok);
            return;
        }
        // Copied because the title is still needed for the comment after the recipe has gone.
        const std::string tytul = kolekcja_.przepisy[*position].tytul;
        if (ShowMessage(QStringLiteral("Usunąć przepis „%1”?").arg(FromCp1250(tytul)),
                        QStringLiteral("Pytanie:"), QMessageBox::Question,
                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        // Writing the box first lets the check below find even a comment typed a moment ago. If it
        // cannot be written, the deletion is given up.
        if (!LeaveShownRecipe())
            return;
        bool dropComment = false;
        if (LoadComment(katalog_, tytul))
            dropComment = ShowMessage(QStringLiteral("Usunąć też komentarz do tego przepisu?"),
                                      QStringLiteral("Pytanie:"), QMessageBox::Question,
                                      QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        ChangeOwnRecipes([&] { RemoveOwnRecipe(kolekcja_, katalog_, *position); });
        aktualny_ = nullptr;
        ShowOwnRecipe(std::nullopt);
        // Done last, so that if removing the recipe throws, its comment is still there.
        if (dropComment)
            SaveComment(katalog_, tytul, "");
    });
}
