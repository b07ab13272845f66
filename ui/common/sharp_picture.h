#pragma once
// Pictures that stay sharp on a screen of double density.

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QString>

namespace solvarin {

// The picture at `path` (":/images/x.png"); on a screen of more than single density the one
// drawn at twice the size beside it ("x@2x.png"), when there is one. Icons need none of this:
// QIcon looks for the @2x file itself, a form's pixmap does not.
inline QPixmap SharpPixmap(const QString& path) {
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        QString twice = path;
        twice.insert(path.lastIndexOf(u'.'), QStringLiteral("@2x"));
        if (QFile::exists(twice))
            return QPixmap(twice); // read with a device pixel ratio of 2, from its name
    }
    return QPixmap(path);
}

// Gives `label` SharpPixmap(path) in place of the picture its form set.
inline void UseSharpPicture(QLabel* label, const QString& path) {
    label->setPixmap(SharpPixmap(path));
}

} // namespace solvarin
