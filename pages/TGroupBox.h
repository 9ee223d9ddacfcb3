#pragma once

#include <QGroupBox>
#include <QPixmap>

// A framed box whose caption sits on the frame's top line, near its left end,
// as the page layouts were drawn; the rows inside are placed from the box's top edge.
class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit TGroupBox(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Labels that knew the background where it now stands, or that stand on it, forget it.
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The caption on its strip of the window's colour, drawn once: a page's boxes are painted again
    // beneath its values each time a record is shown.
    const QPixmap& drawnCaption(int height);

    QPixmap m_caption;
    QString m_captionText;
    QRgb m_captionColours[2] = {}; // the window's and the text's, which change with the box's state
};
