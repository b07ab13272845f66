/*
 * Answers a page's requests for pictures, style sheets and other resources from local files. Load
 * resolves the name with LinkedFile, checks the result against the folders, reads a bounded number
 * of bytes and converts them to the type the kind calls for. A step that fails ends in Refused,
 * which picks the substitute by kind. PageView also calls LinkedFile by itself to resolve clicked
 * links.
 */
#include "ui/main/page_resources.h"

#include <QImage>
#include <QTextDocument>

#include "core/model/shown_files.h"
#include "core/render/view_limit.h"
#include "core/text/errors.h"
#include "core/text/text_file.h"
#include "ui/common/cp1250_text.h"

namespace solvarin {

// A null image would send Qt to the file itself.
const QImage& PageResources::MissingPicture() {
    static const QImage picture = [] {
        QImage qt(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
        if (!qt.isNull())
            return qt;
        // Without Qt's own icon, a transparent 16 by 16 image stands in, because the result must
        // not be null.
        QImage empty(16, 16, QImage::Format_ARGB32);
        empty.fill(Qt::transparent);
        return empty;
    }();
    return picture;
}

namespace {

// A picture larger than this is no picture of a recipe page.
constexpr std::size_t kMaxPictureBytes = std::size_t{16} << 20;

bool IsTextKind(int type) {
    return type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource ||
           type == QTextDocument::MarkdownResource;
}

QVariant Refused(int type) {
    if (type == QTextDocument::ImageResource)
        return PageResources::MissingPicture();
    if (IsTextKind(type))
        return QString();
    return QByteArray();
}

std::size_t Limit(int type) {
    return type == QTextDocument::ImageResource ? kMaxPictureBytes : std::size_t{kMaxViewBytes};
}

} // namespace

std::filesystem::path LinkedFile(const std::filesystem::path& page, const QUrl& link) {
    if (!link.scheme().isEmpty() && (!link.isLocalFile() || !link.host().isEmpty()))
        return {};
    // Taking the path still escaped and decoding it to bytes keeps names that are not UTF-8: "%B3"
    // becomes the single byte 0xB3, where decoding to a QString would lose it.
    const QByteArray escaped = link.path(QUrl::FullyEncoded).toLatin1();
    const std::filesystem::path named(QByteArray::fromPercentEncoding(escaped).toStdString());
    // A link of only a fragment, such as "#top", has no path and means the page itself.
    if (named.empty())
        return page;
    if (named.is_absolute())
        return named;
    if (page.empty())
        return {};
    return page.parent_path() / named;
}

QVariant PageResources::Load(int type, const QUrl& name, const std::filesystem::path& page) const {
    const std::filesystem::path named = LinkedFile(page, name);
    if (named.empty() || page.empty())
        return Refused(type);
    // Used only when no folders are set.
    const std::vector<std::filesystem::path> own = {page.parent_path()};
    const std::optional<std::filesystem::path> file =
        FileInFolders(folders_.empty() ? own : folders_, named);
    if (!file)
        return Refused(type);
    std::string bytes;
    try {
        // A FIFO or a device is refused without being opened; one byte past the limit tells a
        // file too large from one just at it.
        bytes = ReadFileBytes(*file, Limit(type) + 1);
    } catch (const Error&) {
        return Refused(type);
    }
    if (bytes.size() > Limit(type))
        return Refused(type);
    if (IsTextKind(type))
        return FromCp1250(bytes);
    if (type != QTextDocument::ImageResource)
        return QByteArray::fromStdString(bytes);
    // The cast to int cannot overflow, as pictures over 16 MiB were refused above.
    const QImage picture = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                            static_cast<int>(bytes.size()));
    return picture.isNull() ? Refused(type) : QVariant(picture);
}

} // namespace solvarin
