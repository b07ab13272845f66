#pragma once
// The recipe list's entries: references to recipes, sorted by title.

#include <QAbstractListModel>
#include <QIcon>
#include <vector>

#include "model/model.h"

namespace solvarin {

// Invariant: `recipes_` and `captions_` are parallel and in ascending caption order.
class RecipeListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // An empty list.
    explicit RecipeListModel(QObject* parent = nullptr);

    // Replaces the entries, sorting them by title; recipes with equal titles keep their order.
    void Reset(const std::vector<TPrzepis*>& recipes);
    // The recipe at a row (0 <= row < rowCount()).
    TPrzepis* Recipe(int row) const { return recipes_[row]; }
    // The recipe picture.
    void SetIcon(QIcon icon) { icon_ = std::move(icon); }

    // The number of entries.
    int rowCount(const QModelIndex& parent = {}) const override;
    // Title and picture of an entry.
    QVariant data(const QModelIndex& index, int role) const override;
    // The column header "Nazwa przepisu".
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<TPrzepis*> recipes_;
    QStringList captions_;
    QIcon icon_;
};

} // namespace solvarin
