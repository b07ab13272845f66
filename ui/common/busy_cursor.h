#pragma once
// The hourglass for the length of a scope.

#include <QApplication>

namespace solvarin {

// Sets the busy cursor on construction and restores the previous one on destruction.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace solvarin
