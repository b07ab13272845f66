/*
 * Finds, writes and removes a recipe's photo for the main window. A request starts from a position
 * in the collection, which PhotoDirFor turns into a folder; no folder is remembered between calls,
 * so a changed collection cannot leave a stale one behind. SavePhotoFor does the writing for the
 * menu command and for its other callers alike. Adding and removing both end by refreshing the two
 * commands and then emitting photoChanged, so a listener that asks for the photo again finds the
 * files as they now are.
 */
#include "ui/main/photo_part.h"

#include <QAction>
#include <QMenu>

#include "core/book/book_folder.h"
#include "core/book/recipe_photo.h"
#include "core/text/errors.h"
#include "core/text/text_file.h"
#include "ui/common/cp1250_text.h"
#include "ui/common/path_text.h"
#include "ui/main/current_recipe.h"
#include "ui/main/desktop.h"
#include "ui/main/file_places.h"
#include "ui/main/photo_image.h"
#include "ui/main/window_messages.h"
#include "ui_mainform.h"

namespace solvarin {

namespace {

// The window becomes the parent, so Qt deletes the action with it; the object name lets findChild
// reach it.
QAction* NamedAction(QWidget& window, const QString& text, const char* name) {
    auto* action = new QAction(text, &window);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

PhotoPart::PhotoPart(const PartContext& context)
    : window_(context.window), kolekcja_(context.kolekcja), current_(context.current),
      katalog_(context.katalog), messages_(context.messages), settings_(context.settings) {
    Dodajzdjecie1 = NamedAction(window_, QStringLiteral("Dodaj &zdj\u0119cie..."), "Dodajzdjecie1");
    Usunzdjecie1 =
        NamedAction(window_, QStringLiteral("Usu\u0144 zd&j\u0119cie..."), "Usunzdjecie1");
    context.ui.Przepis1->addAction(Dodajzdjecie1);
    context.ui.Przepis1->addAction(Usunzdjecie1);
    connect(Dodajzdjecie1, &QAction::triggered, this, &PhotoPart::Dodajzdjecie1Click);
    connect(Usunzdjecie1, &QAction::triggered, this, &PhotoPart::Usunzdjecie1Click);
    // What the commands depend on can change without this part being told, so their state is
    // worked out again each time the menu opens.
    connect(context.ui.Przepis1, &QMenu::aboutToShow, this, &PhotoPart::UpdatePhotoCommands);
    UpdatePhotoCommands();
}

// Setting the function does not refresh the commands; they follow at the next UpdatePhotoCommands,
// at the latest when the menu opens.
void PhotoPart::SetBookRecipeDir(
    std::function<std::optional<std::filesystem::path>(std::size_t)> dir) {
    bookRecipeDir_ = std::move(dir);
}

// May throw InvalidTitleError for a title that cannot name a folder. ShownPhotoDir and
// UpdatePhotoCommands read that as "no photo"; SavePhotoFor and the click handlers let it through.
std::optional<std::filesystem::path> PhotoPart::PhotoDirFor(std::size_t position) const {
    const std::optional<std::filesystem::path> book =
        bookRecipeDir_ ? bookRecipeDir_(position) : std::nullopt;
    return RecipePhotoDir(katalog_, kolekcja_, position, book);
}

// Narrower than PhotoDirFor: the folder must also hold a photo now. Errors other than
// InvalidTitleError still reach the caller.
std::optional<std::filesystem::path> PhotoPart::ShownPhotoDir(std::size_t position) const {
    try {
        const std::optional<std::filesystem::path> dir = PhotoDirFor(position);
        if (dir && HasPhotoIn(*dir))
            return dir;
    } catch (const InvalidTitleError&) {
        // A title that names no folder (another program wrote it) has no photo to show.
    }
    return std::nullopt;
}

std::optional<PagePhoto> PhotoPart::PagePhotoFor(std::size_t position) const {
    const std::optional<std::filesystem::path> dir = ShownPhotoDir(position);
    return dir ? PagePhotoIn(*dir) : std::nullopt;
}

std::optional<std::filesystem::path> PhotoPart::FullPhotoFor(std::size_t position) const {
    const std::optional<std::filesystem::path> dir = ShownPhotoDir(position);
    if (!dir)
        return std::nullopt;
    return BookFolder::PhotoFull(*dir);
}

void PhotoPart::SavePhotoFor(std::size_t position, const QByteArray& bytes) {
    const std::optional<std::filesystem::path> dir = PhotoDirFor(position);
    if (!dir)
        throw Error("Zdj\u0119cie mo\u017Cna doda\u0107 tylko do w\u0142asnego przepisu albo "
                    "przepisu ze wsp\u00F3lnej ksi\u0105\u017Cki.");
    // Every size is made before the first file is written: a refused picture writes nothing.
    const EncodedPhoto photo = EncodePhoto(bytes);
    // If writing throws, photoChanged is not emitted and the error goes to the caller.
    WritePhotoFiles(*dir, photo);
    UpdatePhotoCommands();
    emit photoChanged(position);
}

void PhotoPart::Dodajzdjecie1Click() {
    messages_.Guarded([this] {
        const std::optional<std::size_t> position = current_.Position();
        // Asked before the file dialog, so the cook does not pick a picture for a recipe that
        // cannot keep one.
        if (!position || !PhotoDirFor(*position)) {
            messages_.Inform(QStringLiteral(
                "Zdj\u0119cie mo\u017Cna doda\u0107 tylko do w\u0142asnego przepisu albo "
                "przepisu ze wsp\u00F3lnej ksi\u0105\u017Cki."));
            return;
        }
        const QString name = messages_.desktop().OpenFileName(
            &window_, QStringLiteral("Dodaj zdj\u0119cie"),
            QStringLiteral("Zdj\u0119cia (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG);;"
                           "Wszystkie pliki (*)"),
            FilePlaces(settings_).StartFolderFor(FileKind::Photo));
        if (name.isEmpty())
            return;
        // Remembered before the picture is read, so the next dialog starts in this folder even
        // when the picture is refused.
        FilePlaces(settings_).RememberFolderFor(FileKind::Photo, name);
        // One byte past the bound is enough to refuse a file too large, without reading it all.
        const std::string bytes = ReadFileBytes(DialogFilePath(name), kPhotoMaxFileBytes + 1);
        // A file of exactly kPhotoMaxFileBytes arrives whole and passes the size bound; a longer
        // one arrives one byte over it, and EncodePhoto refuses it.
        SavePhotoFor(*position, QByteArray::fromStdString(bytes));
    });
}

void PhotoPart::Usunzdjecie1Click() {
    messages_.Guarded([this] {
        const std::optional<std::size_t> position = current_.Position();
        // A folder here implies a position, which is why the code below may dereference position
        // after testing dir alone.
        const std::optional<std::filesystem::path> dir =
            position ? PhotoDirFor(*position) : std::nullopt;
        // Checked again at the click, since the photo may have gone after the command was enabled;
        // then there is nothing to ask about.
        if (!dir || !HasPhotoIn(*dir))
            return;
        const QString title = FromCp1250(kolekcja_.przepisy[*position].tytul);
        if (!messages_.Ask(QStringLiteral("Usun\u0105\u0107 zdj\u0119cie przepisu \u201E%1\u201D?")
                               .arg(title)))
            return;
        // A book's recipe folder stays with its recipe; an own recipe's photo folder is the
        // photo's alone.
        const bool ownFolder = !(bookRecipeDir_ && bookRecipeDir_(*position));
        RemovePhotoFiles(*dir, ownFolder);
        UpdatePhotoCommands();
        emit photoChanged(*position);
    });
}

void PhotoPart::UpdatePhotoCommands() {
    const std::optional<std::size_t> position = current_.Position();
    std::optional<std::filesystem::path> dir;
    // Caught here because the constructor and the menu's aboutToShow call this outside Guarded.
    try {
        dir = position ? PhotoDirFor(*position) : std::nullopt;
    } catch (const InvalidTitleError&) {
        // A title that names no folder keeps no photo; the commands just stay off.
    }
    Dodajzdjecie1->setEnabled(dir.has_value());
    // Needs no try of its own: ShownPhotoDir turns an unusable title into nothing.
    Usunzdjecie1->setEnabled(position && ShownPhotoDir(*position));
}

} // namespace solvarin
