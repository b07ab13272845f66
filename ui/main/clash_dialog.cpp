/*
 * Renders two versions of a recipe as HTML pages and asks the cook which to keep. VersionOf makes
 * a page from a recipe; a Setup carries both pages, their captions and the flags that shape the
 * dialog. The constructor builds all the widgets from it and ties the four buttons to Choose,
 * which stores the choice and closes the dialog. Answer is read after that, and still says Skip if
 * no button was pressed.
 */
#include "ui/main/clash_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/exchange/recipe_draft.h"
#include "ui/common/cp1250_text.h"
#include "ui/main/focus_marker.h"

namespace solvarin {

namespace {

// Recipe text goes into the markup through here, so a "<" or "&" typed in a recipe shows as itself
// and does not break the page.
QString Escaped(const std::string& utf8) {
    return FromUtf8(utf8).toHtmlEscaped();
}

// A read-only pane the keyboard reaches (Tab passes on, arrows scroll).
QGroupBox* VersionPane(const QString& caption, const ClashVersion& version, const char* name,
                       QWidget* parent) {
    auto* box = new QGroupBox(caption, parent);
    auto* page = new QTextBrowser(box);
    page->setObjectName(QString::fromLatin1(name));
    // With this off a click on a link leaves the page where it is; the browser would otherwise try
    // to load the target in the pane.
    page->setOpenLinks(false);
    page->setOpenExternalLinks(false);
    // A text browser may use Tab for itself; this makes it move on to the next widget, so the pane
    // does not trap the keyboard.
    page->setTabChangesFocus(true);
    page->setFocusPolicy(Qt::StrongFocus);
    page->setHtml(version.html);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(page);
    return box;
}

QPushButton* ChoiceButton(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // An auto-default button becomes the dialog's default while it has the focus, so Enter presses
    // the button the cook has moved to.
    button->setAutoDefault(true);
    return button;
}

} // namespace

// Goes through WebFromRecipe, so the page shows the same fields that conversion yields. Only the
// HTML is escaped: the title is returned as plain text, because the dialog puts it in labels that
// do not interpret markup.
ClashVersion VersionOf(const TPrzepis& przepis, const TKolekcja& dicts) {
    const WebRecipe web = WebFromRecipe(przepis, dicts);
    QString html = QStringLiteral("<h3>%1</h3>").arg(Escaped(web.name));
    if (!web.yield.empty())
        html += QStringLiteral("<p>Porcje: %1</p>").arg(Escaped(web.yield.front()));
    // Without ingredients the list element is left out altogether, so no empty list takes up room
    // on the page.
    if (!web.ingredients.empty()) {
        html += QStringLiteral("<ul>");
        for (const std::string& line : web.ingredients)
            html += QStringLiteral("<li>%1</li>").arg(Escaped(line));
        html += QStringLiteral("</ul>");
    }
    for (const WebStep& step : web.steps)
        html += QStringLiteral("<p>%1</p>").arg(Escaped(step.text));
    return {FromUtf8(web.name), html};
}

ClashDialog::ClashDialog(const Setup& setup, QWidget* parent)
    : QDialog(parent), moreFollow_(setup.moreFollow) {
    setObjectName(QStringLiteral("ClashDialog"));
    setWindowTitle(QStringLiteral("Ten przepis ju\u017C masz"));

    auto* question = new QLabel(QStringLiteral("Masz ju\u017C przepis \u201E%1\u201D. "
                                               "Kt\u00F3r\u0105 wersj\u0119 zachowa\u0107?")
                                    .arg(setup.mine.title),
                                this);
    question->setObjectName(QStringLiteral("Question"));
    // The title arrives unescaped, and a label left to guess the format could take markup in it
    // for rich text.
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);

    auto* versions = new QHBoxLayout;
    versions->addWidget(VersionPane(setup.mineCaption, setup.mine, "Mine", this));
    versions->addWidget(VersionPane(setup.arrivingCaption, setup.arriving, "Arriving", this));

    auto* keepMine = ChoiceButton(QStringLiteral("&Zostaw moj\u0105"), "KeepMine", this);
    auto* takeNew = ChoiceButton(QStringLiteral("&We\u017A now\u0105"), "TakeNew", this);
    auto* keepBoth = ChoiceButton(QStringLiteral("Zachowaj &obie"), "KeepBoth", this);
    auto* skip = ChoiceButton(QStringLiteral("&Pomi\u0144"), "Skip", this);
    // The button stays in its place but cannot be pressed; the hint below gives the reason.
    takeNew->setEnabled(setup.canTakeNew);
    connect(keepMine, &QPushButton::clicked, this, [this] { Choose(ClashChoice::KeepMine); });
    connect(takeNew, &QPushButton::clicked, this, [this] { Choose(ClashChoice::TakeNew); });
    connect(keepBoth, &QPushButton::clicked, this, [this] { Choose(ClashChoice::KeepBoth); });
    connect(skip, &QPushButton::clicked, this, [this] { Choose(ClashChoice::Skip); });

    auto* hint = new QLabel(this);
    hint->setObjectName(QStringLiteral("Hint"));
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    // Up to two sentences, each with its own condition: the title the second copy would get, and
    // why the cook's version cannot be replaced.
    QString hintText;
    if (!setup.secondTitle.isEmpty())
        hintText = QStringLiteral("\u201EZachowaj obie\u201D: nowa wersja dostanie tytu\u0142 "
                                  "\u201E%1\u201D.")
                       .arg(setup.secondTitle);
    if (!setup.canTakeNew)
        hintText += QStringLiteral(" Tej wersji nie da si\u0119 zast\u0105pi\u0107: "
                                   "nale\u017Cy do dostarczonego zbioru.");
    // The second sentence starts with a space to part it from the first. When it stands alone that
    // space is trimmed, and when neither applies the label is hidden.
    hint->setText(hintText.trimmed());
    hint->setVisible(!hint->text().isEmpty());

    forAll_ = new QCheckBox(QStringLiteral("&Tak samo dla pozosta\u0142ych"), this);
    forAll_->setObjectName(QStringLiteral("ForAll"));
    // The box is created even when nothing follows, only hidden, so Answer can read forAll_
    // without a null check.
    forAll_->setVisible(moreFollow_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(keepMine);
    buttons->addWidget(takeNew);
    buttons->addWidget(keepBoth);
    buttons->addStretch();
    buttons->addWidget(skip);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    // The stretch of 1 gives the spare height to the two pages; the other rows keep to what they
    // need.
    layout->addLayout(versions, 1);
    layout->addWidget(hint);
    layout->addWidget(forAll_);
    layout->addLayout(buttons);

    new FocusMarker(this);
    // Wide enough for two pages side by side, never wider than the screen.
    QSize wanted(900, 560);
    // On an available area of 800 by 600 the bound is 720 by 540 and both sides shrink to it; on
    // 1920 by 1040 the wanted 900 by 560 stands.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableSize() * 0.9);
    resize(wanted.expandedTo(minimumSizeHint()));
    // Enter pressed straight away therefore keeps the cook's own version.
    keepMine->setFocus();
}

ClashAnswer ClashDialog::Answer() const {
    return {choice_, moreFollow_ && forAll_->isChecked()};
}

// All four choices close the dialog with accept, Skip included, so the dialog's result code does
// not tell them apart; Answer does.
void ClashDialog::Choose(ClashChoice choice) {
    choice_ = choice;
    accept();
}

} // namespace solvarin
