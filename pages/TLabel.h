#pragma once

#include "pages/FlatBackground.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <string_view>

// A text label as the pages use it: it takes the width of its text, keeps its
// left edge (or its right edge when right-aligned), and by default treats an
// ampersand as a mnemonic mark (hidden, the next character underlined, "&&"
// shows one). Titles and creator values switch that off and show every character.
// However long its text, it keeps, lays out and draws only the beginning that its window can
// show (MaxShownCharacters), and grows no wider than its window.
// Screen readers read it as static text: the text as drawn.
class TLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit TLabel(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    // Shows a table cell; the cell's bytes are kept for exact comparisons.
    void setCellText(std::string_view cell);
    // The bytes of the cell last shown (of a cell longer than a label shows, its first bytes), or
    // the text itself when no cell was shown.
    QByteArray sourceBytes() const;
    // The text as drawn: mnemonic marks removed when they are on.
    QString displayText() const;

    void setShowAccelChar(bool on);

    // The control this label names, as a caption names its value: screen readers read the
    // control as labelled by this label.
    QWidget* buddy() const { return m_buddy; }
    void setBuddy(QWidget* buddy) { m_buddy = buddy; }

    // Left, right or centred; centred labels keep a fixed size.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    void setAutoSize(bool on);

    QColor fontColour() const;
    void setFontColour(const QColor& colour);

    // A caption that would run into `value`, a left-aligned label on its row, moves left to stand
    // a few pixels clear of it: the substitute fonts are wider than the ones the layouts were drawn with.
    void keepClearOf(const TLabel* value);

    QSize sizeHint() const override;

    // After `moved` (a label, or a swatch, picture or box among them) moved or resized: labels
    // beside it, or inside the widgets beside it, whose known background it now covers forget it,
    // and so do the labels inside it, whose background moved or changed with it.
    static void tellLabelsBeside(const QWidget& moved);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int textFlags() const;
    // Takes the size of the text once the label is polished, which Qt does before it is first
    // shown or when asked to: most labels of the pages are filled at start-up long before they
    // are seen, and laying their texts out then would only delay the program's window.
    void adjustToText();
    void takeSizeOfText();
    // What a label keeps of a long text or cell, and how wide it may grow.
    static QString keptOfText(const QString& text);
    static QByteArray keptOfCell(std::string_view cell);
    int widestShown() const;
    // Asks for a paint, on the background beneath the label's place when that is known to be flat.
    void redraw();
    // Fills its own background where that is known, and otherwise lets its parents paint beneath it.
    void fitBackground();
    // Draws its text again, and learns its background afresh, after a change of font, colours or state.
    void lookChanged();
    void forgetBackground();
    void forgetBackgroundUnder(const QRect& place);

    QString m_text;
    QPixmap m_rendered;                                  // the text as last drawn
    QPalette::ColorGroup m_paintedIn = QPalette::Active; // the colours of the last paint
    QByteArray m_source;
    bool m_fromCell = false;
    bool m_showAccelChar = true;
    bool m_autoSize = true;
    bool m_sizePending = false;
    QPointer<const TLabel> m_clearOf;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    QPointer<QWidget> m_buddy;
    QColor m_colour; // none: the palette's window text
    FlatBackground m_background;
};
