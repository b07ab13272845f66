#pragma once
// The main window: the form, the collection and the parts that each keep one feature.

#include <QByteArray>
#include <QMainWindow>
#include <QMessageBox>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/collection.h"
#include "core/model/program_folder.h"
#include "ui/main/current_recipe.h"

class QPoint;
class TOdczytFrm;

namespace Ui {
class mainform;
}

namespace solvarin {
struct PlanEntry;
struct LoadObserver;
class BookPart;
class CookingPart;
class Desktop;
class KitchenPart;
class MainSettings;
class MusicLinksPart;
class NotebookPart;
class NutritionPart;
class OutputPart;
class OutsideChangesPart;
class OwnRecipesPart;
class PagePart;
class PhotoPart;
class PlanPart;
class RecipeListsPart;
class WindowMessages;
class WordsPart;
} // namespace solvarin

// What a main window is built with; the defaults are the running program's.
struct MainformSetup {
    // A portable program folder; used when `folder` is empty.
    std::filesystem::path katalog;
    // Message boxes, dialogs and address handlers; null: the real desktop.
    std::shared_ptr<solvarin::Desktop> desktop;
    // The folders chosen at start (either mode); empty: `katalog` as a portable folder.
    std::optional<solvarin::ProgramFolder> folder = std::nullopt;
};

// Owns the collection for the whole run and composes the parts; each handler the form names
// forwards to the part that keeps its feature. The parts know the current recipe only as a
// position, read through CurrentRecipe.
class Tmainform : public QMainWindow {
    Q_OBJECT
public:
    // Creates the empty collection, the loading window and the parts; restores the stored
    // placement.
    explicit Tmainform(MainformSetup setup = {}, QWidget* parent = nullptr);
    ~Tmainform() override;

    // The collection read at the first showing.
    solvarin::TKolekcja& przepisy() { return kolekcja_; }
    // The recipe rendered last, or null; valid until the collection changes.
    solvarin::TPrzepis* aktualny() const { return current_.Get(); }
    // Where every file of the run lives.
    const solvarin::ProgramFolder& katalog() const { return katalog_; }
    // The loading window.
    TOdczytFrm* OdczytFrm() const { return odczytFrm_; }

    // Reads one database file into the collection with the loading window on screen; only
    // before the lists are built, since appending may move the recipes they refer to.
    void LoadDatabase(const std::filesystem::path& file);
    // Rebuilds the category list from the collection; nothing is selected.
    void BuildCategoryList();
    // Rebuilds the recipe list: mode 0 the selected category's recipes, else the search hits.
    void FillRecipeList(int mode);
    // The category list's captions in shown order, without the last-search entry.
    std::vector<std::string> CategoryCaptions() const;
    // Renders the recipe at the position into the page file and shows it; nullopt makes no
    // recipe current.
    void RenderRecipe(std::optional<std::size_t> position);
    // Shows a local file in the page view, through the navigation hook.
    void ShowPage(const std::filesystem::path& path);
    // Sets Timer1's interval through the music switch; 0 stops it.
    void SetTimer1Interval(int ms);
    // Shows the standard error box ("Solvarin", error icon, OK, the full-stop rule).
    void ShowError(const QString& text);
    // Shows a message box through the desktop; the button pressed.
    QMessageBox::StandardButton ShowMessage(const QString& text, const QString& caption,
                                            QMessageBox::Icon icon,
                                            QMessageBox::StandardButtons buttons);

    // First showing: "play" created, commands disabled, databases read, lists built, the
    // cook's files watched for other programs' changes, a random recipe shown, the stored music
    // switch applied.
    void FormShow();
    // The window became active: the category list is repainted.
    void FormActivate();
    // Closing asked: "play" written, "Koniec pracy?" asked; on Yes the comment, placement and
    // sizes are saved (a comment that cannot be saved keeps the window open).
    void FormCloseQuery(bool& canClose);
    // "&Koniec": closes the window through FormCloseQuery.
    void Koniec1Click();

    // --- The lists and the recipe page ---
    // A category chosen: the recipe list is filled with its recipes (or the search hits).
    void ListView1Change();
    // A recipe chosen: the shown recipe's comment saved, the chosen one rendered, the portions
    // box set to its portions, its comment loaded.
    void ListView2Change();
    // The portions box's text changed: the chosen portions, the page rendered again.
    void SpinEdit1Change();
    // "&Twój komentarz": shows or hides the comment box.
    void SpeedButton7Click();
    // "&Szukaj": the search dialog, then its hits listed.
    void SpeedButton1Click();

