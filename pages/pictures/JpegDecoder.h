#pragma once

#include "pages/pictures/Picture.h"

#include <QSize>
#include <cstddef>
#include <cstdio>

// JPEG decoding through libjpeg, keeping only the top-left part of the
// picture that a box of `visible` size shows (all of it when `visible` is
// invalid). A damaged or hostile file fails or decodes partly; it never ends
// the program. A zero-length input loads as an empty picture.

// Streams from `file`, which stays open and owned by the caller.
Picture decodeJpegFile(std::FILE* file, QSize visible);

// Reads no more of `file` than its header, and makes the checks that a decode starts with (its
// size and colours): `loaded` says whether the decoder accepts the file; no pixel is decoded.
Picture checkJpegFile(std::FILE* file);
Picture decodeJpegMemory(const uchar* data, std::size_t size, QSize visible);
