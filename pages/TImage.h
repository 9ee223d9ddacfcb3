#pragma once

#include <QImage>
#include <QWidget>

// A picture box: shows its picture at the picture's own size from the top-left corner, clipped.
// Screen readers read it as a graphic named after its picture file, or "no picture".
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    const QImage& picture() const { return m_picture; }
    // `file` is the path of the picture file.
    void setPicture(const QImage& picture, const QString& file = {});
    // The name of the picture file, without its folder.
    QString pictureName() const;
    // Whether the box shows a picture: it is not hidden, and its picture is not empty.
    bool showsPicture() const { return !isHidden() && !m_picture.isNull(); }

    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    QString m_file;
};
