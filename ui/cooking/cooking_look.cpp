/*
 * Holds the two fixed sets of colours, writes one of them into a style sheet, and measures how
 * well two colours stand apart. Each set is made at its first use and lasts as long as the
 * program, so callers may keep the reference.
 */
#include "ui/cooking/cooking_look.h"

#include <algorithm>
#include <cmath>

namespace solvarin {

namespace {

// Undoes the sRGB curve of one channel from 0 to 1: a straight line near black, a power above it.
double Channel(double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so white gives 1 and black 0.
double Luminance(const QColor& c) {
    return 0.2126 * Channel(c.redF()) + 0.7152 * Channel(c.greenF()) + 0.0722 * Channel(c.blueF());
}

} // namespace

const CookingLook& LightCookingLook() {
    // The values follow the order of CookingLook's fields; moving a field there changes colours
    // here.
    static const CookingLook look{
        QColor(0xff, 0xff, 0xff), QColor(0x00, 0x00, 0x00), QColor(0x7a, 0x32, 0x00),
        QColor(0x0b, 0x2e, 0x6b), QColor(0xff, 0xff, 0xff), QColor(0xb0, 0x00, 0x00),
        QColor(0xff, 0xe0, 0x00), QColor(0xff, 0xff, 0xff), QColor(0x00, 0x00, 0x00),
    };
    return look;
}

const CookingLook& DarkCookingLook() {
    static const CookingLook look{
        QColor(0x00, 0x00, 0x00), QColor(0xff, 0xff, 0xff), QColor(0xff, 0xc0, 0x60),
        QColor(0xff, 0xd8, 0x00), QColor(0x00, 0x00, 0x00), QColor(0xb0, 0x00, 0x00),
        QColor(0xff, 0xe0, 0x00), QColor(0xff, 0xff, 0xff), QColor(0x00, 0x00, 0x00),
    };
    return look;
}

// The order of the colours does not matter. White on black gives 1.05 / 0.05 = 21.
double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The amount's and the alarm's colours are not in the sheet; the window applies those itself.
QString CookingStyleSheet(const CookingLook& look) {
    return QStringLiteral(
               "#CookingWindow { background: %1; }"
               "#CookingWindow QLabel { color: %2; background: transparent; }"
               "#CookingWindow QScrollArea, #CookingWindow QScrollArea > QWidget > QWidget"
               " { background: transparent; }"
               "#CookingWindow QPushButton { background: %3; color: %4;"
               " border: 3px solid %2; border-radius: 10px; padding: 6px 18px; }"
               "#CookingWindow QPushButton:pressed { background: %2; color: %1; }"
               "#CookingWindow QPushButton:disabled { background: %1; color: %3;"
               " border-color: %3; }")
        .arg(look.background.name(), look.text.name(), look.button.name(), look.buttonText.name());
}

} // namespace solvarin
