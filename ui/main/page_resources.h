#pragma once
// What a shown page may load beside itself: regular files inside the shown folders, read by
// this loader alone. Qt's document would otherwise open any file a page names (an <img> of
// /proc/self/environ, a FIFO that never answers) whenever the loader gives it nothing usable.

#include <QImage>
#include <QUrl>
#include <QVariant>
#include <filesystem>
#include <vector>

namespace solvarin {

// The file a link or a resource names, resolved beside `page` by its bytes (a link's href is
// UTF-8 text or percent escapes of any bytes); empty when it names no local file (another
// scheme, a host).
std::filesystem::path LinkedFile(const std::filesystem::path& page, const QUrl& link);

// Invariant: every answer is a value of the kind's own type (QImage for pictures, QString for
// style sheets and pages, QByteArray otherwise) and never a null variant, so Qt never falls
// back to loading the name itself.
class PageResources {
public:
    // The folders whose files (and their subfolders' files) a page may load; empty: only the
    // shown page's own folder.
    void SetFolders(std::vector<std::filesystem::path> folders) { folders_ = std::move(folders); }

    // The resource `name` of kind `type` (a QTextDocument::ResourceType) for the page shown
    // from `page`: a relative name resolves beside the page. Anything that is not a regular
    // file inside the folders (another scheme, a FIFO, a device, a file elsewhere, one larger
    // than a page may be) gives the refused value of the kind: an empty text, or the picture
    // of a missing picture.
    QVariant Load(int type, const QUrl& name, const std::filesystem::path& page) const;

    // The picture given for a refused or unreadable one: what Qt shows for a missing picture,
    // never a null image.
    static const QImage& MissingPicture();

private:
    std::vector<std::filesystem::path> folders_;
};

} // namespace solvarin
