#pragma once

#include "pages/categories/Colour.h"
#include "pages/rules/CellRules.h"

#include <QString>
#include <span>
#include <string_view>

// What a tackle category means, written once as plain data: which control of its page shows
// which column, by which rule, under which caption, and where. The page builds and fills
// itself from it; the command line's export and check and the names that screen readers
// read come from the same description. Texts are UTF-8; places are in pixels, in the
// coordinates of the page or of the box that holds the control.

enum class Category { Lures, Flies, Hooks, Lines, Floats, Reels, Feeders, Rods, Baits, Groundbaits };

inline constexpr int NoColumn = -1;

// A description's text as Qt text.
inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where a label's text stands: from its left edge, or growing to the left from its right edge.
enum class Align { Left, Right };

// Whether an ampersand marks the next character as a mnemonic (hidden, the next character
// underlined, "&&" shows one) or shows as typed.
enum class Ampersands { Mnemonic, AsTyped };

// A label of the layout: a caption, or a value with its design-time placeholder.
struct LabelDesign {
    std::string_view name; // objectName; empty where there is no such label
    Point at;              // left and top; a right-aligned label's right edge and top
    std::string_view text; // the caption, or the placeholder shown until the first fill
    Colour colour = Colour::WindowText;
    Align align = Align::Left;
    Ampersands ampersands = Ampersands::Mnemonic;

    constexpr bool exists() const { return !name.empty(); }
};

enum class SwatchShape { RoundRect, Rectangle };

// A colour swatch, white until the first fill.
struct SwatchDesign {
    std::string_view name;
    Rect place;
    SwatchShape shape = SwatchShape::RoundRect;

    constexpr bool exists() const { return !name.empty(); }
};

// A framed box of rows; its rows are the fields that name it.
struct BoxDesign {
    std::string_view name;
    Rect place;
    std::string_view caption{}; // empty for an untitled box
    Colour colour;              // of the caption and the frame's text
};

// The size boxes of the Baits page and their three rows, worked out from the bait's numbers.
enum class SizeBox { Min1, Max1, Min5, Max5 };
enum class SizeRow { HookSize, Weight, FishSize };

// How a field turns its cell into what it shows.
enum class RuleKind {
    Text,           // the cell as it is
    Code,           // the word of the cell's code; an unlisted cell does what `unlisted` says
    Unit,           // the cell followed at once by the unit text
    UnitUnlessZero, // as Unit, but a cell of exactly "0" empties the field
    UnitWhenSet,    // as Unit, but an empty cell empties the field and hides its caption
    Swatch,         // the swatch colour from the integer cells `column`, `column` + 1 and `column` + 2
    BaitSize,       // worked out from the bait's numbers
    Hidden,         // written into a label that nothing ever shows; no column: never written
    Caption,        // a fixed text without a value: a heading or a remark
};

struct Rule {
    RuleKind kind = RuleKind::Text;
    std::span<const CodeWord> codes{};
    UnlistedCode unlisted = UnlistedCode::KeepText;
    std::string_view unit{};
    SizeBox sizeBox = SizeBox::Min1;
    SizeRow sizeRow = SizeRow::HookSize;
};

namespace rules {
constexpr Rule text() {
    return {};
}
constexpr Rule code(std::span<const CodeWord> codes, UnlistedCode unlisted) {
    return {.kind = RuleKind::Code, .codes = codes, .unlisted = unlisted};
}
// "yes" for "1", "no" for "0", empty for anything else.
constexpr Rule threeWayFlag() {
    return code(kYesNoFlag, UnlistedCode::Empty);
}
// "yes" for "1", "no" for anything else.
constexpr Rule twoWayFlag() {
    return code(kYesElseNoFlag, UnlistedCode::CatchAll);
}
constexpr Rule unit(std::string_view unit) {
    return {.kind = RuleKind::Unit, .unit = unit};
}
constexpr Rule unitUnlessZero(std::string_view unit) {
    return {.kind = RuleKind::UnitUnlessZero, .unit = unit};
}
constexpr Rule unitWhenSet(std::string_view unit) {
    return {.kind = RuleKind::UnitWhenSet, .unit = unit};
}
constexpr Rule swatch() {
    return {.kind = RuleKind::Swatch};
}
constexpr Rule baitSize(SizeBox box, SizeRow row) {
    return {.kind = RuleKind::BaitSize, .sizeBox = box, .sizeRow = row};
}
constexpr Rule hidden() {
    return {.kind = RuleKind::Hidden};
}
constexpr Rule caption() {
    return {.kind = RuleKind::Caption};
}
} // namespace rules

// One field of a page: its caption, the control that shows its value, the column it reads
// and its rule. A field without a caption is named by `name` where it is shown outside the page.
struct FieldDesign {
    const BoxDesign* box = nullptr; // the box that holds the field; none: the page
    LabelDesign caption{};
    LabelDesign value{};
    SwatchDesign swatch{};
    int column = NoColumn;
    Rule rule{};
    std::string_view name{};
};

