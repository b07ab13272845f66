#pragma once
// A recipe's photo from the main window: "Dodaj zdjęcie…" and "Usuń zdjęcie", and where the
// page, cooking mode and the import find it.

#include <QByteArray>
#include <QObject>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "core/model/collection.h"
#include "core/model/program_folder.h"
#include "core/render/page_photo.h"
#include "ui/main/part_context.h"

class QAction;

namespace solvarin {

// Owns the two photo commands of "&Przepis". A photo belongs to the cook's own recipes and to
// a book's; the delivered ones have none. Nothing is kept of a recipe across a change of the
// collection: its place is asked for by position each time.
class PhotoPart : public QObject {
    Q_OBJECT
public:
    // The commands added to "&Przepis", disabled until a recipe that may have a photo is shown.
    explicit PhotoPart(const PartContext& context);

    // Which recipes are a book's: the folder of the recipe at a position in its book, nothing
    // for any other recipe. Without it no recipe is a book's.
    void SetBookRecipeDir(std::function<std::optional<std::filesystem::path>(std::size_t)> dir);

    // Where the recipe at the position keeps its photo; nothing for a delivered recipe.
    std::optional<std::filesystem::path> PhotoDirFor(std::size_t position) const;
    // The photo its page shows; nothing when it has none.
    std::optional<PagePhoto> PagePhotoFor(std::size_t position) const;
    // Its full picture (full.jpg); nothing when it has no photo.
    std::optional<std::filesystem::path> FullPhotoFor(std::size_t position) const;

    // Makes `bytes` (a JPEG or PNG picture, e.g. the one an imported page names) the photo of
    // the recipe at the position, replacing the one it had, and says photoChanged. Throws
    // Error (Polish) for a recipe that keeps no photo or a picture EncodePhoto refuses, and
    // FileError; then nothing is written.
    void SavePhotoFor(std::size_t position, const QByteArray& bytes);

    // "Dodaj zdjęcie…": a JPEG or PNG file chosen (starting in the Pictures folder) becomes
    // the shown recipe's photo; a refused picture is said in the error box.
    void Dodajzdjecie1Click();
    // "Usuń zdjęcie": after a question, the shown recipe's photo removed.
    void Usunzdjecie1Click();
    // "Dodaj zdjęcie…" only for a recipe that keeps a photo, "Usuń zdjęcie" only for one that
    // has one.
    void UpdatePhotoCommands();

signals:
    // The photo of the recipe at the position was added, replaced or removed.
    void photoChanged(std::size_t position);

private:
    std::optional<std::filesystem::path> ShownPhotoDir(std::size_t position) const;

    QWidget& window_;
    const TKolekcja& kolekcja_;
    const CurrentRecipe& current_;
    const ProgramFolder& katalog_;
    WindowMessages& messages_;
    MainSettings& settings_;
    std::function<std::optional<std::filesystem::path>(std::size_t)> bookRecipeDir_;
    QAction* Dodajzdjecie1 = nullptr;
    QAction* Usunzdjecie1 = nullptr;
};

} // namespace solvarin
