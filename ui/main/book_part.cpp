/*
 * Keeps the recipes of a shared folder loaded behind the own ones in the collection and carries
 * the cook's edits back into that folder. Join chooses the book and reads it; from then on the
 * watchers lead to ShowBookAsSaved, which rereads the book, works out where the recipes moved and
 * signals it. Saving, removing and choosing a version change the files first and then reread them.
 * dirs_ must stay parallel to the book recipes, because PositionOf and DirOf convert between
 * folder and position through it. The current recipe is cleared before each reload, as its
 * position may no longer hold.
 */
#include "ui/main/book_part.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <system_error>

#include "core/book/device_merge.h"
#include "core/book/sync_conflict.h"
#include "core/render/recipe_page.h"
#include "core/text/cp1250_fold.h"
#include "core/text/errors.h"
#include "core/text/text.h"
#include "core/text/text_file.h"
#include "jsonld/book_recipe.h"
#include "jsonld/book_store.h"
#include "ui/common/cp1250_text.h"
#include "ui/common/path_text.h"
#include "ui/main/clash_dialog.h"
#include "ui/main/cooks_files_watcher.h"
#include "ui/main/current_recipe.h"
#include "ui/main/desktop.h"
#include "ui/main/file_places.h"
#include "ui/main/main_settings.h"
#include "ui/main/recipe_moves.h"
#include "ui/main/window_messages.h"
#include "ui_mainform.h"

