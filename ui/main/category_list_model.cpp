/*
 * Feeds a Qt view with a flat list of categories sorted by caption. Reset decodes the captions,
 * has CaptionOrder rank them and fills two parallel vectors, which data and RowOfPicture then read
 * by row. The picture number stored in an entry picks its icon and is also handed out under
 * PictureRole.
 */
#include "ui/main/category_list_model.h"

#include "core/plan/plan_rules.h"
#include "core/text/text.h"
#include "ui/common/cp1250_text.h"
#include "ui/main/caption_order.h"

namespace solvarin {

CategoryListModel::CategoryListModel(QObject* parent) : QAbstractListModel(parent) {}

void CategoryListModel::SetIcons(QIcon category, QIcon lastSearch, QIcon own, QIcon favourites) {
    categoryIcon_ = std::move(category);
    lastSearchIcon_ = std::move(lastSearch);
    ownIcon_ = std::move(own);
    favouritesIcon_ = std::move(favourites);
}

// Searches from the top in caption order, so when several entries share a picture number the
// uppermost one is found.
int CategoryListModel::RowOfPicture(int picture) const {
    for (std::size_t row = 0; row < entries_.size(); ++row)
        if (entries_[row].picture == picture)
            return int(row);
    return -1;
}

void CategoryListModel::Reset(std::vector<CategoryEntry> entries) {
    QStringList captions;
    captions.reserve(entries.size());
    for (const CategoryEntry& entry : entries)
        captions.push_back(FromCp1250(entry.caption));
    // The sort runs before beginResetModel, while the old rows are still intact, and on decoded
    // text, since the collation needs Unicode and not the Windows-1250 bytes.
    const std::vector<int> order = CaptionOrder(captions);
    beginResetModel();
    entries_.clear();
    captions_.clear();
    entries_.reserve(order.size());
    // Each value is an index into the old sequence: "Zupy", "Ciasta" gives {1, 0}, so row 0 takes
    // entries[1]. No index repeats, which is what makes moving the entries out sound.
    for (int i : order) {
        entries_.push_back(std::move(entries[i]));
        captions_.push_back(captions[i]);
    }
    endResetModel();
}

int CategoryListModel::rowCount(const QModelIndex& parent) const {
    // The list has no tree below it, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant CategoryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(entries_.size()))
        return {};
    const CategoryEntry& entry = entries_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return captions_[index.row()];
    case Qt::DecorationRole:
        // Own recipes and books share one icon; a number that matches none of the four gets the
        // last-search icon.
        return entry.picture == kCategoryPicture     ? categoryIcon_
               : entry.picture == kOwnRecipesPicture ? ownIcon_
               : entry.picture == kBookPicture       ? ownIcon_
               : entry.picture == kFavouritesPicture ? favouritesIcon_
                                                     : lastSearchIcon_;
    case PictureRole:
        return entry.picture;
    default:
        return {};
    }
}

} // namespace solvarin
