#pragma once
// The main window's search command up to the dialog's answer.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/model/collection.h"
#include "core/nutrition/nutrition_table.h"
#include "core/search/search.h"
#include "core/search/search_index.h"

class QWidget;
class TSearchfrm;

namespace solvarin {

// The message and caption the main window shows when a confirmed search listed nothing.
inline const QString kNothingFoundText =
    QStringLiteral("Niestety nie znaleziono przepisów spełniających podane kryteria.");
inline const QString kNothingFoundCaption = QStringLiteral("Informacja:");

// Hands the collection to the dialog, rebuilds the value lists from it and the category
// captions (shown order, no last-search entry), hands them over and opens the dialog
// modally. True when the search ran; on Cancel no flag has changed. `lists` (and `index`,
// an index of this collection or null, and `nutrition`, the table the allergen and diet
// choices are judged by or null) must outlive the dialog's use of them.
bool RunSearchCommand(TSearchfrm& dialog, TKolekcja& kolekcja,
                      const std::vector<std::string>& categoryCaptions, SearchLists& lists,
                      const SearchIndex* index = nullptr,
                      const NutritionTable* nutrition = nullptr);

// What a main window keeps for its search for the whole run: the dialog, its value lists and
// an index of the collection. The index is built at the first search and again whenever the
// collection handed over is another one or has another number of recipes; the recipes' searched
// fields must not change in between (they never do once the databases are read).
class SearchCommand : public QObject {
    Q_OBJECT
public:
    // Creates the dialog as a child of the window, hidden.
    explicit SearchCommand(QWidget* window);

    // The dialog, created once.
    TSearchfrm& Searchfrm() const { return *dialog_; }
    // The value lists the last opening showed.
    const SearchLists& Lists() const { return lists_; }

    // The collection's recipes changed (one added, replaced or removed): the next search
    // indexes it afresh.
    void CollectionChanged() { index_.reset(); }

    // Where each search finds the nutrition table (null: none was read).
    void SetNutritionTable(std::function<const NutritionTable*()> table) {
        nutrition_ = std::move(table);
    }

    // RunSearchCommand with this dialog, these lists and the nutrition table.
    bool Run(TKolekcja& kolekcja, const std::vector<std::string>& categoryCaptions);

private:
    TSearchfrm* dialog_;
    SearchLists lists_;
    const TKolekcja* indexed_ = nullptr;
    std::optional<SearchIndex> index_;
    std::function<const NutritionTable*()> nutrition_;
};

} // namespace solvarin
