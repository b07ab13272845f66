#include "ui/main/caption_order.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace solvarin {

std::vector<int> CaptionOrder(const QStringList& captions) {
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // One key per caption: a large category sorts in a few milliseconds instead of a
    // collation per comparison.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(captions.size());
    for (const QString& caption : captions)
        keys.push_back(collator.sortKey(caption));
    std::vector<int> order(captions.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    return order;
}

} // namespace solvarin