    // --- Kitchen amounts ---
    // "&Miary kuchenne": the switch stored, the recipe page rendered again in place.
    void CheckBox1Click(bool on);
    // "Przelicz według &składnika...": the dialog of the lines with a quantity.
    void Przeliczwedlugskladnika1Click();
    // The page view's context menu: on an ingredient row, scaling by that line is offered.
    void WebBrowser1ContextPopup(const QPoint& pos);
    // Scales the current recipe so that line `line` is `typed` ("140 g"); false (the reason
    // shown) when the amount does not read or convert, and then nothing changes.
    bool ScaleByIngredient(std::size_t line, const QString& typed);
    // Whether kitchen amounts are on.
    bool KitchenAmounts() const;
    // "&Wartości odżywcze": the switch stored, the recipe page rendered again in place.
    void Wartosciodzywcze1Click(bool on);

    // --- The plan, the favourites and "Co ugotuję?" ---
    // "Dodaj do &planu": the current recipe joins the plan at its current portions.
    void DodajDoPlanu1Click();
    // "U&lubiony": the current recipe becomes a favourite or stops being one.
    void Ulubiony1Click();
    // "&Co ugotuję?": the recipes ranked by what they lack, in the recipe list.
    void CoUgotuje1Click();
    // "L&ista zakupów z planu": the merged list written into the notebook and shown.
    void ListaZPlanu1Click();
    // A plan entry's portions edited in place: kept and written.
    void PlanPortionsChange(int row, int portions);
    // The plan tab's Usuń (or Delete): the current entry removed.
    void PlanUsunClick();
    // The plan tab's Wyczyść: after the question, every entry removed.
    void PlanWyczyscClick();
    // The plan, in the order the cook made it.
    const std::vector<solvarin::PlanEntry>& Plan() const;
    // The cook's favourite titles.
    const std::vector<std::string>& Favourites() const;

    // --- Cooking mode ---
    // "&Gotuj" (F11): cooking mode on the current recipe, full screen.
    void Gotuj1Click();
    // The cooking-mode window while it is open, else null.
    QWidget* CookingWindow() const;

    // --- The notebook ---
    // Before every navigation of the page view: commands enabled, the notebook pseudo-links
    // carried out (and the navigation cancelled).
    void WebBrowser1BeforeNavigate2(const QString& address, bool& cancel);
    // Tab switched: the notebook list is re-read when its tab is active.
    void PageControl1Change();
    // A notebook entry selected: shown in the page view.
    void ListBox1Click();
    // The delete button: the selected notebook entry deleted.
    void SpeedButton2Click();
    // A key in the notebook list: Delete deletes the selected entry.
    void ListBox1KeyDown(int key);
    // "&Otwórz notes": the notebook tab made active.
    void Otwrznotes1Click();

    // --- Output ---
    // "&Zapisz": the rendered page saved under a chosen name with ".html" appended.
    void SpeedButton3Click();
    // "&Drukuj": the print dialog, then the shown page.
    void SpeedButton4Click();
    // "&Kopiuj": the page view's selection to the clipboard.
    void SpeedButton5Click();
    // "&Wyślij": the current recipe handed to the mail client.
    void SpeedButton6Click();

    // --- Music and links ---
    // "&Informacje": the about box.
    void Informacje1Click();
    // The logo: the program's web page.
    void Image10Click();
    // "&Aktywny": the music switched off or on.
    void Aktywny1Click();
    // Timer1's tick: the music track restarted when it has ended.
    void Timer1Timer();

