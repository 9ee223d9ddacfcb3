#pragma once

#include <QImage>

// The outcome of loading a picture file: whether its decoder accepted it, and
// the part of it that the picture box shows (null for an empty picture).
struct Picture {
    bool loaded = false;
    QImage image;
};
