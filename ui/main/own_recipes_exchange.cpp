// Recipes in and out: "Importuj przepis…" and "Eksportuj…" in the "&Plik" menu.

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <algorithm>
#include <map>

#include "ui/common/cp1250_text.h"
#include "ui/common/path_text.h"
#include "ui/editor/formyfrm.h"
#include "ui/main/clash_dialog.h"
#include "ui/main/current_recipe.h"
#include "ui/main/desktop.h"
#include "ui/main/file_places.h"
#include "ui/main/import_review_dialog.h"
#include "ui/main/main_settings.h"
#include "ui/main/own_recipes_part.h"
#include "ui/main/pasted_recipe.h"
#include "ui/main/window_messages.h"
#include "ui_mainform.h"

#include "core/database/database_writer.h"
#include "core/database/import_clashes.h"
#include "core/database/own_recipes.h"
#include "core/exchange/exchange_format.h"
#include "core/exchange/known_recipe.h"
#include "core/exchange/line_doubts.h"
#include "core/exchange/recipe_draft.h"
#include "core/text/errors.h"
#include "core/text/text.h"
#include "core/text/text_file.h"
#include "jsonld/recipe_json.h"

namespace solvarin {

namespace {

// ChosenTarget compares the filter the dialog returns with kDatabaseFilter, so both export dialogs
// build their filter lists from these constants. A label typed out separately in a dialog would
// stop matching after the next change of wording here.
const QString kRecipeJsonFilter = QStringLiteral("Przepis schema.org JSON-LD (*.json)");
const QString kRecipesJsonFilter = QStringLiteral("Przepisy schema.org JSON-LD (*.json)");
const QString kDatabaseFilter = QStringLiteral("Baza przepis\u00F3w Solvarin (*.xml)");

// Where and how to write what the export dialog was answered with: the filter picked decides
// for a name typed without the extension of either format.
ExportTarget ChosenTarget(const ChosenFile& chosen) {
    // A filter other than kDatabaseFilter, an empty one included, means JSON-LD.
    const ExchangeFormat format =
        chosen.filter == kDatabaseFilter ? ExchangeFormat::Database : ExchangeFormat::JsonLd;
    return ExportTargetFor(DialogFilePath(chosen.name), format);
}

// AskCountedNames looks this unit up with FindExact and writes it into recipe lines, so it has to
// be spelled exactly as the unit dictionary spells it.
constexpr const char* kPieces = "szt.";

// A name offered in the folder the export starts in.
QString InFolder(const QString& folder, const QString& name) {
    // Without a remembered folder the bare name is offered and the dialog picks the place.
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

} // namespace

void OwnRecipesPart::CreateExchangeActions() {
    Importujprzepis1 = new QAction(QStringLiteral("&Importuj przepis\u2026"), &window_);
    Importujprzepis1->setObjectName(QStringLiteral("Importujprzepis1"));
    Eksportuj1 = new QAction(QStringLiteral("&Eksportuj\u2026"), &window_);
    Eksportuj1->setObjectName(QStringLiteral("Eksportuj1"));
    // Before "Koniec": the menu ends with the separator and the closing command.
    QAction* before = ui_.Plik1->actions().size() >= 2
                          ? ui_.Plik1->actions().at(ui_.Plik1->actions().size() - 2)
                          : nullptr;
    Wklejprzepis1 = new QAction(QStringLiteral("Wk&lej przepis ze schowka"), &window_);
    Wklejprzepis1->setObjectName(QStringLiteral("Wklejprzepis1"));
    // Each action goes in front of the same `before`, so the menu shows them in the order of these
    // calls: file, page, clipboard, export, export of own recipes. `before` was picked while the
    // menu held only its original entries; were it looked up after an insertion, "second from the
    // end" would still have to mean the separator. With fewer than two entries it is null and
    // insertAction appends.
    ui_.Plik1->insertAction(before, Importujprzepis1);
    CreatePageImportAction(before);
    ui_.Plik1->insertAction(before, Wklejprzepis1);
    ui_.Plik1->insertAction(before, Eksportuj1);
    Eksportujmoje1 = new QAction(QStringLiteral("Eksportuj &moje przepisy\u2026"), &window_);
    Eksportujmoje1->setObjectName(QStringLiteral("Eksportujmoje1"));
    ui_.Plik1->insertAction(before, Eksportujmoje1);
    connect(Importujprzepis1, &QAction::triggered, this, &OwnRecipesPart::Importujprzepis1Click);
    connect(Wklejprzepis1, &QAction::triggered, this, &OwnRecipesPart::Wklejprzepis1Click);
    connect(Eksportuj1, &QAction::triggered, this, &OwnRecipesPart::Eksportuj1Click);
    connect(Eksportujmoje1, &QAction::triggered, this, &OwnRecipesPart::Eksportujmoje1Click);
    // The export of own recipes depends on the collection and not on the shown recipe, so its
    // state is worked out as the menu opens.
    connect(ui_.Plik1, &QMenu::aboutToShow, this, [this] {
        Eksportuj1->setEnabled(current_.Get() != nullptr);
        Eksportujmoje1->setEnabled(!OwnRecipePositions(kolekcja_).empty());
    });
}

void OwnRecipesPart::Importujprzepis1Click() {
    messages_.Guarded([this] {
        const QString file = messages_.desktop().OpenFileName(
            &window_,
            QStringLiteral(
                "Importuj przepis (bez sieci: najpierw zapisz stron\u0119 w przegl\u0105darce)"),
            QStringLiteral("Strony i pliki przepis\u00F3w (*.html *.htm *.json *.xml);;"
                           "Wszystkie pliki (*)"),
            FilePlaces(settings_).StartFolderFor(FileKind::Import));
        if (file.isEmpty())
            return;
        // Remembered before the file is read: a file that then fails to import still sets the
        // folder the next import starts in. Imports and exports keep separate folders.
        FilePlaces(settings_).RememberFolderFor(FileKind::Import, file);
        const std::filesystem::path path = DialogFilePath(file);
        // The file's name decides, not its content. A database file may bring many recipes and
        // skips the editor; anything else is read as a page holding one recipe.
        if (IsDatabaseFileName(path))
            ImportDatabaseFile(path);
        else
            ImportRecipeFrom(ReadRecipePage(path));
    });
}

void OwnRecipesPart::ImportDatabaseFile(const std::filesystem::path& file) {
    const TKolekcja imported = ReadImportFile(file);
    if (imported.przepisy.empty()) {
        messages_.ShowError(QStringLiteral("W tym pliku nie ma przepisu."));
        return;
    }
    // The questions for the whole file are answered before ImportOwnRecipes runs, so the import
    // itself is one call with all the choices in hand.
    const ImportChoices choices = AskImportChoices(imported);
    const ImportOutcome outcome = ImportOwnRecipes(kolekcja_, katalog_, imported, nullptr, choices);
    // TWlasne::kNone means there is no recipe to show: the current one stays and no signal goes
    // out. The report below is given either way.
    if (outcome.shown != TWlasne::kNone) {
        current_.Clear(); // the recipes may have moved
        emit collectionChanged(outcome.shown);
    }
    messages_.Inform(FromUtf8(ImportReport(outcome)));
}

// No page address is passed, so ImportRecipeFrom takes the recipe as one read without the network
// and its picture is not fetched.
void OwnRecipesPart::Wklejprzepis1Click() {
    messages_.Guarded(
        [this] { ImportRecipeFrom(PastedRecipeSource(QGuiApplication::clipboard()->mimeData())); });
}

// Takes one recipe from bytes to the editor: read, draft, question about a known recipe, picture,
// review, missing word forms, editor. Until RunEditor this method changes only its own draft, so
// each early return simply drops the import.
void OwnRecipesPart::ImportRecipeFrom(const std::string& bytes, const std::string& pageAddress) {
    // A page that does not read is said in the error box; nothing is opened.
    WebRecipe web = ReadFirstRecipe(bytes);
    // A page fetched by its address is known by it later, when it does not name itself.
    if (web.url.empty())
        web.url = pageAddress;
    // The address has to be in `web` by now: the draft is built from it here and `web` is not read
    // again.
    RecipeDraft draft = DraftFromWeb(web, kolekcja_);
    // Only a warning: the draft already has "?" in those places and the import goes on.
    if (!draft.unheld.empty()) {
        QStringList names;
        for (const std::string& u : draft.unheld)
            names << FromUtf8(u);
        messages_.ShowError(QStringLiteral("Tych znak\u00F3w nie da si\u0119 zapisa\u0107; "
                                           "stoi w ich miejscu \u201E?\u201D: ") +
                            names.join(QStringLiteral(", ")));
    }
    // A recipe the cook has is asked about first: keeping theirs needs no review.
    std::vector<std::string> addresses;
    // A page that names itself keeps its own address in web.url, and the one it was fetched from
    // would be lost. Passing it separately lets the search use both.
    if (!pageAddress.empty())
        addresses.push_back(pageAddress);
    const std::optional<std::size_t> known = FindKnownRecipe(kolekcja_, draft.przepis, addresses);
    std::optional<std::size_t> replaced;
    if (known) {
        // Worked out before the question because the dialog receives it; KeepBoth then gives the
        // draft this very title.
        const std::string second = FreeTitle(kolekcja_, draft.przepis.tytul);
        // The last argument is false because a single recipe arrives here and no further clash
        // follows.
        switch (AskClash(*known, draft.przepis, second, false).choice) {
        case ClashChoice::KeepMine:
        case ClashChoice::Skip:
            return;
        case ClashChoice::TakeNew:
            // The editor opens on the page's version in the place of the cook's.
            if (!kolekcja_.IsOwnRecipe(*known))
                return;
            replaced = *known;
            break;
        case ClashChoice::KeepBoth:
            draft.przepis.tytul = second;
            break;
        }
    }
    // Fetched after the clash question, so keeping the old recipe costs no download, and before
    // the review, which shows the resulting note.
    const QString pictureNote = FetchDraftPicture(draft, pageAddress);
    ImportReviewDialog review(draft, kolekcja_, pictureNote, &window_);
    if (messages_.desktop().RunDialog(review) != QDialog::Accepted)
        return;
    // Must come before the editor opens: it rewrites lines of draft.przepis, and the words it
    // returns are the entries those lines now refer to.
    const NewWords words = AskCountedNames(draft);
    // The draft holds one flag per row while the editor wants row numbers: flags {false, true,
    // true} become {1, 2}.
    std::vector<int> marked;
    for (std::size_t i = 0; i < draft.marked.size(); ++i)
        if (draft.marked[i])
            marked.push_back(static_cast<int>(i));
    const QString caption = QStringLiteral("Importowany przepis");
    // Both ways emit collectionChanged before returning true. The picture step below counts on
    // that: it asks current_ for the position of the recipe just saved, and without a position the
    // picture is not kept.
    const bool saved = replaced ? RunEditor(draft.przepis, *replaced, caption, marked, words)
                                : EditNewOwnRecipe(draft.przepis, caption, marked, words);
    // The saved recipe is the one shown now.
    if (saved && keepPicture_ && !draft.pictureBytes.empty())
        if (const std::optional<std::size_t> position = current_.Position())
            keepPicture_(*position, draft.pictureBytes);
}

void OwnRecipesPart::SetImportedPicture(
    std::function<void(std::size_t, const std::string& bytes)> keep) {
    keepPicture_ = std::move(keep);
}

// Changes the matching lines of the draft in place and returns the new dictionary entries. They
// are not added to the collection here; the editor's save receives them together with the recipe.
NewWords OwnRecipesPart::AskCountedNames(RecipeDraft& draft) {
    // A counted name the dictionaries lack has no unit to inflect it by: once the cook gives its
    // four forms it is counted in pieces, so "2 marchewki" scales to "5 marchewek".
    NewWords words;
    // Without this unit in the dictionary the rewritten lines would name a unit that does not
    // exist, so nothing is asked.
    if (kolekcja_.slwJednostki.FindExact(kPieces) == nullptr)
        return words;
    // One dialog serves all lines with the same name. Only accepted names are stored, so a name
    // the cook declined is asked about again at its next line.
    std::map<std::string, std::string> named; // the name as read -> its new entry's name
    for (std::size_t i = 0; i < draft.lines.size(); ++i) {
        const std::vector<LineDoubt> doubts = LineDoubts(draft.lines[i], kolekcja_);
        // The whole list must match, order included. A line with a further doubt, or with just one
        // of these two, is left to the editor.
        if (doubts != std::vector<LineDoubt>{LineDoubt::UnknownIngredient, LineDoubt::NoUnit})
            continue;
        // draft.lines and draft.przepis.skladniki run in parallel: index i is the same line in
        // both.
        TSkladnik& line = draft.przepis.skladniki[i];
        // The dialog works on a copy, so cancelling it leaves the draft's line untouched.
        TSkladnik counted = line;
        counted.jednostka = kPieces;
        if (!named.count(line.nazwa)) {
            TFormyFrm forms(kolekcja_, counted, false, words, &window_, true);
            if (messages_.desktop().RunDialog(forms) != QDialog::Accepted)
                continue; // the line stays as read, marked for the editor
            TSlwSkladnik entry = forms.Ingredient();
            // The dictionary names a word by its nominative, as the cook gave it, unless a word
            // has that name already.
            const auto taken = [this, &words](const std::string& name) {
                // Names accepted earlier in this import are not in the dictionary yet, so `words`
                // is searched as well. Otherwise two entries could end up under one name.
                return kolekcja_.slwSkladniki.FindNoCase(name) != nullptr ||
                       std::any_of(words.skladniki.begin(), words.skladniki.end(),
                                   [&name](const TSlwSkladnik& e) {
                                       return AsciiEqualNoCase(e.nazwa, name);
                                   });
            };
            // For a line read as "marchewki" whose m_lp is given as "marchewka", the entry is
            // renamed to "marchewka" and `named` maps the first to the second. A later "marchewki"
            // line then gets "marchewka" without a dialog.
            if (!entry.m_lp.empty() && !taken(entry.m_lp))
                entry.nazwa = entry.m_lp;
            // Read before the entry is moved from on the next line.
            named[line.nazwa] = entry.nazwa;
            words.skladniki.push_back(std::move(entry));
        }
        line.jednostka = kPieces;
        line.nazwa = named[line.nazwa];
    }
    return words;
}

void OwnRecipesPart::Eksportuj1Click() {
    messages_.Guarded([this] {
        const std::optional<std::size_t> position = current_.Position();
        if (!position)
            return;
        // The collection holds its texts in code page 1250; Qt needs them converted.
        const QString title = FromCp1250(kolekcja_.przepisy[*position].tytul);
        const ChosenFile chosen = messages_.desktop().ExportFileName(
            &window_,
            InFolder(FilePlaces(settings_).StartFolderFor(FileKind::Export),
                     title + QStringLiteral(".json")),
            kRecipeJsonFilter + QStringLiteral(";;") + kDatabaseFilter);
        if (chosen.name.isEmpty())
            return;
        FilePlaces(settings_).RememberFolderFor(FileKind::Export, chosen.name);
        const ExportTarget target = ChosenTarget(chosen);
        // The dialog was modal: the position is read again, not kept across it.
        const TPrzepis* recipe = current_.Get();
        if (!recipe)
            return;
        std::string bytes;
        // The database format takes a list of positions, here a list of one; JSON-LD is built from
        // the recipe itself.
        if (target.format == ExchangeFormat::Database)
            bytes = WriteDatabase(ExportContent(kolekcja_, {*current_.Position()}));
        else
            bytes = WriteRecipeJson(WebFromRecipe(*recipe, kolekcja_));
        // The content is complete before the file is touched, so a failure while building it
        // leaves an existing file as it was.
        WriteFileAtomic(target.file, bytes);
    });
}

void OwnRecipesPart::Eksportujmoje1Click() {
    messages_.Guarded([this] {
        if (OwnRecipePositions(kolekcja_).empty())
            return;
        // The offered name ends in .xml and the database filter comes first, the reverse of the
        // single-recipe export.
        const ChosenFile chosen = messages_.desktop().ExportFileName(
            &window_,
            InFolder(FilePlaces(settings_).StartFolderFor(FileKind::Export),
                     QStringLiteral("Moje przepisy.xml")),
            kDatabaseFilter + QStringLiteral(";;") + kRecipesJsonFilter);
        if (chosen.name.isEmpty())
            return;
        FilePlaces(settings_).RememberFolderFor(FileKind::Export, chosen.name);
        // Listed after the dialog closes, so the positions fit the collection as it is now.
        const std::vector<std::size_t> own = OwnRecipePositions(kolekcja_);
        const ExportTarget target = ChosenTarget(chosen);
        std::string bytes;
        if (target.format == ExchangeFormat::Database) {
            bytes = WriteDatabase(ExportContent(kolekcja_, own));
        } else {
            // All recipes go into one JSON-LD file, in the order of their positions in `own`.
            std::vector<WebRecipe> recipes;
            for (const std::size_t position : own)
                recipes.push_back(WebFromRecipe(kolekcja_.przepisy[position], kolekcja_));
            bytes = WriteRecipesJson(recipes);
        }
        WriteFileAtomic(target.file, bytes);
    });
}

} // namespace solvarin
