#pragma once
// The main window: the lists, the page, the portions, the comment, the notebook and output.

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/collection.h"
#include "core/model/program_folder.h"
#include "core/render/recipe_page.h"

class QAction;
class QCheckBox;
class QLabel;
class QModelIndex;
class QTimer;
class QUrl;
class TOdczytFrm;

namespace Ui {
class mainform;
}

namespace solvarin {
struct PlanEntry;
class CategoryListModel;
class Desktop;
class MainSettings;
class RecipeListModel;
struct LoadObserver;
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

// Owns the collection and every shared object for the whole run. Handlers keep the form's
// names; every rule they apply lives in core.
class Tmainform : public QMainWindow {
    Q_OBJECT
public:
    // Creates the empty collection, the loading window and the optional parts; restores the
    // stored placement.
    explicit Tmainform(MainformSetup setup = {}, QWidget* parent = nullptr);
    ~Tmainform() override;

    // The collection read at the first showing.
    solvarin::TKolekcja& przepisy() { return kolekcja_; }
    // The recipe rendered last, or null.
    solvarin::TPrzepis* aktualny() const { return aktualny_; }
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
    // Renders the recipe into the page file and shows it; null makes no recipe current.
    void RenderRecipe(solvarin::TPrzepis* recipe);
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

    // First showing: "play" created, commands disabled, databases read, lists built, a random
    // recipe shown, the stored music switch applied.
    void FormShow();
    // The window became active: the category list is repainted.
    void FormActivate();
    // Closing asked: "play" written, "Koniec pracy?" asked; on Yes the comment, placement and
    // sizes are saved (a comment that cannot be saved keeps the window open).
    void FormCloseQuery(bool& canClose);
    // "&Koniec": closes the window through FormCloseQuery.
    void Koniec1Click();

    // A category chosen: the recipe list is filled with its recipes (or the search hits).
    void ListView1Change();
    // A recipe chosen: the shown recipe's comment saved, the chosen one rendered, the portions
    // box set to its portions, its comment loaded.
    void ListView2Change();
    // The portions box's text changed: the number becomes the chosen portions, the page is
    // rendered again.
    void SpinEdit1Change();
    // "&Twój komentarz": shows or hides the comment box.
    void SpeedButton7Click();

    // "&Miary kuchenne" (the check box and the menu item): the switch stored and the current
    // recipe rendered again at its portions and scroll position.
    void CheckBox1Click(bool on);
    // "Przelicz według &składnika...": the dialog of the lines with a quantity; the recipe
    // scaled so that the chosen line is the amount typed.
    void Przeliczwedlugskladnika1Click();
    // The page view's context menu: on an ingredient row, scaling by that line is offered.
    void WebBrowser1ContextPopup(const QPoint& pos);
    // Scales the current recipe so that line `line` is `typed` ("140 g"); false (the reason
    // shown) when the amount does not read or convert, and then nothing changes.
    bool ScaleByIngredient(std::size_t line, const QString& typed);
    // Whether kitchen amounts are on.
    bool KitchenAmounts() const { return kitchen_; }

    // "Dodaj do &planu" and the strip's "Do pl&anu": the current recipe joins the plan at its
    // current portions, and the plan file is written.
    void DodajDoPlanu1Click();
    // "U&lubiony" and the strip's star: the current recipe becomes a favourite or stops being
    // one, and the favourites file is written.
    void Ulubiony1Click();
    // "&Co ugotuję?": the dialog of the ingredients at hand, then the recipes ranked by what
    // they lack in the recipe list (search-results mode).
    void CoUgotuje1Click();
    // "L&ista zakupów z planu": the merged list written into the notebook and shown.
    void ListaZPlanu1Click();
    // A plan entry's portions edited in place: kept and written.
    void PlanPortionsChange(int row, int portions);
    // The plan tab's Usuń (or Delete): the current entry removed.
    void PlanUsunClick();
    // The plan tab's Wyczyść: after the question, every entry removed.
    void PlanWyczyscClick();
    // "&Gotuj" (F11) and the strip's button: cooking mode on the current recipe at its
    // portions, full screen; an open one is brought forward instead.
    void Gotuj1Click();
    // The cooking-mode window while it is open, else null.
    QWidget* CookingWindow() const;

    // The plan, in the order the cook made it.
    const std::vector<solvarin::PlanEntry>& Plan() const;
    // The cook's favourite titles.
    const std::vector<std::string>& Favourites() const;

