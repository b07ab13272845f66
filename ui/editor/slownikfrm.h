#pragma once
// "Słownik": the cook's own words with their four forms, to correct or remove.

#include <QDialog>
#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

#include "core/model/collection.h"
#include "core/model/program_folder.h"

class QTableWidget;
class QLabel;

// What the dictionary window is opened with.
struct SlownikSetup {
    // The collection whose own words are shown and changed (in the own file first).
    solvarin::TKolekcja* kolekcja = nullptr;
    // Where the own file lives.
    const solvarin::ProgramFolder* folder = nullptr;
    // Shows an error box with the text.
    std::function<void(const QString&)> showError;
    // Asks the question over the window; whether the cook said yes.
    std::function<bool(QWidget&, const QString&)> ask;
};

// One row per own word, units first, then ingredients: its kind and name, then its forms after
// 1, 2, 5 and 1/2, which the cook edits in place. Invariant: `rows_` names, for each row, the
// word's kind and its place among the own words of that kind.
class TSlownikFrm : public QDialog {
    Q_OBJECT
public:
    // Lists the collection's own words.
    explicit TSlownikFrm(SlownikSetup setup, QWidget* parent = nullptr);
    ~TSlownikFrm() override;

    // The table of words.
    QTableWidget* Words() const { return table_; }
    // "Popraw": the chosen row's forms as typed saved; an error box says why not.
    void PoprawClick();
    // "Usuń": the chosen word removed once the cook agrees.
    void UsunClick();

signals:
    // A word was corrected or removed: pages showing it are out of date.
    void WordsChanged();

private:
    struct Row {
        bool unit = false;
        std::size_t index = 0;
    };
    void Fill();

    SlownikSetup setup_;
    QTableWidget* table_ = nullptr;
    QLabel* empty_ = nullptr;
    std::vector<Row> rows_;
};
