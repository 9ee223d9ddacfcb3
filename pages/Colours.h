#pragma once

#include <QColor>

// The named colours of the page layouts.
namespace Colours {
inline QColor navy() {
    return {0, 0, 128};
}
inline QColor purple() {
    return {128, 0, 128};
}
inline QColor maroon() {
    return {128, 0, 0};
}
inline QColor teal() {
    return {0, 128, 128};
}
inline QColor green() {
    return {0, 128, 0};
}
inline QColor olive() {
    return {128, 128, 0};
}
inline QColor blue() {
    return {0, 0, 255};
}
inline QColor red() {
    return {255, 0, 0};
}
inline QColor fuchsia() {
    return {255, 0, 255};
}
inline QColor black() {
    return {0, 0, 0};
}
inline QColor windowText() {
    return {0, 0, 0};
}
// The system's hot-light and desktop colours as the usual desktop themes set them.
inline QColor hotLight() {
    return {0, 102, 204};
}
inline QColor desktop() {
    return {0, 78, 152};
}
} // namespace Colours
