// Drives the installed program through its own widgets, for the install test. Loaded by Qt's
// generic-plugin mechanism (QT_PLUGIN_PATH with QT_QPA_GENERIC_PLUGINS=solvarindriver:STEP),
// so the program under test is the installed executable as it stands, with no hook of its own.
//   first:  stores the shown page and its shopping list in the notebook, writes a comment,
//           lists the notebook, closes
//   second: lists the notebook, closes
// Prints "page: TEXT" with the first page's text on one line and "entry: NAME" per notebook
// entry; any message box but the closing question fails the run (exit 3) with its text.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kTimeoutMs = 60000;

class Driver : public QObject {
public:
    explicit Driver(QString step) : step_(std::move(step)) {
        connect(&timer_, &QTimer::timeout, this, &Driver::Poll);
        timer_.start(50);
        clock_.start();
    }

private:
    [[noreturn]] static void Fail(const QString& why) {
        std::fprintf(stderr, "driver: %s\n", why.toUtf8().constData());
        std::fflush(nullptr);
        std::_Exit(3);
    }

    static QMainWindow* MainWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<QMainWindow*>(w);
                window && window->objectName() == u"mainform" && window->isVisible())
                return window;
        return nullptr;
    }

    template <typename W> static W* Part(QMainWindow* window, const char* name) {
        W* part = window->findChild<W*>(QString::fromLatin1(name));
        if (!part)
            Fail(QStringLiteral("no widget ") + QString::fromLatin1(name));
        return part;
    }

    void Poll() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible())
                continue;
            // The question the window asks at closing is answered as the cook would.
            if (done_ && box->text() == u"Koniec pracy?" && box->button(QMessageBox::Yes)) {
                box->button(QMessageBox::Yes)->click();
                continue;
            }
            Fail(QStringLiteral("message box: ") + box->text());
        }
        if (clock_.elapsed() > kTimeoutMs)
            Fail(QStringLiteral("timed out waiting for the first page"));
        if (done_)
            return;
        QMainWindow* window = MainWindow();
        if (!window)
            return;
        auto* page = Part<QTextBrowser>(window, "WebBrowser1");
        if (page->document()->isEmpty())
            return;
        done_ = true;
        std::printf("page: %s\n", page->toPlainText().simplified().toUtf8().constData());
        if (step_ == u"first") {
            // The page's own pseudo-links, as clicks on "[dodaj do notesu]" and "[lista zakupów]"
            // send them.
            emit page->anchorClicked(QUrl(QStringLiteral("$dodaj_przepis$")));
            emit page->anchorClicked(QUrl(QStringLiteral("$dodaj_skladniki$")));
            Part<QPlainTextEdit>(window, "komentarz")
                ->setPlainText(QStringLiteral("Dobre na zimno."));
        }
        Part<QTabWidget>(window, "PageControl1")->setCurrentIndex(1);
        auto* notebook = Part<QListWidget>(window, "ListBox1");
        for (int i = 0; i < notebook->count(); ++i)
            std::printf("entry: %s\n", notebook->item(i)->text().toUtf8().constData());
        std::fflush(stdout);
        // Closing saves the comment; a failure there shows a box, caught by the next poll.
        QTimer::singleShot(0, window, &QWidget::close);
    }

    QString step_;
    QTimer timer_;
    QElapsedTimer clock_;
    bool done_ = false;
};

} // namespace

class DriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "driver.json")
public:
    QObject* create(const QString& key, const QString& parameters) override {
        if (key.compare(u"solvarindriver", Qt::CaseInsensitive) != 0)
            return nullptr;
        return new Driver(parameters);
    }
};

#include "driver_plugin.moc"
