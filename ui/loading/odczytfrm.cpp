/*
 * Shows a small window with a running counter while a file is read. BeginFile opens it,
 * ShowCounter updates it and EndFile closes it, in that order. Each of them calls processEvents
 * directly or through another, so the window can paint although the reading keeps the event loop
 * from running.
 */
#include "ui/loading/odczytfrm.h"

#include <QApplication>
#include <QScreen>

#include "ui/common/sharp_picture.h"
#include "ui/common/window_geometry.h"
#include "ui_odczytfrm.h"

TOdczytFrm::TOdczytFrm(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ui_(std::make_unique<Ui::OdczytFrm>()) {
    ui_->setupUi(this);
    solvarin::UseSharpPicture(ui_->Image1, QStringLiteral(":/images/loading.png"));
    setObjectName(QStringLiteral("OdczytFrm"));
    setFixedSize(290, 130);
    ui_->Label1->raise();
}

TOdczytFrm::~TOdczytFrm() {
    if (busy_)
        QApplication::restoreOverrideCursor();
}

void TOdczytFrm::CentreOnScreen() {
    solvarin::CentreOnScreen(*this, QGuiApplication::primaryScreen());
}

void TOdczytFrm::BeginFile(const QString& file) {
    file_ = file;
    // Qt stacks override cursors, so a second BeginFile before EndFile must not push another one:
    // a single restore has to bring the old cursor back.
    if (!busy_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busy_ = true;
    }
    ui_->Edit1->setText(QStringLiteral("0"));
    CentreOnScreen();
    show();
    raise();
    emit fileBegun(file);
    QCoreApplication::processEvents();
}

void TOdczytFrm::ShowCounter(int32_t counter) {
    ui_->Edit1->setText(QString::number(counter));
    QCoreApplication::processEvents();
}

void TOdczytFrm::EndFile(int32_t counter) {
    ShowCounter(counter);
    emit fileEnded(file_, counter);
    hide();
    if (busy_) {
        QApplication::restoreOverrideCursor();
        busy_ = false;
    }
}

QString TOdczytFrm::CounterText() const {
    return ui_->Edit1->text();
}
