#pragma once
// Answering a modal dialog from a test: the dialog's own event loop runs the answer.

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace solvarin::test {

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

} // namespace solvarin::test
