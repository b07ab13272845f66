/*
 * Holds the rows of a one-column recipe list: for each, a position in the collection, an
 * own-recipe flag and a finished caption. Both ways of filling replace every row inside a model
 * reset, which also empties the attached views' selection without a selectionChanged. Painting
 * reads only the stored captions, so a changed title shows after the next filling.
 */
#include "ui/main/recipe_list_model.h"

#include "core/text/text.h"
#include "ui/common/cp1250_text.h"
#include "ui/main/caption_order.h"

namespace solvarin {

RecipeListModel::RecipeListModel(QObject* parent) : QAbstractListModel(parent) {}

void RecipeListModel::Reset(const TKolekcja& kolekcja, const std::vector<std::size_t>& positions) {
    QStringList captions;
    captions.reserve(positions.size());
    for (std::size_t position : positions)
        captions.push_back(FromCp1250(kolekcja.przepisy[position].tytul));
    // Sorting uses the bare titles, so the mark added below cannot move a recipe. Titles "Zupa",
    // "Bigos" at positions 7, 2 give the order 1, 0 and the stored positions 2, 7.
    const std::vector<int> order = CaptionOrder(captions);
    beginResetModel();
    positions_.clear();
    own_.clear();
    captions_.clear();
    positions_.reserve(order.size());
    captions_.reserve(order.size());
    for (int i : order) {
        positions_.push_back(positions[i]);
        own_.push_back(kolekcja.IsOwnRecipe(positions[i]));
        captions_.push_back(marked_ && marked_(positions[i]) ? captions[i] + mark_ : captions[i]);
    }
    endResetModel();
}

void RecipeListModel::ResetRanked(const TKolekcja& kolekcja,
                                  const std::vector<std::size_t>& positions,
                                  const QStringList& notes) {
    beginResetModel();
    positions_ = positions;
    own_.clear();
    captions_.clear();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        own_.push_back(kolekcja.IsOwnRecipe(positions[i]));
        // A missing note reads as empty text. Marks are not added to ranked captions.
        captions_.push_back(FromCp1250(kolekcja.przepisy[positions[i]].tytul) +
                            QStringLiteral(" \u2014 ") + notes.value(int(i)));
    }
    endResetModel();
}

// Searches row by row, since rows follow captions and positions are therefore in no usable order.
int RecipeListModel::RowOf(std::size_t position) const {
    for (std::size_t row = 0; row < positions_.size(); ++row)
        if (positions_[row] == position)
            return static_cast<int>(row);
    return -1;
}

int RecipeListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(positions_.size());
}

QVariant RecipeListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(positions_.size()))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return captions_[index.row()];
    case Qt::DecorationRole:
        return own_[index.row()] ? ownIcon_ : icon_;
    case Qt::ToolTipRole:
        return own_[index.row()] ? QStringLiteral("Twój przepis") : QVariant();
    default:
        return {};
    }
}

QVariant RecipeListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return QStringLiteral("Nazwa przepisu");
    return {};
}

} // namespace solvarin
