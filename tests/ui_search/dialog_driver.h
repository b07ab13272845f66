#pragma once
// Helpers that drive the modal dialog: answer it once it is open, build small collections.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/collection.h"
#include "text/text.h"

namespace solvarin::testing {

// Windows-1250 bytes of a UTF-8 literal.
inline std::string W(const char* utf8) {
    return Utf8ToCp1250(utf8);
}

// Runs `answer` on the modal dialog as soon as it is open. A dialog still open a few seconds
// after the answer is rejected, so a fault fails the test instead of hanging it.
inline void WhenModal(std::function<void(QWidget&)> answer) {
    auto* poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, answer, answered = false]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && !answered) {
            answered = true;
            // Keys and focus changes reach a window only once it is active.
            modal->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
            clock->restart();
            answer(*modal);
            return;
        }
        if (modal == nullptr && answered) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        if (clock->elapsed() > 5000 && modal != nullptr) {
            ADD_FAILURE() << "the dialog did not close";
            modal->close();
        }
    });
    poll->start(5);
}

// A recipe for the dialog tests.
struct RecipeFields {
    const char* tytul;
    std::vector<const char*> kategorie = {};
    std::vector<const char*> skladniki = {};
    const char* tervina = "";
    int kalorie = 0;
};

inline TKolekcja Collection(std::initializer_list<RecipeFields> recipes) {
    TKolekcja kolekcja;
    for (const RecipeFields& fields : recipes) {
        TPrzepis& r = kolekcja.przepisy.emplace_back();
        r.tytul = W(fields.tytul);
        for (const char* k : fields.kategorie)
            r.kategorie.push_back({W(k)});
        for (const char* s : fields.skladniki)
            r.skladniki.push_back({W(s), {}, {}, {}});
        r.tervina = W(fields.tervina);
        r.kalorie = fields.kalorie;
    }
    return kolekcja;
}

// The shown texts of a pick list's entries, in order.
inline std::vector<std::string> Entries(const QComboBox& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.count(); ++i)
        texts.push_back(list.itemText(i).toStdString());
    return texts;
}

// Which recipes are marked, by title (UTF-8), in collection order.
inline std::vector<std::string> Hits(const TKolekcja& kolekcja) {
    std::vector<std::string> titles;
    for (const TPrzepis& r : kolekcja.przepisy)
        if (r.znaleziony)
            titles.push_back(Cp1250ToUtf8(r.tytul));
    return titles;
}

} // namespace solvarin::testing
