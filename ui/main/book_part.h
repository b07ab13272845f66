#pragma once
// The shared book folder in the window: chosen in "Plik", its recipes joined after the own
// ones, each saved into its own folder only, other machines' changes followed while the window
// runs, two versions of a recipe offered to the cook, the own recipes moved over.

#include <QObject>
#include <QString>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/book/book_folder.h"
#include "core/book/device_merge.h"
#include "core/database/own_recipes.h"
#include "core/model/clash_choice.h"
#include "core/model/collection.h"
#include "core/model/program_folder.h"
#include "ui/main/part_context.h"

class QAction;

namespace solvarin {

struct ClashAnswer;
class CooksFilesWatcher;
class RecipeMoves;

// A book recipe as the editor opened it: its folder and its recipe.json's bytes then (nullopt:
// there was none), so that a save can tell another machine's change from the cook's.
struct BookEdit {
    std::filesystem::path dir;
    std::optional<std::string> bytes;
};

// What saving an edited book recipe did: whether the cook's version was written, and which
// recipe is to be shown (the saved one, or the other machine's kept instead).
struct BookSave {
    bool written = false;
    std::optional<std::size_t> show;
};

// Owns "Wspólna książka…", "Przenieś moje przepisy do wspólnej książki" and "Wybierz wersję…",
// the book folder chosen, each book recipe's folder and the watcher of the folder. Clears the
// current recipe before any change of the collection; the other parts follow its signals.
// Waits with other machines' changes while a modal dialog (the editor) is open.
class BookPart : public QObject {
    Q_OBJECT
public:
    // The commands added to the form's menus; no book until LoadStoredBook or a choice.
    explicit BookPart(const PartContext& context);
    ~BookPart() override;

    // What leaves the shown recipe before anything moves (its comment written); false keeps
    // everything as it is.
    void SetLeaveShownRecipe(std::function<bool()> leave);

    // At the first showing, after the own part was read and before the lists are built: the
    // book stored in the settings joined and watched; one that cannot be read is said.
    void LoadStoredBook();
    // The book folder's root, when a book is chosen.
    std::optional<std::filesystem::path> Root() const;
    // The chosen book with this device's id, nullopt when no book is chosen.
    std::optional<DeviceBook> ThisDevice();

    // "Wspólna książka…": a folder chosen, prepared, stored, its recipes joined (the ones
    // that cannot be read named); the lists show the book.
    void Wspolnaksiazka1Click();
    // "Przenieś moje przepisy do wspólnej książki": every own recipe written into the book and
    // read back, each compared with the own one by its rendered page; the own file stays as
    // it is. Says how many moved and which did not.
    void Przeniesmoje1Click();
    // "Wybierz wersję…": the choice between the shown book recipe's two versions.
    void Wybierzwersje1Click();
    // The command follows the shown recipe: enabled for a book recipe with two versions.
    void UpdateBookCommands();

    // The folder of the book recipe at the position; nothing for any other recipe.
    std::optional<std::filesystem::path> RecipeDir(std::size_t position) const {
        return DirOf(position);
    }
    // Whether the recipe at the position is the book's and its folder holds a conflict copy.
    bool HasTwoVersions(std::size_t position) const;
    // A book recipe was opened: when it has two versions not offered yet in this run, the
    // choice is offered.
    void RecipeOpened(std::size_t position);

    // The book recipe at the position as the editor opens it.
    BookEdit BeginEdit(std::size_t position) const;
    // Saves the edited recipe into its folder (renamed with its title); when another machine
    // changed or removed it since BeginEdit, asks over `over` whose version stays first.
    // Characters the cook's edit could not keep are named. Throws as SaveBookRecipe.
    BookSave SaveEdited(const BookEdit& edit, const TPrzepis& recipe, const NewWords& words,
                        QWidget& over);
    // Removes the book recipe at the position (RemoveBookRecipe); the collection read again.
    void Remove(std::size_t position);

    // This device's comment of the title in the book, nullopt when it has none (or no book is
    // chosen).
    std::optional<std::string> DeviceComment(const std::string& title);
    // Writes this device's comment of the title into the book. Throws FileError.
    void SaveDeviceComment(const std::string& title, const std::string& text);
    // The other devices' comments of the title, each after a line naming the device and the
    // date; empty when there is none.
    QString OtherDevicesComments(const std::string& title);

    // Reads the book again when its files changed since; the signals say what moved.
    void ShowBookAsSaved();

signals:
    // The collection changed (the current recipe cleared): the recipe at the position, or
    // none, is to be shown.
    void collectionChanged(std::optional<std::size_t> show);
    // The book was read again: each recipe stands where `moves` says, the current one (if any
    // is left) at `shown`.
    void bookMoved(const solvarin::RecipeMoves& moves, std::optional<std::size_t> shown);
    // The recipe shown, of this title, was removed on another machine; none is current.
    void shownRecipeRemoved(const std::string& title);
    // The shown recipe is the book's and its folder changed: it is shown again in place.
    void shownRecipeChanged();
    // The folders a page may load pictures from beyond the program's: the book's root or none.
    void bookFolderChanged(std::optional<std::filesystem::path> root);
    // A device's files in the book (plan, lists, comments) changed, or a device came.
    void deviceFilesChanged();

private:
    void CreateActions();
    bool LeaveShownRecipe();
    std::string Device();
    void Join(const std::filesystem::path& root);
    void ReadBook();
    void ReadBookAgain();
    void Watch();
    void BookFilesChanged();
    void WatchDevices();
    void DeviceFilesChanged();
    std::optional<std::size_t> PositionOf(const std::filesystem::path& dir) const;
    std::optional<std::filesystem::path> DirOf(std::size_t position) const;
    void ResolveVersions(std::size_t position);
    ClashAnswer AskVersions(std::size_t position, const TPrzepis& other,
                            const std::string& secondTitle, bool moreFollow);

    Ui::mainform& ui_;
    QWidget& window_;
    TKolekcja& kolekcja_;
    CurrentRecipe& current_;
    const ProgramFolder& katalog_;
    WindowMessages& messages_;
    MainSettings& settings_;
    std::function<bool()> leaveShownRecipe_;
    std::optional<BookFolder> book_;
    std::string device_;
    // Parallel to the book part of the collection.
    std::vector<std::filesystem::path> dirs_;
    std::set<std::filesystem::path> twoVersions_;
    std::set<std::filesystem::path> offered_;
    CooksFilesWatcher* watcher_ = nullptr;
    // The devices' own files apart: a plan saved does not read the recipes again.
    CooksFilesWatcher* deviceWatcher_ = nullptr;
    bool waiting_ = false; // for a modal dialog to close
    bool devicesWaiting_ = false;
    QAction* Wspolnaksiazka1 = nullptr;
    QAction* Przeniesmoje1 = nullptr;
    QAction* Wybierzwersje1 = nullptr;
};

} // namespace solvarin
