/*
 * Fills a dialog of fixed size from its form and leads the clicks on its labels to one of two
 * ends: closing the box, or opening a page through the WebLinks it was given. The background is
 * chosen once, while the box is built.
 */
#include "ui/about/about.h"

#include "ui/about/web_links.h"
#include "ui/common/sharp_picture.h"
#include "ui_about.h"

#include <QPixmap>

namespace {

// The picture comes with the program's images; a warm plain colour stands in without them.
const QColor kWarmBackground(0xf6, 0xe7, 0xc8);

} // namespace

Tabout::Tabout(const solvarin::WebLinks& links, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ui_(std::make_unique<Ui::about>()), links_(links) {
    // Comes before the rest: it makes the labels that ShowBackground and the connections use.
    ui_->setupUi(this);
    setFixedSize(344, 224);
    move(325, 120);
    ShowBackground();

    connect(ui_->Image1, &solvarin::ClickLabel::clicked, this, &Tabout::Image1Click);
    connect(ui_->JvHTLabel1, &solvarin::ClickLabel::clicked, this, &Tabout::Image1Click);
    connect(ui_->JvHTLabel2, &solvarin::ClickLabel::clicked, this, &Tabout::Image1Click);
    connect(ui_->Image2, &solvarin::ClickLabel::clicked, this, &Tabout::Image2Click);
    connect(ui_->Image3, &solvarin::ClickLabel::clicked, this, &Tabout::Image3Click);
}

// Defined here because deleting the form needs Ui::about as a complete type.
Tabout::~Tabout() = default;

void Tabout::Image1Click() {
    close();
}

void Tabout::Image2Click() {
    links_.OpenProgramPage();
}

void Tabout::Image3Click() {
    links_.OpenSecondPage();
}

void Tabout::ShowBackground() {
    const QPixmap picture = solvarin::SharpPixmap(QStringLiteral(":/images/about.png"));
    // A picture that cannot be loaded comes back null.
    if (!picture.isNull()) {
        ui_->Image1->setPixmap(picture);
        return;
    }
    QPalette palette = ui_->Image1->palette();
    palette.setColor(QPalette::Window, kWarmBackground);
    ui_->Image1->setPalette(palette);
}
