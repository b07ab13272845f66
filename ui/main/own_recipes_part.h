#pragma once
// The cook's own recipes: new, edit, copy and delete through the recipe editor, and recipes
// in and out (import from a page, a JSON-LD file, the clipboard or a database file; export).

#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/database/import_clashes.h"
#include "core/database/own_recipes.h"
#include "core/exchange/recipe_draft.h"
#include "core/model/collection.h"
#include "core/model/program_folder.h"
#include "ui/main/book_part.h"
#include "ui/main/part_context.h"

class QAction;

namespace solvarin {

struct ClashAnswer;

// What the commands do with a recipe of the joined book instead of the own file.
struct BookRecipeActions {
    // Whether the recipe at the position is the book's.
    std::function<bool(std::size_t)> holds;
    // The recipe as the editor opens it.
    std::function<BookEdit(std::size_t)> beginEdit;
    // Saves the edit (BookPart::SaveEdited).
    std::function<BookSave(const BookEdit&, const TPrzepis&, const NewWords&, QWidget&)> save;
    // Removes it.
    std::function<void(std::size_t)> remove;
};

// Owns the four commands of "&Przepis" and the four of "&Plik" it adds, and runs the editor.
// Clears the current recipe before any change of the collection and says afterwards which
// recipe to show.
class OwnRecipesPart : public QObject {
    Q_OBJECT
public:
    // The commands added to the form's menus.
    explicit OwnRecipesPart(const PartContext& context);

    // What leaves the shown recipe before anything moves (its comment written); false keeps
    // everything as it is.
    void SetLeaveShownRecipe(std::function<bool()> leave);
    // What editing and deleting do with a book recipe; without it, book recipes are read-only.
    void SetBookRecipes(BookRecipeActions book);
    // What keeps an imported page's picture as the photo of the recipe saved from it (at its
    // position); without it the picture is not kept.
    void SetImportedPicture(std::function<void(std::size_t, const std::string& bytes)> keep);

    // "Nowy przepis": the editor on an empty recipe; saved into the own recipes.
    void Nowyprzepis1Click();
    // "Edytuj przepis": the editor on the shown recipe, when it is one of the cook's or the
    // book's; a book recipe is saved into its folder; a new title takes its comment and photo
    // along.
    void Edytujprzepis1Click();
    // "Kopiuj do moich przepisów": the editor on a copy of the shown recipe under a new title.
    void Kopiujdomoich1Click();
    // "Usuń przepis" (also Delete in the recipe list): the shown own recipe removed after a
    // question, its photo with it; its comment only if the cook says so. A book recipe's files
    // go from its folder.
    void Usunprzepis1Click();
    // "Importuj przepis…": a saved page or a JSON-LD file read into a draft (a recipe the cook
    // has, by its address or title, is asked about in the clash dialog first), shown in the
    // import window, then opened in the editor with the lines not understood marked; a database
    // file adds its recipes, the cook choosing in the clash dialog for each title the
    // collection has, and one message says what was done.
    void Importujprzepis1Click();
    // "Wklej przepis ze schowka": the same with a recipe from the clipboard: JSON, HTML or text.
    void Wklejprzepis1Click();
    // "Importuj ze strony…": asks for an http or https address, fetches the page with progress
    // and Cancel and the picture it names, then the same as a saved page; a failed fetch of the
    // page is said in the error box, of the picture in the import window.
    void Importujzestrony1Click();
    // "Eksportuj…": the shown recipe as JSON-LD (.json) or as our own database file (.xml).
    void Eksportuj1Click();
    // "Eksportuj moje przepisy…": every own recipe in one file, a database file or JSON-LD.
    void Eksportujmoje1Click();
    // The commands follow the shown recipe: editing and deleting only for the cook's own, the
    // copy and the export for any recipe, nothing without one.
    void UpdateOwnRecipeCommands();
    // Opens the editor on a draft with some table rows marked and the forms of new words already
    // given; saved as a new own recipe, then shown. Whether it was saved.
    bool EditNewOwnRecipe(const TPrzepis& draft, const QString& caption,
                          const std::vector<int>& markedRows = {}, const NewWords& words = {});

signals:
    // The collection changed (the current recipe cleared); the recipe at the position, or
    // none, is to be shown.
    void collectionChanged(std::optional<std::size_t> show);
    // The cook kept another program's version of the edited recipe: the own recipes are to be
    // shown as the file holds them.
    void otherVersionKept();

private:
    void CreateOwnRecipeActions();
    void CreateExchangeActions();
    void CreatePageImportAction(QAction* before);
    QString AskPageAddress();
    std::optional<std::size_t> ShownOwnRecipe() const;
    bool LeaveShownRecipe();
    bool RunEditor(const TPrzepis& draft, std::size_t edited, const QString& caption,
                   const std::vector<int>& markedRows, const NewWords& words = {});
    bool RunBookEditor(std::size_t edited);
    bool ShownIsBookRecipe() const;
    bool KeepEditOverOtherVersion(std::size_t edited, QWidget& over);
    void MoveComment(const std::string& oldTitle, const std::string& newTitle);
    void MovePhoto(const std::string& oldTitle, const std::string& newTitle);
    // The draft of the recipe in the bytes (a recipe the cook has asked about first) shown for
    // review, its unknown counted names asked, then the editor; `pageAddress` (the fetched
    // page's) has the page's picture fetched too and names the page later.
    void ImportRecipeFrom(const std::string& bytes, const std::string& pageAddress = {});
    QString FetchDraftPicture(RecipeDraft& draft, const std::string& pageAddress);
    NewWords AskCountedNames(RecipeDraft& draft);
    void ImportDatabaseFile(const std::filesystem::path& file);
    ClashAnswer AskClash(std::size_t mine, const TPrzepis& arriving, const std::string& secondTitle,
                         bool moreFollow);
    ImportChoices AskImportChoices(const TKolekcja& imported);

    Ui::mainform& ui_;
    QWidget& window_;
    TKolekcja& kolekcja_;
    CurrentRecipe& current_;
    std::function<void(std::size_t, const std::string&)> keepPicture_;
    const ProgramFolder& katalog_;
    WindowMessages& messages_;
    MainSettings& settings_;
    std::function<bool()> leaveShownRecipe_;
    BookRecipeActions book_;
    QAction* Nowyprzepis1 = nullptr;
    QAction* Edytujprzepis1 = nullptr;
    QAction* Kopiujdomoich1 = nullptr;
    QAction* Usunprzepis1 = nullptr;
    QAction* Importujprzepis1 = nullptr;
    QAction* Wklejprzepis1 = nullptr;
    QAction* Importujzestrony1 = nullptr;
    QAction* Eksportuj1 = nullptr;
    QAction* Eksportujmoje1 = nullptr;
};

} // namespace solvarin