    // --- Own recipes, import and export ---
    // "Nowy przepis": the editor on an empty recipe; saved into the own recipes.
    void Nowyprzepis1Click();
    // "Edytuj przepis": the editor on the shown recipe, when it is one of the cook's.
    void Edytujprzepis1Click();
    // "Kopiuj do moich przepisów": the editor on a copy of the shown recipe under a new title.
    void Kopiujdomoich1Click();
    // "Usuń przepis": the shown own recipe removed after a question.
    void Usunprzepis1Click();
    // "Importuj przepis…": a page, a JSON-LD file or a database file read in.
    void Importujprzepis1Click();
    // "Wklej przepis ze schowka": the same from the clipboard.
    void Wklejprzepis1Click();
    // "Importuj ze strony…": a recipe page fetched by its address, then as a saved page.
    void Importujzestrony1Click();
    // "Eksportuj…": the shown recipe as JSON-LD (.json) or as our own database file (.xml).
    void Eksportuj1Click();
    // "Eksportuj moje przepisy…": every own recipe in one file.
    void Eksportujmoje1Click();
    // "Wspólna książka…": a shared book folder chosen; its recipes join the lists.
    void Wspolnaksiazka1Click();
    // "Przenieś moje przepisy do wspólnej książki": the own recipes copied into the book.
    void Przeniesmoje1Click();
    // Opens the editor on a draft with some table rows marked; saved as a new own recipe,
    // then shown. Whether it was saved.
    bool EditNewOwnRecipe(const solvarin::TPrzepis& draft, const QString& caption,
                          const std::vector<int>& markedRows = {});

    // --- The photo ---
    // "Dodaj zdjęcie…": a JPEG or PNG file becomes the shown recipe's photo.
    void Dodajzdjecie1Click();
    // "Usuń zdjęcie": after a question, the shown recipe's photo removed.
    void Usunzdjecie1Click();
    // Makes `bytes` (a JPEG or PNG picture, e.g. an imported page's) the photo of the recipe at
    // the position, its page shown again when it is current. Throws Error (Polish) for a
    // delivered recipe or a refused picture, and FileError; nothing is written then.
    void SavePhotoFor(std::size_t position, const QByteArray& bytes);

protected:
    // The first showing restores the two sizes, then runs FormShow.
    void showEvent(QShowEvent* event) override;
    // Every way of closing goes through FormCloseQuery.
    void closeEvent(QCloseEvent* event) override;
    // Activation runs FormActivate.
    void changeEvent(QEvent* event) override;
    // Tab and Shift+Tab walk the controls in the order the window shows them, past none that
    // is hidden, disabled or squeezed to nothing.
    bool focusNextPrevChild(bool next) override;

private:
    void CreateParts();
    void ConnectParts();
    void ConnectOutsideChanges();
    void ConnectBook();
    // The shared book's folder while one is chosen: its photos are the page's too.
    std::vector<std::filesystem::path> BookFolders() const;
    void SetUpPanels();
    void UseSharpPictures();
    void RestorePlacement();
    void RestoreSizes();
    void StorePlacementAndSizes();
    solvarin::LoadObserver LoadingWindowObserver();
    void ShowAfterChange(std::optional<std::size_t> position);
    void UpdateRecipeCommands();

    std::unique_ptr<Ui::mainform> ui_;
    std::shared_ptr<solvarin::Desktop> desktop_;
    std::unique_ptr<solvarin::MainSettings> settings_;
    solvarin::ProgramFolder katalog_;
    solvarin::TKolekcja kolekcja_;
    solvarin::CurrentRecipe current_{kolekcja_};
    std::unique_ptr<solvarin::WindowMessages> messages_;
    TOdczytFrm* odczytFrm_ = nullptr;
    bool shown_ = false;
    // The parts, after what they are given; destroyed first (the window's widgets go later,
    // with Qt's children).
    std::unique_ptr<solvarin::RecipeListsPart> lists_;
    std::unique_ptr<solvarin::PagePart> page_;
    std::unique_ptr<solvarin::KitchenPart> kitchen_;
    std::unique_ptr<solvarin::NutritionPart> nutrition_;
    std::unique_ptr<solvarin::NotebookPart> notebook_;
    std::unique_ptr<solvarin::OutputPart> output_;
    std::unique_ptr<solvarin::PlanPart> plan_;
    std::unique_ptr<solvarin::OwnRecipesPart> own_;
    std::unique_ptr<solvarin::PhotoPart> photo_;
    std::unique_ptr<solvarin::WordsPart> words_;
    std::unique_ptr<solvarin::CookingPart> cooking_;
    std::unique_ptr<solvarin::MusicLinksPart> music_;
    std::unique_ptr<solvarin::OutsideChangesPart> outside_;
    std::unique_ptr<solvarin::BookPart> book_;
};
