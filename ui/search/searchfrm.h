#pragma once
// The search dialog: collects the criteria and runs the search over the handed collection.

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "core/model/collection.h"
#include "core/nutrition/nutrition_table.h"
#include "core/search/search.h"
#include "core/search/search_index.h"

class QComboBox;

namespace Ui {
class Searchfrm;
}

// Created once and opened modally by the search command. The caller hands over the
// collection and the value lists before each opening; the dialog keeps references to them.
// Each opening empties the name and refills the pick lists; every other choice carries over.
class TSearchfrm : public QDialog {
    Q_OBJECT
public:
    // A hidden dialog with the start state: nothing chosen, "any" in both groups, replace on.
    explicit TSearchfrm(QWidget* parent = nullptr);
    ~TSearchfrm() override;

    // The collection the OK action searches; it must outlive the dialog's use of it.
    void SetCollection(solvarin::TKolekcja& kolekcja);
    // The four value lists the next opening shows; they must outlive the dialog's use of them.
    void SetLists(const solvarin::SearchLists& lists);
    // An index of the handed collection for the OK action to search with; null: each search
    // indexes the collection itself.
    void SetIndex(const solvarin::SearchIndex* index);
    // The nutrition table the allergen and diet choices are judged by; null: with either
    // chosen, no recipe is vouched for. It must outlive the dialog's use of it.
    void SetNutritionTable(const solvarin::NutritionTable* table);

    // The criteria the controls say now.
    solvarin::SearchCriteria Criteria() const;

    // On every opening: empties the name text and refills the pick lists from the lists.
    void FormShow();
    // The OK action: runs the search over the collection and closes with OK; without a
    // collection it does nothing.
    void Button2Click();
    // Closes with Cancel.
    void SpeedButton2Click();
    // Sees every key before the focused control; Enter is the OK action. True when used.
    bool FormKeyDown(int key);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CentreOnScreen();
    void FitRightColumn();
    void AddFoodChoices();

    std::unique_ptr<Ui::Searchfrm> ui_;
    solvarin::TKolekcja* kolekcja_ = nullptr;
    const solvarin::SearchLists* lists_ = nullptr;
    const solvarin::SearchIndex* index_ = nullptr;
    const solvarin::NutritionTable* nutrition_ = nullptr;
    QComboBox* ComboBox15 = nullptr; // "bez alergenu…": index 0 none, then the allergens
    QComboBox* ComboBox16 = nullptr; // the diet: index 0 none, then the diets
};
