#pragma once
// The hourglass for a step that may take a moment.

#include <QGuiApplication>

namespace solvarin {

// Shows the wait cursor while it lives; restored also when the step throws.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace solvarin
