#pragma once
// Cooking mode's own look: high-contrast colours, light and dark, read from across the kitchen.

#include <QColor>
#include <QString>

namespace solvarin {

// The colours of one look. Invariant: text, amount and button text read on their backgrounds
// with a contrast of at least 7:1 (the strictest the web's accessibility rules ask).
struct CookingLook {
    QColor background;
    QColor text;
    QColor amount; // an ingredient's amount within a step
    QColor button;
    QColor buttonText;
    QColor alarm;      // the band of a timer that has ended, lit
    QColor alarmOther; // the band between flashes
    QColor alarmText;
    QColor alarmOtherText;
};

// The light and the dark look.
const CookingLook& LightCookingLook();
const CookingLook& DarkCookingLook();

// The contrast ratio of two colours (1 to 21), as the accessibility rules compute it.
double ContrastRatio(const QColor& a, const QColor& b);

// The window's style sheet for the look: its background and text, and large buttons.
QString CookingStyleSheet(const CookingLook& look);

} // namespace solvarin
