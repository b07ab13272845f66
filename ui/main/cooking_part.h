#pragma once
// Cooking mode from the main window: the command, the strip's button and the window.

#include <QObject>
#include <QPointer>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/model/collection.h"
#include "core/model/program_folder.h"
#include "core/render/recipe_page.h"
#include "ui/main/part_context.h"

class QAction;

namespace solvarin {

// Owns "&Gotuj" (F11), its strip button, and the cooking-mode window while it is open (the
// window is Qt's, deleted when closed).
class CookingPart : public QObject {
    Q_OBJECT
public:
    // The command at the end of "&Przepis", the button before the strip's gap.
    explicit CookingPart(const PartContext& context);

    // The measures cooking mode shows.
    void SetMeasures(std::function<Measures()> measures);
    // The photo cooking mode shows on its first screen: the full picture of the recipe at a
    // position, nothing without one.
    void SetPhoto(std::function<std::optional<std::filesystem::path>(std::size_t)> photo);
    // "&Gotuj": cooking mode on the current recipe at its portions, full screen; an open one
    // is brought forward instead.
    void Gotuj1Click();
    // The cooking-mode window while it is open, else null.
    QWidget* CookingWindow() const { return cooking_.data(); }
    // "&Gotuj" is enabled only while a recipe is shown.
    void UpdateCookingCommand();

private:
    QWidget& window_;
    const TKolekcja& kolekcja_;
    const CurrentRecipe& current_;
    const ProgramFolder& katalog_;
    WindowMessages& messages_;
    std::function<Measures()> measures_;
    std::function<std::optional<std::filesystem::path>(std::size_t)> photo_;
    QAction* Gotuj1 = nullptr;
    QPointer<QWidget> cooking_;
};

} // namespace solvarin
