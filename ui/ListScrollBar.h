#pragma once

#include <QScrollBar>

// The category list's scroll bar: it looks and behaves as Qt's own, and costs less to repaint when
// the list scrolls, as it does at each step down a long list.
//
// Qt hands every fill of 96 rows or more to its pool of painting threads and waits for them, and on
// a scroll bar that hand-over costs more than the painting: this bar paints in strips of fewer
// rows, each drawn whole into a picture of its own, the same pixels. And a scroll bar inside a list
// is painted over what lies beneath it (the list's frame, the page): where its style paints every
// pixel of it, as Fusion does, this bar paints alone.
class ListScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit ListScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Whether its style paints every pixel of it, looked at when its size, style or colours change.
    bool paintsAllOfItself() const { return testAttribute(Qt::WA_OpaquePaintEvent); }

    // The most device pixel rows a strip of its paint takes.
    static constexpr int StripRows = 95;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void drawIn(QPainter& painter) const;
    void lookWhetherOpaque();

    bool m_lookPending = false;
};
