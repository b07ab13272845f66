/*
 * Walks the widget tree depth first to list the Tab stops, taking each kind of container in its
 * own sequence, then steps through that list from wherever the focus is. Collecting looks at the
 * focus policy alone, so hidden and disabled widgets are listed too. Whether a widget can be
 * stopped at is asked at each step.
 */
#include "ui/main/focus_order.h"

#include <QLayout>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

namespace solvarin {

namespace {

bool TakesTabFocus(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

void Collect(QWidget* w, QList<QWidget*>& out);

void CollectLayout(QLayout* layout, QList<QWidget*>& out) {
    // Spacers have neither a widget nor a layout and drop out here.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* w = item->widget())
            Collect(w, out);
        else if (QLayout* inner = item->layout())
            CollectLayout(inner, out);
    }
}

// Children that no layout places (the banner's buttons), in the order they were made, which
// is the designer's order.
QList<QWidget*> PlacedChildren(QWidget* w) {
    QList<QWidget*> children = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    children.removeIf([](const QWidget* c) { return c->isWindow(); });
    return children;
}

void Collect(QWidget* w, QList<QWidget*>& out) {
    // Tested before the focus policy: the early return for focus widgets would leave the pages
    // out.
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        out.push_back(tabs);
        for (int i = 0; i < tabs->count(); ++i)
            Collect(tabs->widget(i), out);
        return;
    }
    if (TakesTabFocus(w)) {
        out.push_back(w);
        return;
    }
    if (auto* splitter = qobject_cast<QSplitter*>(w)) {
        for (int i = 0; i < splitter->count(); ++i)
            Collect(splitter->widget(i), out);
        return;
    }
    if (auto* stack = qobject_cast<QStackedWidget*>(w)) {
        for (int i = 0; i < stack->count(); ++i)
            Collect(stack->widget(i), out);
        return;
    }
    if (QLayout* layout = w->layout()) {
        CollectLayout(layout, out);
        return;
    }
    for (QWidget* child : PlacedChildren(w))
        Collect(child, out);
}

// The entry of `order` that is `w` or holds it (a spin box's editor, a tab widget's bar).
int EntryOf(const QList<QWidget*>& order, const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        const int at = order.indexOf(const_cast<QWidget*>(w));
        if (at >= 0)
            return at;
        // Stops at the window, so focus inside a dialog is not taken for an entry that owns the
        // dialog.
        if (w->isWindow())
            break;
    }
    return -1;
}

} // namespace

QList<QWidget*> VisualFocusOrder(QWidget* root) {
    QList<QWidget*> order;
    if (root)
        Collect(root, order);
    return order;
}

bool CanTakeTabFocus(const QWidget* w) {
    // A widget with a focus proxy is judged by the proxy's policy, but by its own size.
    const QWidget* target = w->focusProxy() ? w->focusProxy() : w;
    return w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0 &&
           TakesTabFocus(target) && target->isVisible() && target->isEnabled();
}

QWidget* NextInFocusOrder(const QList<QWidget*>& order, const QWidget* focused, bool forward) {
    const int n = static_cast<int>(order.size());
    if (n == 0)
        return nullptr;
    int at = EntryOf(order, focused);
    // Focus outside the list: forward starts at n - 1, so the first step gives entry 0; backwards
    // starts at 0 and gives n - 1.
    if (at < 0)
        at = forward ? n - 1 : 0;
    for (int step = 1; step <= n; ++step) {
        // The added n keeps the index positive: with n = 4, from 0 backwards, -1 % 4 is -1 and
        // becomes 3. Step n comes back to the start, so a lone usable widget is its own successor.
        QWidget* w = order[((at + (forward ? step : -step)) % n + n) % n];
        if (CanTakeTabFocus(w))
            return w;
    }
    return nullptr;
}

} // namespace solvarin
