// Every control of the page layouts, built from the category descriptions: each named control
// exists once, at its place, with its caption or placeholder. The rows below are the layout
// tables of the design, written out independently of the descriptions, so that a slip in a
// description (a name, a place, a text) fails here.
#include "pages/CategoryPage.h"
#include "pages/TGroupBox.h"
#include "pages/TImage.h"
#include "pages/TLabel.h"
#include "pages/TShape.h"
#include "pages/categories/Categories.h"
#include "ui/BrenkStringGrid1.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// A box as stroking its two rectangles and drawing its caption over the window's colour draw it.
class StrokedBox : public QWidget {
public:
    // Takes the box's font, palette and geometry once, at construction, so the box must have its
    // final place before this is made. The enabled state is not copied; it comes from the parent
    // window.
    StrokedBox(const TGroupBox& like, QWidget* parent)
        : QWidget(parent)
        , m_caption(like.title()) {
        setFont(like.font());
        setPalette(like.palette());
        setGeometry(like.geometry());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        // drawRect with a one-pixel pen covers one column and one row more than the rectangle's
        // size. The -2 leaves room for that and for the second rectangle, one pixel down and
        // right. In a box 40 wide the frame is 38 wide, so the first stroke covers columns 0 to 38
        // and the second 1 to 39, the last column. The top line runs through the middle of the
        // caption's height.
        const QRect frame = rect().adjusted(0, metrics.height() / 2, -2, -2);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(frame);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(frame.translated(1, 1));
        // Without a caption nothing is filled, so the frame's top line stays unbroken.
        if (!m_caption.isEmpty()) {
            const QRect caption(8, 0, metrics.horizontalAdvance(m_caption), metrics.height());
            // The fill comes after both strokes and before the text: it cuts the gap in the top
            // line that the caption stands in. A caption wider than the box is cut off at the
            // widget's edge.
            painter.fillRect(caption, palette().color(QPalette::Window));
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
        }
    }

private:
    QString m_caption;
};

// A label's text as drawing it in the label's place draws it.
class DrawnLabel : public QWidget {
public:
    // Text, alignment, colour, font and geometry are all read here and not followed later, so the
    // label must be polished, placed and coloured first. TextShowMnemonic makes an ampersand in
    // the text mark the next letter instead of being printed.
    DrawnLabel(const TLabel& like, QWidget* parent)
        : QWidget(parent)
        , m_text(like.text())
        , m_flags(int(like.alignment()) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic)
        , m_colour(like.fontColour()) {
        setFont(like.font());
        setGeometry(like.geometry());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(m_colour);
        painter.drawText(rect(), m_flags, m_text);
    }

private:
    QString m_text;
    int m_flags;
    QColor m_colour;
};

// What moves beside or beneath a label that fills its own background.
enum class Move {
    LabelOntoSwatch,
    LabelAcrossFrame,
    SwatchBeneathLabel,
    SwatchGrownBeneathLabel,
    PictureShownBeneathLabel,
    BoxShrunkAcrossLabel,
    BoxMovedOverSwatch,
};

// The first three kinds are looked up by objectName and must be found exactly once. The others
// have no name to go by, so mismatch() searches the direct children of the page or box for a
// fitting text or geometry.
enum class Kind {
    Control,    // any control, by its geometry
    Label,      // a label by its left edge and top
    RightLabel, // a right-aligned label by its right edge and top
    Caption,    // a label without a design name, found by its text at its left edge and top
    Box,        // a box without a design name, found by its geometry and caption
    BoxRows,    // the rows of such a box, top to bottom: caption texts and placeholders
};

// The strings are borrowed, not owned: they have to be literals or otherwise outlive the row,
// which is copied into the test data and read long after the function that built it has returned.
struct Row {
    Kind kind;
    const char* name = nullptr;   // objectName; for Caption and BoxRows nothing
    const char* holder = nullptr; // the objectName of the box that holds the control
    // Labels leave width and height at zero and have just their anchor compared, because their
    // size follows the text and the font.
    QRect place;                  // Control, Box: geometry; labels: x (left or right edge), y
    // For named rows a null pointer means the text is not compared, while "" demands an empty one.
    // The grids use the first, GroupBox19 the second.
    const char* text = nullptr;   // caption, placeholder, or "caption|placeholder;..." for BoxRows
    // Read for the two named label kinds only; other kinds say nothing about visibility.
    bool hidden = false;
    // Read for captions alone. The top must still match exactly; only the left edge may be smaller
    // than stated.
    bool mayStandFurtherLeft = false; // a caption moved clear of its value in the substitute font
};

// The whole rectangle is compared, width and height included, which also suits labels of a fixed
// size such as the wide title labels.
Row control(const char* name, QRect place, const char* text = nullptr) {
    return {Kind::Control, name, nullptr, place, text};
}
Row label(const char* name, int x, int y, const char* text, const char* holder = nullptr) {
    return {Kind::Label, name, holder, {x, y, 0, 0}, text};
}
// A hidden label is still checked for its text and its place; it merely has to be hidden as well.
Row hiddenLabel(const char* name, int x, int y, const char* text) {
    return {Kind::Label, name, nullptr, {x, y, 0, 0}, text, true};
}
// `right` is the left edge plus the width, one past the last pixel column, as anchorOf() reckons
// it.
Row rightLabel(const char* name, int right, int y, const char* text, const char* holder) {
    return {Kind::RightLabel, name, holder, {right, y, 0, 0}, text};
}
Row caption(int x, int y, const char* text) {
    return {Kind::Caption, nullptr, nullptr, {x, y, 0, 0}, text};
}
Row box(QRect place, const char* caption) {
    return {Kind::Box, nullptr, nullptr, place, caption};
}
// Covers just the contents of the box, found again by its exact geometry. The title is checked by
// a separate box() row with the same rectangle.
Row boxRows(QRect place, const char* rows) {
    return {Kind::BoxRows, nullptr, nullptr, place, rows};
}

// The rows of a box of the Lures and Flies pages: captions from `top` every `pitch` pixels at
// `captionX`, and the value labels Label<first>... at `valueX` (left or right edge).
void addBoxRows(QList<Row>& rows, const char* box, const QStringList& captions, const QList<int>& tops, int firstValue,
                int valueX, bool rightAligned, const QSet<QString>& headings = {}) {
    // Static, because a local list would leave the rows with dangling pointers once this function
    // returns. Entries are appended and never removed, and when the list grows its byte arrays
    // move but their character buffers stay where they are, so pointers taken earlier remain
    // valid.
    static QList<QByteArray> names; // the rows keep pointers to these
    // Counts value labels, not captions: headings have no value and use up no number. With a first
    // value of 98, eleven captions and two headings, the nine values are Label98 to Label106.
    int value = firstValue;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const bool heading = headings.contains(captions[i]);
        names << captions[i].toUtf8();
        // Headings are indented to 28, ordinary captions stand at 12. label() is used because
        // caption() takes no holder; the kind is then changed so that the row is found by its text
        // instead of its missing name.
        Row row = label(nullptr, heading ? 28 : 12, tops[i], names.last().constData(), box);
        row.kind = Kind::Caption;
        rows << row;
        if (!heading) {
            names << "Label" + QByteArray::number(value++);
            // The value shares its caption's top and its placeholder is "100" in every row of
            // these boxes. The alignment decides which edge `valueX` means, and mismatch() rejects
            // a label aligned the other way.
            rows << (rightAligned ? rightLabel(names.last().constData(), valueX, tops[i], "100", box)
                                  : label(names.last().constData(), valueX, tops[i], "100", box));
        }
    }
}

