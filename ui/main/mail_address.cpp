/*
 * Encodes subject and body separately, so an & or = typed in either cannot split the query.
 */
#include "ui/main/mail_address.h"

namespace solvarin {

QUrl MailtoUrl(const QString& subject, const QString& body) {
    const QByteArray encoded = "mailto:?subject=" + QUrl::toPercentEncoding(subject) +
                               "&body=" + QUrl::toPercentEncoding(body);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

} // namespace solvarin