// A row of a value box: its caption and its top in the box. A heading stands indented, in
// the heading colour, and has no value beside it.
struct BoxRow {
    std::string_view caption;
    int top;
    bool heading = false;
};

// A box of captioned rows whose values show consecutive columns, top to bottom (the four
// boxes of the Lures and Flies pages). Its rows are named "<box>Row<n>", counted from 1 with
// the headings; its values "Label<n>", numbered on from `firstValueLabel`.
struct ValueBoxDesign {
    BoxDesign box;
    std::span<const BoxRow> rows;
    Colour rowColour;
    Colour headingColour;
    int firstValueLabel;
    int firstColumn;
    int valueX; // the values' left edge, or their right edge when right-aligned
    Align valueAlign;
    Colour valueColour;
};

// A row of the Baits size boxes, the same in each box: its caption, its top in the box, what it
// shows of the box's size, and the name that its labels carry after the box's prefix.
struct SizeBoxRow {
    std::string_view caption;
    int top;
    SizeRow sizeRow;
    std::string_view name;
};

// One of the Baits size boxes. Its rows are named "<labelPrefix><row's name>Caption" and
// "<labelPrefix><row's name>", and show what the bait's numbers give for this box; a box with a
// hook-size column shows that column's text as written in its hook-size row instead.
struct SizeBoxDesign {
    BoxDesign box;
    SizeBox sizeBox;
    std::string_view labelPrefix;
    int hookSizeColumn = NoColumn;
};

// The size boxes of the Baits page: each box holds the same rows, their captions and values
// placed and coloured alike.
struct SizeBoxesDesign {
    std::span<const SizeBoxDesign> boxes{};
    std::span<const SizeBoxRow> rows{};
    int captionX = 0;
    Colour captionColour = Colour::WindowText;
    int valueX = 0; // the values' left edge, or their right edge when right-aligned
    Align valueAlign = Align::Left;
    Colour valueColour = Colour::WindowText;
    std::string_view placeholder{};
};

// The category list at the left of the page.
enum class ListKind {
    WholeRow,   // selects whole rows; the rows follow the scroll thumb
    SingleCell, // a plain string grid: selects single cells; the rows move when the thumb is released
};

struct ListDesign {
    std::string_view name;
    Rect place;
    int ownColumns; // the list's design column count; the table may hold more
    ListKind kind;
    int nameColumnWidth; // set at start-up; every other column has width 0
};

// A type code that also sets the title's colour (Lures, Flies).
struct ColourCode {
    std::string_view code;
    Colour colour;
};

// The title across the top of the page: column 0, centred, bold, ampersands shown as typed.
struct TitleDesign {
    std::string_view name;
    Rect place;
    Colour colour;
    int pixelSize = 13;
    std::string_view placeholder = "Нет данных";
    int colourColumn = NoColumn; // a code in this column sets the title's colour; others leave it
    std::span<const ColourCode> colourCodes{};
};

// The picture box: GameDir + folder + the picture cell, loaded on every fill.
struct PictureDesign {
    std::string_view name;
    Rect place;
    std::string_view folder{}; // begins and ends with a backslash
    int column = NoColumn;     // none: the box is never loaded
};

// The "J" button beside a hook reference: it shows the hook whose REF code the field shows.
struct HookLinkDesign {
    std::string_view button; // empty: the page has none
    Rect place;
    int referenceColumn = NoColumn; // the column of the field whose text is looked up
};

// How a cell is read as a number: the integer rule or the real-number rule.
enum class NumberRule { Integer, Real };

struct NumberCell {
    int column;
    NumberRule rule;
    std::string_view name; // what the number is, as the command line's check names it
};

// The category's row in the program page's Statistics box.
struct StatisticsRow {
    std::string_view caption;
    std::string_view countLabel;
    int top;
    int left; // of the caption; the count's right edge stands 222 pixels further right
};

struct CategoryDescription {
    Category category;
    std::string_view key;        // the category's name on the command line
    std::string_view tabCaption; // the page's tab
    std::string_view pageName;
    std::string_view tableFile;
    int columns; // columns the table file carries
    ListDesign list;
    TitleDesign title;
    // The page's fields in the order of its layout: the fields, the rows of the value boxes and of
    // the size boxes, the fields after those boxes, then the credits.
    std::span<const FieldDesign> fields;
    std::span<const ValueBoxDesign> valueBoxes{};
    SizeBoxesDesign sizeBoxes{};
    std::span<const FieldDesign> fieldsAfterBoxes{};
    std::span<const FieldDesign> credits{}; // the add-on's creator and name, at the foot of the page
    PictureDesign picture;
    HookLinkDesign hookLink{};
    std::span<const NumberCell> numbers{}; // cells read as numbers, besides the swatches' integers
    StatisticsRow statistics{};
};