// Twelve rows run from 18 to 194, ten rows from 18 to 162.
QList<int> every16From18(int count) {
    QList<int> tops;
    for (int i = 0; i < count; ++i) {
        tops << 18 + 16 * i;
    }
    return tops;
}

// The order matters: each caption is paired by index with a top and with the next label number, so
// a swapped pair would look for the value in the wrong row.
const QStringList months{"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};
const QStringList lightBands{"0-10", "11-20", "21-30", "31-40", "41-50", "51-60", "61-70", "71-80", "81-90", "91-100"};
const QStringList temperatureBands{"0-3", "3-6", "6-9", "9-12", "12-15", "15-18", "18-21", "21-24", "24-27", "27-"};
// One top for each of the eleven captions, headings included. The steps are not even (18, but 20
// before the fifth, then 17 and 15 at the end), so they are listed and not calculated. The
// headings "Depth" and "Water" take the fifth and ninth, 96 and 168.
const QList<int> effectivenessTops{22, 40, 58, 76, 96, 114, 132, 150, 168, 185, 200};

// Texts are compared character for character, so trailing and leading blanks, as in "Imitate: " or
// " Month ", are part of the expectation.
QList<Row> luresRows() {
    QList<Row> rows{
        control("StringGrid1", {8, 5, 200, 252}),
        control("Label177", {216, 5, 337, 20}, "Нет данных"),
        label("Label218", 232, 48, "Weight in grams"),
        label("Label222", 328, 48, "100"),
        label("Label219", 232, 66, "Imitate: "),
        label("Label223", 328, 66, "красноперка"),
        label("Label220", 232, 84, "Num of hooks"),
        label("Label224", 328, 84, "10"),
        label("Label221", 232, 102, "Hook (Ref)"),
        label("Label225", 328, 102, "fs2"),
        control("Button4", {291, 102, 20, 16}, "J"),
        label("Label226", 440, 48, "Type:"),
        label("Label227", 496, 48, "Jerkbait"),
        label("Label228", 448, 85, "Color:"),
        control("Shape4", {488, 76, 52, 30}),
        control("GroupBox4", {232, 140, 193, 225}, " Effectiveness "),
        control("GroupBox3", {442, 141, 105, 225}, " Month "),
        control("GroupBox7", {562, 2, 105, 180}, " Light "),
        control("GroupBox8", {563, 186, 105, 180}, " Temperature "),
        control("Image9", {8, 265, 200, 100}),
        label("Label353", 14, 370, "Creator:"),
        label("Label354", 56, 370, "автор аддона"),
        label("Label229", 264, 370, "Addon:"),
        label("Label230", 320, 370, "название аддона"),
    };
    // The values are left-aligned at 157 and run from Label98 to Label106, skipping the two
    // headings.
    addBoxRows(rows, "GroupBox4",
               {"when reeled quickly", "when reeled slowl", "when sinking", "when sitting still", "Depth", "top",
                "middle", "bottom", "Water", "fresh", "sea"},
               effectivenessTops, 98, 157, false, {"Depth", "Water"});
    // Twelve months give Label75 to Label86, again by their left edge. The two boxes that follow
    // are right-aligned and give the right edge, 90, instead.
    addBoxRows(rows, "GroupBox3", months, every16From18(12), 75, 72, false);
    addBoxRows(rows, "GroupBox7", lightBands, every16From18(10), 188, 90, true);
    addBoxRows(rows, "GroupBox8", temperatureBands, every16From18(10), 208, 90, true);
    return rows;
}

// Laid out much like the Lures page, but with its own names, and some places differ by a few
// pixels; the box of months, for one, stands at 140 here and at 141 there. Rows can't be copied
// from one page to the other unchecked.
QList<Row> fliesRows() {
    QList<Row> rows{
        control("BrenkStringGrid13", {8, 5, 200, 253}),
        control("Label533", {216, 5, 337, 20}, "Нет данных"),
        label("Label365", 232, 48, "Weight"),
        label("Label366", 328, 48, "100"),
        label("Label368", 232, 74, "Size: "),
        label("Label367", 328, 74, "100"),
        label("Label369", 232, 102, "Hook (Ref)"),
        label("Label370", 328, 102, "fs2"),
        control("Button6", {290, 102, 20, 16}, "J"),
        label("Label371", 410, 48, "Type:"),
        label("Label372", 460, 48, "нимфа"),
        label("Label373", 414, 84, "Color:"),
        control("Shape6", {453, 76, 52, 30}),
        control("GroupBox14", {232, 141, 193, 225}, " Effectiveness "),
        control("GroupBox15", {442, 140, 105, 225}, " Month "),
        control("GroupBox16", {562, 2, 105, 180}, " Light "),
        control("GroupBox17", {563, 186, 105, 180}, " Temperature "),
        control("Image10", {10, 263, 200, 100}),
        label("Label361", 14, 374, "Creator:"),
        label("Label362", 56, 374, "автор аддона"),
        label("Label363", 264, 374, "Addon:"),
        label("Label364", 320, 374, "название аддона"),
    };
    // All four boxes of this page align their values to the right, unlike the first two of Lures.
    // The nine values here are Label385 to Label393, with their right edges at 175.
    addBoxRows(rows, "GroupBox14",
               {"splash", "move", "sink", "still", "Depth", "top", "middle", "bottom", "Water", "fresh", "sea"},
               effectivenessTops, 385, 175, true, {"Depth", "Water"});
    // The numbers run on within a box but not between boxes: Label406 to Label417 here, then
    // Label428 to Label437 and Label448 to Label457.
    addBoxRows(rows, "GroupBox15", months, every16From18(12), 406, 90, true);
    addBoxRows(rows, "GroupBox16", lightBands, every16From18(10), 428, 90, true);
    addBoxRows(rows, "GroupBox17", temperatureBands, every16From18(10), 448, 90, true);
    return rows;
}

// All controls here are direct children of the page, so no row names a holder; a control that
// ended up inside a box would be reported even if it looked right on the screen.
QList<Row> hooksRows() {
    return {
        control("BrenkStringGrid11", {8, 5, 233, 345}),
        control("Label119", {248, 5, 417, 20}, "Нет данных"),
        label("Label120", 483, 53, "Color"),
        control("Shape3", {515, 44, 65, 33}),
        label("Label355", 265, 78, "REF-code"),
        label("Label356", 380, 78, "fs2"),
        label("Label121", 265, 105, "Hook size"),
        label("Label129", 380, 105, "10/4"),
        label("Label123", 265, 132, "Type"),
        label("Label130", 380, 132, "одинарный"),
        label("Label124", 265, 160, "Barb type"),
        label("Label131", 380, 160, "лопаточка"),
        label("Label125", 265, 187, "Weight in grams"),
        label("Label132", 380, 187, "100"),
        label("Label127", 265, 215, "Shank type"),
        label("Label136", 380, 215, "гладкое"),
        label("Label128", 265, 243, "Shank lenght in mm"),
        label("Label134", 380, 243, "100"),
        label("Label122", 265, 271, "Radius of bent hook"),
        label("Label135", 380, 271, "10"),
        control("Image11", {457, 191, 200, 100}),
        hiddenLabel("Label557", 256, 328, "Примечание"),
        label("Label357", 54, 357, "Creator:"),
        label("Label358", 96, 357, "автор аддона"),
        label("Label359", 304, 357, "Addon:"),
        label("Label360", 360, 357, "название аддона"),
    };
}

// Label474 is expected hidden while Label477, on the same line, is expected shown. Visibility is
// stated for each label separately and does not follow from its neighbour.
QList<Row> linesRows() {
    return {
        control("BrenkStringGrid12", {8, 5, 233, 340}),
        control("Label470", {256, 5, 409, 20}, "Нет данных"),
        label("Label471", 490, 46, "Color"),
        control("Shape8", {522, 37, 52, 30}),
        label("Label472", 265, 78, "Line type"),
        label("Label475", 414, 78, "нейлон"),
        label("Label473", 265, 105, "Breaking strain (aprox)"),
        label("Label476", 414, 105, "100"),
        hiddenLabel("Label474", 265, 132, "Trace length"),
        label("Label477", 414, 132, "100"),
        label("Label249", 264, 163, "Rest of the data is calculated by fishsim"),
        label("Label5", 265, 180, "to provide unique characteristics of line"),
        control("Image12", {267, 208, 200, 100}),
        hiddenLabel("Label556", 256, 328, "Примечание"),
        label("Label466", 54, 357, "Creator:"),
        label("Label467", 96, 357, "автор аддона"),
        label("Label468", 304, 357, "Addon:"),
        label("Label469", 360, 357, "название аддона"),
    };
}

// Places inside a box count from the box's own corner: Label351 at (90, 21) in GroupBox19 at (465,
// 99) stands at (555, 120) on the page.
QList<Row> floatsRows() {
    return {
        control("StringGridFloat", {8, 5, 233, 356}),
        control("Label481", {256, 5, 409, 20}, "Нет данных"),
        label("Label482", 262, 56, "Type"),
        label("Label483", 355, 56, "крепится резиновыми кольцами"),
        label("Label484", 262, 83, "Bouyant"),
        label("Label485", 355, 83, "100"),
        label("Label486", 262, 110, "lumin"),
        label("Label487", 355, 110, "нет"),
        label("Label110", 262, 137, "Rec weight"),
        label("Label111", 355, 137, "2 BB"),
        label("Label112", 262, 164, "Weight"),
        label("Label113", 355, 164, "100"),
        control("GroupBox19", {465, 99, 136, 68}, ""),
        label("Label247", 7, 19, "lehgth", "GroupBox19"),
        label("Label351", 90, 21, "100", "GroupBox19"),
        label("Label126", 9, 40, "tiplen", "GroupBox19"),
        label("Label133", 90, 41, "100", "GroupBox19"),
        control("Image5", {272, 200, 200, 100}),
        control("Shape2", {535, 201, 65, 33}),
        control("Shape7", {535, 233, 65, 33}),
        control("Shape11", {535, 265, 65, 33}),
        hiddenLabel("Label114", 264, 347, "Примечание"),
        label("Label115", 48, 371, "Creator:"),
        label("Label116", 90, 371, "автор аддона"),
        label("Label117", 298, 371, "Addon:"),
        label("Label118", 354, 371, "название аддона"),
    };
}

// A caption and its value may differ by a pixel in height here, as Label497 at 56 and Label500 at
// 55 do. Named rows compare each label by itself, so the tops must be given exactly and not evened
// out.
QList<Row> reelsRows() {
    return {
        control("BrenkStringGrid14", {8, 5, 233, 356}),
        control("Label496", {256, 5, 409, 19}, "Нет данных"),
        label("Label497", 261, 56, "Type"),
        label("Label500", 355, 55, "инерционная с центральным барабаном"),
        label("Label498", 261, 79, "Autoreel"),
        label("Label501", 357, 78, "нет"),
        label("Label499", 261, 102, "Spool"),
        label("Label502", 359, 102, "100"),
        control("GroupBox20", {261, 126, 188, 89}, " Drag "),
        label("Label503", 18, 24, "min", "GroupBox20"),
        label("Label505", 115, 24, "100", "GroupBox20"),
        label("Label504", 18, 44, "max", "GroupBox20"),
        label("Label506", 115, 44, "100", "GroupBox20"),
        label("Label244", 19, 63, "adjustments", "GroupBox20"),
        label("Label690", 116, 63, "100", "GroupBox20"),
        control("GroupBox21", {262, 220, 187, 92}, " Speed "),
        label("Label507", 18, 24, "min", "GroupBox21"),
        label("Label509", 115, 24, "100", "GroupBox21"),
        label("Label508", 18, 44, "max", "GroupBox21"),
        label("Label510", 115, 44, "100", "GroupBox21"),
        label("Label691", 18, 63, "adjustments", "GroupBox21"),
        label("Label692", 115, 63, "100", "GroupBox21"),
        control("Image13", {464, 209, 202, 102}),
        hiddenLabel("Label480", 256, 328, "Примечание"),
        label("Label511", 54, 368, "Creator:"),
        label("Label512", 96, 368, "автор аддона"),
        label("Label513", 304, 368, "Addon:"),
        label("Label514", 360, 368, "название аддона"),
    };
}

// Label6 and Label7 are both hidden, caption and value alike. The title "Feed " has its blank at
// the end only, unlike most box titles in these tables.
QList<Row> feedersRows() {
    return {
        control("StringGridFeeder", {8, 5, 233, 364}),
        control("Label515", {256, 5, 409, 20}, "Нет данных"),
        hiddenLabel("Label26", 264, 48, "Примечание"),
        label("Label518", 272, 65, "Weight"),
        label("Label519", 352, 65, "10"),
        hiddenLabel("Label6", 272, 85, "Grip"),
        hiddenLabel("Label7", 352, 85, "10"),
        control("GroupBox18", {269, 117, 140, 68}, "Feed "),
        label("Label108", 7, 19, "loose", "GroupBox18"),
        label("Label109", 86, 21, "0", "GroupBox18"),
        label("Label27", 9, 40, "gbait", "GroupBox18"),
        label("Label107", 86, 41, "0", "GroupBox18"),
        control("Image6", {264, 216, 200, 100}),
        label("Label22", 54, 381, "Creator:"),
        label("Label23", 96, 381, "автор аддона"),
        label("Label24", 304, 381, "Addon:"),
        label("Label25", 360, 381, "название аддона"),
    };
}

// The value labels start at 390 in the left column and at 590 in the right, apart from Label551,
// which starts at 589.
QList<Row> rodsRows() {
    return {
        control("BrenkStringGrid15", {8, 5, 233, 362}),
        control("Label539", {256, 5, 409, 21}, "Нет данных"),
        label("Label540", 272, 48, "Rod type"),
        label("Label541", 390, 48, "спининг"),
        label("Label542", 272, 80, "length"),
        label("Label543", 390, 80, "10"),
        label("Label544", 272, 108, "thick"),
        label("Label545", 390, 108, "10"),
        label("Label546", 272, 136, "stiff"),
        label("Label547", 390, 136, "100"),
        label("Label548", 272, 164, "max cast"),
        label("Label549", 390, 164, "200"),
        label("Label550", 472, 80, "max grams of weight"),
        label("Label551", 589, 80, "20"),
        label("Label552", 472, 108, "flex"),
        label("Label553", 590, 108, "10"),
        label("Label554", 472, 136, "linegrad"),
        label("Label555", 590, 136, "100"),
        label("Label248", 472, 164, "screwtip"),
        label("Label488", 590, 164, "нет"),
        hiddenLabel("Label538", 255, 239, "Примечание"),
        control("Image14", {253, 267, 400, 100}),
        label("Label534", 21, 375, "Creator:"),
        label("Label535", 63, 375, "автор аддона"),
        label("Label536", 271, 375, "Addon:"),
        label("Label537", 327, 375, "название аддона"),
    };
}

// Most controls here have no objectName. Strings such as "Label10" and "Label42" are therefore
// placeholder texts, not names, and they repeat: the three captions reading "Label10" are told
// apart by their places alone. Each unnamed box gets two rows, box() for its title and boxRows()
// for what it holds.
QList<Row> baitsRows() {
    return {
        control("StringGridBait", {12, 9, 201, 256}),
        control("Image7", {4, 272, 201, 101}),
        control("Label559", {224, 9, 449, 21}, "Название наживки"),
        hiddenLabel("Label641", 221, 46, "Label6"),
        caption(221, 76, "Type:"),
        caption(297, 76, "Label8"),
        caption(221, 94, "Multi:"),
        caption(297, 94, "Label10"),
        caption(477, 77, "Hardness:"),
        caption(553, 77, "Label10"),
        caption(477, 94, "Adjust size:"),
        caption(555, 94, "Label10"),
        box({221, 119, 137, 50}, ""),
        boxRows({221, 119, 137, 50}, "hookbait|Label97;hairrig|Label97"),
        box({373, 119, 137, 50}, " Water "),
        boxRows({373, 119, 137, 50}, "fresh|Label37;sea|Label37"),
        box({221, 173, 137, 61}, " Feed "),
        boxRows({221, 173, 137, 61}, "loose|2ч46м40с;dispers|2ч46м40с;feeder|2ч46м40с"),
        box({373, 173, 137, 61}, ""),
        boxRows({373, 173, 137, 61}, "sight|Label42;move|100 (100);smell|Label42"),
        box({221, 243, 137, 65}, " 1 min "),
        boxRows({221, 243, 137, 65}, "hook size|Label42;weight, gr|Label42;minsize fish, kg|Label42"),
        box({221, 309, 137, 65}, " 1 max "),
        boxRows({221, 309, 137, 65}, "hook size|Label42;weight, gr|Label42;minsize fish, kg|Label42"),
        box({373, 243, 137, 65}, " 5 min "),
        boxRows({373, 243, 137, 65}, "hook size|Label42;weight, gr|Label42;minsize fish, kg|Label42"),
        box({373, 308, 137, 65}, " 5 max "),
        boxRows({373, 308, 137, 65}, "hook size|Label42;weight, gr|Label42;minsize fish, kg|Label42"),
        box({521, 121, 136, 217}, ""),
        boxRows({521, 121, 136, 217}, "Protein|Label24;Starch|Label24;Carbo|Label24;Sweet|Label24;Sour|100 (100);"
                                      "Bitter|Label24;Spicy|Label24;Citrus|Label24;Blood|Label24;Fish/oil|Label24;"
                                      "Fat|Label24"),
        caption(528, 353, "Color:"),
        control("Shape9", {567, 348, 89, 25}),
        caption(6, 377, "Creator:"),
        caption(50, 377, "Label3"),
        caption(306, 377, "Addon:"),
        caption(347, 377, "Label5"),
    };
}

// Checked in the same way as the Baits page, with unnamed captions and boxes found by place and
// text.
QList<Row> groundbaitsRows() {
    // Built outside the list because caption() has no parameter for the flag. With it set, a label
    // at (4, 382) passes, while one at (7, 382) or (4, 381) fails.
    Row creator = caption(6, 382, "Creator:");
    creator.mayStandFurtherLeft = true;
    return {
        control("StringGridGBait", {6, 7, 201, 257}),
        control("Image8", {6, 276, 201, 101}),
        control("Label645", {227, 7, 385, 23}, "Название донной прикормки"),
        hiddenLabel("Label646", 219, 39, "Label6"),
        caption(219, 71, "Type:"),
        caption(307, 71, "Label8"),
        caption(219, 95, "Multi:"),
        caption(307, 95, "Label10"),
        caption(219, 119, "Feeder:"),
        caption(307, 119, "Label12"),
        caption(219, 143, "Dispers:"),
        caption(307, 143, "Label47"),
        box({219, 176, 153, 65}, " Water "),
        boxRows({219, 176, 153, 65}, "fresh|Label37;sea|Label37"),
        box({219, 251, 153, 73}, ""),
        boxRows({219, 251, 153, 73}, "sight|Label42;move|100 (100);smell|Label42"),
        box({492, 69, 165, 297}, ""),
        boxRows({492, 69, 165, 297}, "Protein|Label24;Starch|Label24;Carbo|Label24;Sweet|Label24;Sour|100 (100);"
                                     "Bitter|Label24;Spicy|Label24;Citrus|Label24;Blood|Label24;Fish/oil|Label24;"
                                     "Fat|Label24"),
        caption(236, 348, "Color:"),
        control("Shape10", {283, 342, 89, 25}),
        creator,
        caption(44, 382, "Label3"),
        caption(285, 382, "Addon:"),
        caption(328, 382, "Label5"),
    };
}

// Knows labels, buttons and group boxes. Any other widget yields an empty string, so a row for a
// grid or an image must leave its text null or empty.
QString textOf(QWidget* widget) {
    if (auto* label = qobject_cast<TLabel*>(widget)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        return button->text();
    }
    if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        return box->title();
    }
    return {};
}