    // Before every navigation of the page view: commands enabled, the notebook pseudo-links
    // carried out (and the navigation cancelled).
    void WebBrowser1BeforeNavigate2(const QString& address, bool& cancel);
    // Tab switched: the notebook list is re-read when its tab is active.
    void PageControl1Change();
    // A notebook entry selected: shown in the page view.
    void ListBox1Click();
    // The delete button: the selected notebook entry deleted (a failure is reported and the
    // entry stays listed).
    void SpeedButton2Click();
    // A key in the notebook list: Delete, with any modifiers, deletes the selected entry.
    void ListBox1KeyDown(int key);
    // "&Otwórz notes": the notebook tab made active.
    void Otwrznotes1Click();

    // "&Zapisz": the rendered page saved under a chosen name with ".html" appended.
    void SpeedButton3Click();
    // "&Drukuj": the print dialog, then the shown page.
    void SpeedButton4Click();
    // "&Kopiuj": the page view's selection to the clipboard.
    void SpeedButton5Click();
    // "&Wyślij": the current recipe handed to the mail client.
    void SpeedButton6Click();

    // "&Szukaj": the search dialog, then its hits listed.
    void SpeedButton1Click();
    // "&Informacje": the about box.
    void Informacje1Click();
    // The logo: the program's web page.
    void Image10Click();
    // "&Aktywny": the music switched off or on.
    void Aktywny1Click();
    // Timer1's tick: the music track restarted when it has ended.
    void Timer1Timer();

    // "Nowy przepis": the editor on an empty recipe; saved into the own recipes.
    void Nowyprzepis1Click();
    // "Edytuj przepis": the editor on the shown recipe, when it is one of the cook's.
    void Edytujprzepis1Click();
    // "Kopiuj do moich przepisów": the editor on a copy of the shown recipe under a new title.
    void Kopiujdomoich1Click();
    // "Usuń przepis": the shown own recipe removed after a question; its comment only if the
    // cook says so.
    void Usunprzepis1Click();
    // "Importuj przepis…": a saved page or a JSON-LD file read into a draft, opened in the
    // editor with the lines not understood marked; nothing is saved until the cook saves. A
    // database file (.xml, another cook's export) adds all its recipes at once.
    void Importujprzepis1Click();
    // "Wklej przepis ze schowka": the same with JSON-LD (or a page's source) from the clipboard.
    void Wklejprzepis1Click();
    // "Eksportuj…": the shown recipe as JSON-LD (.json) or as our own database file (.xml).
    void Eksportuj1Click();
    // "Eksportuj moje przepisy…": every own recipe in one file, a database file or JSON-LD.
    void Eksportujmoje1Click();
    // Opens the editor on a draft (a new recipe, a copy, an imported recipe) with some table
    // rows marked; saved as a new own recipe, then shown. Whether it was saved.
    bool EditNewOwnRecipe(const solvarin::TPrzepis& draft, const QString& caption,
                          const std::vector<int>& markedRows = {});

protected:
    // The first showing restores the two sizes, then runs FormShow.
    void showEvent(QShowEvent* event) override;
    // Every way of closing goes through FormCloseQuery.
    void closeEvent(QCloseEvent* event) override;
    // Activation runs FormActivate.
    void changeEvent(QEvent* event) override;
    // The Delete key of the notebook list.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab walk the controls in the order the window shows them, past none that
    // is hidden, disabled or squeezed to nothing.
    bool focusNextPrevChild(bool next) override;

private:
    struct Extras;

