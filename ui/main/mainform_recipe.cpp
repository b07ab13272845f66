// Choosing a recipe, its page, its portions and its comment.

#include <QSignalBlocker>
#include <QSplitter>
#include <algorithm>

#include "ui/common/busy_cursor.h"
#include "ui/common/cp1250_text.h"
#include "ui/common/window_geometry.h"
#include "ui/main/mainform.h"
#include "ui/main/recipe_list_model.h"
#include "ui_mainform.h"

#include "core/notebook/comments.h"
#include "core/render/portions.h"
#include "core/render/recipe_page.h"
#include "core/text/text.h"
#include "core/text/text_file.h"

using namespace solvarin;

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

void Tmainform::ListView2Change() {
    Guarded([this] {
        if (!SaveCurrentComment()) {
            // The error box said why the comment was not written; staying on its recipe keeps
            // the typed text in the box until it can be saved (or the cook empties it).
            const QSignalBlocker quiet(ui_->ListView2->selectionModel());
            ui_->ListView2->clearSelection();
            for (int row = 0; row < recipes_->rowCount(); ++row)
                if (&kolekcja_.przepisy[recipes_->Position(row)] == aktualny_)
                    ui_->ListView2->setCurrentIndex(recipes_->index(row, 0));
            ui_->ListView2->viewport()->update();
            return;
        }
        const QModelIndexList rows = ui_->ListView2->selectionModel()->selectedRows();
        if (rows.isEmpty())
            return;
        ui_->SpinEdit1->setEnabled(true);
        RenderRecipe(&kolekcja_.przepisy[recipes_->Position(rows.first().row())]);
        UpdatePlanCommands();
        ui_->Label1->setEnabled(true);
        ui_->SpinEdit1->setValue(static_cast<int>(PortionsBoxNumber(aktualny_->porcje)));
        LoadCurrentComment();
    });
}

void Tmainform::ListView2Clicked(const QModelIndex& index) {
    Guarded([&] {
        // A click on the recipe already chosen brings its page back after a notebook entry,
        // with the portions box as it was.
        if (!index.isValid() || &kolekcja_.przepisy[recipes_->Position(index.row())] != aktualny_)
            return;
        if (ui_->Label1->isEnabled() && ui_->WebBrowser1->IsShowing(katalog_.PageFile()))
            return;
        ui_->SpinEdit1->setEnabled(true);
        RenderRecipe(aktualny_);
        ui_->Label1->setEnabled(true);
    });
}

void Tmainform::SpinEdit1Change() {
    Guarded([this] {
        // The box showing the nearest whole number of a scaling by an ingredient is no choice.
        if (!aktualny_ || settingPortionsBox_)
            return;
        scaledBy_.reset();
        ApplyChosenPortions(*aktualny_, PortionsBoxValue(ToCp1250(ui_->SpinEdit1->shownText())));
        RenderRecipe(aktualny_);
    });
}

QString Tmainform::SettledPortionsText(const QString& text) const {
    const TIlosc own = aktualny_ ? aktualny_->porcje : TIlosc();
    return QString::number(SettledPortionsBoxValue(ToCp1250(text), own));
}

void Tmainform::RenderRecipe(TPrzepis* recipe) {
    if (!recipe) {
        // An unreadable template is reported even without a recipe, and nothing changes.
        ReadFileBytes(katalog_.PageTemplate());
        aktualny_ = nullptr;
        return;
    }
    // The same recipe again (other portions): the cook keeps reading where they were.
    const bool again = recipe == aktualny_;
    RenderedPage page;
    try {
        BusyCursor busy;
        page = RenderToPageFile(katalog_, *recipe, kolekcja_, PageOptionsFor(*recipe));
    } catch (const PageWriteError& e) {
        // The file still holds the page of the recipe before: show the new page from memory,
        // say what went wrong, and keep the stale file away from the notebook and the save.
        // The same failure again (the portions box settling, the next keystroke) is not
        // reported a second time while it lasts.
        const QString message = QString::fromUtf8(e.what());
        const bool repeated = pageFileError_ == message;
        aktualny_ = recipe;
        ui_->SpinEdit1->setEnabled(e.page().portionsEnabled);
        pageFileError_ = message;
        ShowRenderedPage(e.page().text, again);
        if (!repeated)
            ShowError(message);
        return;
    }
    aktualny_ = recipe;
    pageFileError_.reset();
    ui_->SpinEdit1->setEnabled(page.portionsEnabled);
    ui_->WebBrowser1->Navigate(katalog_.PageFile(), again);
}

void Tmainform::ShowPage(const std::filesystem::path& path) {
    ui_->WebBrowser1->Navigate(path);
}

void Tmainform::ShowRenderedPage(const std::string& pageText, bool keepPlace) {
    ui_->WebBrowser1->NavigateToText(katalog_.PageFile(), FromCp1250(pageText), keepPlace);
}

QString Tmainform::NoPageFileText() const {
    return QStringLiteral("Strona przepisu nie zosta\u0142a zapisana do pliku: ") +
           pageFileError_.value_or(QString());
}

// --- The comment -----------------------------------------------------------------------------

int Tmainform::CommentWidth() const {
    const QList<int> sizes = ui_->Splitter3->sizes();
    return sizes.size() > 1 ? sizes[1] : 0;
}

void Tmainform::SetCommentWidth(int width) {
    int total = TotalSize(*ui_->Splitter3);
    if (total <= 0)
        total = ui_->Splitter3->width();
    width = std::clamp(width, 0, total);
    ui_->Splitter3->setSizes({total - width, width});
    UpdateCommentFocus();
}

void Tmainform::UpdateCommentFocus() {
    // A box squeezed to nothing must not take keys the cook cannot see.
    const bool shown = CommentWidth() > 0;
    ui_->komentarz->setFocusPolicy(shown ? Qt::StrongFocus : Qt::NoFocus);
    if (!shown && ui_->komentarz->hasFocus())
        ui_->WebBrowser1->setFocus(Qt::OtherFocusReason);
}

bool Tmainform::SaveCurrentComment() {
    if (!aktualny_)
        return true;
    const QString text = ui_->komentarz->toPlainText();
    // Unchanged here, the file is left as it is: another window may have written it since.
    if (commentShown_ && text == *commentShown_)
        return true;
    try {
        solvarin::SaveComment(katalog_, aktualny_->tytul, ToCp1250(text));
        commentShown_ = text;
        return true;
    } catch (const std::exception& e) {
        // Deleting an emptied comment may fail quietly; a written comment must not vanish.
        if (text.isEmpty())
            return true;
        ShowError(
            QStringLiteral("Komentarz do przepisu \u201E%1\u201D nie zosta\u0142 zapisany. %2")
                .arg(FromCp1250(aktualny_->tytul), QString::fromUtf8(e.what())));
        return false;
    }
}

void Tmainform::LoadCurrentComment() {
    const std::optional<std::string> text =
        aktualny_ ? solvarin::LoadComment(katalog_, aktualny_->tytul) : std::nullopt;
    if (text) {
        SetCommentWidth(kCommentWidth);
        ui_->komentarz->setPlainText(CommentBoxText(*text));
    } else {
        SetCommentWidth(0);
        ui_->komentarz->clear();
    }
    commentShown_ = ui_->komentarz->toPlainText();
}

void Tmainform::SpeedButton7Click() {
    SetCommentWidth(CommentWidth() == 0 ? kCommentWidth : 0);
    if (CommentWidth() > 0)
        ui_->komentarz->setFocus();
}
