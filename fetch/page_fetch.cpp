/*
 * Downloads a page or picture over HTTP, then decodes the page to UTF-8 or checks that the bytes
 * are a picture. Fetch does the network work for both: it sends one request per redirect hop and
 * blocks in a local event loop until the reply finishes or a callback aborts it. The callbacks
 * leave the outcome in local flags, which are read once the loop has ended. FetchPage hands the
 * result to Decoded, while FetchPicture tests the raw bytes with IsPicture. Failures detected here
 * are thrown as FetchError with a Polish text.
 */
#include "fetch/page_fetch.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <memory>

#include "core/exchange/page_charset.h"
#include "core/text/text.h"

namespace solvarin {
namespace {

struct Fetched {
    QUrl url;
    QByteArray body;
    QString contentType;
};

// Puts the deletion off to the event loop, as Qt advises for replies, so that none is destroyed
// while its own signals are still being handled.
struct ReplyDeleter {
    void operator()(QNetworkReply* r) const { r->deleteLater(); }
};

std::string Utf8(const QString& s) {
    return s.toStdString();
}

bool IsWebAddress(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
           !url.host().isEmpty();
}

// Rounds down to whole units: 10 << 20 bytes give "10 MB", 512 << 10 give "512 kB".
std::string Megabytes(std::size_t bytes) {
    return bytes >= (std::size_t{1} << 20) ? std::to_string(bytes >> 20) + " MB"
                                           : std::to_string(bytes >> 10) + " kB";
}

// The reason of a failed connection, as the cook reads it.
std::string NetworkReason(const QNetworkReply& reply) {
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return "serwer odm\u00F3wi\u0142 po\u0142\u0105czenia";
    case QNetworkReply::HostNotFoundError:
        return "nie znaleziono serwera o tej nazwie";
    case QNetworkReply::RemoteHostClosedError:
        return "serwer przerwa\u0142 po\u0142\u0105czenie";
    case QNetworkReply::SslHandshakeFailedError:
        return "nie uda\u0142o si\u0119 nawi\u0105za\u0107 bezpiecznego po\u0142\u0105czenia";
    default:
        return "b\u0142\u0105d sieci (" + Utf8(reply.errorString()) + ")";
    }
}

std::string StatusReason(int status) {
    if (status == 404 || status == 410)
        return "nie ma takiej strony";
    if (status == 401 || status == 403)
        return "strona jest niedost\u0119pna bez logowania";
    if (status >= 500)
        return "b\u0142\u0105d serwera";
    return "strona niedost\u0119pna";
}

bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

Fetched Fetch(const std::string& address, const FetchLimits& limits,
              const FetchProgress& progress) {
    QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!IsWebAddress(url))
        throw FetchError("To nie jest adres strony (http:// albo https://): \u201E" + address +
                         "\u201D.");
    QNetworkAccessManager manager;
    QElapsedTimer clock;
    clock.start();
    // hop counts the redirects already followed. With maxRedirects 5, up to six requests are sent,
    // and a redirect in the sixth answer is refused.
    for (int hop = 0;; ++hop) {
        QNetworkRequest request(url);
        // Qt would otherwise follow redirects itself, past the IsWebAddress check and the hop
        // count below.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Solvarin"));
        // The clock started before the first hop, so all hops share one limit: after 12 s of a 30
        // s limit, the next request gets 18 s.
        const qint64 left = limits.timeoutMs - clock.elapsed();
        if (left <= 0)
            throw FetchError("Serwer nie odpowiedzia\u0142 w ci\u0105gu " +
                             std::to_string(limits.timeoutMs / 1000) + " s.");
        std::unique_ptr<QNetworkReply, ReplyDeleter> reply(manager.get(request));
        QByteArray body;
        bool timedOut = false;
        bool tooLarge = false;
        bool cancelled = false;
        // The context object of every connection below. It is declared after the body and the
        // flags that the lambdas capture by reference, so it is destroyed before them and cuts the
        // connections; the reply, deleted later, cannot call into locals that are gone.
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
            body += reply->readAll();
            // Counts the bytes that really arrived, so the limit holds even when the server
            // announces no size or a wrong one. The abort makes the reply finish, which ends the
            // loop.
            if (static_cast<std::size_t>(body.size()) > limits.maxBytes) {
                tooLarge = true;
                reply->abort();
            }
        });
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop,
                         [&](qint64 received, qint64 total) {
                             // Refuses by the announced size before the body is downloaded. An
                             // unknown total is -1 and skips this test.
                             if (total > 0 && static_cast<std::size_t>(total) > limits.maxBytes) {
                                 tooLarge = true;
                                 reply->abort();
                             } else if (progress && !progress(received, total)) {
                                 cancelled = true;
                                 reply->abort();
                             }
                         });
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            reply->abort();
        });
        timer.start(static_cast<int>(left));
        // A reply that is already finished has sent its signal, and the loop would wait for one
        // that never comes.
        if (!reply->isFinished())
            loop.exec();
        // Takes what is still buffered after the last readyRead. After an abort the body is not
        // used.
        if (!tooLarge && !timedOut && !cancelled)
            body += reply->readAll();
        // The flags are tested before the reply's own error, because an abort also sets an error
        // there and the cook would read a general network message instead of the real reason.
        if (tooLarge)
            throw FetchError("Strona jest za du\u017Ca (ponad " + Megabytes(limits.maxBytes) +
                             ").");
        if (timedOut)
            throw FetchError("Serwer nie odpowiedzia\u0142 w ci\u0105gu " +
                             std::to_string(limits.timeoutMs / 1000) + " s.");
        if (cancelled)
            throw FetchError("Pobieranie przerwano.");
        // 0 when no HTTP answer came; such a reply passes both status tests and is reported by the
        // error check further down.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (IsRedirect(status)) {
            if (hop >= limits.maxRedirects)
                throw FetchError("Za du\u017Co przekierowa\u0144 (ponad " +
                                 std::to_string(limits.maxRedirects) + ").");
            // Location may be relative, so it is resolved against the address of this hop, not the
            // first one.
            const QUrl next = url.resolved(QUrl(QString::fromUtf8(reply->rawHeader("Location"))));
            if (!IsWebAddress(next))
                throw FetchError("Strona przekierowuje na adres, kt\u00F3ry nie jest stron\u0105 "
                                 "http ani https.");
            url = next;
            continue;
        }
        // Must precede the error check: Qt reports HTTP error statuses as reply errors too, and
        // the status gives the clearer reason.
        if (status >= 400)
            throw FetchError("Serwer odpowiedzia\u0142 b\u0142\u0119dem " + std::to_string(status) +
                             ": " + StatusReason(status) + ".");
        if (reply->error() != QNetworkReply::NoError)
            throw FetchError("Nie mo\u017Cna pobra\u0107 strony " + Utf8(url.host()) + ": " +
                             NetworkReason(*reply) + ".");
        return Fetched{url, body, reply->header(QNetworkRequest::ContentTypeHeader).toString()};
    }
}

