#pragma once

#include "pages/pictures/PictureFormat.h"

#include <QImage>
#include <QWidget>

// A picture box: shows its picture at the picture's own size from the top-left corner, clipped.
// Screen readers read it as a graphic named after its picture file, or "no picture".
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    // The picture shown: a picture given as a file is decoded when first asked for or painted.
    const QImage& picture() const;
    // `file` is the path of the picture file.
    void setPicture(const QImage& picture, const QString& file = {});
    // Shows the picture in `file`, whose decoder accepted its header: its pixels are decoded when
    // the box is first painted or its picture asked for. Pages fill at start-up long before
    // they are seen, and most fills are passed over by the next one before a paint.
    void setPictureFile(const QString& file, PictureFormat format);
    // The name of the picture file, without its folder.
    QString pictureName() const;
    // Whether the box shows a picture: it is not hidden, and its picture is not empty.
    bool showsPicture() const { return !isHidden() && (m_pending || !m_picture.isNull()); }

    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Labels that knew the background where it now stands, or that stand on it, forget it.
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void takePicture(const QImage& picture, const QString& file, bool pending);

    mutable QImage m_picture;
    mutable bool m_pending = false;
    PictureFormat m_format = PictureFormat::None;
    QString m_file;
};
