#include "ui/main/page_part.h"

#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "core/text/system_reason.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/cp1250_text.h"
#include "ui/common/window_geometry.h"
#include "ui/main/current_recipe.h"
#include "ui/main/window_messages.h"
#include "ui_mainform.h"

#include "core/notebook/comments.h"
#include "core/render/portions.h"
#include "core/text/errors.h"
#include "core/text/text_file.h"

namespace solvarin {

namespace {

constexpr int kCommentWidth = 150;

// The box shows the file's lines; the line break after the last one is the file's, not a line.
QString CommentBoxText(std::string_view fileText) {
    QString text = FromCp1250(fileText);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

} // namespace

PagePart::PagePart(const PartContext& context)
    : ui_(context.ui), kolekcja_(context.kolekcja), current_(context.current),
      katalog_(context.katalog), messages_(context.messages) {
    // The box holds what the core's portions rule allows, not what the form was drawn with.
    ui_.SpinEdit1->setRange(static_cast<int>(kPortionsBoxMin), static_cast<int>(kPortionsBoxMax));
    connect(ui_.SpinEdit1, &PortionsSpinBox::textEdited, this, &PagePart::SpinEdit1Change);
    ui_.SpinEdit1->SetSettle([this](const QString& text) { return SettledPortionsText(text); });
    connect(ui_.Splitter3, &QSplitter::splitterMoved, this, &PagePart::UpdateCommentFocus);
    ui_.komentarz->setTabChangesFocus(true);
}

PagePart::~PagePart() {
    // Hiding the children while the window goes settles a box still being edited; the
    // window's state is gone by then.
    ui_.SpinEdit1->SetSettle({});
    ui_.SpinEdit1->blockSignals(true);
}

void PagePart::SetPageOptions(std::function<PageOptions(std::size_t)> options) {
    options_ = std::move(options);
}

void PagePart::Choose(std::size_t position) {
    ClearScaledMark();
    ui_.SpinEdit1->setEnabled(true);
    RenderRecipe(position);
    ui_.Label1->setEnabled(true);
    if (const TPrzepis* recipe = current_.Get())
        ui_.SpinEdit1->setValue(static_cast<int>(PortionsBoxNumber(recipe->porcje)));
    LoadCurrentComment();
}

void PagePart::ShowAgain(std::size_t position) {
    if (!current_.Is(position))
        return;
    if (ui_.Label1->isEnabled() && IsRecipePageShown())
        return;
    ui_.SpinEdit1->setEnabled(true);
    RenderRecipe(position);
    ui_.Label1->setEnabled(true);
}

void PagePart::SpinEdit1Change() {
    messages_.Guarded([this] {
        // The box showing the nearest whole number of a scaling by an ingredient is no choice.
        TPrzepis* recipe = current_.Get();
        if (!recipe || settingPortionsBox_)
            return;
        QString typed = ui_.SpinEdit1->shownText();
        if (typed.startsWith(ui_.SpinEdit1->prefix()))
            typed.remove(0, ui_.SpinEdit1->prefix().size());
        if (ClearScaledMark()) {
            // What the cook typed stays in the box, without the mark.
            settingPortionsBox_ = true;
            ui_.SpinEdit1->SetShownText(typed);
            settingPortionsBox_ = false;
        }
        emit portionsChosen();
        ApplyChosenPortions(*recipe, PortionsBoxValue(ToCp1250(typed)));
        RenderRecipe(current_.Position());
    });
}

QString PagePart::SettledPortionsText(const QString& text) const {
    const TPrzepis* recipe = current_.Get();
    const TIlosc own = recipe ? recipe->porcje : TIlosc();
    return QString::number(SettledPortionsBoxValue(ToCp1250(text), own));
}

void PagePart::ShowScaledPortions(long long boxNumber, const QString& exact) {
    settingPortionsBox_ = true;
    const bool whole = exact == QString::number(boxNumber);
    if (!whole && ui_.SpinEdit1->prefix().isEmpty())
        portionsTip_ = ui_.SpinEdit1->toolTip();
    if (!whole) {
        ui_.SpinEdit1->SetMark(QStringLiteral("\u2248 "));
        ui_.SpinEdit1->setToolTip(
            QStringLiteral("Przeliczone: dok\u0142adnie %1 porcji").arg(exact));
    }
    ui_.SpinEdit1->setValue(static_cast<int>(boxNumber));
    settingPortionsBox_ = false;
    if (whole)
        ClearScaledMark();
}

bool PagePart::ClearScaledMark() {
    if (ui_.SpinEdit1->prefix().isEmpty())
        return false;
    // Quietly: taking the mark away is no choice of portions.
    const bool setting = settingPortionsBox_;
    settingPortionsBox_ = true;
    ui_.SpinEdit1->SetMark(QString());
    ui_.SpinEdit1->setToolTip(portionsTip_);
    settingPortionsBox_ = setting;
    return true;
}

void PagePart::DisablePortions() {
    ui_.SpinEdit1->setEnabled(false);
    ui_.Label1->setEnabled(false);
}

void PagePart::RenderRecipe(std::optional<std::size_t> position) {
    if (!position || *position >= kolekcja_.przepisy.size()) {
        // An unreadable template is reported even without a recipe, and nothing changes.
        ReadFileBytes(katalog_.PageTemplate());
        current_.Clear();
        return;
    }
    // The same recipe again (other portions): the cook keeps reading where they were.
    const bool again = current_.Is(*position);
    const TPrzepis& recipe = kolekcja_.przepisy[*position];
    const PageOptions options = options_ ? options_(*position) : PageOptions();
    RenderedPage page;
    try {
        BusyCursor busy;
        page = RenderToPageFile(katalog_, recipe, kolekcja_, options);
    } catch (const PageWriteError& e) {
        // The file still holds the page of the recipe before: show the new page from memory,
        // say what went wrong, and keep the stale file away from the notebook and the save.
        // The same failure again (the portions box settling, the next keystroke) is not
        // reported a second time while it lasts.
        const QString message = QString::fromUtf8(FailureText(e));
        const bool repeated = pageFileError_ == message;
        current_.Set(position);
        ui_.SpinEdit1->setEnabled(e.page().portionsEnabled);
        pageFileError_ = message;
        ShowRenderedPage(e.page().text, again);
        if (!repeated)
            messages_.ShowError(message);
        return;
    }
    current_.Set(position);
    pageFileError_.reset();
    ui_.SpinEdit1->setEnabled(page.portionsEnabled);
    ui_.WebBrowser1->Navigate(katalog_.PageFile(), again);
}

void PagePart::RenderAgainInPlace() {
    if (!current_.Get())
        return;
    // The cook stays where they were reading, also when the page could not be rendered.
    QScrollBar* bar = ui_.WebBrowser1->verticalScrollBar();
    const int at = bar->value();
    struct Restore {
        QScrollBar* bar;
        int at;
        ~Restore() { bar->setValue(at); }
    } restore{bar, at};
    RenderRecipe(current_.Position());
}

void PagePart::RenderAgainIfShown() {
    if (IsRecipePageShown())
        RenderAgainInPlace();
}

void PagePart::ShowOthersCommentsAgain() {
    const TPrzepis* recipe = current_.Get();
    if (recipe && SharedActive())
        ShowOthersComments(shared_.others(recipe->tytul));
}

void PagePart::ShowPage(const std::filesystem::path& path) {
    ui_.WebBrowser1->Navigate(path);
}

void PagePart::ShowRenderedPage(const std::string& pageText, bool keepPlace) {
    ui_.WebBrowser1->NavigateToText(katalog_.PageFile(), FromCp1250(pageText), keepPlace);
}

void PagePart::ShowNothing() {
    ClearScaledMark();
    DisablePortions();
    ui_.komentarz->clear();
    commentShown_.reset();
    SetCommentWidth(0);
    ShowRenderedPage(std::string(), false);
}

bool PagePart::IsRecipePageShown() const {
    return ui_.WebBrowser1->IsShowing(katalog_.PageFile());
}

std::optional<QString> PagePart::PageFileProblem() const {
    if (!pageFileError_)
        return std::nullopt;
    return QStringLiteral("Strona przepisu nie zosta\u0142a zapisana do pliku: ") + *pageFileError_;
}

// --- The comment -----------------------------------------------------------------------------

int PagePart::CommentWidth() const {
    const QList<int> sizes = ui_.Splitter3->sizes();
    return sizes.size() > 1 ? sizes[1] : 0;
}

void PagePart::SetCommentWidth(int width) {
    int total = TotalSize(*ui_.Splitter3);
    if (total <= 0)
        total = ui_.Splitter3->width();
    width = std::clamp(width, 0, total);
    ui_.Splitter3->setSizes({total - width, width});
    UpdateCommentFocus();
}

void PagePart::UpdateCommentFocus() {
    // A box squeezed to nothing must not take keys the cook cannot see.
    const bool shown = CommentWidth() > 0;
    ui_.komentarz->setFocusPolicy(shown ? Qt::StrongFocus : Qt::NoFocus);
    if (!shown && ui_.komentarz->hasFocus())
        ui_.WebBrowser1->setFocus(Qt::OtherFocusReason);
}

void PagePart::SetSharedComments(SharedComments shared) {
    shared_ = std::move(shared);
}

void PagePart::ShowOthersComments(const QString& text) {
    if (!othersComments_ && text.isEmpty())
        return;
    if (!othersComments_) {
        // Under the cook's own box, in the same pane, so the splitter keeps its two sides.
        auto* pane = new QWidget;
        auto* layout = new QVBoxLayout(pane);
        layout->setContentsMargins(0, 0, 0, 0);
        const int at = ui_.Splitter3->indexOf(ui_.komentarz);
        ui_.Splitter3->replaceWidget(at, pane);
        layout->addWidget(ui_.komentarz, 1);
        othersComments_ = new QLabel(pane);
        othersComments_->setObjectName(QStringLiteral("komentarzeInnych"));
        othersComments_->setWordWrap(true);
        othersComments_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(othersComments_);
        ui_.komentarz->show();
    }
    othersComments_->setText(text);
    othersComments_->setVisible(!text.isEmpty());
}

bool PagePart::SaveCurrentComment() {
    const TPrzepis* recipe = current_.Get();
    return recipe ? SaveCommentAs(recipe->tytul) : true;
}

void PagePart::ShowRemoved(const std::string& title) {
    // The comment outlives its recipe, as when the cook removes one here and keeps it; text
    // that could not be written stays in the box for the cook to copy.
    const bool kept = SaveCommentAs(title);
    const QString typed = ui_.komentarz->toPlainText();
    ShowNothing();
    if (!kept) {
        ui_.komentarz->setPlainText(typed);
        SetCommentWidth(kCommentWidth);
    }
}

bool PagePart::SaveCommentAs(const std::string& title) {
    const QString text = ui_.komentarz->toPlainText();
    // Unchanged here, the file is left as it is: another window may have written it since.
    if (commentShown_ && commentShown_->title == title && commentShown_->text == text)
        return true;
    bool kept = true;
    messages_.Guarded([&] {
        try {
            if (SharedActive())
                shared_.save(title, ToCp1250(text));
            else
                SaveComment(katalog_, title, ToCp1250(text));
            commentShown_ = CommentShown{title, text};
        } catch (const std::exception& e) {
            // Deleting an emptied comment may fail quietly; a written comment must not vanish.
            if (text.isEmpty())
                return;
            kept = false;
            throw Error(
                QStringLiteral("Komentarz do przepisu \u201E%1\u201D nie zosta\u0142 zapisany. %2")
                    .arg(FromCp1250(title), QString::fromUtf8(FailureText(e)))
                    .toStdString());
        }
    });
    return kept;
}

void PagePart::LoadCurrentComment() {
    const TPrzepis* recipe = current_.Get();
    const bool shared = recipe && SharedActive();
    std::optional<std::string> text = shared ? shared_.load(recipe->tytul) : std::nullopt;
    // A comment written here before the book was chosen is shown until this device writes one.
    if (!text && recipe)
        text = LoadComment(katalog_, recipe->tytul);
    const QString others = shared ? shared_.others(recipe->tytul) : QString();
    ShowOthersComments(others);
    if (text || !others.isEmpty()) {
        SetCommentWidth(kCommentWidth);
        ui_.komentarz->setPlainText(text ? CommentBoxText(*text) : QString());
    } else {
        SetCommentWidth(0);
        ui_.komentarz->clear();
    }
    if (recipe)
        commentShown_ = CommentShown{recipe->tytul, ui_.komentarz->toPlainText()};
    else
        commentShown_.reset();
}

void PagePart::SpeedButton7Click() {
    messages_.Guarded([this] {
        SetCommentWidth(CommentWidth() == 0 ? kCommentWidth : 0);
        if (CommentWidth() > 0)
            ui_.komentarz->setFocus();
    });
}

} // namespace solvarin
