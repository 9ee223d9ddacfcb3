#pragma once

#include "pages/categories/CategoryDescription.h"
#include "pages/categories/RecordText.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

// The columns of a category's records as `export` writes them and the table window shows them:
// the record's name, one column per field that shows something of the record (named by its
// caption as the page shows it), and the picture. Read from the category's description.

struct RecordColumn {
    enum class Kind { Name, Field, Picture };

    Kind kind = Kind::Field;
    QString caption;   // as export's header names it: "Name", "Drag, max", "Picture"
    QString shortName; // the caption folded, as filters name it: "name", "dragmax", "picture"
    // The field the column shows (Kind::Field), for what else its design tells (a swatch's colour).
    const FieldDesign* field = nullptr;
    // How the column's text is made: the field's design, or a plain text design for the name and
    // the picture.
    FieldDesign design;
    // The table columns whose cells make the text: the only cells a filter or sort by it reads.
    std::vector<int> cells;

    // The column's text for a record: what export writes (decoded words, units, the bait sizes,
    // the colour as "#rrggbb"), but the picture as the file name the table holds. Empty where
    // the field shows nothing of the record.
    QString text(const RecordText& record) const;
};

// The columns of a category, in export's order; worked out once per category.
const std::vector<RecordColumn>& recordColumns(const CategoryDescription& category);

// A caption as a filter names it: lower-cased, without spaces and punctuation ("Drag, max" gives
// "dragmax").
QString foldedName(QStringView caption);

// Which column a filter's field name means: the one whose short name it is, else the one whose
// short name it alone begins. The name is folded first, so that a caption as written works too.
struct ColumnLookup {
    int column = -1;        // index in the columns; -1 when none, or more than one, fits
    QStringList candidates; // the captions of the columns that the name could mean, when more than one
};
ColumnLookup findColumn(const std::vector<RecordColumn>& columns, QStringView name);

// The number a text begins with, units aside: leading spaces, one optional sign, digits with
// one optional decimal point or comma ("12 g", "-0,5 kg", "3.25"). Nothing when the text does
// not begin so. Digits past a double's range give infinity. Reads at most the number's length.
std::optional<double> leadingNumber(QStringView text);
std::optional<double> leadingNumber(std::string_view text);
