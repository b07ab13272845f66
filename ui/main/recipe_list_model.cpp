#include "main/recipe_list_model.h"

#include "common/cp1250_text.h"
#include "main/caption_order.h"
#include "text/text.h"

namespace solvarin {

RecipeListModel::RecipeListModel(QObject* parent) : QAbstractListModel(parent) {}

void RecipeListModel::Reset(const std::vector<TPrzepis*>& recipes) {
    QStringList captions;
    captions.reserve(recipes.size());
    for (const TPrzepis* recipe : recipes)
        captions.push_back(FromCp1250(recipe->tytul));
    const std::vector<int> order = CaptionOrder(captions);
    beginResetModel();
    recipes_.clear();
    captions_.clear();
    recipes_.reserve(order.size());
    captions_.reserve(order.size());
    for (int i : order) {
        recipes_.push_back(recipes[i]);
        captions_.push_back(captions[i]);
    }
    endResetModel();
}

int RecipeListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(recipes_.size());
}

QVariant RecipeListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(recipes_.size()))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return captions_[index.row()];
    case Qt::DecorationRole:
        return icon_;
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
