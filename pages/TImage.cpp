#include "pages/TImage.h"

#include "pages/ControlAccessible.h"

#include <QFileInfo>
#include <QPainter>

TImage::TImage(QWidget* parent)
    : QWidget(parent) {
    ControlAccessible::installFactory();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TImage::setPicture(const QImage& picture, const QString& file) {
    const bool namedBefore = showsPicture();
    const QString fileBefore = m_file;
    m_picture = picture;
    m_file = file;
    update();
    if (showsPicture() != namedBefore || (namedBefore && m_file != fileBefore)) {
        ControlAccessible::nameChanged(this);
    }
}

QString TImage::pictureName() const {
    return QFileInfo(m_file).fileName();
}

void TImage::setVisible(bool visible) {
    const bool namedBefore = showsPicture();
    QWidget::setVisible(visible);
    // A hidden box reads "no picture".
    if (showsPicture() != namedBefore) {
        ControlAccessible::nameChanged(this);
    }
}

void TImage::paintEvent(QPaintEvent*) {
    if (m_picture.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_picture);
}
