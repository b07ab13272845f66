// Recipes in and out: "Importuj przepis…" and "Eksportuj…" in the "&Plik" menu.

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>

#include "core/database/database_writer.h"
#include "core/database/own_recipes.h"
#include "core/exchange/exchange_format.h"
#include "core/exchange/recipe_draft.h"
#include "core/text/errors.h"
#include "core/text/text.h"
#include "core/text/text_file.h"
#include "jsonld/recipe_json.h"
#include "ui/common/path_text.h"
#include "ui/main/desktop.h"
#include "ui/main/mainform.h"
#include "ui_mainform.h"

using namespace solvarin;

// Brings recipes in from a file or the clipboard and writes them out to a file, behind four
// commands added to the Plik1 menu. Web pages, JSON and clipboard text become a draft that goes to
// the recipe editor, while a database file is added straight to the own recipes and its first new
// recipe is shown. Export goes the other way, turning the current recipe or all own recipes into
// one block of bytes that is written in a single call. In both directions the chosen path decides
// between the database format and the web one. Exceptions caught here end as an error box.
void Tmainform::CreateExchangeActions() {
    Importujprzepis1 = new QAction(QStringLiteral("&Importuj przepis\u2026"), this);
    Importujprzepis1->setObjectName(QStringLiteral("Importujprzepis1"));
    Eksportuj1 = new QAction(QStringLiteral("&Eksportuj\u2026"), this);
    Eksportuj1->setObjectName(QStringLiteral("Eksportuj1"));
    // Before "Koniec": the menu ends with the separator and the closing command.
    QAction* before = ui_->Plik1->actions().size() >= 2
                          ? ui_->Plik1->actions().at(ui_->Plik1->actions().size() - 2)
                          : nullptr;
    Wklejprzepis1 = new QAction(QStringLiteral("Wk&lej przepis ze schowka"), this);
    Wklejprzepis1->setObjectName(QStringLiteral("Wklejprzepis1"));
    // Every insertion uses the same anchor, so the commands appear in the order of these calls:
    // import, paste, export, export of all own recipes. With a null anchor Qt appends them at the
    // end instead.
    ui_->Plik1->insertAction(before, Importujprzepis1);
    ui_->Plik1->insertAction(before, Wklejprzepis1);
    ui_->Plik1->insertAction(before, Eksportuj1);
    Eksportujmoje1 = new QAction(QStringLiteral("Eksportuj &moje przepisy\u2026"), this);
    Eksportujmoje1->setObjectName(QStringLiteral("Eksportujmoje1"));
    ui_->Plik1->insertAction(before, Eksportujmoje1);
    connect(Importujprzepis1, &QAction::triggered, this, &Tmainform::Importujprzepis1Click);
    connect(Wklejprzepis1, &QAction::triggered, this, &Tmainform::Wklejprzepis1Click);
    connect(Eksportuj1, &QAction::triggered, this, &Tmainform::Eksportuj1Click);
    connect(Eksportujmoje1, &QAction::triggered, this, &Tmainform::Eksportujmoje1Click);
    // The enabled states are worked out only when the menu is about to open, so they can be out of
    // date in between. That is why both export handlers test their condition again.
    connect(ui_->Plik1, &QMenu::aboutToShow, this, [this] {
        Eksportuj1->setEnabled(aktualny_ != nullptr);
        Eksportujmoje1->setEnabled(!OwnRecipePositions(kolekcja_).empty());
    });
}

