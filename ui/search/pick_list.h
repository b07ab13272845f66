#pragma once
// Filling the dialog's pick lists from the value lists of the search.

#include <QComboBox>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace solvarin {

// One pick-list entry: the shown text and the value's own Windows-1250 bytes.
struct PickEntry {
    QString text;
    std::string value;
};

// The values as entries, in Polish order (PolishLess); equal texts keep their order.
std::vector<PickEntry> SortedEntries(const std::vector<std::string>& values);

// Replaces the list's entries with these, leaving nothing chosen.
void FillPickList(QComboBox& list, const std::vector<PickEntry>& entries);

// Lets the open list grow wider than the closed one, so that long entries show whole.
void WidenPopup(QComboBox& list);

// The chosen entry's value, or nothing when no entry is chosen.
std::optional<std::string> ChosenValue(const QComboBox& list);

} // namespace solvarin
