#pragma once
// The category list's entries, sorted by caption, with their pictures.

#include <QAbstractListModel>
#include <QIcon>
#include <vector>

#include "core/search/category_list.h"

namespace solvarin {

// Invariant: `entries_` and `captions_` are parallel and in ascending caption order.
class CategoryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The role that carries an entry's picture number (0 category, 1 last search).
    static constexpr int PictureRole = Qt::UserRole + 1;

    // An empty list.
    explicit CategoryListModel(QObject* parent = nullptr);

    // Replaces the entries, sorting them by caption.
    void Reset(std::vector<CategoryEntry> entries);
    // The entry at a row (0 <= row < rowCount()).
    const CategoryEntry& Entry(int row) const { return entries_[row]; }
    // The pictures of the kinds of entry.
    void SetIcons(QIcon category, QIcon lastSearch, QIcon own = {}, QIcon favourites = {});
    // The row of the first entry with this picture number, or -1.
    int RowOfPicture(int picture) const;

    // The number of entries.
    int rowCount(const QModelIndex& parent = {}) const override;
    // Caption, picture and picture number of an entry.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<CategoryEntry> entries_;
    QStringList captions_;
    QIcon categoryIcon_;
    QIcon lastSearchIcon_;
    QIcon ownIcon_;
    QIcon favouritesIcon_;
};

} // namespace solvarin
