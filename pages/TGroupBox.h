#pragma once

#include <QGroupBox>

// A framed box whose caption sits on the frame's top line, near its left end,
// as the page layouts were drawn; the rows inside are placed from the box's top edge.
class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit TGroupBox(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
