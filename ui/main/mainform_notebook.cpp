// The notebook tab and the page view's navigation hook.

#include <QSignalBlocker>

#include "main/mainform.h"
#include "ui_mainform.h"

#include "notebook/notebook.h"
#include "render/page_rules.h"
#include "render/shopping_list.h"
#include "text/errors.h"

using namespace solvarin;

namespace {

const QString kAddPageMarker = QStringLiteral("$dodaj_przepis$");
const QString kAddShoppingMarker = QStringLiteral("$dodaj_skladniki$");

// The entry's name as the folder gave it, byte for byte, whatever its display.
std::string EntryName(const QListWidgetItem* item) {
    return item->data(Qt::UserRole).toByteArray().toStdString();
}

} // namespace

void Tmainform::WebBrowser1BeforeNavigate2(const QString& address, bool& cancel) {
    Guarded([&] {
        EnableOutputCommands();
        if (!aktualny_)
            return;
        const TIlosc factor = ScalingFactor(*aktualny_);
        if (address.contains(kAddPageMarker)) {
            cancel = true;
            if (pageFileError_)
                throw Error(NoPageFileText().toStdString());
            AddPageToNotebook(katalog_, aktualny_->tytul);
            PageControl1Change();
        }
        if (address.contains(kAddShoppingMarker)) {
            cancel = true;
            StoreShoppingList(katalog_, *aktualny_, factor, kolekcja_, OutputMeasures());
            PageControl1Change();
        }
    });
}

void Tmainform::PageControl1Change() {
    if (ui_->PageControl1->currentWidget() != ui_->TabSheet2)
        return;
    ui_->SpinEdit1->setEnabled(false);
    ui_->Label1->setEnabled(false);
    ui_->ListBox1->clear();
    for (const std::string& name : ListNotebook(katalog_)) {
        auto* item = new QListWidgetItem(QString::fromStdString(name));
        item->setData(Qt::UserRole, QByteArray::fromStdString(name));
        ui_->ListBox1->addItem(item);
    }
}

void Tmainform::ListBox1Click() {
    Guarded([this] {
        const QListWidgetItem* item = ui_->ListBox1->currentItem();
        if (!item || !item->isSelected())
            return;
        ShowPage(NotebookEntryPath(katalog_, EntryName(item)));
    });
}

void Tmainform::SpeedButton2Click() {
    Guarded([this] {
        QListWidgetItem* item = ui_->ListBox1->currentItem();
        if (!item || !item->isSelected())
            return;
        // An entry that could not be deleted stays listed: the error box says why.
        DeleteNotebookEntry(katalog_, EntryName(item));
        // Nothing is selected afterwards, and the view keeps what it shows: the neighbour that
        // Qt would make current must not be opened.
        const QSignalBlocker quiet(ui_->ListBox1);
        delete item;
        ui_->ListBox1->clearSelection();
        ui_->ListBox1->setCurrentItem(nullptr);
    });
}

void Tmainform::ListBox1KeyDown(int key) {
    if (key == Qt::Key_Delete)
        SpeedButton2Click();
}

void Tmainform::Otwrznotes1Click() {
    ui_->PageControl1->setCurrentWidget(ui_->TabSheet2);
    ui_->ListBox1->setFocus();
}
