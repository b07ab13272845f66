#pragma once
// The recipe list's entries: positions of recipes in the collection, sorted by title.

#include <QAbstractListModel>
#include <QIcon>
#include <functional>
#include <vector>

#include "core/model/collection.h"

namespace solvarin {

// Invariant: `positions_`, `own_` and `captions_` are parallel and in ascending caption order
// (or in the order of a ranking, ResetRanked); positions are into the collection the list was
// last filled from.
class RecipeListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // An empty list.
    explicit RecipeListModel(QObject* parent = nullptr);

    // Replaces the entries with the recipes at these positions of the collection, sorted by
    // title; recipes with equal titles keep their order.
    void Reset(const TKolekcja& kolekcja, const std::vector<std::size_t>& positions);
    // Replaces the entries with the recipes at these positions in the given order, each caption
    // the title followed by its note ("Naleśniki — brakuje 1: jajko"); `notes` is parallel.
    void ResetRanked(const TKolekcja& kolekcja, const std::vector<std::size_t>& positions,
                     const QStringList& notes);
    // The collection position of the recipe at a row (0 <= row < rowCount()).
    std::size_t Position(int row) const { return positions_[row]; }
    // The row of the recipe at a collection position, or -1.
    int RowOf(std::size_t position) const;
    // The recipe picture, and the one that marks the cook's own recipes.
    void SetIcons(QIcon recipe, QIcon own) {
        icon_ = std::move(recipe);
        ownIcon_ = std::move(own);
    }

    // The recipes whose captions end in `mark` from the next filling on.
    void SetMarked(std::function<bool(std::size_t)> marked, QString mark) {
        marked_ = std::move(marked);
        mark_ = std::move(mark);
    }

    // The number of entries.
    int rowCount(const QModelIndex& parent = {}) const override;
    // Title and picture of an entry.
    QVariant data(const QModelIndex& index, int role) const override;
    // The column header "Nazwa przepisu".
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<std::size_t> positions_;
    std::vector<bool> own_;
    QStringList captions_;
    QIcon icon_;
    QIcon ownIcon_;
    std::function<bool(std::size_t)> marked_;
    QString mark_;
};

} // namespace solvarin
