#pragma once
// Save, print, copy and send, and the rule that makes them available.

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "core/model/collection.h"
#include "core/model/program_folder.h"
#include "core/render/recipe_page.h"
#include "ui/main/part_context.h"

namespace solvarin {

// Takes the strip's output buttons and the "&Plik" menu's output items from the form; keeps
// the name last saved under.
class OutputPart : public QObject {
    Q_OBJECT
public:
    // The buttons wired; their state as the form has it.
    explicit OutputPart(const PartContext& context);

    // The measures the mail is written with.
    void SetMeasures(std::function<Measures()> measures);
    // Why the page file does not hold the current page (then it is not saved), or nullopt.
    void SetPageFileProblem(std::function<std::optional<QString>()> problem);
    // The folders beyond the program's whose photos a saved page carries (a shared book's).
    void SetPhotoFolders(std::function<std::vector<std::filesystem::path>()> folders);

    // Save, print, copy, send and the comment button off, with the menu items.
    void DisableOutputCommands();
    // The same on, with the search.
    void EnableOutputCommands();

    // "&Zapisz": the rendered page saved under a chosen name with ".html" appended; the dialog
    // offers the name chosen the previous time, before any the current recipe's title.
    void SpeedButton3Click();
    // "&Drukuj": the print dialog, then the shown page.
    void SpeedButton4Click();
    // "&Kopiuj": the page view's selection to the clipboard.
    void SpeedButton5Click();
    // "&Wyślij": the current recipe handed to the mail client.
    void SpeedButton6Click();

private:
    // The name the save dialog starts with: the previous one, else the title's file name.
    QString OfferedSaveName() const;

    Ui::mainform& ui_;
    QWidget& window_;
    const TKolekcja& kolekcja_;
    const CurrentRecipe& current_;
    const ProgramFolder& katalog_;
    WindowMessages& messages_;
    std::function<Measures()> measures_;
    std::function<std::optional<QString>()> pageFileProblem_;
    std::function<std::vector<std::filesystem::path>()> photoFolders_;
    QString saveName_;
};

} // namespace solvarin
