#pragma once
// The items of the last merged shopping list as the cook ticks them off, kept beside the
// notebook's page of the list so the list can be shown again at the next start.

#include <filesystem>
#include <string>
#include <vector>

#include "core/model/collection.h"
#include "core/model/program_folder.h"
#include "core/plan/merged_list.h"

namespace solvarin {

// One item: the ingredient's name its tick goes by and its line as one text (Windows-1250),
// and whether the cook has it at home.
struct ShoppingItem {
    std::string nazwa;
    std::string text;
    bool atHome = false;
    friend bool operator==(const ShoppingItem&, const ShoppingItem&) = default;
};

// The list the items belong to (its notebook name, UTF-8) and its items: those to buy in the
// list's order, then those at home. Invariant: no name or text holds a tab, CR or LF.
struct ShoppingItems {
    std::string list;
    std::vector<ShoppingItem> items;
    friend bool operator==(const ShoppingItems&, const ShoppingItems&) = default;
};

// Where the last merged shopping list and its ticks are kept: the program folder's files, or
// a device's own files in a shared book.
struct ShoppingFiles {
    std::filesystem::path items;
    std::filesystem::path ticks;
};

// The program folder's: ShoppingListFile() and ShoppingTicksFile().
ShoppingFiles ShoppingFilesOf(const ProgramFolder& folder);

// The items of a merged list whose lines at home are set apart (SetApartAtHome), each line's
// text as MergedLineText writes it.
ShoppingItems ShoppingItemsOf(std::string list, const MergedList& merged, const TKolekcja& dicts,
                              bool kitchen);

// The items in the file: its first line names the list, each further line is
// "K<TAB>NAME<TAB>TEXT" (to buy) or "D<TAB>NAME<TAB>TEXT" (at home); a line of neither form is
// skipped. Empty when the file does not exist. Throws FileError when it cannot be read.
ShoppingItems LoadShoppingItems(const std::filesystem::path& path);

// Replaces the file atomically with the items, CR LF. Throws FileError.
void SaveShoppingItems(const std::filesystem::path& path, const ShoppingItems& items);

} // namespace solvarin