// Where a label stands: its left edge, or its right edge when it is right-aligned.
QPoint anchorOf(const TLabel* label) {
    // The right edge of a right-aligned label does not depend on how wide the font draws its text,
    // and its left edge does. A label 20 wide at x 70 has its anchor at 90; QRect::right() would
    // give 89.
    return label->alignment() & Qt::AlignRight ? QPoint(label->x() + label->width(), label->y()) : label->pos();
}

// Direct children only, so that a label inside a box can't satisfy a row meant for the page, nor
// the other way round.
QList<TLabel*> directLabels(QWidget* holder) {
    return holder->findChildren<TLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

// Gives the first box with exactly this geometry, or null when there is none. Only boxes standing
// directly on the page are considered.
QGroupBox* boxAt(QWidget* page, const QRect& place) {
    for (auto* box : page->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (box->geometry() == place) {
            return box;
        }
    }
    return nullptr;
}

// What is wrong with the row on the page, or nothing.
QString mismatch(QWidget* page, const Row& row) {
    const QString text = QString::fromUtf8(row.text ? row.text : "");
    switch (row.kind) {
    case Kind::Control:
    case Kind::Label:
    case Kind::RightLabel: {
        // Searches the whole page at any depth, so a second control of the same name in another
        // box is counted too. Both none and several are reported, with the number found.
        const auto found = page->findChildren<QWidget*>(QString::fromLatin1(row.name));
        if (found.size() != 1) {
            return QStringLiteral("%1 controls named %2").arg(found.size()).arg(row.name);
        }
        QWidget* widget = found.first();
        const QString holder = QString::fromLatin1(row.holder ? row.holder : "");
        // Without a holder the parent must be the page itself. If the named holder doesn't exist
        // the search gives null, which differs from the widget's parent, so that case is reported
        // here as well.
        if ((holder.isEmpty() ? page : page->findChild<QWidget*>(holder)) != widget->parentWidget()) {
            return QStringLiteral("%1 is not in %2")
                .arg(row.name, holder.isEmpty() ? QStringLiteral("the page") : holder);
        }
        // Tests the row's pointer and not `text`, in which a null pointer has already become an
        // empty string.
        if (row.text && textOf(widget) != text) {
            return QStringLiteral("%1 reads \"%2\"").arg(row.name, textOf(widget));
        }
        // Returns before the label checks, so a label listed as a control is compared by its full
        // rectangle and its visibility and alignment are ignored.
        if (row.kind == Kind::Control) {
            return widget->geometry() == row.place ? QString() : QStringLiteral("%1 stands elsewhere").arg(row.name);
        }
        auto* label = qobject_cast<TLabel*>(widget);
        if (!label) {
            return QStringLiteral("%1 is no label").arg(row.name);
        }
        // isVisible() would be false for everything, since the page is never shown in this test.
        // isVisibleTo() asks whether the label would appear if the page did. The row fails when
        // that answer equals `hidden`.
        if (label->isVisibleTo(page) == row.hidden) {
            return QStringLiteral("%1 is %2").arg(row.name, row.hidden ? "shown" : "hidden");
        }
        const bool right = label->alignment() & Qt::AlignRight;
        // The alignment has to agree with the row's kind before the anchors mean the same edge. A
        // right-aligned label listed with label() fails even if its left edge happens to be right.
        if (right != (row.kind == Kind::RightLabel) || anchorOf(label) != row.place.topLeft()) {
            return QStringLiteral("%1 stands at %2,%3").arg(row.name).arg(anchorOf(label).x()).arg(anchorOf(label).y());
        }
        return {};
    }
    case Kind::Caption: {
        QWidget* holder = row.holder ? page->findChild<QWidget*>(QString::fromLatin1(row.holder)) : page;
        // One label with both the text and the place is enough. Others with the same text
        // elsewhere are passed over, which is what lets repeated placeholders work.
        for (TLabel* label : directLabels(holder)) {
            const QPoint at = anchorOf(label);
            const bool placed = at == row.place.topLeft() ||
                                (row.mayStandFurtherLeft && at.y() == row.place.y() && at.x() < row.place.x());
            if (label->text() == text && placed) {
                return {};
            }
        }
        return QStringLiteral("no \"%1\" at %2,%3").arg(text).arg(row.place.x()).arg(row.place.y());
    }
    case Kind::Box: {
        // A missing box and a wrong title give the same message.
        QGroupBox* box = boxAt(page, row.place);
        return box && box->title() == text ? QString() : QStringLiteral("no box \"%1\" there").arg(text);
    }
    case Kind::BoxRows: {
        QGroupBox* box = boxAt(page, row.place);
        if (!box) {
            return QStringLiteral("no box for rows \"%1\"").arg(text);
        }
        // Starts above the box so that a first caption at y 0 would still count as lower than the
        // one before.
        int previousTop = -1;
        // "fresh|Label37;sea|Label37" splits into two entries, and each of these into a caption
        // and a placeholder. Neither character can therefore appear in a text.
        for (const QString& entry : text.split(u';')) {
            const QString captionText = entry.section(u'|', 0, 0);
            const QString placeholder = entry.section(u'|', 1, 1);
            const auto labels = directLabels(box);
            // Takes the first label with the caption's text, so a caption has to be unique within
            // its box; placeholders may repeat.
            auto caption =
                std::find_if(labels.begin(), labels.end(), [&](TLabel* l) { return l->text() == captionText; });
            // Each caption must be strictly lower than the one before it. This checks the order of
            // the rows without stating their tops.
            if (caption == labels.end() || (*caption)->y() <= previousTop) {
                return QStringLiteral("no row \"%1\" in its place").arg(captionText);
            }
            // Set before the search below, which reads it as the top of the current row.
            previousTop = (*caption)->y();
            // The value has to be at exactly the caption's height, anywhere to its right. "100
            // (100)" standing beside "move" therefore can't pass for the value of "sight".
            const bool valueBeside = std::any_of(labels.begin(), labels.end(), [&](TLabel* l) {
                return l != *caption && l->y() == previousTop && l->x() > (*caption)->x() && l->text() == placeholder;
            });
            if (!valueBeside) {
                return QStringLiteral("no \"%1\" beside \"%2\"").arg(placeholder, captionText);
            }
        }
        return {};
    }
    }
    // Each case above returns; this line covers a value outside the enumeration.
    return {};
}

// `widget` drawn into an image at `scale` device pixels per pixel.
QImage drawnAt(QWidget& widget, qreal scale) {
    // The image is measured in device pixels, rounded to whole ones: a window 171 by 139 at 1.5
    // gives 257 by 209. The ratio must be set before rendering, or the widget would be drawn
    // unscaled in the corner. The widget need not be shown.
    QImage image(widget.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    widget.render(&image);
    return image;
}

} // namespace

// Lets QTest columns and QFETCH carry these types. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Category)
Q_DECLARE_METATYPE(Move)
Q_DECLARE_METATYPE(QList<Row>)

class TestPageLayouts : public QObject {
    Q_OBJECT

private slots:
    // Pairs each category with the objectName its page must have and with its table. The page
    // names don't follow the row count: Rods is TabSheet8 and Baits TabSheet14.
    void everyControlOfTheLayout_data() {
        QTest::addColumn<Category>("category");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QList<Row>>("rows");
        QTest::newRow("Lures") << Category::Lures << "TabSheet1" << luresRows();
        QTest::newRow("Flies") << Category::Flies << "TabSheet2" << fliesRows();
        QTest::newRow("Hooks") << Category::Hooks << "TabSheet3" << hooksRows();
        QTest::newRow("Lines") << Category::Lines << "TabSheet4" << linesRows();
        QTest::newRow("Floats") << Category::Floats << "TabSheet5" << floatsRows();
        QTest::newRow("Reels") << Category::Reels << "TabSheet6" << reelsRows();
        QTest::newRow("Feeders") << Category::Feeders << "TabSheet7" << feedersRows();
        QTest::newRow("Rods") << Category::Rods << "TabSheet8" << rodsRows();
        QTest::newRow("Baits") << Category::Baits << "TabSheet14" << baitsRows();
        QTest::newRow("Groundbaits") << Category::Groundbaits << "TabSheet15" << groundbaitsRows();
    }
    void everyControlOfTheLayout() {
        QFETCH(Category, category);
        QFETCH(QString, pageName);
        QFETCH(QList<Row>, rows);
        // The page stands in a window whose font its labels take.
        QWidget window;
        window.setFont(Fonts::windowFont());
        QString gameDir;
        // The page belongs to the window and is deleted with it.
        auto* page = new CategoryPage(describe(category), {&gameDir, {}}, &window);
        // Labels take the size of their texts once polished, as before they are first shown.
        page->ensureBuilt();
        // Polishing reaches the children that exist at that moment, so building comes first.
        // Without it the widths, and with them the right edges of right-aligned labels, would not
        // be settled.
        page->ensurePolished();
        // A wrong page ends the test here, before its rows fill the report with follow-on
        // mismatches.
        QCOMPARE(page->objectName(), pageName);
        QStringList wrong;
        // Goes through all rows before failing, so that one run names every wrong control.
        for (const Row& row : rows) {
            if (const QString problem = mismatch(page, row); !problem.isEmpty()) {
                wrong << problem;
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // A box's etched frame and caption, against what stroking its two rectangles and drawing its caption
    // over the window's colour draw: the frame's lines, its corners and a caption wider than the box, on
    // a screen's pixels and scaled, enabled and then disabled.
    void boxLooksAsDrawn_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("box of a page") << QSize(161, 129) << QStringLiteral("Effectiveness") << 1.0;
        QTest::newRow("no caption") << QSize(40, 30) << QString() << 1.0;
        // The box is 30 wide and the caption starts at 8, so 22 columns are left for it; the rest
        // has to be cut off in the same way by both ways of drawing.
        QTest::newRow("caption wider than the box") << QSize(30, 24) << QStringLiteral(" Statistics ") << 1.0;
        // Leaves almost no frame. With a font 13 high the first rectangle covers only rows 6 to 8
        // and the second 7 to 9, and the caption has four columns, so an error of one pixel at a
        // corner or edge shows.
        QTest::newRow("a line high") << QSize(12, 10) << QStringLiteral("x") << 1.0;
        QTest::newRow("box of a page, twice the size") << QSize(161, 129) << QStringLiteral("Effectiveness") << 2.0;
        // At this scale one-pixel lines and odd positions fall between device pixels, where
        // rounding in another way would show.
        QTest::newRow("box of a page, one and a half") << QSize(161, 129) << QStringLiteral("Effectiveness") << 1.5;
    }
    void boxLooksAsDrawn() {
        QFETCH(QSize, size);
        QFETCH(QString, caption);
        QFETCH(qreal, scale);
        QWidget window;
        window.setFont(Fonts::windowFont());
        QPalette colours = window.palette();
        // The disabled colours are set well apart from the enabled ones; otherwise a box that went
        // on using its enabled colours would pass the second comparison.
        colours.setColor(QPalette::Disabled, QPalette::Window, QColor(200, 220, 200));
        colours.setColor(QPalette::Disabled, QPalette::WindowText, QColor(90, 90, 160));
        window.setPalette(colours);
        auto* box = new TGroupBox(caption, &window);
        // The window is ten pixels larger than the box, which leaves a margin of five on every
        // side, so the comparison takes in the surroundings too.
        box->setGeometry(QRect(QPoint(5, 5), size));
        window.resize(size + QSize(10, 10));
        QWidget stroked;
        stroked.setFont(Fonts::windowFont());
        stroked.setPalette(colours);
        // Made after the box has its geometry, which it copies. The palette it copies holds the
        // colours for all states, so it can follow the change to disabled below.
        new StrokedBox(*box, &stroked);
        stroked.resize(window.size());
        QCOMPARE(drawnAt(window, scale), drawnAt(stroked, scale));
        // Disabling a window disables its children as well. Both are drawn again, so this also
        // covers a box that has already been painted in its other state.
        window.setEnabled(false);
        stroked.setEnabled(false);
        QCOMPARE(drawnAt(window, scale), drawnAt(stroked, scale));
    }

    // A label on one flat colour fills its own background once it has seen it, and shows the same
    // pixels as one that lets its parents paint beneath it: beside a box's frame, on a swatch, and
    // as labels grow into one another, within a box and from outside it, and as the window's state
    // changes its colours.
    void labelsShowWhatLiesBeneathThem() {
        QWidget window;
        window.setFont(Fonts::windowFont());
        window.resize(320, 140);
        auto* outside = new TLabel(&window); // below the box
        outside->move(4, 44);
        auto* box = new TGroupBox(QStringLiteral("Box"), &window);
        box->setGeometry(100, 10, 200, 110);
        auto* first = new TLabel(box);
        first->move(10, 34);
        auto* second = new TLabel(box);
        second->move(60, 34);
        auto* swatch = new TShape(TShape::Kind::Rectangle, box);
        // Made before `onSwatch`, so it lies beneath that label, whose corner is four pixels
        // inside it.
        swatch->setGeometry(10, 60, 40, 20);
        swatch->setBrushColour(Qt::red);
        auto* onSwatch = new TLabel(box);
        onSwatch->move(14, 64);
        auto* onFrame = new TLabel(box);
        onFrame->move(150, 90); // grows across the frame's right side
        window.show();
        // The comparisons read pixels back from the screen, so the window must really be on it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Comes in the order of creation, with the box's labels after `outside`: the texts in each
        // call below are assigned by that order, and a label added or restacked above would shift
        // them.
        const QList<TLabel*> labels = window.findChildren<TLabel*>();
        // Takes one text for each label. It compares what the screen shows after normal painting
        // with a fresh drawing in which every label lets its parents paint beneath it.
        const auto showAndCompare = [&](const QStringList& texts) {
            for (int i = 0; i < labels.size(); ++i) {
                labels[i]->setText(texts[i]);
            }
            // setText() only asks for a repaint; the paint itself has to run before the screen is
            // read.
            QApplication::processEvents();
            const QImage onScreen = window.screen()->grabWindow(window.winId()).toImage();
            for (TLabel* label : labels) {
                // With the attribute off, Qt paints the parents beneath the label first, which
                // gives the reference picture. This must come after the screen was read, or both
                // pictures would be made the same way.
                label->setAttribute(Qt::WA_OpaquePaintEvent, false);
            }
            // Images of different formats don't compare equal even when they look the same, so the
            // reference takes the screen's format.
            const QImage whole = window.grab().toImage().convertToFormat(onScreen.format());
            for (TLabel* label : labels) {
                label->setText(label->text() + QLatin1Char(' ')); // takes its learnt background back
                // Drops the blank added just before, so "11" becomes "11 " and then "11" again.
                // The attribute checks after a call rely on this, since the attribute was switched
                // off for the reference.
                label->setText(label->text().chopped(1));
            }
            return onScreen == whole;
        };
        // outside, first, second, on the swatch, across the frame
        QVERIFY(showAndCompare({"a", "1", "2", "3", "4"}));
        QVERIFY(showAndCompare({"aa", "11", "22", "33", "44"}));
        // Shows that the labels on a flat background really do fill it themselves; without this
        // the comparisons could pass with no label ever doing so. The label on the swatch is
        // expected not to.
        QVERIFY(first->testAttribute(Qt::WA_OpaquePaintEvent));
        QVERIFY(second->testAttribute(Qt::WA_OpaquePaintEvent));
        QVERIFY(!onSwatch->testAttribute(Qt::WA_OpaquePaintEvent));
        // A label that had kept the red would now stand out against the blue.
        swatch->setBrushColour(Qt::blue);
        QVERIFY(showAndCompare({"aa", "11", "22", "3", "44"}));
        // `first` grows towards and over `second`, and the last label across the frame. The next
        // call shrinks them, which must uncover what they had covered.
        QVERIFY(showAndCompare({"aa", "1111111111111111", "22", "33", "4444444444444444"}));
        QVERIFY(showAndCompare({"aa", "1", "2", "33", "4"}));
        // The long text starts at x 4 and grows towards the box at x 100, beneath which the label
        // lies. The call after it draws the label back.
        QVERIFY(showAndCompare({"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "1", "2", "3", "4"}));
        QVERIFY(showAndCompare({"a", "1", "2", "3", "4"}));

        // Colours that change with the window's state: disabled, and not the active window.
        QPalette colours = window.palette();
        colours.setColor(QPalette::Disabled, QPalette::Window, QColor(200, 220, 200));
        colours.setColor(QPalette::Disabled, QPalette::WindowText, QColor(90, 90, 160));
        colours.setColor(QPalette::Inactive, QPalette::Window, QColor(220, 200, 200));
        colours.setColor(QPalette::Inactive, QPalette::WindowText, QColor(160, 90, 90));
        window.setPalette(colours);
        // The active and inactive colours now differ, so the window has to be in a known state
        // before its pixels are compared.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(showAndCompare({"aa", "11", "22", "33", "44"}));
        QVERIFY(first->testAttribute(Qt::WA_OpaquePaintEvent));
        window.setEnabled(false);
        // The same texts as before, so the change of state alone has to bring the new colours. The
        // next call changes the texts while the window stays disabled.
        QVERIFY(showAndCompare({"aa", "11", "22", "33", "44"}));
        QVERIFY(showAndCompare({"a", "1", "2", "3", "4"}));
        window.setEnabled(true);
        QVERIFY(showAndCompare({"a", "1", "2", "3", "4"}));
        first->hide(); // a hidden label hears nothing of its window's state
        QWidget other;
        // Twenty pixels below the window's frame, because a window covering it would appear in the
        // picture taken from the screen.
        other.setGeometry(window.geometry().translated(0, window.frameGeometry().height() + 20)); // not over it
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!window.isActiveWindow());
        // Shown again only after the window has lost its activation, so the label has to appear in
        // the inactive colours although it was hidden when they took effect.
        first->show();
        QVERIFY(showAndCompare({"a", "1", "2", "3", "4"}));
        QVERIFY(showAndCompare({"aa", "11", "22", "33", "44"}));
    }

    // A label's text falls on the pixels that drawing it in the label's place gives, wherever the
    // label stands: drawn into a picture of another scale than its screen's, and where the window is
    // scaled by a fraction and the label's place falls between device pixels.
    void labelTextLooksAsDrawn_data() {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("a device pixel a pixel") << 1.0;
        QTest::newRow("twice the screen's scale") << 2.0;
        QTest::newRow("one and a half") << 1.5;
        // At this scale the first label's corner, at (3, 3), falls at 3.75 device pixels.
        QTest::newRow("one and a quarter") << 1.25;
    }
    void labelTextLooksAsDrawn() {
        QFETCH(qreal, scale);
        QWidget window;
        window.setFont(Fonts::windowFont());
        window.resize(200, 100);
        QWidget drawn;
        drawn.setFont(Fonts::windowFont());
        drawn.resize(window.size());
        int place = 0;
        for (const char* text : {"January", "12", "when reeled quickly", "0-10", "Gj"}) {
            auto* label = new TLabel(&window);
            // Gives (3, 3), (4, 20), (5, 37), (6, 54) and (7, 71). The step of one pixel to the
            // right varies the fraction: at a scale of 1.25 the left edges fall at 3.75, 5, 6.25,
            // 7.5 and 8.75.
            label->move(3 + place, 3 + place * 17);
            label->setText(QString::fromLatin1(text));
            // Gives the label the size of its text before DrawnLabel copies the geometry.
            label->ensurePolished();
            // The second and fourth labels get a colour of their own, so both the default and a
            // set colour are compared.
            if (place % 2 == 1) {
                label->setFontColour(QColor(128, 0, 0));
            }
            // Comes last in the loop body, because it copies the text, place and colour as they
            // are now. It belongs to `drawn`, which lays it out at the same coordinates.
            new DrawnLabel(*label, &drawn);
            ++place;
        }
        QCOMPARE(drawnAt(window, scale), drawnAt(drawn, scale));
    }

    // A label drawn into a picture of its window learns nothing of its background from the picture:
    // drawn without the window's background, over red, it still shows the window's colour on the screen.
    void labelsLearnNothingFromAPicture() {
        QWidget window;
        window.setFont(Fonts::windowFont());
        window.resize(160, 60);
        auto* label = new TLabel(&window);
        label->move(10, 20);
        label->setText(QStringLiteral("12345"));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Lets the label paint on the screen and get to know the place of its first text.
        QApplication::processEvents();
        // No events run between this and the drawing below, so the first paint of the wider text
        // is the one into the picture.
        label->setText(QStringLiteral("1234567890")); // wider than the place it knows
        QImage picture(window.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::red);
        // DrawChildren without DrawWindowBackground leaves the red beneath the label, a colour
        // that the window never has on the screen.
        window.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        label->setText(QStringLiteral("12"));
        // The label now paints on the screen again. Had it taken the red for its background, it
        // would show here.
        QApplication::processEvents();
        const QImage onScreen = window.screen()->grabWindow(window.winId()).toImage();
        label->setAttribute(Qt::WA_OpaquePaintEvent, false);
        // The reference is drawn with the label's own filling switched off, so the window supplies
        // the colour.
        QCOMPARE(onScreen, window.grab().toImage().convertToFormat(onScreen.format()));
    }

    // A label that fills its own background shows what lies beneath it after it, or a widget beside
    // it, moves: moved onto a swatch or across a box's frame, a swatch moved or grown beneath it, a
    // picture shown beneath it, and its box shrunk so that the frame crosses it or moved over a swatch.
    void labelsFollowWhatMovesBeneathThem_data() {
        QTest::addColumn<Move>("move");
        QTest::newRow("label onto a swatch") << Move::LabelOntoSwatch;
        QTest::newRow("label across a box's frame") << Move::LabelAcrossFrame;
        QTest::newRow("swatch beneath a label") << Move::SwatchBeneathLabel;
        QTest::newRow("swatch grown beneath a label") << Move::SwatchGrownBeneathLabel;
        QTest::newRow("picture shown beneath a label") << Move::PictureShownBeneathLabel;
        QTest::newRow("box shrunk across its label") << Move::BoxShrunkAcrossLabel;
        QTest::newRow("box moved over a swatch") << Move::BoxMovedOverSwatch;
    }
    void labelsFollowWhatMovesBeneathThem() {
        QFETCH(Move, move);
        QWidget window;
        window.setFont(Fonts::windowFont());
        window.resize(320, 160);
        auto* swatch = new TShape(TShape::Kind::Rectangle, &window); // made first: beneath the labels
        swatch->setGeometry(10, 120, 40, 20);
        swatch->setBrushColour(Qt::red);
        auto* box = new TGroupBox(QStringLiteral("Box"), &window);
        box->setGeometry(100, 10, 200, 110);
        auto* inBox = new TLabel(box);
        inBox->move(10, 34);
        auto* onPage = new TLabel(&window);
        onPage->move(10, 50);
        window.show();
        window.activateWindow(); // activation, which makes labels forget, comes before they learn
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Each learns its background from a paint of its own.
        for (const QString& text : {QStringLiteral("12345"), QStringLiteral("1234")}) {
            // Two different texts make each label paint twice, and the second is the shorter, so
            // it lies within the place of the first.
            inBox->setText(text);
            onPage->setText(text);
            QApplication::processEvents();
        }
        // The test depends on this: a label that left its background to its parents would follow
        // any move by itself, and the comparison would prove nothing.
        QVERIFY(inBox->testAttribute(Qt::WA_OpaquePaintEvent));
        QVERIFY(onPage->testAttribute(Qt::WA_OpaquePaintEvent));

        switch (move) {
        case Move::LabelOntoSwatch:
            // Four pixels inside the swatch, which covers (10, 120) to (50, 140).
            onPage->move(14, 124);
            break;
        case Move::LabelAcrossFrame:
            // At x 0 the label lies over the left side of the frame, which is drawn in the box's
            // first columns.
            inBox->move(0, 60);
            break;
        case Move::SwatchBeneathLabel:
            // The swatch now covers (5, 45) to (45, 65), and with it the label's corner at (10,
            // 50).
            swatch->move(5, 45);
            break;
        case Move::SwatchGrownBeneathLabel:
            // Reaches from (5, 45) to (65, 140): it still covers its old place and now also the
            // label, so the change comes from growth and not from leaving a spot.
            swatch->setGeometry(5, 45, 60, 95);
            break;
        case Move::PictureShownBeneathLabel: {
            auto* picture = new TImage(&window);
            // A new child is stacked above its siblings, so it is lowered to lie beneath the
            // label.
            picture->lower();
            QImage image(50, 30, QImage::Format_RGB32);
            image.fill(Qt::green);
            picture->setPicture(image);
            picture->setGeometry(5, 45, 50, 30);
            // A child added to a window that is already shown stays hidden until it is shown
            // itself.
            picture->show();
            break;
        }
        case Move::BoxShrunkAcrossLabel:
            box->resize(60, 45); // its lower edge runs through the label
            break;
        case Move::BoxMovedOverSwatch:
            // Puts the label in the box at (10, 124) in the window, over the swatch. Its place
            // within the box doesn't change, so the label itself is not moved.
            box->move(0, 90);
            break;
        }
        // Lets the repaints that the move caused run before the screen is read.
        QApplication::processEvents();
        const QImage onScreen = window.screen()->grabWindow(window.winId()).toImage();
        for (TLabel* label : {inBox, onPage}) {
            // Switched off only after the screen was read, so that the reference alone is painted
            // from the parents up.
            label->setAttribute(Qt::WA_OpaquePaintEvent, false);
        }
        QCOMPARE(onScreen, window.grab().toImage().convertToFormat(onScreen.format()));
    }

    // The list of each page is of its kind: whole-row lists select rows, the two bait lists cells.
    void listKinds() {
        QString gameDir;
        for (Category category : pageOrder()) {
            CategoryPage page(describe(category), {&gameDir, {}}, nullptr);
            const bool plainGrid = category == Category::Baits || category == Category::Groundbaits;
            // Checks both directions at once: the cast must fail for the two bait pages and
            // succeed for the rest.
            QCOMPARE(qobject_cast<TBrenkStringGrid1*>(page.list()) == nullptr, plainGrid);
        }
    }
};

// Supplies main() with the application object that widgets need. The include after it brings in
// the generated code for the test class, needed because the class is declared in a source file and
// not in a header.
QTEST_MAIN(TestPageLayouts)
#include "tst_pagelayouts.moc"
