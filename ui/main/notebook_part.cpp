#include "ui/main/notebook_part.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>

#include "ui/common/cp1250_text.h"
#include "ui/main/current_recipe.h"
#include "ui/main/notebook_links.h"
#include "ui/main/window_messages.h"
#include "ui_mainform.h"

#include "core/notebook/notebook.h"
#include "core/render/page_rules.h"
#include "core/render/shopping_list.h"
#include "core/text/errors.h"

namespace solvarin {

namespace {

// Long enough to be read, short enough not to be mistaken for a lasting state.
constexpr int kStatusMilliseconds = 6000;

// The entry's name as the folder gave it, byte for byte, whatever its display.
std::string EntryName(const QListWidgetItem* item) {
    return item->data(Qt::UserRole).toByteArray().toStdString();
}

} // namespace

NotebookPart::NotebookPart(const PartContext& context)
    : ui_(context.ui), window_(context.window), kolekcja_(context.kolekcja),
      current_(context.current), katalog_(context.katalog), messages_(context.messages) {
    connect(ui_.SpeedButton2, &QToolButton::clicked, this, &NotebookPart::SpeedButton2Click);
    connect(ui_.PageControl1, &QTabWidget::currentChanged, this, &NotebookPart::PageControl1Change);
    connect(ui_.ListBox1, &QListWidget::itemSelectionChanged, this, &NotebookPart::ListBox1Click);
    connect(ui_.ListBox1, &QListWidget::itemActivated, this, &NotebookPart::ListBox1Click);
    ui_.ListBox1->installEventFilter(this);
    connect(ui_.Otwrznotes1, &QAction::triggered, this, &NotebookPart::Otwrznotes1Click);
}

void NotebookPart::SetMeasures(std::function<Measures()> measures) {
    measures_ = std::move(measures);
}

void NotebookPart::SetPageFileProblem(std::function<std::optional<QString>()> problem) {
    pageFileProblem_ = std::move(problem);
}

void NotebookPart::BeforeNavigate(const QString& address, bool& cancel) {
    messages_.Guarded([&] {
        const TPrzepis* recipe = current_.Get();
        if (!recipe)
            return;
        const TIlosc factor = ScalingFactor(*recipe);
        if (address.contains(kAddPageMarker)) {
            cancel = true;
            if (const std::optional<QString> problem =
                    pageFileProblem_ ? pageFileProblem_() : std::nullopt)
                throw Error(problem->toStdString());
            AddPageToNotebook(katalog_, recipe->tytul);
            ShowStatus(QStringLiteral("Przepis \u201E%1\u201D jest w notesie."), Title(),
                       QStringLiteral("Dodano do notesu."));
            PageControl1Change();
        }
        if (address.contains(kAddShoppingMarker)) {
            cancel = true;
            const Measures measures = measures_ ? measures_() : Measures::AsWritten;
            StoreShoppingList(katalog_, *recipe, factor, kolekcja_, measures);
            ShowStatus(QStringLiteral("Lista zakup\u00F3w \u201E%1 sk\u0142adniki\u201D jest w "
                                      "notesie."),
                       Title(), QStringLiteral("Lista zakup\u00F3w w notesie."));
            PageControl1Change();
        }
    });
}

void NotebookPart::PageControl1Change() {
    messages_.Guarded([this] {
        if (ui_.PageControl1->currentWidget() != ui_.TabSheet2)
            return;
        emit tabOpened();
        ui_.ListBox1->clear();
        for (const std::string& name : ListNotebook(katalog_)) {
            auto* item = new QListWidgetItem(QString::fromStdString(name));
            item->setData(Qt::UserRole, QByteArray::fromStdString(name));
            ui_.ListBox1->addItem(item);
        }
    });
}

void NotebookPart::ListBox1Click() {
    messages_.Guarded([this] {
        const QListWidgetItem* item = ui_.ListBox1->currentItem();
        if (!item || !item->isSelected())
            return;
        ui_.WebBrowser1->Navigate(NotebookEntryPath(katalog_, EntryName(item)));
    });
}

void NotebookPart::SpeedButton2Click() {
    messages_.Guarded([this] {
        QListWidgetItem* item = ui_.ListBox1->currentItem();
        if (!item || !item->isSelected())
            return;
        // An entry that could not be deleted stays listed: the error box says why.
        const std::string name = EntryName(item);
        DeleteNotebookEntry(katalog_, name);
        ShowStatus(QStringLiteral("Usuni\u0119to z notesu: \u201E%1\u201D."), item->text(),
                   QStringLiteral("Usuni\u0119to z notesu."));
        // Its page does not stay on screen as if it were still there.
        if (ui_.WebBrowser1->IsShowing(NotebookEntryPath(katalog_, name))) {
            if (current_.Get())
                ui_.WebBrowser1->Navigate(katalog_.PageFile());
            else
                ui_.WebBrowser1->clear();
        }
        // Nothing is selected afterwards, and the view keeps what it shows: the neighbour that
        // Qt would make current must not be opened.
        const QSignalBlocker quiet(ui_.ListBox1);
        delete item;
        ui_.ListBox1->clearSelection();
        ui_.ListBox1->setCurrentItem(nullptr);
    });
}

void NotebookPart::ShowStatus(const QString& message, const QString& name,
                              const QString& nameless) {
    if (!status_) {
        // Beside the comment button, so that it is seen from either tab.
        status_ = new QLabel(ui_.Panel2);
        status_->setObjectName(QStringLiteral("NotebookStatus"));
        // It takes the room the strip has left and never widens the window; a long title is
        // cut with an ellipsis, the whole message stays in the tool tip.
        status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        status_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui_.Panel2Layout->insertWidget(ui_.Panel2Layout->indexOf(ui_.SpeedButton7), status_, 1);
        status_->show();
        statusTimer_ = new QTimer(&window_);
        statusTimer_->setSingleShot(true);
        connect(statusTimer_, &QTimer::timeout, status_, [this] {
            status_->clear();
            status_->setToolTip(QString());
        });
    }
    ui_.Panel2Layout->activate();
    const QString text = message.arg(name);
    status_->setToolTip(text);
    const int room = status_->width();
    const QFontMetrics metrics = status_->fontMetrics();
    // Only the name is shortened, so that the message still says what happened; with no room
    // for a few of its letters the message goes without it.
    const int nameRoom = room - metrics.horizontalAdvance(message.arg(QString()));
    QString shown = text;
    if (room > 0 && metrics.horizontalAdvance(text) > room)
        shown = nameRoom >= metrics.horizontalAdvance(name.left(8) + QChar(0x2026))
                    ? message.arg(metrics.elidedText(name, Qt::ElideRight, nameRoom))
                    : metrics.elidedText(nameless, Qt::ElideRight, room);
    status_->setText(shown);
    statusTimer_->start(kStatusMilliseconds);
}

QString NotebookPart::Title() const {
    const TPrzepis* recipe = current_.Get();
    return recipe ? FromCp1250(recipe->tytul) : QString();
}

void NotebookPart::ListBox1KeyDown(int key) {
    if (key == Qt::Key_Delete)
        SpeedButton2Click();
}

void NotebookPart::Otwrznotes1Click() {
    messages_.Guarded([this] {
        ui_.PageControl1->setCurrentWidget(ui_.TabSheet2);
        ui_.ListBox1->setFocus();
    });
}

bool NotebookPart::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_.ListBox1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete) {
            ListBox1KeyDown(key);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace solvarin
