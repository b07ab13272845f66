#pragma once
// The main window: the lists, the page, the portions, the comment, the notebook and output.

#include <QMainWindow>
#include <QMessageBox>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/collection.h"
#include "model/program_folder.h"

class QTimer;
class TOdczytFrm;

namespace Ui {
class mainform;
}

namespace solvarin {
class CategoryListModel;
class Desktop;
class MainSettings;
class RecipeListModel;
} // namespace solvarin

// What a main window is built with; the defaults are the running program's.
struct MainformSetup {
    // The program folder; empty: the executable's folder.
    std::filesystem::path katalog;
    // Message boxes, dialogs and address handlers; null: the real desktop.
    std::shared_ptr<solvarin::Desktop> desktop;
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
    // The program folder.
    const solvarin::ProgramFolder& katalog() const { return katalog_; }
    // The loading window.
    TOdczytFrm* OdczytFrm() const { return odczytFrm_; }

    // Reads one database file into the collection with the loading window on screen.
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
    // Sets Timer1's interval; 0 stops it, as the music switch expects.
    void SetTimer1Interval(int ms);
    // Shows the standard error box ("Solvarin", error icon, OK, the full-stop rule).
    void ShowError(const QString& text);
    // Shows a message box through the desktop; the button pressed.
    QMessageBox::StandardButton ShowMessage(const QString& text, const QString& caption,
                                            QMessageBox::Icon icon,
                                            QMessageBox::StandardButtons buttons);

    // Window events.
    void FormShow();
    void FormActivate();
    void FormCloseQuery(bool& canClose);
    void Koniec1Click();

    // The lists, the portions and the comment.
    void ListView1Change();
    void ListView2Change();
    void SpinEdit1Change();
    void SpeedButton7Click();

    // The page view's navigation hook and the notebook tab.
    void WebBrowser1BeforeNavigate2(const QString& address, bool& cancel);
    void PageControl1Change();
    void ListBox1Click();
    void SpeedButton2Click();
    void ListBox1KeyDown(int key);
    void Otwrznotes1Click();

    // Output: save, print, copy, send.
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();

    // The search, the about box, the web link and the music (filled in mainform_extras.cpp).
    void SpeedButton1Click();
    void Informacje1Click();
    void Image10Click();
    void Aktywny1Click();
    void Timer1Timer();
    void StartMusic();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Extras;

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
    int CommentWidth() const;
    bool SaveCurrentComment();
    void LoadCurrentComment();
    void ShowRenderedPage(const std::string& pageText);
    QString NoPageFileText() const;
    void Guarded(const std::function<void()>& handler);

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
    Extras* extras_ = nullptr;
    QString saveName_;
    // Set when the page file could not be written for the current recipe: the file then holds
    // another recipe's page, so nothing may copy or save it.
    std::optional<QString> pageFileError_;
    bool shown_ = false;
};
