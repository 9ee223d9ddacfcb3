#pragma once

#include <QColor>
#include <cstdint>

// The named colours of the window layouts.
enum class Colour : std::uint8_t {
    WindowText,
    Black,
    Navy,
    Purple,
    Maroon,
    Teal,
    Green,
    Blue,
    Red,
    Fuchsia,
    HotLight, // the hot-light colour of the usual desktop themes
    Desktop,  // the desktop colour of the usual desktop themes
};

constexpr QRgb rgbOf(Colour colour) {
    switch (colour) {
    case Colour::WindowText:
    case Colour::Black:
        return qRgb(0, 0, 0);
    case Colour::Navy:
        return qRgb(0, 0, 128);
    case Colour::Purple:
        return qRgb(128, 0, 128);
    case Colour::Maroon:
        return qRgb(128, 0, 0);
    case Colour::Teal:
        return qRgb(0, 128, 128);
    case Colour::Green:
        return qRgb(0, 128, 0);
    case Colour::Blue:
        return qRgb(0, 0, 255);
    case Colour::Red:
        return qRgb(255, 0, 0);
    case Colour::Fuchsia:
        return qRgb(255, 0, 255);
    case Colour::HotLight:
        return qRgb(0, 102, 204);
    case Colour::Desktop:
        return qRgb(0, 78, 152);
    }
    return qRgb(0, 0, 0);
}

inline QColor toQColor(Colour colour) {
    return QColor::fromRgb(rgbOf(colour));
}