    solvarin::LoadObserver LoadingWindowObserver();
    void CreateExtras();
    void WireWidgets();
    void WireMenu();
    void SetUpLists();
    void RestorePlacement();
    void RestoreSizes();
    void StorePlacementAndSizes();
    void ApplyStoredMusic();
    void SelectRandomEntries();
    void DisableOutputCommands();
    void EnableOutputCommands();
    void SetCommentWidth(int width);
    void UseSharpPictures();
    void UpdateCommentFocus();
    void ShowStatus(const QString& message, const QString& name, const QString& nameless);
    QString Title() const;
    void ListView2Clicked(const QModelIndex& index);
    void OpenExternal(const QUrl& url);
    QString SettledPortionsText(const QString& text) const;
    int CommentWidth() const;
    bool SaveCurrentComment();
    void LoadCurrentComment();
    void ShowRenderedPage(const std::string& pageText, bool keepPlace);
    QString NoPageFileText() const;
    void Guarded(const std::function<void()>& handler);
    void CreateKitchenControls();
    solvarin::PageOptions PageOptionsFor(const solvarin::TPrzepis& recipe) const;
    solvarin::Measures OutputMeasures() const;
    void OpenHaveDialog(std::optional<std::size_t> line);
    void CreateCookingControls();
    struct PlanPart;
    void CreatePlanPart();
    void LoadCooksFiles();
    void UpdatePlanCommands();
    void ShowPlan();
    void StorePlan();
    std::vector<std::size_t> FavouriteRecipes() const;
    void CreateOwnRecipeActions();
    void CreateExchangeActions();
    void ImportRecipeFrom(const std::string& bytes);
    // Adds the recipes of a database file's bytes to the own ones and shows the first; says
    // how many, or that there are none. Throws as ImportOwnRecipes.
    void ImportDatabaseFile(const std::filesystem::path& file);
    bool RunEditor(const solvarin::TPrzepis& draft, std::size_t edited, const QString& caption,
                   const std::vector<int>& markedRows);
    bool LeaveShownRecipe();
    void ShowOwnRecipe(std::optional<std::size_t> position);
    std::optional<std::size_t> ShownOwnRecipe() const;
    // Another program's changes to the cook's files, shown where the cook is.
    void WatchCooksFiles();
    void CooksFilesChanged();
    void ShowOwnRecipesAsSaved();
    void ShowListsAsSaved();
    // Runs a change of the own recipes; when it throws, the shown recipe is pointed to again.
    void ChangeOwnRecipes(const std::function<void()>& change);
    // Whether the editor's recipe is saved over another program's version of it saved since
    // the editor opened (asked over `over`); true when there is none.
    bool KeepEditOverOtherVersion(std::size_t edited, QWidget& over,
                                  const std::function<bool(QWidget&, const QString&)>& ask);

    std::unique_ptr<Ui::mainform> ui_;
    std::shared_ptr<solvarin::Desktop> desktop_;
    std::unique_ptr<solvarin::MainSettings> settings_;
    solvarin::ProgramFolder katalog_;
    solvarin::TKolekcja kolekcja_;
    solvarin::TPrzepis* aktualny_ = nullptr;
    solvarin::CategoryListModel* categories_ = nullptr;
    solvarin::RecipeListModel* recipes_ = nullptr;
    TOdczytFrm* odczytFrm_ = nullptr;
    QTimer* Timer1 = nullptr;
    // A plain member, reset first on destruction: the music switch refers to Timer1 and the
    // menu's check item, which Qt deletes with the window's children.
    std::unique_ptr<Extras> extras_;
    QString saveName_;
    // Set when the page file could not be written for the current recipe: the file then holds
    // another recipe's page, so nothing may copy or save it.
    std::optional<QString> pageFileError_;
    bool shown_ = false;
    // The comment box's text as read from (or last written to) the shown recipe's comment.
    std::optional<QString> commentShown_;
    QLabel* status_ = nullptr; // the notebook's short messages
    QTimer* statusTimer_ = nullptr;
    // Kitchen amounts: the switch, and the recipe last scaled by an ingredient with the
    // page's note about it (until its portions are chosen again).
    bool kitchen_ = false;
    QCheckBox* CheckBox1 = nullptr;
    QAction* Miarykuchenne1 = nullptr;
    QAction* Przeliczwedlugskladnika1 = nullptr;
    QAction* Nowyprzepis1 = nullptr;
    QAction* Importujprzepis1 = nullptr;
    QAction* Wklejprzepis1 = nullptr;
    QAction* Eksportuj1 = nullptr;
    QAction* Eksportujmoje1 = nullptr;
    QAction* Edytujprzepis1 = nullptr;
    QAction* Kopiujdomoich1 = nullptr;
    QAction* Usunprzepis1 = nullptr;
    struct ScaledBy {
        solvarin::TPrzepis* recipe = nullptr;
        std::string note;
    };
    std::optional<ScaledBy> scaledBy_;
    bool settingPortionsBox_ = false;
    // Cooking mode: its command, its strip button and the window while open (owned by Qt).
    QAction* Gotuj1 = nullptr;
    QWidget* SpeedButton10 = nullptr;
    QPointer<QWidget> cooking_;
    // The plan, the favourites and "Co ugotuję?": plain data and widgets the window owns.
    std::unique_ptr<PlanPart> plan_;
};
