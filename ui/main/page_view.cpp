#include "main/page_view.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "common/cp1250_text.h"
#include "text/text.h"

namespace solvarin {

namespace {

bool IsExternalScheme(const QString& scheme) {
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}

QString DecodePage(const QByteArray& bytes) {
    return FromCp1250(std::string_view(bytes.constData(), bytes.size()));
}

QString UnreadablePage(const QString& path) {
    return QStringLiteral("<html><body><h3>Nie mo\u017Cna wy\u015Bwietli\u0107 strony</h3>"
                          "<p>%1</p></body></html>")
        .arg(path.toHtmlEscaped());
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

void PageView::Navigate(const QString& path, bool keepPlace) {
    if (PassesHook(path))
        ShowFile(path, QString(), keepPlace);
}

void PageView::NavigateToText(const QString& path, const QString& html, bool keepPlace) {
    if (!PassesHook(path))
        return;
    const bool samePage = QFileInfo(path).absoluteFilePath() == currentFile_;
    SetCurrentFile(path);
    shownBytes_.clear();
    ShowHtml(html, samePage && keepPlace);
}

void PageView::FollowLink(const QUrl& link) {
    if (IsExternalScheme(link.scheme())) {
        if (PassesHook(link.toString()) && external_)
            external_(link);
        return;
    }
    // A pseudo-link such as "$dodaj_przepis$" resolves to a file beside the page; the hook sees
    // the address with the marker as it stands (QUrl keeps "$" unencoded).
    const QUrl base =
        QUrl::fromLocalFile(currentFile_.isEmpty() ? QDir::currentPath() + u'/' : currentFile_);
    const QUrl target = base.resolved(link);
    if (!target.isLocalFile())
        return;
    const QString address = target.toString(QUrl::PreferLocalFile);
    if (!PassesHook(address))
        return;
    const QString file = target.toLocalFile();
    if (file == currentFile_ && target.hasFragment()) {
        scrollToAnchor(target.fragment(QUrl::FullyDecoded));
        return;
    }
    ShowFile(file, target.fragment(QUrl::FullyDecoded));
}

void PageView::SetCurrentFile(const QString& path) {
    const QFileInfo info(path);
    currentFile_ = info.absoluteFilePath();
    currentDir_ = QFileInfo(info.absolutePath()).canonicalFilePath();
    document()->setBaseUrl(QUrl::fromLocalFile(currentFile_));
    setSearchPaths({info.absolutePath()});
}

void PageView::ShowFile(const QString& path, const QString& fragment, bool keepPlace) {
    const QFileInfo info(path);
    const bool samePage = info.absoluteFilePath() == currentFile_;
    SetCurrentFile(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        shownBytes_.clear();
        setHtml(UnreadablePage(path));
        return;
    }
    QByteArray bytes = file.readAll();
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
    std::unique_ptr<QTextDocument> copy(document()->clone());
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

QMimeData* PageView::createMimeDataFromSelection() const {
    // Text only: the notebook icon would come along as an object replacement character.
    QString text = textCursor().selection().toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    text.replace(QChar::Nbsp, u' ');
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

bool PageView::IsBesidePage(const QString& canonicalPath) const {
    if (currentDir_.isEmpty() || canonicalPath.isEmpty())
        return false;
    return canonicalPath.startsWith(currentDir_ + u'/');
}

QVariant PageView::loadResource(int type, const QUrl& name) {
    QUrl url = name;
    if (url.isRelative())
        url = QUrl::fromLocalFile(currentFile_).resolved(name);
    if (!url.isLocalFile())
        return {};
    const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
    if (!IsBesidePage(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (type == QTextDocument::StyleSheetResource || type == QTextDocument::HtmlResource)
        return DecodePage(bytes);
    return bytes;
}

} // namespace solvarin
