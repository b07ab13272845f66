#pragma once
// The notebook tab, its short messages, and the page's links that add to the notebook.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "core/model/collection.h"
#include "core/model/program_folder.h"
#include "core/render/recipe_page.h"
#include "ui/main/part_context.h"

class QEvent;
class QLabel;
class QTimer;

namespace solvarin {

// Takes the notebook tab, its list and its delete button from the form; owns the strip's
// short message. Shows entries in the form's page view.
class NotebookPart : public QObject {
    Q_OBJECT
public:
    // The list empty until its tab is opened; Delete in the list deletes the selected entry.
    explicit NotebookPart(const PartContext& context);

    // The measures a shopping list is written with.
    void SetMeasures(std::function<Measures()> measures);
    // Why the page file does not hold the current page (then it is not added), or nullopt.
    void SetPageFileProblem(std::function<std::optional<QString>()> problem);

    // The notebook's pseudo-links of the recipe page carried out, the navigation cancelled.
    void BeforeNavigate(const QString& address, bool& cancel);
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

signals:
    // The notebook tab became the active one: the recipe's portions do not apply.
    void tabOpened();

protected:
    // The Delete key of the notebook list.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowStatus(const QString& message, const QString& name, const QString& nameless);
    QString Title() const;

    Ui::mainform& ui_;
    QWidget& window_;
    const TKolekcja& kolekcja_;
    const CurrentRecipe& current_;
    const ProgramFolder& katalog_;
    WindowMessages& messages_;
    std::function<Measures()> measures_;
    std::function<std::optional<QString>()> pageFileProblem_;
    QLabel* status_ = nullptr; // the notebook's short messages
    QTimer* statusTimer_ = nullptr;
};

} // namespace solvarin
