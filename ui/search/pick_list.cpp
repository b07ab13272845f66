#include "ui/search/pick_list.h"

#include <QAbstractItemView>
#include <QByteArray>
#include <QScrollBar>

#include <algorithm>

#include "ui/common/cp1250_text.h"

#include "core/text/polish_order.h"

namespace solvarin {

std::vector<PickEntry> SortedEntries(const std::vector<std::string>& values) {
    std::vector<PickEntry> entries;
    entries.reserve(values.size());
    for (const std::string& value : values)
        entries.push_back({FromCp1250(value), value});
    // The core's Polish order of the bytes, as every list of names in the program is shown.
    std::stable_sort(entries.begin(), entries.end(), [](const PickEntry& a, const PickEntry& b) {
        return PolishLess(a.value, b.value);
    });
    return entries;
}

void FillPickList(QComboBox& list, const std::vector<PickEntry>& entries) {
    list.clear();
    for (const PickEntry& entry : entries)
        list.addItem(entry.text, QByteArray::fromStdString(entry.value));
    // Adding to an empty box makes Qt select entry 0, so the choice has to be cleared after the
    // loop.
    list.setCurrentIndex(-1);
    WidenPopup(list);
}

void WidenPopup(QComboBox& list) {
    QAbstractItemView* view = list.view();
    // Room for the scroll bar is added so that it does not take width from the longest entry.
    const int scrollBar = view->verticalScrollBar()->sizeHint().width();
    view->setMinimumWidth(std::max(list.width(), view->sizeHintForColumn(0) + scrollBar));
}

std::optional<std::string> ChosenValue(const QComboBox& list) {
    const int index = list.currentIndex();
    if (index < 0)
        return std::nullopt;
    // The bytes travel with the entry, so values the code page cannot show still match exactly.
    const QVariant value = list.itemData(index);
    if (value.isValid())
        return value.toByteArray().toStdString();
    return ToCp1250(list.itemText(index));
}

} // namespace solvarin
