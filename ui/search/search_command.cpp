/*
 * Opens the search dialog over a collection with freshly built value lists, reusing one recipe
 * index until another collection, a changed recipe count or CollectionChanged() calls for a new
 * one.
 */
#include "ui/search/search_command.h"

#include "ui/common/busy_cursor.h"
#include "ui/search/searchfrm.h"

namespace solvarin {

bool RunSearchCommand(TSearchfrm& dialog, TKolekcja& kolekcja,
                      const std::vector<std::string>& categoryCaptions, SearchLists& lists,
                      const SearchIndex* index, const NutritionTable* nutrition) {
    dialog.SetCollection(kolekcja);
    dialog.SetIndex(index);
    dialog.SetNutritionTable(nutrition);
    // Must precede exec(): showing the dialog fills its pick lists from these.
    lists = BuildSearchLists(kolekcja, categoryCaptions);
    dialog.SetLists(lists);
    return dialog.exec() == QDialog::Accepted;
}

SearchCommand::SearchCommand(QWidget* window) : QObject(window), dialog_(new TSearchfrm(window)) {}

bool SearchCommand::Run(TKolekcja& kolekcja, const std::vector<std::string>& categoryCaptions) {
    // Replacing one recipe leaves the count equal, so there only CollectionChanged(), which
    // empties index_, forces the rebuild.
    if (!index_ || indexed_ != &kolekcja || index_->size() != kolekcja.przepisy.size()) {
        // Once per collection, so that each search over it is a few quick passes.
        const BusyCursor busy;
        index_.reset();
        index_.emplace(kolekcja);
        indexed_ = &kolekcja;
    }
    // Calling an empty std::function throws, so an unset nutrition_ is passed on as null.
    return RunSearchCommand(*dialog_, kolekcja, categoryCaptions, lists_, &*index_,
                            nutrition_ ? nutrition_() : nullptr);
}

} // namespace solvarin
