#pragma once
// The Alt letters a menu or a dialog offers, and which of them lead to more than one place.

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QStringList>
#include <QWidget>

namespace solvarin::test {

// The captions among `captions` that share their underlined letter with another one.
inline QStringList MnemonicClashes(const QStringList& captions) {
    QMap<QKeySequence, QStringList> byLetter;
    for (const QString& caption : captions)
        if (const QKeySequence letter = QKeySequence::mnemonic(caption); !letter.isEmpty())
            byLetter[letter] << caption;
    QStringList clashes;
    for (const QStringList& same : byLetter)
        if (same.size() > 1)
            clashes << same;
    return clashes;
}

// The captions of a menu's items.
inline QStringList MenuCaptions(const QMenu& menu) {
    QStringList captions;
    for (const QAction* action : menu.actions())
        captions << action->text();
    return captions;
}

// The captions of every label and button of a window.
inline QStringList WidgetCaptions(const QWidget& window) {
    QStringList captions;
    for (const QLabel* label : window.findChildren<QLabel*>())
        captions << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        captions << button->text();
    return captions;
}

} // namespace solvarin::test
