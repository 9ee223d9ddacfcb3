#include "app/commands/RecordExport.h"

#include "app/commands/PictureFinder.h"
#include "app/core/GamePathIndex.h"
#include "pages/categories/Fields.h"
#include "pages/categories/RecordText.h"
#include "tables/CategoryTable.h"
#include "tables/CellText.h"

#include <cstdio>
#include <vector>

namespace {

// Whether a cell shows as its own bytes: ASCII, with no ampersand where one marks a mnemonic.
bool showsAsItsBytes(std::string_view cell, Ampersands ampersands) {
    for (char c : cell) {
        if (static_cast<unsigned char>(c) >= 0x80 || (c == '&' && ampersands == Ampersands::Mnemonic)) {
            return false;
        }
    }
    return true;
}

void appendHexColour(std::string& out, const QColor& colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red(), colour.green(), colour.blue());
    out += text;
}

// The fields of the export and the columns they read.
class RecordFormatter {
public:
    RecordFormatter(const CategoryDescription& category, const QString& gameDir, GamePathIndex& paths)
        : m_category(category)
        , m_pictures(gameDir, category.picture.folder, paths) {
        for (const FieldDesign& field : fieldsOf(category)) {
            if (showsRecord(field)) {
                m_fields.push_back(&field);
            }
        }
    }

    // The value of every column, in order. The strings are kept from record to record, so that
    // their room is taken once.
    void values(const RecordText& record, std::vector<std::string>& values) {
        values.resize(1 + m_fields.size() + (m_category.picture.column != NoColumn ? 1 : 0));
        for (std::string& value : values) {
            value.clear();
        }
        appendCell(values[0], record.cell(0), Ampersands::AsTyped);
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            appendValue(values[i + 1], *m_fields[i], record);
        }
        if (m_category.picture.column != NoColumn) {
            values.back() = m_pictures.find(record.cell(m_category.picture.column));
        }
    }

private:
    static void appendCell(std::string& out, std::string_view cell, Ampersands ampersands) {
        if (showsAsItsBytes(cell, ampersands)) {
            out += cell;
        } else {
            out += shownText(cellDisplayText(cell), ampersands).toStdString();
        }
    }

    // Most values are the cell's own bytes or a word of the description; only cells in another
    // code page, mnemonic marks and the worked-out sizes go through Qt's text.
    static void appendValue(std::string& out, const FieldDesign& field, const RecordText& record) {
        const Rule& rule = field.rule;
        const Ampersands ampersands = field.value.ampersands;
        const std::string_view cell = field.column == NoColumn ? std::string_view() : record.cell(field.column);
        switch (rule.kind) {
        case RuleKind::Text:
            appendCell(out, cell, ampersands);
            return;
        case RuleKind::Code:
            if (const auto word = decodeWord(cell, rule.codes, rule.unlisted)) {
                out += *word;
            }
            return;
        case RuleKind::Unit:
        case RuleKind::UnitUnlessZero:
        case RuleKind::UnitWhenSet:
            if (showsAsItsBytes(cell, ampersands) && showsAsItsBytes(rule.unit, ampersands)) {
                if (showsUnit(rule, cell)) {
                    out += cell;
                    out += rule.unit;
                }
                return;
            }
            break;
        case RuleKind::Swatch:
            appendHexColour(out, record.swatchColour(field));
            return;
        default:
            break;
        }
        if (const auto text = record.text(field)) {
            out += shownText(*text, ampersands).toStdString();
        }
    }

    const CategoryDescription& m_category;
    std::vector<const FieldDesign*> m_fields;
    PictureFinder m_pictures;
};

// The columns that the export reads.
std::vector<int> columnsRead(const CategoryDescription& category) {
    std::vector<bool> read(std::size_t(std::max(category.columns, 1)), false);
    const auto mark = [&](int column) {
        if (column >= 0 && column < category.columns) {
            read[std::size_t(column)] = true;
        }
    };
    mark(0);
    mark(category.picture.column);
    for (const FieldDesign& field : fieldsOf(category)) {
        if (!showsRecord(field)) {
            continue;
        }
        mark(field.column);
        if (field.rule.kind == RuleKind::Swatch) {
            mark(field.column + 1);
            mark(field.column + 2);
        }
    }
    for (const NumberCell& number : category.numbers) {
        mark(number.column);
    }
    std::vector<int> columns;
    for (std::size_t column = 0; column < read.size(); ++column) {
        if (read[column]) {
            columns.push_back(int(column));
        }
    }
    return columns;
}

void appendCsvRecord(std::string& out, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        appendCsvField(out, values[i]);
    }
    out += "\r\n";
}

void appendJsonRecord(std::string& out, const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    out += '{';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            out += ", ";
        }
        appendJsonString(out, keys[i]);
        out += ": ";
        appendJsonString(out, values[i]);
    }
    out += '}';
}

} // namespace

QStringList exportColumns(const CategoryDescription& category) {
    QStringList columns{QStringLiteral("Name")};
    for (const FieldDesign& field : fieldsOf(category)) {
        if (showsRecord(field)) {
            columns << fieldName(field);
        }
    }
    if (category.picture.column != NoColumn) {
        columns << QStringLiteral("Picture");
    }
    return columns;
}

void exportRecords(const CategoryDescription& category, const CategoryTable& table, int records, const QString& gameDir,
                   OutputFormat format, BufferedOutput& out) {
    std::vector<std::string> keys;
    for (const QString& column : exportColumns(category)) {
        keys.push_back(column.toStdString());
    }
    if (format == OutputFormat::Csv) {
        appendCsvRecord(out.buffer(), keys);
    } else {
        out.buffer() += records > 0 ? "[\n" : "[";
    }

    // The cells are read column by column, as the file holds them, a row at a time.
    const std::vector<int> columns = columnsRead(category);
    std::vector<CategoryTable::ColumnReader> readers;
    for (int column : columns) {
        readers.push_back(table.readColumn(column));
    }
    std::vector<std::string_view> cells(std::size_t(std::max(category.columns, 1)));
    std::vector<std::string> values;
    GamePathIndex paths;
    RecordFormatter formatter(category, gameDir, paths);
    for (int row = 0; row < records; ++row) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            cells[std::size_t(columns[i])] = readers[i].next();
        }
        formatter.values(RecordText(cells, QLatin1Char('.')), values);
        if (format == OutputFormat::Csv) {
            appendCsvRecord(out.buffer(), values);
        } else {
            appendJsonRecord(out.buffer(), keys, values);
            out.buffer() += row + 1 < records ? ",\n" : "\n";
        }
        out.written();
    }
    if (format == OutputFormat::Json) {
        out.buffer() += "]\n";
    }
    out.flush();
}
