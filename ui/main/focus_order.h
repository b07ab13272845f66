#pragma once
// Tab order as the cook sees the window: derived from the layout each time, so controls added
// to a layout, a splitter or a tab page take their place without a list to keep up to date.

#include <QList>

class QWidget;

namespace solvarin {

// The widgets under `root` that take Tab focus, in the order the window shows them: a
// layout's items in turn, a splitter's and a tab widget's pages in order (the tab bar before
// its pages), children placed by hand in the order they were made. A widget that
// takes focus stands for its inner parts (the spin box for its editor, a list for its
// scroll bars).
QList<QWidget*> VisualFocusOrder(QWidget* root);

// Whether Tab may stop at `w` now: shown, enabled, not squeezed to nothing, taking Tab focus.
bool CanTakeTabFocus(const QWidget* w);

// The widget of `order` after (or, backwards, before) the one that holds `focused`, skipping
// those that cannot take focus now and wrapping around; null when none can.
QWidget* NextInFocusOrder(const QList<QWidget*>& order, const QWidget* focused, bool forward);

} // namespace solvarin
