#pragma once

#include <QWidget>

// A colour swatch: a rectangle or rounded rectangle, outlined in black, filled with one colour.
// Screen readers read it as a graphic, its colour as "#rrggbb".
class TShape : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Rectangle, RoundRect };

    explicit TShape(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    QColor brushColour() const { return m_brush; }
    void setBrushColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Labels that knew the background where it now stands, or that stand on it, forget it.
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Kind m_kind;
    QColor m_brush = Qt::white;
};
