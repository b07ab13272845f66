#pragma once
// A date field that starts empty and takes its date from the calendar pop-up only.

#include <QDateEdit>

#include "core/model/date_time.h"

namespace solvarin {

// Empty is 30-12-1899, the day that counts as "no date"; it is shown as a blank field.
class DateField : public QDateEdit {
    Q_OBJECT
public:
    // An empty field with the calendar pop-up.
    explicit DateField(QWidget* parent = nullptr);

    // The chosen date as days since 30-12-1899; 0 when empty.
    TDateTime Value() const;
    // Whether no date has been chosen.
    bool IsEmpty() const;
    // Empties the field.
    void Clear();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace solvarin