namespace solvarin {

namespace fs = std::filesystem;

namespace {

// A while after the dialog that kept the change waiting may have closed.
constexpr int kRetryMs = 300;

// The window is the parent, so Qt deletes the action with it and BookPart can keep plain pointers.
QAction* NamedAction(QWidget& window, const QString& text, const char* name) {
    auto* action = new QAction(text, &window);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// A missing file gives nullopt and an empty one does not, which lets SaveEdited tell a removed
// recipe from a changed one. With the error_code overload, a check that fails counts as no file
// instead of throwing.
std::optional<std::string> FileBytes(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return std::nullopt;
    return ReadFileBytes(file);
}

// The characters of `before` that `after` no longer holds.
std::vector<std::string> Lost(const std::vector<std::string>& before,
                              const std::vector<std::string>& after) {
    // Order and repeats are kept: {a, b, b} before and {a} after give {b, b}.
    std::vector<std::string> lost;
    for (const std::string& c : before)
        if (std::find(after.begin(), after.end(), c) == after.end())
            lost.push_back(c);
    return lost;
}

QString Listed(const std::vector<std::string>& items) {
    QStringList texts;
    for (const std::string& item : items)
        texts.push_back(QString::fromUtf8(item));
    return texts.join(QStringLiteral(", "));
}

} // namespace

BookPart::BookPart(const PartContext& context)
    : ui_(context.ui), window_(context.window), kolekcja_(context.kolekcja),
      current_(context.current), katalog_(context.katalog), messages_(context.messages),
      settings_(context.settings) {
    CreateActions();
}

BookPart::~BookPart() = default;

void BookPart::CreateActions() {
    Wspolnaksiazka1 = NamedAction(window_, QStringLiteral("Ws&p\u00F3lna ksi\u0105\u017Cka..."),
                                  "Wspolnaksiazka1");
    Przeniesmoje1 = NamedAction(
        window_, QStringLiteral("P&rzenie\u015B moje przepisy do wsp\u00F3lnej ksi\u0105\u017Cki"),
        "Przeniesmoje1");
    Wybierzwersje1 =
        NamedAction(window_, QStringLiteral("W&ybierz wersj\u0119..."), "Wybierzwersje1");
    // For an empty menu value(0) is null, and inserting before null appends. All three insertions
    // go before the same old first entry, so they end up in the order they are made, with the
    // separator next to the older entries.
    QAction* first = ui_.Plik1->actions().value(0);
    ui_.Plik1->insertAction(first, Wspolnaksiazka1);
    ui_.Plik1->insertAction(first, Przeniesmoje1);
    ui_.Plik1->insertSeparator(first);
    ui_.Przepis1->addAction(Wybierzwersje1);
    connect(Wspolnaksiazka1, &QAction::triggered, this, &BookPart::Wspolnaksiazka1Click);
    connect(Przeniesmoje1, &QAction::triggered, this, &BookPart::Przeniesmoje1Click);
    connect(Wybierzwersje1, &QAction::triggered, this, &BookPart::Wybierzwersje1Click);
    // The state is worked out again whenever either menu opens, so a recipe shown in the meantime
    // needs no call here.
    connect(ui_.Przepis1, &QMenu::aboutToShow, this, &BookPart::UpdateBookCommands);
    connect(ui_.Plik1, &QMenu::aboutToShow, this, &BookPart::UpdateBookCommands);
    UpdateBookCommands();
}

void BookPart::UpdateBookCommands() {
    const std::optional<std::size_t> shown = current_.Position();
    Wybierzwersje1->setEnabled(shown && HasTwoVersions(*shown));
    Przeniesmoje1->setEnabled(book_.has_value());
}

void BookPart::SetLeaveShownRecipe(std::function<bool()> leave) {
    leaveShownRecipe_ = std::move(leave);
}

// Without a callback nothing holds the shown recipe, so leaving it is allowed.
bool BookPart::LeaveShownRecipe() {
    return leaveShownRecipe_ ? leaveShownRecipe_() : true;
}

std::optional<fs::path> BookPart::Root() const {
    return book_ ? std::optional(book_->root()) : std::nullopt;
}

std::optional<DeviceBook> BookPart::ThisDevice() {
    if (!book_)
        return std::nullopt;
    return DeviceBook{*book_, Device()};
}

// The id is loaded or made when first needed and then kept, so one run uses one id throughout. An
// empty device_ means it was not asked for yet.
std::string BookPart::Device() {
    if (device_.empty())
        device_ = LoadOrMakeDeviceId(katalog_.DeviceIdFile());
    return device_;
}

// The order matters. book_ is replaced only after the folder was prepared, so a failure there
// leaves the former book chosen. ReadBook works on the new book_, and bookFolderChanged goes out
// once the recipes are loaded. The lists are not told here; Wspolnaksiazka1Click does that itself.
void BookPart::Join(const fs::path& root) {
    const BookFolder book(root);
    PrepareBookFolder(book, Device());
    book_ = book;
    ReadBook();
    emit bookFolderChanged(root);
}

// The former book is unloaded before book_ is tested, so without a book only the own recipes
// remain. dirs_ and twoVersions_ describe the unloaded recipes and are emptied with them.
// Unreadable folders are reported last, when the readable recipes are already in place, so one bad
// folder does not hold back the others.
void BookPart::ReadBook() {
    current_.Clear();
    UnloadBook(kolekcja_);
    dirs_.clear();
    twoVersions_.clear();
    if (!book_)
        return;
    const BookLoad load = LoadBook(*book_, kolekcja_);
    dirs_ = load.dirs;
    for (const RecipeVersions& v : FindRecipeConflicts(book_->root()))
        twoVersions_.insert(v.dir);
    Watch();
    UpdateBookCommands();
    if (load.unreadable.empty())
        return;
    QString text = QStringLiteral("Tych przepis\u00F3w wsp\u00F3lnej ksi\u0105\u017Cki nie "
                                  "da si\u0119 odczyta\u0107:");
    for (const UnreadableBookRecipe& u : load.unreadable)
        text += QStringLiteral("\n") + PathText(u.dir.filename()) + QStringLiteral(": ") +
                QString::fromUtf8(u.reason);
    messages_.ShowError(text);
}

void BookPart::LoadStoredBook() {
    const QString stored = settings_.ReadBookFolder();
    if (stored.isEmpty())
        return;
    const fs::path root = DialogFilePath(stored);
    std::error_code ec;
    // A folder on a drive not mounted now is not made anew: the cook learns it is missing.
    if (!fs::is_directory(root, ec)) {
        // The stored setting is left as it is, so a later start finds the book again once its
        // drive is back.
        messages_.ShowError(QStringLiteral("Nie ma folderu wsp\u00F3lnej ksi\u0105\u017Cki %1; "
                                           "jej przepisy nie s\u0105 pokazane.")
                                .arg(stored));
        return;
    }
    messages_.Guarded([&] { Join(root); });
}

void BookPart::Wspolnaksiazka1Click() {
    messages_.Guarded([this] {
        const QString stored = settings_.ReadBookFolder();
        const QString chosen = messages_.desktop().ExistingFolder(
            &window_, QStringLiteral("Folder wsp\u00F3lnej ksi\u0105\u017Cki"),
            stored.isEmpty() ? FilePlaces(settings_).StartFolderFor(FileKind::BookFolder) : stored);
        // The cancelled choice is tested first, so the shown recipe is not left for nothing. A
        // refusal to leave it ends the command before settings or collection are touched.
        if (chosen.isEmpty() || !LeaveShownRecipe())
            return;
        FilePlaces(settings_).RememberFolderFor(FileKind::BookFolder, chosen);
        Join(DialogFilePath(chosen));
        // Stored only after Join came through: if it throws, the setting still names the former
        // book.
        settings_.WriteBookFolder(chosen);
        // Own recipes take the first positions. With 40 of them the book starts at position 40,
        // and that recipe is shown; an empty book has nothing there, hence nullopt.
        emit collectionChanged(dirs_.empty() ? std::nullopt
                                             : std::optional(kolekcja_.FirstBookRecipe()));
    });
}

void BookPart::Watch() {
    delete watcher_;
    watcher_ = nullptr;
    if (!book_)
        return;
    // Each recipe folder is watched for its files, the root for folders coming and going.
    std::vector<fs::path> files{book_->IgnoreFile()};
    for (const fs::path& dir : book_->RecipeDirs())
        files.push_back(BookFolder::RecipeFile(dir));
    for (const fs::path& dir : book_->FoldersWithoutRecipe())
        files.push_back(BookFolder::RecipeFile(dir));
    // The list of files is made from the folders as they are now, so every reading of the book has
    // to end in a new watcher, or recipes added since would go unnoticed.
    watcher_ = new CooksFilesWatcher(std::move(files), this);
    connect(watcher_, &CooksFilesWatcher::Changed, this, &BookPart::BookFilesChanged);
    WatchDevices();
}

void BookPart::WatchDevices() {
    if (deviceWatcher_)
        deviceWatcher_->deleteLater(); // it may be the one saying Changed now
    deviceWatcher_ = nullptr;
    if (!book_)
        return;
    // Each device's own files, and the folder a new device's files arrive in.
    std::vector<fs::path> files{book_->DevicesDir()};
    // Each device adds four files to the one folder: two devices make 1 + 2 × 4 = 9 paths.
    for (const std::string& device : book_->Devices())
        for (const fs::path& file : {book_->DevicePlan(device), book_->DeviceFavourites(device),
                                     book_->DevicePantry(device), book_->DeviceComments(device)})
            files.push_back(file);
    deviceWatcher_ = new CooksFilesWatcher(std::move(files), this);
    connect(deviceWatcher_, &CooksFilesWatcher::Changed, this, &BookPart::DeviceFilesChanged);
}

void BookPart::DeviceFilesChanged() {
    if (QApplication::activeModalWidget()) {
        // A dialog of the plan or the pantry may be open: the lists are read once it closed.
        if (!devicesWaiting_) {
            // One timer runs at a time, however many changes arrive meanwhile. Each round tests
            // again for a dialog, so one that closes 700 ms after the change is noticed at about
            // 900 ms, on the third try.
            devicesWaiting_ = true;
            QTimer::singleShot(kRetryMs, this, [this] {
                devicesWaiting_ = false;
                DeviceFilesChanged();
            });
        }
        return;
    }
    // A device that came has files of its own to watch.
    messages_.Guarded([this] { WatchDevices(); });
    emit deviceFilesChanged();
}

void BookPart::BookFilesChanged() {
    if (QApplication::activeModalWidget()) {
        // The editor holds positions into the collection: the book is read once it closed.
        if (!waiting_) {
            waiting_ = true;
            QTimer::singleShot(kRetryMs, this, [this] {
                // Cleared before the call: otherwise a dialog that is still open would find a wait
                // already marked, no new timer would start and the change would be lost.
                waiting_ = false;
                BookFilesChanged();
            });
        }
        return;
    }
    messages_.Guarded([this] { ShowBookAsSaved(); });
}

void BookPart::ShowBookAsSaved() {
    if (!book_)
        return;
    // All this is taken before the reload, which clears the current recipe and replaces the book's
    // recipes. The title is copied because shownRecipeRemoved needs it when the recipe itself is
    // gone.
    const std::optional<std::size_t> shownAt = current_.Position();
    const bool shownBook = shownAt && kolekcja_.IsBookRecipe(*shownAt);
    const std::string shownTitle = shownAt ? kolekcja_.przepisy[*shownAt].tytul : std::string();
    // The moves are built from the collection as it was and completed by Follow with the
    // collection as it is. If a recipe arrives ahead of the one shown at 42, Now(42) gives 43; for
    // a recipe that is gone it gives nullopt.
    RecipeMoves moves(kolekcja_);
    ReadBookAgain();
    moves.Follow(kolekcja_);
    const std::optional<std::size_t> shown = shownAt ? moves.Now(*shownAt) : std::nullopt;
    // The current recipe is set before bookMoved, so that receivers find it at its new place. The
    // signals about the shown recipe come after, when the lists can already follow the moves. A
    // shown own recipe gets neither of them, since only the book was reread.
    current_.Set(shown);
    emit bookMoved(moves, shown);
    if (shownAt && !shown)
        emit shownRecipeRemoved(shownTitle);
    else if (shownBook)
        emit shownRecipeChanged();
    UpdateBookCommands();
}

// Needs a chosen book, as book_ is used without a test. No recipe is current afterwards and no
// signal is sent, so the caller has to pass on what to show: ShowBookAsSaved by its signals,
// SaveEdited through BookSave.
void BookPart::ReadBookAgain() {
    // Folders that cannot be read now are often still arriving: they are said once chosen,
    // not at every change.
    current_.Clear();
    UnloadBook(kolekcja_);
    const BookLoad load = LoadBook(*book_, kolekcja_);
    dirs_ = load.dirs;
    twoVersions_.clear();
    for (const RecipeVersions& v : FindRecipeConflicts(book_->root()))
        twoVersions_.insert(v.dir);
    Watch();
}

// With the book starting at 40, the folder at index 2 of dirs_ is position 42. A folder that was
// not loaded gives nullopt, so callers must expect a recipe to have vanished.
std::optional<std::size_t> BookPart::PositionOf(const fs::path& dir) const {
    const auto found = std::find(dirs_.begin(), dirs_.end(), dir);
    if (found == dirs_.end())
        return std::nullopt;
    return kolekcja_.FirstBookRecipe() + static_cast<std::size_t>(found - dirs_.begin());
}

// The reverse of PositionOf: 42 - 40 gives index 2. The book test comes first because the
// subtraction is unsigned and would wrap for an own recipe.
std::optional<fs::path> BookPart::DirOf(std::size_t position) const {
    if (!kolekcja_.IsBookRecipe(position))
        return std::nullopt;
    const std::size_t index = position - kolekcja_.FirstBookRecipe();
    return index < dirs_.size() ? std::optional(dirs_[index]) : std::nullopt;
}

bool BookPart::HasTwoVersions(std::size_t position) const {
    const std::optional<fs::path> dir = DirOf(position);
    return dir && twoVersions_.count(*dir) > 0;
}

void BookPart::RecipeOpened(std::size_t position) {
    const std::optional<fs::path> dir = DirOf(position);
    // The insertion stands last on purpose. A recipe with a single version is not marked as
    // offered, so it can still be offered when a copy arrives later in the run.
    if (!dir || !twoVersions_.count(*dir) || !offered_.insert(*dir).second)
        return;
    // Once the list's selection has settled: the choice may read the book again.
    QTimer::singleShot(0, this, [this, dir = *dir] {
        messages_.Guarded([&] {
            // The folder was captured, not the position, because a reload before the timer fires
            // may shift positions. If the cook has moved on to another recipe by then, no dialog
            // opens; the menu command still offers the choice.
            const std::optional<std::size_t> position = PositionOf(dir);
            if (position && current_.Is(*position))
                ResolveVersions(*position);
        });
    });
}

void BookPart::Wybierzwersje1Click() {
    messages_.Guarded([this] {
        if (const std::optional<std::size_t> shown = current_.Position(); shown)
            ResolveVersions(*shown);
    });
}

// The position has to stay valid while the dialog is open. BookFilesChanged sees to that by
// putting off the reload as long as a modal widget is active.
ClashAnswer BookPart::AskVersions(std::size_t position, const TPrzepis& other,
                                  const std::string& secondTitle, bool moreFollow) {
    ClashDialog::Setup setup;
    setup.mine = VersionOf(kolekcja_.przepisy[position], kolekcja_);
    setup.arriving = VersionOf(other, kolekcja_);
    setup.secondTitle = QString::fromUtf8(secondTitle);
    setup.moreFollow = moreFollow;
    setup.mineCaption = QStringLiteral("Ta wersja");
    setup.arrivingCaption = QStringLiteral("Druga wersja (z innego urz\u0105dzenia)");
    ClashDialog dialog(setup, &window_);
    messages_.desktop().RunDialog(dialog);
    return dialog.Answer();
}

void BookPart::ResolveVersions(std::size_t position) {
    const std::optional<fs::path> dir = DirOf(position);
    if (!dir || !book_)
        return;
    // The copies are looked up on disk now, not taken from twoVersions_, so a copy that has gone
    // since the last reading is not asked about. The list stays fixed while the loop works through
    // it.
    std::vector<fs::path> copies;
    for (const RecipeVersions& v : FindRecipeConflicts(book_->root()))
        if (v.dir == *dir)
            copies = v.copies;
    bool changed = false;
    std::optional<ClashChoice> forAll;
    for (std::size_t n = 0; n < copies.size(); ++n) {
        const fs::path& copy = copies[n];
        const BookRecipe other = ReadBookRecipe(ReadFileBytes(copy), kolekcja_);
        // An answer meant for all is kept in forAll and used for the remaining copies without a
        // dialog. With three copies, the dialog is told that more follow for n = 0 and 1 but not
        // for 2; an answer for all at n = 0 makes it the only dialog.
        ClashChoice choice = forAll.value_or(ClashChoice::Skip);
        if (!forAll) {
            const std::string second =
                SecondVersionTitle(Cp1250ToUtf8(other.przepis.tytul), [this](const std::string& t) {
                    // Tells SecondVersionTitle whether a title already has a folder in the book,
                    // since recipes there are kept by title.
                    std::error_code ec;
                    return fs::exists(book_->RecipeDir(t), ec);
                });
            const ClashAnswer answer =
                AskVersions(position, other.przepis, second, n + 1 < copies.size());
            choice = answer.choice;
            if (answer.forAll)
                forAll = choice;
        }
        // Nothing is deleted before the cook chose.
        if (choice == ClashChoice::Skip)
            continue;
        if (choice == ClashChoice::KeepMine)
            KeepCurrentVersion(copy);
        else if (choice == ClashChoice::TakeNew)
            KeepCopyVersion(copy);
        else
            KeepBothVersions(*book_, kolekcja_, copy, BookNow());
        changed = true;
    }
    // One reload after the loop is enough, and an earlier one could shift the position that
    // AskVersions uses for every copy. When all copies were skipped, nothing on disk changed and
    // nothing is reread.
    if (changed)
        ShowBookAsSaved();
}

// The bytes are a snapshot for SaveEdited to compare with. A position outside the book gives an
// edit with an empty folder path.
BookEdit BookPart::BeginEdit(std::size_t position) const {
    BookEdit edit;
    if (const std::optional<fs::path> dir = DirOf(position)) {
        edit.dir = *dir;
        edit.bytes = FileBytes(BookFolder::RecipeFile(*dir));
    }
    return edit;
}

BookSave BookPart::SaveEdited(const BookEdit& edit, const TPrzepis& recipe, const NewWords& words,
                              QWidget& over) {
    BookSave result;
    if (!book_)
        return result;
    const fs::path file = BookFolder::RecipeFile(edit.dir);
    const std::optional<std::string> now = FileBytes(file);
    // The whole file is compared, so any changed byte counts as another version. Two nullopts are
    // equal: a file missing both then and now raises no question.
    if (now != edit.bytes) {
        const QString title = PathText(edit.dir.filename());
        const bool mine = messages_.Ask(
            now ? QStringLiteral("Przepis \u201E%1\u201D zmieniono na innym urz\u0105dzeniu, "
                                 "kiedy by\u0142 tu edytowany. Zapisa\u0107 Twoj\u0105 wersj\u0119 "
                                 "zamiast tamtej? (Nie: zostaje tamta, a zmiany z edytora "
                                 "przepadaj\u0105.)")
                      .arg(title)
                : QStringLiteral("Przepis \u201E%1\u201D usuni\u0119to na innym urz\u0105dzeniu, "
                                 "kiedy by\u0142 tu edytowany. Zapisa\u0107 go w Twojej wersji? "
                                 "(Nie: zostaje usuni\u0119ty, a zmiany z edytora "
                                 "przepadaj\u0105.)")
                      .arg(title),
            &over);
        if (!mine) {
            // The other side's state is taken over. After a change show is that recipe's position;
            // after a removal PositionOf finds nothing and show stays empty. written remains false
            // either way.
            ReadBookAgain();
            result.show = PositionOf(edit.dir);
            return result;
        }
    }
    // Named as an import names them; read from the whole text, since a recipe we wrote keeps
    // such characters only in the plain fields it was read from.
    const std::vector<std::string> unheldBefore =
        now ? FoldToCp1250(*now).unheld : std::vector<std::string>();
    // A new title names a new folder: the old one moves with its photos and other files.
    const fs::path target = book_->RecipeDir(Cp1250ToUtf8(recipe.tytul));
    std::error_code ec;
    // If the old folder is gone there is nothing to move, and the save below starts from the new
    // title alone. An existing target is refused before anything is renamed or written, so another
    // recipe's folder is not taken over.
    if (target != edit.dir && fs::exists(edit.dir, ec)) {
        if (fs::exists(target, ec))
            throw Error("W ksi\u0105\u017Cce jest ju\u017C folder \u201E" +
                        target.filename().string() + "\u201D; nic nie zosta\u0142o zapisane.");
        fs::rename(edit.dir, target, ec);
        if (ec)
            throw FileError(edit.dir, "Nie mo\u017Cna przenie\u015B\u0107 folderu " +
                                          edit.dir.string() + ". " + ec.message());
    }
    // The new units and ingredients join the collection before the save, which is given that
    // collection along with the recipe.
    for (const TSlwJednostka& e : WordsToAdd(kolekcja_, words).jednostki)
        kolekcja_.slwJednostki.Add(e);
    for (const TSlwSkladnik& e : WordsToAdd(kolekcja_, words).skladniki)
        kolekcja_.slwSkladniki.Add(e);
    const fs::path dir = SaveBookRecipe(*book_, kolekcja_, recipe, BookNow());
    result.written = true;
    // The file just written is read back and compared with the state before the save. Only
    // characters that were in the old text and are missing now are named; those that survived in
    // untouched fields are not.
    const std::vector<std::string> lost =
        Lost(unheldBefore, FoldToCp1250(ReadFileBytes(BookFolder::RecipeFile(dir))).unheld);
    ReadBookAgain();
    result.show = PositionOf(dir);
    if (!lost.empty())
        messages_.Inform(QStringLiteral("Przepis zapisano, ale w zmienionych polach nie "
                                        "zmie\u015Bci\u0142y si\u0119 znaki: %1.")
                             .arg(Listed(lost)));
    return result;
}

// Throws for a recipe outside the book before anything is deleted. No signal is sent and no recipe
// is current afterwards, so the caller has to choose what to show next.
void BookPart::Remove(std::size_t position) {
    const std::optional<fs::path> dir = DirOf(position);
    if (!dir)
        throw Error("Ten przepis nie nale\u017Cy do wsp\u00F3lnej ksi\u0105\u017Cki.");
    RemoveBookRecipe(*dir);
    ReadBookAgain();
}

std::optional<std::string> BookPart::DeviceComment(const std::string& title) {
    if (!book_)
        return std::nullopt;
    const std::string device = Device();
    for (const solvarin::DeviceComment& c : RecipeComments(*book_, title))
        if (c.device == device)
            return c.text;
    return std::nullopt;
}

// Without a chosen book this does nothing and reports nothing.
void BookPart::SaveDeviceComment(const std::string& title, const std::string& text) {
    if (book_)
        solvarin::SaveDeviceComment(*book_, Device(), title, text);
}

QString BookPart::OtherDevicesComments(const std::string& title) {
    if (!book_)
        return {};
    const std::string device = Device();
    QStringList parts;
    for (const solvarin::DeviceComment& c : RecipeComments(*book_, title)) {
        if (c.device == device)
            continue;
        QString text = FromCp1250(c.text).trimmed();
        // The three values go in by one call to arg, so a %1 typed in a comment is left as text
        // and not replaced. The comment is converted from CP1250 first, while the device and date
        // are taken as UTF-8.
        parts.push_back(
            QStringLiteral("%1, %2:\n%3")
                .arg(QString::fromStdString(c.device), QString::fromStdString(c.date), text));
    }
    return parts.join(QStringLiteral("\n\n"));
}

void BookPart::Przeniesmoje1Click() {
    messages_.Guarded([this] {
        if (!book_ || !LeaveShownRecipe())
            return;
        // Template, positions and time are taken once for the whole run, so all recipes are
        // compared by the same page and saved with the same time. The positions hold throughout,
        // as the collection is not reloaded until the loop is over.
        const std::string templ = ReadFileBytes(katalog_.PageTemplate());
        const std::vector<std::size_t> own = OwnRecipePositions(kolekcja_);
        const std::string now = BookNow();
        std::vector<std::string> failed;
        std::size_t moved = 0;
        for (const std::size_t position : own) {
            const TPrzepis& r = kolekcja_.przepisy[position];
            const std::string title = Cp1250ToUtf8(r.tytul);
            try {
                const fs::path target = book_->RecipeDir(title);
                // Moved before, and maybe edited in the book since: never written over.
                if (const std::optional<std::string> there =
                        FileBytes(BookFolder::RecipeFile(target))) {
                    // A folder already there counts as moved only if its recipe has the same title
                    // and renders to the same page. That makes the command repeatable: a second
                    // run finds the recipes of the first and writes none of them again.
                    const TPrzepis inBook = ReadBookRecipe(*there, kolekcja_).przepis;
                    if (inBook.tytul != r.tytul)
                        throw Error("jego folder zajmuje inny przepis");
                    if (RenderRecipePage(templ, inBook, kolekcja_).text !=
                        RenderRecipePage(templ, r, kolekcja_).text)
                        throw Error("w ksi\u0105\u017Cce jest ju\u017C inna jego wersja");
                    ++moved;
                    continue;
                }
                const fs::path dir = SaveBookRecipe(*book_, kolekcja_, r, now);
                // Read back as another machine would, and shown as the own one is.
                const BookRecipe back =
                    ReadBookRecipe(ReadFileBytes(BookFolder::RecipeFile(dir)), kolekcja_);
                if (RenderRecipePage(templ, back.przepis, kolekcja_).text !=
                    RenderRecipePage(templ, r, kolekcja_).text)
                    throw Error("odczytany z ksi\u0105\u017Cki wygl\u0105da inaczej");
                ++moved;
            } catch (const Error& e) {
                // A failure concerns one recipe: its title and reason are noted and the loop goes
                // on with the next.
                failed.push_back(title + " (" + e.what() + ")");
            }
        }
        // The collection learns of the new book recipes only here, and before the message, so the
        // lists are up to date when the cook reads it. With 12 own recipes and one failure it says
        // 11 of 12 and names the one left out.
        ShowBookAsSaved();
        QString text = QStringLiteral("Przeniesiono do wsp\u00F3lnej ksi\u0105\u017Cki "
                                      "przepis\u00F3w: %1 z %2. Plik moje/przepisy.xml zosta\u0142 "
                                      "bez zmian.")
                           .arg(moved)
                           .arg(own.size());
        if (!failed.empty())
            text += QStringLiteral(" Nie przeniesiono: ") + Listed(failed) + QStringLiteral(".");
        messages_.Inform(text);
    });
}

} // namespace solvarin
