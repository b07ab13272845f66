#pragma once
// The page view: local HTML files only, every navigation through a before-navigate hook.

#include <QTextBrowser>
#include <QUrl>
#include <functional>

namespace solvarin {

// Shows local files as HTML whatever their extension, decoded from Windows-1250, with pictures
// and style sheets loaded only from the page's own folder. Nothing remote is ever loaded:
// web and mail addresses go to the external handler.
class PageView : public QTextBrowser {
    Q_OBJECT
public:
    // Called before every navigation with the address; setting `cancel` stops it.
    using BeforeNavigate = std::function<void(const QString& address, bool& cancel)>;
    // Receives http, https and mailto addresses.
    using ExternalHandler = std::function<void(const QUrl& url)>;

    // An empty view.
    explicit PageView(QWidget* parent = nullptr);

    // Installs the before-navigate hook.
    void SetBeforeNavigate(BeforeNavigate hook) { beforeNavigate_ = std::move(hook); }
    // Installs the handler of web and mail addresses.
    void SetExternalHandler(ExternalHandler handler) { external_ = std::move(handler); }

    // Navigates to a local file path, through the hook.
    void Navigate(const QString& path);

    // Navigates to `path` through the hook but shows `html` in place of the file's content
    // (a page that could not be written to its file).
    void NavigateToText(const QString& path, const QString& html);

    // The file shown last; empty before the first page.
    const QString& CurrentFile() const { return currentFile_; }

    // Local resources beside the shown page; nothing else.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void FollowLink(const QUrl& link);
    bool PassesHook(const QString& address);
    void ShowFile(const QString& path, const QString& fragment);
    void SetCurrentFile(const QString& path);
    bool IsBesidePage(const QString& canonicalPath) const;

    BeforeNavigate beforeNavigate_;
    ExternalHandler external_;
    QString currentFile_;
    QString currentDir_;
    QByteArray shownBytes_; // the file's content as last laid out; empty for other pages
};

} // namespace solvarin
