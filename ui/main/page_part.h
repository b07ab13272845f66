#pragma once
// The recipe page, its portions box and its comment.

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/model/collection.h"
#include "core/model/program_folder.h"
#include "core/render/recipe_page.h"
#include "ui/main/part_context.h"

class QLabel;

namespace solvarin {

// Where the comments live while a shared book is chosen: each device writes its own comment of
// a title, the other devices' are shown beside it, read-only.
struct SharedComments {
    // Whether a book is chosen; the others are called only then.
    std::function<bool()> active;
    // This device's comment of the title (Windows-1250), nullopt when it has none.
    std::function<std::optional<std::string>(const std::string& title)> load;
    // Writes this device's comment of the title; an empty text removes it. Throws FileError.
    std::function<void(const std::string& title, const std::string& text)> save;
    // The other devices' comments of the title, each headed by its device and date; empty
    // when there is none.
    std::function<QString(const std::string& title)> others;
};

// Takes the page view, the portions box with its label and the comment box with its splitter
// from the form; renders the current recipe into the page file and shows it.
class PagePart : public QObject {
    Q_OBJECT
public:
    // Nothing shown yet; the page options are the plain ones until SetPageOptions.
    explicit PagePart(const PartContext& context);
    // The portions box is settled no more: the window is going.
    ~PagePart() override;

    // Where comments go while a shared book is chosen; without it, always the program's own
    // comment files.
    void SetSharedComments(SharedComments shared);

    // How the recipe at a position is rendered (measures, the note of a scaling).
    void SetPageOptions(std::function<PageOptions(std::size_t position)> options);

    // Renders the recipe at the position into the page file and shows it, making it current;
    // nullopt makes no recipe current (an unreadable template is still reported). A page file
    // that cannot be written is said once, the page shown from memory.
    void RenderRecipe(std::optional<std::size_t> position);
    // A recipe chosen in the list: rendered, the portions box set to its portions, its comment
    // loaded.
    void Choose(std::size_t position);
    // The chosen recipe clicked again: its page brought back after a notebook entry, with the
    // portions box as it was; nothing for another recipe.
    void ShowAgain(std::size_t position);
    // The current recipe rendered again where the cook is reading; nothing without one.
    void RenderAgainInPlace();
    // The same, only while the recipe page is the one shown (not a notebook entry).
    void RenderAgainIfShown();
    // The other devices' comments of the current recipe read again; the cook's box untouched.
    void ShowOthersCommentsAgain();
    // The box shows the nearest whole number of portions reached by a scaling, which is no
    // choice of portions, marked "≈" while it differs from the exact portions the page
    // shows (said in its tip); the next choice of portions or recipe takes the mark away.
    void ShowScaledPortions(long long boxNumber, const QString& exact);
    // The portions box's text changed: the number becomes the chosen portions, the page is
    // rendered again.
    void SpinEdit1Change();
    // The portions box and its label off while another page (a notebook entry) is shown.
    void DisablePortions();

    // Shows a local file in the page view, through the navigation hook.
    void ShowPage(const std::filesystem::path& path);
    // No page, no comment: the recipe shown is gone.
    void ShowNothing();
    // The same when another program removed the recipe shown, titled `title` (no longer
    // current): the comment typed here for it is written first.
    void ShowRemoved(const std::string& title);
    // Whether the page view shows the recipe page (not a notebook entry).
    bool IsRecipePageShown() const;
    // Why the page file does not hold the current recipe's page, or nullopt when it does.
    std::optional<QString> PageFileProblem() const;

    // Writes the comment box for the current recipe (an emptied box deletes its file) when the
    // cook changed it here since it was read or written; false, the reason shown, when a
    // written comment could not be kept.
    bool SaveCurrentComment();
    // "&Twój komentarz": shows or hides the comment box.
    void SpeedButton7Click();
    // The comment box's width, 0 hiding it.
    void SetCommentWidth(int width);

signals:
    // The cook chose portions in the box (not a scaling's nearest number).
    void portionsChosen();

private:
    bool ClearScaledMark();
    QString SettledPortionsText(const QString& text) const;
    void ShowRenderedPage(const std::string& pageText, bool keepPlace);
    void LoadCurrentComment();
    bool SaveCommentAs(const std::string& title);
    int CommentWidth() const;
    void UpdateCommentFocus();

    Ui::mainform& ui_;
    TKolekcja& kolekcja_;
    CurrentRecipe& current_;
    const ProgramFolder& katalog_;
    WindowMessages& messages_;
    std::function<PageOptions(std::size_t)> options_;
    // Set when the page file could not be written for the current recipe: the file then holds
    // another recipe's page, so nothing may copy or save it.
    std::optional<QString> pageFileError_;
    bool settingPortionsBox_ = false;
    // The comment box's text as read from (or last written to) the comment of this title.
    struct CommentShown {
        std::string title;
        QString text;
    };
    std::optional<CommentShown> commentShown_;
    SharedComments shared_;
    QLabel* othersComments_ = nullptr; // made once another device's comment is shown
    void ShowOthersComments(const QString& text);
    bool SharedActive() const { return shared_.active && shared_.active(); }
    QString portionsTip_; // the box's own tip, while a mark replaces it
};

} // namespace solvarin
