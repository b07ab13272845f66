#pragma once
// The four forms of a new unit or ingredient name, proposed and previewed at 1, 2, 5 and 1/2.

#include <QDialog>
#include <QStringList>
#include <memory>

#include "core/database/own_recipes.h"
#include "core/model/collection.h"

namespace Ui {
class FormyFrm;
}

// Invariant: the preview always shows the line with the forms as they stand in the boxes.
class TFormyFrm : public QDialog {
    Q_OBJECT
public:
    // For `line`'s unit (`unit`) or ingredient name; the boxes hold the proposal; `known` holds
    // the words given before, which the preview uses too. With `asRead` the name is a word as
    // read after the line's quantity (an import's "2 marchewki"), its forms proposed from the
    // form that quantity needs.
    TFormyFrm(const solvarin::TKolekcja& kolekcja, const solvarin::TSkladnik& line, bool unit,
              const solvarin::NewWords& known, QWidget* parent = nullptr, bool asRead = false);
    ~TFormyFrm() override;

    // The forms as typed, Windows-1250, with the word as the name.
    solvarin::TSlwJednostka Unit() const;
    solvarin::TSlwSkladnik Ingredient() const;
    // The preview's four lines.
    QString Preview() const;
    // The boxes marked for the cook to check (the proposal is the word itself), by object
    // name; a box loses its mark once typed in.
    QStringList FieldsToCheck() const;
    // OK: taken only when every form is filled, fits Windows-1250 and can be stored.
    void PrzyciskiAccepted();

private:
    void UpdatePreview();
    void MarkEveryField(bool unit);
    solvarin::TSlwJednostka Entry() const;

    std::unique_ptr<Ui::FormyFrm> ui_;
    const solvarin::TKolekcja& kolekcja_;
    solvarin::TSkladnik line_;
    bool unit_;
    solvarin::NewWords known_;
};
