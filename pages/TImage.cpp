/*
 * Shows a picture that is either handed over decoded or named by a file and decoded on demand.
 * Both setters go through takePicture, which stores the state, asks for a repaint and reports a
 * changed accessible name; picture() does the delayed decoding, for paintEvent as for other
 * callers.
 */
#include "pages/TImage.h"

#include "pages/ControlAccessible.h"
#include "pages/TLabel.h"
#include "pages/pictures/PictureLoader.h"

#include <QFileInfo>
#include <QPainter>

TImage::TImage(QWidget* parent)
    : QWidget(parent) {
    ControlAccessible::installFactory();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

const QImage& TImage::picture() const {
    if (m_pending) {
        // Cleared whatever the outcome, so a file that yields no image is not decoded again at
        // each paint.
        m_pending = false;
        m_picture = loadPicture(m_file, m_format, size()).image;
    }
    return m_picture;
}

void TImage::setPicture(const QImage& picture, const QString& file) {
    m_format = PictureFormat::None;
    takePicture(picture, file, false);
}

void TImage::setPictureFile(const QString& file, PictureFormat format) {
    m_format = format;
    takePicture(QImage(), file, true);
}

void TImage::takePicture(const QImage& picture, const QString& file, bool pending) {
    // Taken before the members change, as showsPicture() reads them.
    const bool namedBefore = showsPicture();
    const QString fileBefore = m_file;
    m_picture = picture;
    m_pending = pending;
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
    // The call decodes a pending file, so m_picture is up to date below.
    if (picture().isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_picture);
}

void TImage::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    TLabel::tellLabelsBeside(*this);
}

void TImage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    TLabel::tellLabelsBeside(*this);
}
