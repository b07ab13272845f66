// "Importuj ze strony…": a recipe page fetched by its address, then the file import's flow.

#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <QProgressDialog>
#include <QUrl>

#include "fetch/page_fetch.h"
#include "ui/common/busy_cursor.h"
#include "ui/main/desktop.h"
#include "ui/main/own_recipes_part.h"
#include "ui/main/window_messages.h"
#include "ui_mainform.h"

namespace solvarin {

void OwnRecipesPart::CreatePageImportAction(QAction* before) {
    Importujzestrony1 = new QAction(QStringLiteral("Importuj ze &strony\u2026"), &window_);
    Importujzestrony1->setObjectName(QStringLiteral("Importujzestrony1"));
    ui_.Plik1->insertAction(before, Importujzestrony1);
    connect(Importujzestrony1, &QAction::triggered, this, &OwnRecipesPart::Importujzestrony1Click);
}

QString OwnRecipesPart::AskPageAddress() {
    QInputDialog ask(&window_);
    ask.setWindowTitle(QStringLiteral("Importuj ze strony"));
    ask.setLabelText(QStringLiteral("Adres strony z przepisem (http:// lub https://):"));
    ask.setInputMode(QInputDialog::TextInput);
    if (messages_.desktop().RunDialog(ask) != QDialog::Accepted)
        return {};
    return ask.textValue().trimmed();
}

void OwnRecipesPart::Importujzestrony1Click() {
    messages_.Guarded([this] {
        const QString address = AskPageAddress();
        if (address.isEmpty())
            return;
        // The fetch runs its own event loop: the window keeps painting and Cancel answers.
        QProgressDialog progress(QStringLiteral("Pobieranie strony\u2026"),
                                 QStringLiteral("Anuluj"), 0, 0, &window_);
        progress.setWindowTitle(QStringLiteral("Importuj ze strony"));
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        progress.show();
        const FetchedPage page =
            FetchPage(address.toStdString(), {}, [&progress](long long received, long long total) {
                if (total > 0) {
                    progress.setMaximum(100);
                    progress.setValue(static_cast<int>(received * 100 / total));
                }
                return !progress.wasCanceled();
            });
        progress.close();
        // The page is known by the address typed and by the one it came from.
        ImportRecipeFrom(page.utf8, page.url.empty() ? address.toStdString() : page.url);
    });
}

QString OwnRecipesPart::FetchDraftPicture(RecipeDraft& draft, const std::string& pageAddress) {
    if (draft.picture.empty())
        return {};
    // A saved page or a pasted recipe is read without the network; its picture's address stays.
    if (pageAddress.empty())
        return QStringLiteral("Strona podaje zdj\u0119cie; jego adres zostaje przy przepisie.");
    // The page's address may be relative to the page.
    const QUrl address = QUrl(QString::fromStdString(pageAddress))
                             .resolved(QUrl(QString::fromStdString(draft.picture)));
    draft.picture = address.toString().toStdString();
    try {
        // Bounded by the picture's own size and time limits.
        const BusyCursor busy;
        draft.pictureBytes = FetchPicture(draft.picture);
        return QStringLiteral("Zdj\u0119cie ze strony pobrane.");
    } catch (const FetchError& e) {
        // The recipe never depends on its picture.
        return QStringLiteral("Zdj\u0119cia nie uda\u0142o si\u0119 pobra\u0107: ") +
               QString::fromUtf8(e.what()) +
               QStringLiteral(" Przepis importuje si\u0119 bez niego.");
    }
}

} // namespace solvarin
