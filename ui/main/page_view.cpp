#include "ui/main/page_view.h"

#include <QAbstractTextDocumentLayout>
#include <QLocale>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <algorithm>

#include "core/render/view_limit.h"
#include "core/text/errors.h"
#include "core/text/text.h"
#include "core/text/text_file.h"
#include "ui/common/cp1250_text.h"
#include "ui/common/path_text.h"
#include "ui/main/page_resources.h"

namespace solvarin {

namespace {

bool IsExternalScheme(const QString& scheme) {
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}

QString DecodePage(const QByteArray& bytes) {
    return FromCp1250(std::string_view(bytes.constData(), bytes.size()));
}

QString UnreadablePage(const std::filesystem::path& path) {
    return QStringLiteral("<html><body><h3>Nie mo\u017Cna wy\u015Bwietli\u0107 strony</h3>"
                          "<p>%1</p></body></html>")
        .arg(PathText(path).toHtmlEscaped());
}

// The notice's link that hands the refused page to the desktop's browser.
const QString kBrowserScheme = QStringLiteral("solvarin-przegladarka");

// Megabytes with one decimal, rounded up: a page just over the limit never reads as the limit.
QString Megabytes(std::uint64_t bytes) {
    const std::uint64_t tenths = (bytes * 10 + (std::uint64_t{1} << 20) - 1) >> 20;
    return QLocale(QLocale::Polish).toString(double(tenths) / 10, 'f', 1);
}

QString RefusalReason(const ViewRefusal& refusal) {
    const QLocale polish(QLocale::Polish);
    const auto number = [&](std::size_t n) { return polish.toString(qulonglong(n)); };
    switch (refusal.reason) {
    case ViewRefusal::Reason::Bytes:
        return QStringLiteral("Strona ma %1 MB, a ten widok pokazuje strony do %2 MB.")
            .arg(Megabytes(refusal.bytes), Megabytes(kMaxViewBytes));
    case ViewRefusal::Reason::Cells:
        return QStringLiteral("Strona ma %1 MB i %2 kom\u00F3rek tabeli, a ten widok pokazuje "
                              "strony do %3 MB albo do %4 kom\u00F3rek tabeli (gdy maj\u0105 "
                              "jedno i drugie, odpowiednio mniej).")
            .arg(Megabytes(refusal.bytes), number(refusal.figures.cells), Megabytes(kMaxViewBytes),
                 number(kMaxViewCells));
    case ViewRefusal::Reason::Word:
        break;
    }
    return QStringLiteral(
               "Strona ma s\u0142owo d\u0142ugo\u015Bci %1 znak\u00F3w bez odst\u0119pu, "
               "a ten widok pokazuje s\u0142owa do %2 znak\u00F3w.")
        .arg(number(refusal.figures.longestWord), number(kMaxViewWord));
}

// Laying such a page out would hold the window for seconds or minutes.
QString RefusedPage(const ViewRefusal& refusal, bool offerBrowser) {
    QString html = QStringLiteral("<html><body><h3>Strona jest zbyt du\u017Ca, by j\u0105 tu "
                                  "wy\u015Bwietli\u0107</h3><p>%1</p>")
                       .arg(RefusalReason(refusal));
    if (offerBrowser)
        html += QStringLiteral("<p><a href=\"%1:\">Otw\u00F3rz stron\u0119 w "
                               "przegl\u0105darce</a></p>")
                    .arg(kBrowserScheme);
    return html + QStringLiteral("</body></html>");
}

// The file's address for the desktop, by its bytes whatever they are.
QUrl FileAddress(const std::filesystem::path& file) {
    return QUrl::fromEncoded("file://" +
                             QByteArray::fromStdString(file.native()).toPercentEncoding("/"));
}

// Pictures a page links to (a recipe's full photo) are shown as pictures, not read as HTML:
// a JPEG or PNG file by its name and its first bytes, so a notebook entry whose title ends in
// ".png" is still its page.
bool IsPictureFile(const std::filesystem::path& file) {
    const QString extension = QString::fromStdString(file.extension().string()).toLower();
    if (extension != u".jpg" && extension != u".jpeg" && extension != u".png")
        return false;
    std::string start;
    try {
        start = ReadFileBytes(file, 4);
    } catch (const Error&) {
        return false;
    }
    return start.starts_with("\xFF\xD8\xFF") || start == "\x89PNG";
}

// A page of the one picture, named beside it by its bytes.
QString PicturePage(const std::filesystem::path& file) {
    const QByteArray name = QByteArray::fromStdString(file.filename().native()).toPercentEncoding();
    return QStringLiteral("<html><body><img src=\"%1\" alt=\"\"></body></html>")
        .arg(QString::fromLatin1(name));
}

} // namespace

PageView::PageView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &PageView::FollowLink);
}

