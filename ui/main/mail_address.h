#pragma once
// The mail handed to the desktop's mail client.

#include <QString>
#include <QUrl>

namespace solvarin {

// "mailto:" with no recipient, the subject and body UTF-8 percent-encoded, CR LF kept.
QUrl MailtoUrl(const QString& subject, const QString& body);

} // namespace solvarin
