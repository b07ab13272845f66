/*
 * Turns a merged shopping list into flat items, to buy first and at home after, and stores them as
 * lines of a small text file. ShoppingItemsOf builds the items, SaveShoppingItems writes them and
 * LoadShoppingItems reads them back. Tabs part the fields and line breaks part the items, so
 * OneField turns both into spaces before a text becomes a field.
 */
#include "core/plan/shopping_items.h"

#include "core/plan/plan_file.h"

namespace solvarin {

namespace {

// A text kept on one line of one field: breaks and tabs become spaces.
std::string OneField(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return text;
}

} // namespace

ShoppingItems ShoppingItemsOf(std::string list, const MergedList& merged, const TKolekcja& dicts,
                              bool kitchen) {
    ShoppingItems out{std::move(list), {}};
    for (const MergedLine& line : merged.lines)
        out.items.push_back(
            {OneField(line.nazwa), OneField(MergedLineText(line, dicts, kitchen)), false});
    for (const MergedLine& line : merged.atHome)
        out.items.push_back(
            {OneField(line.nazwa), OneField(MergedLineText(line, dicts, kitchen)), true});
    return out;
}

ShoppingItems LoadShoppingItems(const std::filesystem::path& path) {
    const std::vector<std::string> lines = LoadNameList(path);
    ShoppingItems out;
    if (lines.empty())
        return out;
    out.list = lines.front();
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        const std::size_t tab1 = line->find('\t');
        // Without a first tab the second search is skipped, because npos + 1 wraps to 0 and would
        // search from the start.
        const std::size_t tab2 = tab1 == std::string::npos ? tab1 : line->find('\t', tab1 + 1);
        // A first tab at index 1 means exactly one mark byte stands before it, so reading byte 0
        // is valid even though lines may be empty.
        if (tab1 != 1 || tab2 == std::string::npos || ((*line)[0] != 'K' && (*line)[0] != 'D'))
            continue;
        // In "K\tsol\t1 kg" the tabs stand at 1 and 5, so the name is the 3 bytes from index 2 and
        // the text starts at 6.
        out.items.push_back({line->substr(2, tab2 - 2), line->substr(tab2 + 1), (*line)[0] == 'D'});
    }
    return out;
}

void SaveShoppingItems(const std::filesystem::path& path, const ShoppingItems& items) {
    // Items of no named list could not be told apart from a list's name when read back.
    if (items.list.empty())
        return SaveNameList(path, {});
    std::vector<std::string> lines{OneField(items.list)};
    for (const ShoppingItem& i : items.items)
        lines.push_back(std::string(i.atHome ? "D" : "K") + "\t" + OneField(i.nazwa) + "\t" +
                        OneField(i.text));
    SaveNameList(path, lines);
}

ShoppingFiles ShoppingFilesOf(const ProgramFolder& folder) {
    return {folder.ShoppingListFile(), folder.ShoppingTicksFile()};
}

} // namespace solvarin
