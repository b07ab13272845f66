#pragma once
// Kitchen amounts and scaling by what is on hand: the switch, the dialog and the page's menu.

#include <QObject>
#include <QString>
#include <cstddef>
#include <optional>
#include <string>

#include "core/model/collection.h"
#include "core/render/recipe_page.h"
#include "ui/main/part_context.h"

class QAction;
class QCheckBox;
class QPoint;

namespace solvarin {

class RecipeMoves;

// Owns the "&Miary kuchenne" switch (check box and menu item), the scaling command, its
// dialog and the page view's context menu; remembers which recipe was last scaled by an
// ingredient, by position, with the page's note about it.
class KitchenPart : public QObject {
    Q_OBJECT
public:
    // The switch as stored, beside the form's portions box; the commands in "&Przepis".
    explicit KitchenPart(const PartContext& context);

    // Whether kitchen amounts are on.
    bool KitchenAmounts() const { return kitchen_; }
    // The measures every output uses.
    Measures OutputMeasures() const;
    // How the recipe at the position is rendered: the measures, and the note of a scaling by
    // an ingredient while it lasts.
    PageOptions PageOptionsFor(std::size_t position) const;
    // The check box, for the strip's tab order.
    QCheckBox* Switch() const { return CheckBox1; }

    // The switch (the check box and the menu item): stored, and the recipe page rendered
    // again in place.
    void CheckBox1Click(bool on);
    // "Przelicz według &składnika...": the dialog of the lines with a quantity.
    void Przeliczwedlugskladnika1Click();
    // The page view's context menu: on an ingredient row, scaling by that line is offered.
    void WebBrowser1ContextPopup(const QPoint& pos);
    // Scales the current recipe so that line `line` is `typed` ("140 g"); false (the reason
    // shown) when the amount does not read or convert, and then nothing changes.
    bool ScaleByIngredient(std::size_t line, const QString& typed);
    // The cook chose portions: the scaling's note goes.
    void ForgetScaling() { scaledBy_.reset(); }
    // After the own part was read again: the scaling's note stays with its recipe while that
    // is still the one shown (`shown`, where it stands now).
    void FollowMoves(const RecipeMoves& moves, std::optional<std::size_t> shown);

signals:
    // The measures changed: the recipe page, when it is the one shown, is to be rendered again
    // where the cook is reading.
    void renderAgain();
    // A scaling set these portions (`exact`, as the page writes them); the box shows the
    // whole number nearest to them.
    void scaled(long long boxNumber, const QString& exact);

private:
    void OpenHaveDialog(std::optional<std::size_t> line);
    std::optional<std::size_t> IngredientRowAt(const QPoint& pos) const;

    Ui::mainform& ui_;
    QWidget& window_;
    TKolekcja& kolekcja_;
    const CurrentRecipe& current_;
    MainSettings& settings_;
    WindowMessages& messages_;
    bool kitchen_ = false;
    QCheckBox* CheckBox1 = nullptr;
    QAction* Miarykuchenne1 = nullptr;
    QAction* Przeliczwedlugskladnika1 = nullptr;
    struct ScaledBy {
        std::size_t position = 0;
        std::string note;
    };
    std::optional<ScaledBy> scaledBy_;
};

} // namespace solvarin
