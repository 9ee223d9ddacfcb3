#pragma once

#include <QScrollBar>

class QImage;

// The category list's scroll bar: it looks and behaves as Qt's own, and costs less to repaint when
// the list scrolls, as it does at each step down a long list.
//
// Qt hands every fill of 96 rows or more to its pool of painting threads and waits for them, and on
// a scroll bar that hand-over costs more than the painting: in the Fusion style, this bar paints in
// strips of fewer rows, each drawn whole into a picture of its own, the same pixels. (Other styles
// draw lines whose ends move when a strip cuts them, and are painted whole.) And a scroll bar inside
// a list is painted over what lies beneath it (the list's frame, the page): where its style paints
// every pixel of it, as Fusion does, this bar paints alone.
class ListScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit ListScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Whether its style paints every pixel of it, and whether it paints in strips: looked at when
    // its size, style, colours or enabled state change.
    bool paintsAllOfItself() const { return testAttribute(Qt::WA_OpaquePaintEvent); }
    bool paintsInStrips() const { return m_paintsInStrips; }

    // The most device pixel rows a strip of its paint takes.
    static constexpr int StripRows = 95;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void drawIn(QPainter& painter) const;
    static int stripRows(qreal scale);
    QImage drawnStrip(int top, int rows, qreal scale) const;
    void lookAtHowItPaints();

    bool m_lookPending = false;
    bool m_paintsInStrips = false;
};
