/*
 * Lays a recipe draft out for reading before it goes on to the editor. The constructor does nearly
 * all the work: it fills the table, has the legend, texts and picture built by helpers, sets the
 * Tab order and places the window. The draft is not changed, and the buttons merely accept or
 * reject. Its strings come in two encodings, UTF-8 for the fields of a line and CP1250 for the
 * title, introduction, steps and remarks, so each must go through the matching conversion.
 */
#include "ui/main/import_review_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/exchange/line_doubts.h"
#include "core/exchange/line_fields.h"
#include "core/text/markup_text.h"
#include "ui/common/cp1250_text.h"
#include "ui/common/window_geometry.h"

namespace solvarin {

namespace {

// The longest side of the thumbnail in pixels; the note beneath it may be three times as wide,
// 288.
constexpr int kThumbnailSide = 96;

QIcon MarkIcon(bool doubtful) {
    return QApplication::style()->standardIcon(doubtful ? QStyle::SP_MessageBoxWarning
                                                        : QStyle::SP_DialogApplyButton);
}

// Page text shown as the cook reads it.
QString Plain(const std::string& cp1250) {
    // The markup is taken out first, while the text is still CP1250, and the result is converted.
    return FromCp1250(MarkupToPlain(cp1250));
}

// The buddy makes the caption's & shortcut move the focus to the widget it names.
QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

ImportReviewDialog::ImportReviewDialog(const RecipeDraft& draft, const TKolekcja& dicts,
                                       const QString& pictureNote, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ImportReviewDialog"));
    setWindowTitle(QStringLiteral("Importowany przepis: ") + FromCp1250(draft.przepis.tytul));

    lines_ = new QTableWidget(this);
    lines_->setObjectName(QStringLiteral("Lines"));
    // Needs lines_ to exist; it sets up the columns as well as the rows.
    FillLines(draft, dicts);

    auto* legend = MakeLegend();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Dalej"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    QWidget* texts = MakeTexts(draft);
    top->addWidget(texts, 1);
    top->addWidget(MakePicture(draft, pictureNote));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        Caption(QStringLiteral("&Sk\u0142adniki, jak zosta\u0142y przeczytane:"), lines_, this));
    // Spare height is shared 3 to 1 between the table and the row of texts and picture.
    layout->addWidget(lines_, 3);
    layout->addWidget(legend);
    layout->addLayout(top, 1);
    layout->addWidget(buttons);
    // Tab goes down the window as it reads: the lines, the texts, then the buttons.
    auto* intro = texts->findChild<QWidget*>(QStringLiteral("Intro"));
    auto* steps = texts->findChild<QWidget*>(QStringLiteral("Steps"));
    // Each call puts its second widget right after its first, so the pairs have to be chained in
    // this order.
    setTabOrder(lines_, intro);
    setTabOrder(intro, steps);
    setTabOrder(steps, buttons->button(QDialogButtonBox::Ok));
    setTabOrder(buttons->button(QDialogButtonBox::Ok), buttons->button(QDialogButtonBox::Cancel));
    lines_->setFocus();
    // Takes the larger of each dimension: a hint of 700 x 640 gives 900 x 640.
    resize(sizeHint().expandedTo(QSize(900, 600)));
    // At scale 2 a full-HD screen is 960 x 540: the buttons must stay in sight.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // The parent window's frame stands in for this dialog's own; without a parent the margins are
    // zero.
    const QMargins frame = parent ? FrameMargins(*parent->window()) : QMargins();
    // Comes before the centring, which works with the size as it then stands.
    FitOnScreen(*this, screen, frame);
    if (screen != nullptr) {
        // Centred with its frame, which it does not have before it is shown.
        QRect outer(QPoint(), size().grownBy(frame));
        outer.moveCenter(screen->availableGeometry().center());
        // move() places the corner of the frame, not of the content. With margins of 4, 30, 4 and
        // 4, a 900 x 600 dialog is 908 x 634 outside, and on a free area of 1920 x 1040 starting
        // at 0, 0 it goes to 506, 203.
        move(outer.topLeft());
    }
}

void ImportReviewDialog::FillLines(const RecipeDraft& draft, const TKolekcja& dicts) {
    lines_->setColumnCount(Columns);
    lines_->setHorizontalHeaderLabels({QStringLiteral("Tekst ze strony"),
                                       QStringLiteral("Ilo\u015B\u0107"),
                                       QStringLiteral("Jednostka"), QStringLiteral("Sk\u0142adnik"),
                                       QStringLiteral("Uwagi"), QStringLiteral("Ocena")});
    // The rows must exist before setItem() can fill them.
    lines_->setRowCount(static_cast<int>(draft.lines.size()));
    lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lines_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lines_->setTabKeyNavigation(false); // Tab leaves the table for the next part
    lines_->setWordWrap(false);
    for (int row = 0; row < lines_->rowCount(); ++row) {
        const ReadLine& line = draft.lines[static_cast<std::size_t>(row)];
        // Fields 0, 1 and 2 become the amount, unit and ingredient columns; field 5 is the text
        // shown in the first.
        const std::vector<std::string> fields = LineFields(line);
        // The remark is page text (escaped); the other fields are the cook's words as read.
        const QString cells[] = {FromUtf8(fields[5]), FromUtf8(fields[0]), FromUtf8(fields[1]),
                                 FromUtf8(fields[2]), Plain(line.skladnik.uwagi)};
        // The column number indexes the array, so its order must match the Column enum from
        // Original (0) to Remark (4). Mark (5) is made apart because it carries an icon.
        for (int column = Original; column <= Remark; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // With word wrap off a long text can be cut short in its cell; the tooltip holds it
            // whole.
            item->setToolTip(cells[column]);
            lines_->setItem(row, column, item);
        }
        // No doubts gives the apply icon, one or more the warning icon, with the caption made from
        // the same list.
        const std::vector<LineDoubt> doubts = LineDoubts(line, dicts);
        auto* mark =
            new QTableWidgetItem(MarkIcon(!doubts.empty()), FromUtf8(DoubtsCaption(doubts)));
        mark->setToolTip(mark->text());
        lines_->setItem(row, Mark, mark);
    }
    // Columns fit their contents, and the last one, the mark, takes the width left over.
    lines_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lines_->horizontalHeader()->setStretchLastSection(true);
    // An empty draft has no cell to make current.
    if (lines_->rowCount() > 0)
        lines_->setCurrentCell(0, 0);
}

// Also fills legendTexts_, which Legend() joins, so the texts returned there are the ones on
// screen.
QWidget* ImportReviewDialog::MakeLegend() {
    // The marks explained with the same icons and words the table shows: never colour alone.
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("Legend"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // The first caption comes from DoubtsCaption() with an empty list, just as for a row without
    // doubts. The second is written out with an ellipsis, since the reasons differ from row to
    // row.
    const std::pair<bool, QString> rows[] = {
        {false, FromUtf8(DoubtsCaption({})) +
                    QStringLiteral(": ilo\u015B\u0107, jednostka i sk\u0142adnik znalezione w "
                                   "s\u0142owniku.")},
        {true, QStringLiteral("do sprawdzenia: \u2026 \u2014 czego\u015B z wiersza nie "
                              "zrozumiano (pow\u00F3d w kolumnie \u201EOcena\u201D); tekst ze "
                              "strony zostaje w wierszu, popraw go w edytorze.")},
    };
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize);
    for (const auto& [doubtful, text] : rows) {
        auto* row = new QHBoxLayout;
        auto* icon = new QLabel(box);
        icon->setPixmap(MarkIcon(doubtful).pixmap(side, side));
        auto* words = new QLabel(text, box);
        words->setWordWrap(true);
        words->setTextFormat(Qt::PlainText);
        legendTexts_ << text;
        row->addWidget(icon);
        row->addWidget(words, 1);
        layout->addLayout(row);
    }
    return box;
}

// The constructor finds the two boxes by the object names given here; a changed name would hand a
// null widget to setTabOrder().
QWidget* ImportReviewDialog::MakeTexts(const RecipeDraft& draft) {
    auto* box = new QWidget(this);
    auto* intro = new QPlainTextEdit(Plain(draft.intro), box);
    intro->setObjectName(QStringLiteral("Intro"));
    intro->setReadOnly(true);
    // Tab must leave the box for the order set in the constructor to work.
    intro->setTabChangesFocus(true);
    intro->setPlaceholderText(QStringLiteral("(strona nie podaje wst\u0119pu)"));
    QStringList numbered;
    // Numbers start at 1: the step at index 0 is shown as "1. " and its text, each step beginning
    // a new line.
    for (std::size_t i = 0; i < draft.steps.size(); ++i)
        numbered << QString::number(i + 1) + QStringLiteral(". ") + Plain(draft.steps[i]);
    auto* steps = new QPlainTextEdit(numbered.join(u'\n'), box);
    steps->setObjectName(QStringLiteral("Steps"));
    steps->setReadOnly(true);
    steps->setTabChangesFocus(true);
    steps->setPlaceholderText(QStringLiteral("(strona nie podaje krok\u00F3w)"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Caption(QStringLiteral("&Wst\u0119p:"), intro, box));
    layout->addWidget(intro, 1);
    // Capped at about five lines, so that further height goes to the steps.
    intro->setMaximumHeight(intro->fontMetrics().lineSpacing() * 5);
    layout->addWidget(Caption(QStringLiteral("&Kroki (%1):").arg(draft.steps.size()), steps, box));
    layout->addWidget(steps, 2);
    return box;
}

// The thumbnail and the note are independent: bytes that do not decode hide the thumbnail, while
// the note still shows if it has text.
QWidget* ImportReviewDialog::MakePicture(const RecipeDraft& draft, const QString& note) {
    auto* box = new QWidget(this);
    thumbnail_ = new QLabel(box);
    thumbnail_->setObjectName(QStringLiteral("Thumbnail"));
    thumbnail_->setAlignment(Qt::AlignCenter);
    const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(draft.pictureBytes.data()),
                                          static_cast<int>(draft.pictureBytes.size()));
    // Keeps the proportions, so 400 x 200 becomes 96 x 48. A smaller picture is enlarged in the
    // same way.
    if (!image.isNull())
        thumbnail_->setPixmap(QPixmap::fromImage(image.scaled(
            kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    thumbnail_->setVisible(!image.isNull());
    thumbnail_->setAccessibleName(QStringLiteral("Zdj\u0119cie ze strony"));
    pictureNote_ = new QLabel(note, box);
    pictureNote_->setObjectName(QStringLiteral("PictureNote"));
    pictureNote_->setWordWrap(true);
    // Keeps the label from reading tags in the note as formatting.
    pictureNote_->setTextFormat(Qt::PlainText);
    pictureNote_->setVisible(!note.isEmpty());
    pictureNote_->setMaximumWidth(kThumbnailSide * 3);
    if (!draft.picture.empty())
        pictureNote_->setToolTip(FromUtf8(draft.picture));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(thumbnail_);
    layout->addWidget(pictureNote_);
    layout->addStretch(1);
    return box;
}

QTableWidget& ImportReviewDialog::Lines() const {
    return *lines_;
}

QString ImportReviewDialog::Legend() const {
    return legendTexts_.join(u'\n');
}

QString ImportReviewDialog::PictureNote() const {
    return pictureNote_->text();
}

// Asks for the pixmap rather than the label's visibility, which would be false until the dialog is
// shown.
bool ImportReviewDialog::ShowsThumbnail() const {
    return thumbnail_->pixmap().isNull() == false;
}

} // namespace solvarin