bool PageView::PassesHook(const QString& address) {
    bool cancel = false;
    if (beforeNavigate_)
        beforeNavigate_(address, cancel);
    return !cancel;
}

void PageView::Navigate(const std::filesystem::path& path, bool keepPlace) {
    if (PassesHook(PathText(path)))
        ShowFile(path, QString(), keepPlace);
}

void PageView::NavigateToText(const std::filesystem::path& path, const QString& html,
                              bool keepPlace) {
    if (!PassesHook(PathText(path)))
        return;
    const bool samePage = IsShowing(path);
    SetCurrentFile(path);
    shownBytes_.clear();
    // One Windows-1250 byte per character, and the tags are ASCII: the Latin-1 bytes measure
    // and count as the file would. No file holds this page, so no browser is offered.
    const QByteArray latin = html.toLatin1();
    if (const auto refusal = RefuseView(std::string_view(latin.constData(), latin.size()))) {
        setHtml(RefusedPage(*refusal, false));
        return;
    }
    ShowHtml(html, samePage && keepPlace);
}

void PageView::FollowLink(const QUrl& link) {
    if (link.scheme() == kBrowserScheme) {
        // Never the page itself: a browser would run what it holds and load what it names.
        if (!external_ || !browserCopy_)
            return;
        if (const std::optional<std::filesystem::path> copy = browserCopy_(currentFile_))
            external_(FileAddress(*copy));
        return;
    }
    if (IsExternalScheme(link.scheme())) {
        if (PassesHook(link.toString()) && external_)
            external_(link);
        return;
    }
    // A pseudo-link such as "$dodaj_przepis$" resolves to a file beside the page; the hook sees
    // the address with the marker as it stands. The folder is resolved by its bytes: the page's
    // own path may hold bytes no URL or QString would keep.
    const std::filesystem::path file = LinkedFile(currentFile_, link);
    if (file.empty())
        return;
    const QString fragment = link.fragment(QUrl::FullyDecoded);
    if (!PassesHook(link.hasFragment() ? PathText(file) + u'#' + fragment : PathText(file)))
        return;
    if (file == currentFile_ && link.hasFragment()) {
        scrollToAnchor(fragment);
        return;
    }
    ShowFile(file, fragment);
}

void PageView::SetCurrentFile(const std::filesystem::path& path) {
    currentFile_ = std::filesystem::absolute(path);
}

void PageView::ShowFile(const std::filesystem::path& path, const QString& fragment,
                        bool keepPlace) {
    const std::filesystem::path file = std::filesystem::absolute(path);
    const std::optional<std::filesystem::path> opened = fileCheck_ ? fileCheck_(file) : file;
    if (!opened)
        return;
    const bool samePage = IsShowing(path);
    SetCurrentFile(path);
    if (IsPictureFile(*opened)) {
        shownBytes_.clear();
        setHtml(PicturePage(*opened));
        return;
    }
    QByteArray bytes;
    try {
        // A page too large to lay out is not even read whole.
        bytes = QByteArray::fromStdString(ReadFileBytes(*opened, kMaxViewBytes + 1));
    } catch (const Error&) {
        shownBytes_.clear();
        setHtml(UnreadablePage(currentFile_));
        return;
    }
    if (auto refusal = RefuseView(std::string_view(bytes.constData(), bytes.size()))) {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(*opened, ec);
        if (refusal->reason == ViewRefusal::Reason::Bytes && !ec)
            refusal->bytes = std::max<std::uint64_t>(refusal->bytes, size);
        shownBytes_.clear();
        setHtml(RefusedPage(*refusal, bool(browserCopy_)));
        return;
    }
    // A page rendered again with the same content (the portions box settling on the recipe's
    // own number) keeps its layout and scroll position instead of being laid out anew.
    if (!samePage || bytes != shownBytes_) {
        ShowHtml(DecodePage(bytes), samePage && keepPlace);
        shownBytes_ = std::move(bytes);
    }
    if (!fragment.isEmpty())
        scrollToAnchor(fragment);
}

void PageView::ShowHtml(QString html, bool keepScroll) {
    // Files end their lines in CR LF; where white space is kept (the description), Qt would
    // break the line at the CR and again at the LF.
    html.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const int top = verticalScrollBar()->value();
    const int left = horizontalScrollBar()->value();
    setHtml(html);
    if (!keepScroll)
        return;
    // The same page again (other portions): the cook keeps reading where they were.
    document()->documentLayout()->documentSize(); // lays the page out, so the range is known
    verticalScrollBar()->setValue(top);
    horizontalScrollBar()->setValue(left);
}