void Tmainform::Importujprzepis1Click() {
    const QString file = desktop_->OpenFileName(
        this,
        QStringLiteral(
            "Importuj przepis (bez sieci: najpierw zapisz stron\u0119 w przegl\u0105darce)"),
        QStringLiteral("Strony i pliki przepis\u00F3w (*.html *.htm *.json *.xml);;"
                       "Wszystkie pliki (*)"));
    if (file.isEmpty())
        return;
    try {
        const std::filesystem::path path = DialogFilePath(file);
        // A database file may bring several recipes and bypasses the editor; anything else is read
        // as a page and yields one draft.
        if (IsDatabaseFileName(path))
            ImportDatabaseFile(path);
        else
            ImportRecipeFrom(ReadRecipePage(path));
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
}

void Tmainform::ImportDatabaseFile(const std::filesystem::path& file) {
    std::size_t added = 0;
    ChangeOwnRecipes([&] { added = ImportOwnRecipesFile(kolekcja_, katalog_, file); });
    // The imported recipes are the last ones: what another writer saved comes before them.
    const std::size_t first = kolekcja_.przepisy.size() - added;
    // With nothing added, `first` equals the collection's size and points past the last recipe, so
    // this test must come before ShowOwnRecipe. With 3 added and 120 recipes afterwards, `first`
    // is 117.
    if (added == 0) {
        ShowError(QStringLiteral("W tym pliku nie ma przepisu."));
        return;
    }
    aktualny_ = nullptr; // the recipes may have moved
    ShowOwnRecipe(first);
    ShowMessage(QStringLiteral("Dodano przepisy do moich przepis\u00F3w: %1.").arg(added),
                QStringLiteral("Informacja:"), QMessageBox::Information, QMessageBox::Ok);
}

void Tmainform::Wklejprzepis1Click() {
    ImportRecipeFrom(QGuiApplication::clipboard()->text().toStdString());
}

// Shared by file and clipboard import. A failure to read or convert ends here with a message,
// before the editor opens.
void Tmainform::ImportRecipeFrom(const std::string& bytes) {
    RecipeDraft draft;
    try {
        draft = DraftFromWeb(ReadFirstRecipe(bytes), kolekcja_);
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
        return;
    }
    // Characters that could not be held do not stop the import: the user is told which ones they
    // are, then the editor still opens on the draft.
    if (!draft.unheld.empty()) {
        QStringList names;
        for (const std::string& u : draft.unheld)
            names << QString::fromStdString(u);
        ShowError(QStringLiteral("Tych znak\u00F3w nie da si\u0119 zapisa\u0107; stoi w ich "
                                 "miejscu \u201E?\u201D: ") +
                  names.join(QStringLiteral(", ")));
    }
    // Turns the per-row flags into the row indexes the editor expects: flags false, true, true
    // give 1 and 2.
    std::vector<int> marked;
    for (std::size_t i = 0; i < draft.marked.size(); ++i)
        if (draft.marked[i])
            marked.push_back(static_cast<int>(i));
    EditNewOwnRecipe(draft.przepis, QStringLiteral("Importowany przepis"), marked);
}

void Tmainform::Eksportuj1Click() {
    if (!aktualny_)
        return;
    // The title is held in CP1250 and must become UTF-8 before Qt can use it in the suggested file
    // name.
    const QString title = QString::fromStdString(Cp1250ToUtf8(aktualny_->tytul));
    const QString file = desktop_->ExportFileName(
        this, title + QStringLiteral(".json"),
        QStringLiteral(
            "Przepis schema.org JSON-LD (*.json);;Baza przepis\u00F3w Solvarin (*.xml)"));
    if (file.isEmpty())
        return;
    try {
        std::string bytes;
        if (IsDatabaseFileName(DialogFilePath(file))) {
            // ExportContent takes positions, not pointers. The subtraction gives the index only
            // because `aktualny_` points into this very vector; a pointer kept after the vector
            // has reallocated would give nonsense.
            const auto position = static_cast<std::size_t>(aktualny_ - kolekcja_.przepisy.data());
            bytes = WriteDatabase(ExportContent(kolekcja_, {position}));
        } else {
            bytes = WriteRecipeJson(WebFromRecipe(*aktualny_, kolekcja_));
        }
        // The bytes are complete before the target is touched, so a failed conversion leaves an
        // existing file as it was.
        WriteFileAtomic(DialogFilePath(file), bytes);
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
}

void Tmainform::Eksportujmoje1Click() {
    const std::vector<std::size_t> own = OwnRecipePositions(kolekcja_);
    if (own.empty())
        return;
    const QString file = desktop_->ExportFileName(
        this, QStringLiteral("Moje przepisy.xml"),
        QStringLiteral(
            "Baza przepis\u00F3w Solvarin (*.xml);;Przepisy schema.org JSON-LD (*.json)"));
    if (file.isEmpty())
        return;
    try {
        const std::filesystem::path path = DialogFilePath(file);
        std::string bytes;
        if (IsDatabaseFileName(path)) {
            // All positions go into one ExportContent call, which makes a single database of them.
            bytes = WriteDatabase(ExportContent(kolekcja_, own));
        } else {
            // The JSON branch converts recipe by recipe, in the order of `own`, and writes the
            // list as one document.
            std::vector<WebRecipe> recipes;
            for (const std::size_t position : own)
                recipes.push_back(WebFromRecipe(kolekcja_.przepisy[position], kolekcja_));
            bytes = WriteRecipesJson(recipes);
        }
        WriteFileAtomic(path, bytes);
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
}