// Expects lowercase text, as the search is case-sensitive. From text/html; charset="utf-8" it
// skips the 8 characters of charset= and the quote, then reads utf-8 up to the closing quote.
// Empty when no charset is named.
std::string CharsetIn(const std::string& text) {
    const std::size_t at = text.find("charset=");
    if (at == std::string::npos)
        return {};
    std::size_t b = at + 8;
    while (b < text.size() && (text[b] == '"' || text[b] == '\'' || text[b] == ' '))
        ++b;
    std::size_t e = b;
    while (e < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[e])) || text[e] == '-' || text[e] == '_'))
        ++e;
    return text.substr(b, e - b);
}

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The page as UTF-8, from the charset the server names, else the one the page declares.
std::string Decoded(const Fetched& f) {
    std::string charset = Lower(CharsetIn(Lower(Utf8(f.contentType))));
    const std::string bytes = f.body.toStdString();
    if (charset.empty())
        charset = DeclaredCharset(bytes);
    if (charset.empty() || charset == "utf-8" || charset == "utf8")
        return bytes;
    // Handled apart from QStringDecoder, whose set of known charsets depends on how Qt was built.
    if (charset == "windows-1250" || charset == "cp1250" || charset == "x-cp1250")
        return Cp1250ToUtf8(bytes);
    QStringDecoder decoder(charset.c_str());
    // A charset Qt does not know is no error; the bytes are passed on unchanged.
    if (!decoder.isValid())
        return bytes;
    const QString text = decoder(f.body);
    return text.toStdString();
}

// RIFF also opens other formats such as WAV, so WEBP must follow at offset 8, after the four size
// bytes. Shorter data fails the test.
bool IsPicture(const QByteArray& b) {
    return b.startsWith("\xFF\xD8\xFF") || b.startsWith("\x89PNG\r\n\x1A\n") ||
           (b.startsWith("RIFF") && b.mid(8, 4) == "WEBP");
}

} // namespace

// Changes the size limit alone; time and redirects keep the FetchLimits defaults.
FetchLimits PictureLimits() {
    FetchLimits l;
    l.maxBytes = std::size_t{10} << 20;
    return l;
}

FetchedPage FetchPage(const std::string& url, const FetchLimits& limits,
                      const FetchProgress& progress) {
    const Fetched f = Fetch(url, limits, progress);
    return FetchedPage{Utf8(f.url.toString()), Decoded(f)};
}

std::string FetchPicture(const std::string& url, const FetchLimits& limits) {
    // The empty progress function means that a picture fetch cannot be cancelled by the caller.
    const Fetched f = Fetch(url, limits, {});
    if (!IsPicture(f.body))
        throw FetchError("Pod adresem zdj\u0119cia nie ma obrazu JPEG, PNG ani WebP.");
    return f.body.toStdString();
}

} // namespace solvarin
