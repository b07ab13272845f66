/*
 * Carries out save, print, copy and send for the recipe page, each reached from a strip button and
 * a menu item that share one slot. Saving works from the page file in the program folder, printing
 * and copying from the page view, and sending from the current recipe itself. What belongs to
 * other parts, such as the measures or the state of the page file, is asked for through callbacks
 * when a command runs.
 */
#include "ui/main/output_part.h"

#include <QTextDocument>
#include <memory>

#include "ui/common/cp1250_text.h"
#include "ui/common/path_text.h"
#include "ui/main/current_recipe.h"
#include "ui/main/desktop.h"
#include "ui/main/mail_address.h"
#include "ui/main/notebook_links.h"
#include "ui/main/page_view.h"
#include "ui/main/paper_layout.h"
#include "ui/main/window_messages.h"
#include "ui_mainform.h"

#include "core/model/title_file_name.h"
#include "core/render/mail_text.h"
#include "core/render/saved_page.h"
#include "core/text/errors.h"

namespace solvarin {

OutputPart::OutputPart(const PartContext& context)
    : ui_(context.ui), window_(context.window), kolekcja_(context.kolekcja),
      current_(context.current), katalog_(context.katalog), messages_(context.messages) {
    // The notebook's links are commands, not content: a copy leaves them behind.
    ui_.WebBrowser1->SetLeftOutOfCopy(kNotebookMarkers);
    connect(ui_.SpeedButton3, &QToolButton::clicked, this, &OutputPart::SpeedButton3Click);
    connect(ui_.SpeedButton4, &QToolButton::clicked, this, &OutputPart::SpeedButton4Click);
    connect(ui_.SpeedButton5, &QToolButton::clicked, this, &OutputPart::SpeedButton5Click);
    connect(ui_.SpeedButton6, &QToolButton::clicked, this, &OutputPart::SpeedButton6Click);
    connect(ui_.Wylij1, &QAction::triggered, this, &OutputPart::SpeedButton6Click);
    connect(ui_.Drukuj1, &QAction::triggered, this, &OutputPart::SpeedButton4Click);
    connect(ui_.Zapisz1, &QAction::triggered, this, &OutputPart::SpeedButton3Click);
    connect(ui_.Kopiuj1, &QAction::triggered, this, &OutputPart::SpeedButton5Click);
}

// The function is kept, not its result: it is called for each mail, so a later change of measures
// counts. Without one the mail uses Measures::AsWritten.
void OutputPart::SetMeasures(std::function<Measures()> measures) {
    measures_ = std::move(measures);
}

void OutputPart::SetPageFileProblem(std::function<std::optional<QString>()> problem) {
    pageFileProblem_ = std::move(problem);
}

void OutputPart::SetPhotoFolders(std::function<std::vector<std::filesystem::path>()> folders) {
    photoFolders_ = std::move(folders);
}

void OutputPart::DisableOutputCommands() {
    // The search button and its menu item are not in these lists, so they keep the state they
    // have.
    for (QToolButton* button :
         {ui_.SpeedButton7, ui_.SpeedButton3, ui_.SpeedButton4, ui_.SpeedButton5, ui_.SpeedButton6})
        button->setEnabled(false);
    const bool enabled = ui_.SpeedButton3->isEnabled();
    for (QAction* item : {ui_.Wylij1, ui_.Drukuj1, ui_.Zapisz1, ui_.Kopiuj1})
        item->setEnabled(enabled);
}

void OutputPart::EnableOutputCommands() {
    for (QToolButton* button : {ui_.SpeedButton7, ui_.SpeedButton1, ui_.SpeedButton3,
                                ui_.SpeedButton4, ui_.SpeedButton5, ui_.SpeedButton6})
        button->setEnabled(true);
    // Read back from the button because isEnabled also depends on its parents: inside a disabled
    // parent it stays false after setEnabled(true), and the menu items then stay off too.
    const bool enabled = ui_.SpeedButton3->isEnabled();
    for (QAction* item : {ui_.Wylij1, ui_.Drukuj1, ui_.Zapisz1, ui_.Kopiuj1, ui_.Szukaj1})
        item->setEnabled(enabled);
}

void OutputPart::SpeedButton3Click() {
    messages_.Guarded([this] {
        const QString name = messages_.desktop().SaveFileName(&window_, OfferedSaveName());
        // An empty name means that nothing was chosen; the name remembered from an earlier save is
        // kept.
        if (name.isEmpty())
            return;
        // Remembered before the checks below, so that after a failed save the dialog offers the
        // same name again.
        saveName_ = name;
        // With no callback set the page file counts as current. Otherwise a reported problem stops
        // the save before anything is written.
        if (const std::optional<QString> problem =
                pageFileProblem_ ? pageFileProblem_() : std::nullopt)
            throw Error(problem->toStdString());
        SavePage(katalog_, DialogFilePath(name),
                 photoFolders_ ? photoFolders_() : std::vector<std::filesystem::path>{});
    });
}

QString OutputPart::OfferedSaveName() const {
    if (!saveName_.isEmpty())
        return saveName_;
    // A title that names no file would put a folder into the dialog: then it offers nothing.
    const TPrzepis* recipe = current_.Get();
    // Empty both without a current recipe and for a title that TitleFileName turns down; the
    // dialog then starts with no name.
    const std::optional<std::filesystem::path> file =
        recipe ? TitleFileName(recipe->tytul) : std::nullopt;
    return file ? PathText(*file) : QString();
}

void OutputPart::SpeedButton4Click() {
    messages_.Guarded([this] {
        // On paper the notebook's links are of no use, and the print queue names the recipe.
        const std::unique_ptr<QTextDocument> page =
            ui_.WebBrowser1->PrintableCopy(kNotebookMarkers, kNotebookIcon);
        // Changes only the copy made for the printer; the page on screen keeps its colours.
        PutOnWhite(*page);
        // The shown document's own title comes first, since the view may hold something other than
        // the current recipe, such as a notebook entry.
        QString title = ui_.WebBrowser1->documentTitle();
        const TPrzepis* recipe = current_.Get();
        if (title.isEmpty() && recipe)
            title = FromCp1250(recipe->tytul);
        // The copy is destroyed when this lambda ends, so printing must be finished with it when
        // Print returns.
        messages_.desktop().Print(&window_, *page, title);
    });
}

void OutputPart::SpeedButton5Click() {
    messages_.Guarded([this] { ui_.WebBrowser1->copy(); });
}

void OutputPart::SpeedButton6Click() {
    messages_.Guarded([this] {
        const TPrzepis* recipe = current_.Get();
        if (!recipe)
            return;
        const Measures measures = measures_ ? measures_() : Measures::AsWritten;
        const MailText mail = ComposeMail(*recipe, kolekcja_, measures);
        // Subject and body come from the core as CP1250 bytes and are converted before they go
        // into the address.
        messages_.OpenExternal(MailtoUrl(FromCp1250(mail.subject), FromCp1250(mail.body)));
    });
}

} // namespace solvarin
