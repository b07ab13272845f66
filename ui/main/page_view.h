#pragma once
// The page view: local HTML files only, every navigation through a before-navigate hook.

#include <QTextBrowser>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/main/page_resources.h"

namespace solvarin {

// Shows local files as HTML whatever their extension (a JPEG or PNG picture named .jpg, .jpeg
// or .png as the picture alone: a recipe's full photo), decoded from Windows-1250, with pictures
// and style sheets loaded only from the shown folders, by PageResources alone. Nothing remote is
// ever loaded: web and mail addresses go to the external handler. Files are named by their paths'
// bytes, which a QString cannot always hold.
class PageView : public QTextBrowser {
    Q_OBJECT
public:
    // Called before every navigation with the address as text; setting `cancel` stops it.
    using BeforeNavigate = std::function<void(const QString& address, bool& cancel)>;
    // Receives http, https and mailto addresses.
    using ExternalHandler = std::function<void(const QUrl& url)>;
    // Given the absolute path of a local file about to be opened, the path to open it by, or
    // nothing when it may not be shown (the check has told the cook why).
    using FileCheck =
        std::function<std::optional<std::filesystem::path>(const std::filesystem::path& file)>;
    // Given the shown page's file, the copy of it to hand to the desktop's browser, or nothing
    // when none could be made (the maker has told the cook why).
    using BrowserCopyMaker =
        std::function<std::optional<std::filesystem::path>(const std::filesystem::path& page)>;

    // An empty view.
    explicit PageView(QWidget* parent = nullptr);

    // Installs the before-navigate hook.
    void SetBeforeNavigate(BeforeNavigate hook) { beforeNavigate_ = std::move(hook); }
    // Installs the handler of web and mail addresses.
    void SetExternalHandler(ExternalHandler handler) { external_ = std::move(handler); }
    // Installs the check of every local file opened; a refused file leaves the view as it is.
    // Without one, any file is opened.
    void SetFileCheck(FileCheck check) { fileCheck_ = std::move(check); }
    // Installs the maker of the copy that "Otwórz stronę w przeglądarce" hands over; without
    // one, the notice offers no browser.
    void SetBrowserCopy(BrowserCopyMaker maker) { browserCopy_ = std::move(maker); }
    // Sets the folders whose regular files a page may load as pictures and style sheets;
    // without any, only the shown page's own folder.
    void SetShownFolders(std::vector<std::filesystem::path> folders) {
        resources_.SetFolders(std::move(folders));
    }

    // Navigates to a local file path, through the hook. With `keepPlace`, the file shown
    // already with another content (the same recipe at other portions) keeps its scroll
    // position; otherwise changed content starts at the top.
    void Navigate(const std::filesystem::path& path, bool keepPlace = false);

    // Navigates to `path` through the hook but shows `html` in place of the file's content
    // (a page that could not be written to its file).
    void NavigateToText(const std::filesystem::path& path, const QString& html,
                        bool keepPlace = false);

    // A copy of the shown page without the links whose target holds one of `linkMarkers`
    // (label included) and without the pictures named `picture`; it loads its pictures through
    // this view, whose child it is, so it must not outlive the view.
    std::unique_ptr<QTextDocument> PrintableCopy(const QStringList& linkMarkers,
                                                 const QString& picture) const;

    // What a copy of the selection leaves out: the links whose target holds one of these.
    void SetLeftOutOfCopy(QStringList linkMarkers) { leftOutOfCopy_ = std::move(linkMarkers); }
    // The selection as the clipboard's text: a table's row on one line, its cells separated by
    // a space; the left-out links and the pictures not in it.
    QString SelectionText() const;

    // The next showing of the same file lays it out anew, its pictures loaded again even when
    // its text is unchanged (a photo replaced behind the same address).
    void ForgetShownContent() { shownBytes_.clear(); }

    // The file shown last; empty before the first page.
    const std::filesystem::path& CurrentFile() const { return currentFile_; }
    // Whether the file shown last is `file` (a relative path taken from the working folder).
    bool IsShowing(const std::filesystem::path& file) const {
        return std::filesystem::absolute(file) == currentFile_;
    }

    // PageResources::Load for the shown page; nothing else ever loads.
    QVariant loadResource(int type, const QUrl& name) override;

protected:
    // The selection as plain text, without the pictures' placeholders.
    QMimeData* createMimeDataFromSelection() const override;

private:
    void ShowHtml(QString html, bool keepScroll);
    void FollowLink(const QUrl& link);
    bool PassesHook(const QString& address);
    void ShowFile(const std::filesystem::path& path, const QString& fragment,
                  bool keepPlace = false);
    void SetCurrentFile(const std::filesystem::path& path);

    BeforeNavigate beforeNavigate_;
    ExternalHandler external_;
    FileCheck fileCheck_;
    BrowserCopyMaker browserCopy_;
    std::filesystem::path currentFile_;
    PageResources resources_;
    QStringList leftOutOfCopy_;
    QByteArray shownBytes_; // the file's content as last laid out; empty for other pages
};

} // namespace solvarin
