#include "search/search_command.h"

#include "search/searchfrm.h"

namespace solvarin {

bool RunSearchCommand(TSearchfrm& dialog, TKolekcja& kolekcja,
                      const std::vector<std::string>& categoryCaptions, SearchLists& lists) {
    dialog.SetCollection(kolekcja);
    lists = BuildSearchLists(kolekcja, categoryCaptions);
    dialog.SetLists(lists);
    return dialog.exec() == QDialog::Accepted;
}

SearchCommand::SearchCommand(QWidget* window) : QObject(window), dialog_(new TSearchfrm(window)) {}

bool SearchCommand::Run(TKolekcja& kolekcja, const std::vector<std::string>& categoryCaptions) {
    return RunSearchCommand(*dialog_, kolekcja, categoryCaptions, lists_);
}

} // namespace solvarin
