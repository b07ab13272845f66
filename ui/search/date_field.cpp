#include "ui/search/date_field.h"

#include <QKeyEvent>

namespace solvarin {

namespace {

const QDate kNoDate(1899, 12, 30);

} // namespace

DateField::DateField(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    setMinimumDate(kNoDate);
    // A blank special text stands for the minimum, so the empty state needs no date of its own.
    setSpecialValueText(QStringLiteral(" "));
    setDate(kNoDate);
}

TDateTime DateField::Value() const {
    return IsEmpty() ? 0 : TDateTime(kNoDate.daysTo(date()));
}

bool DateField::IsEmpty() const {
    return date() <= kNoDate;
}

void DateField::Clear() {
    setDate(kNoDate);
}

void DateField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        Clear();
        event->accept();
        return;
    case Qt::Key_F4:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        QDateEdit::keyPressEvent(event);
        return;
    default:
        // Alt+Down opens the calendar; every other key would type or step the date.
        if (event->modifiers() & Qt::AltModifier)
            QDateEdit::keyPressEvent(event);
        else
            event->accept();
    }
}

} // namespace solvarin