std::unique_ptr<QTextDocument> PageView::PrintableCopy(const QStringList& linkMarkers,
                                                       const QString& picture) const {
    // Qt's document loads a picture from the file itself when it has no parent that loads it:
    // the view is the copy's loader, as it is its own page's.
    std::unique_ptr<QTextDocument> copy(document()->clone(const_cast<PageView*>(this)));
    const auto dropped = [&](const QTextCharFormat& format) {
        if (format.isImageFormat() && format.toImageFormat().name() == picture)
            return true;
        if (!format.isAnchor())
            return false;
        const QString href = QUrl::fromPercentEncoding(format.anchorHref().toUtf8());
        for (const QString& marker : linkMarkers)
            if (href.contains(marker))
                return true;
        return false;
    };
    QList<std::pair<int, int>> ranges; // position, length
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (dropped(it.fragment().charFormat()))
                ranges.push_back({it.fragment().position(), it.fragment().length()});
    // From the end, so that the earlier positions still hold.
    for (auto r = ranges.crbegin(); r != ranges.crend(); ++r) {
        QTextCursor cursor(copy.get());
        cursor.setPosition(r->first);
        cursor.setPosition(r->first + r->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    return copy;
}

namespace {

bool IsLinkTo(const QTextCharFormat& format, const QStringList& markers) {
    if (!format.isAnchor())
        return false;
    const QString href = QUrl::fromPercentEncoding(format.anchorHref().toUtf8());
    for (const QString& marker : markers)
        if (href.contains(marker))
            return true;
    return false;
}

// The table row a block sits in, as (table, row); (null, -1) outside a table.
std::pair<const QTextTable*, int> RowOf(const QTextBlock& block) {
    const QTextTable* table = QTextCursor(block).currentTable();
    if (!table)
        return {nullptr, -1};
    return {table, table->cellAt(block.position()).row()};
}

} // namespace

QString PageView::SelectionText() const {
    const QTextCursor selection = textCursor();
    int start = selection.selectionStart();
    int end = selection.selectionEnd();
    // Across cells of one table the selection is a block of whole cells.
    int firstColumn = 0;
    int columns = -1;
    if (selection.hasComplexSelection()) {
        int firstRow = 0;
        int rows = 0;
        selection.selectedTableCells(&firstRow, &rows, &firstColumn, &columns);
        const QTextTable* table = selection.currentTable();
        start = table->cellAt(firstRow, firstColumn).firstPosition();
        end = table->cellAt(firstRow + rows - 1, firstColumn + columns - 1).lastPosition();
    }
    const auto outside = [&](const QTextBlock& block) {
        const QTextTable* table = QTextCursor(block).currentTable();
        if (columns < 0 || !table)
            return false;
        const int column = table->cellAt(block.position()).column();
        return column < firstColumn || column >= firstColumn + columns;
    };
    QStringList lines;
    std::pair<const QTextTable*, int> lastRow{nullptr, -1};
    for (QTextBlock block = document()->findBlock(start);
         block.isValid() && block.position() <= end; block = block.next()) {
        if (outside(block))
            continue;
        QString text;
        bool leftOut = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (IsLinkTo(fragment.charFormat(), leftOutOfCopy_)) {
                leftOut = true;
                continue;
            }
            const int from = std::max(fragment.position(), start);
            const int to = std::min(fragment.position() + fragment.length(), end);
            if (from < to)
                text += fragment.text().mid(from - fragment.position(), to - from);
        }
        // Pictures are no text; a line emptied by what was left out goes with it.
        text.remove(QChar::ObjectReplacementCharacter);
        text.replace(QChar::Nbsp, u' ');
        if (leftOut) {
            text = text.simplified();
            if (text.isEmpty())
                continue;
        }
        const std::pair<const QTextTable*, int> row = RowOf(block);
        if (row.first && row == lastRow && !lines.isEmpty()) {
            // Another cell of the same row: beside the one before, an empty one adds nothing.
            const QString cell = text.trimmed();
            if (!cell.isEmpty())
                lines.back() += (lines.back().isEmpty() ? QString() : QStringLiteral(" ")) + cell;
        } else {
            lines.push_back(row.first ? text.trimmed() : text);
        }
        lastRow = row;
    }
    return lines.join(u'\n');
}

QMimeData* PageView::createMimeDataFromSelection() const {
    // Text only: the notebook icon would come along as an object replacement character.
    auto* data = new QMimeData;
    data->setText(SelectionText());
    return data;
}

QVariant PageView::loadResource(int type, const QUrl& name) {
    // Never the base class: it, and Qt's document after it, open whatever file a page names.
    return resources_.Load(type, name, currentFile_);
}

} // namespace solvarin
