#include "pages/pictures/MetafileDecoder.h"

#include "pages/pictures/ByteReader.h"
#include "pages/pictures/EmfPlayer.h"
#include "pages/pictures/PictureLimits.h"
#include "pages/pictures/WmfPlayer.h"

namespace {

template <typename Player> Picture render(const Player& player, QSize visible) {
    // Only the part the box shows is drawn; the rest would be cut off anyway.
    const QSize shown = PictureLimits::shownSize(player.naturalSize(), visible);
    if (shown.isEmpty()) {
        return {true, QImage()};
    }
    QImage image(shown, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return {};
    }
    image.fill(Qt::transparent);
    player.play(image);
    return {true, image};
}

} // namespace

Picture decodeMetafile(const QByteArray& file, QSize visible) {
    const ByteReader reader(reinterpret_cast<const uchar*>(file.constData()), std::size_t(file.size()));
    // The content decides between the two kinds; the extension only chose this decoder.
    if (const auto emf = EmfPlayer::open(reader)) {
        return render(*emf, visible);
    }
    if (const auto wmf = WmfPlayer::open(reader)) {
        return render(*wmf, visible);
    }
    return {};
}
