#include "app/commands/RecordExport.h"

#include "app/commands/OrderedChunks.h"
#include "app/commands/PictureFinder.h"
#include "app/commands/RecordWriter.h"
#include "app/core/GamePathIndex.h"
#include "pages/categories/RecordText.h"
#include "pages/records/RecordColumns.h"
#include "pages/rules/CellRules.h"
#include "tables/CategoryTable.h"
#include "tables/CellText.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace {

// Whether a cell of these byte classes shows as its own bytes: ASCII, with no ampersand where one
// marks a mnemonic.
bool showsAsItsBytes(unsigned classes, Ampersands ampersands) {
    const unsigned decoded = ByteClass::NotAscii | (ampersands == Ampersands::Mnemonic ? ByteClass::Ampersand : 0);
    return (classes & decoded) == 0;
}

// The colour of a swatch's three cells as "#rrggbb".
std::string_view hexColour(const RecordText& record, int redColumn, char (&text)[ReadableBytes::Block]) {
    static constexpr char digits[] = "0123456789abcdef";
    text[0] = '#';
    for (int i = 0; i < 3; ++i) {
        const unsigned component = colourComponent(record.cell(redColumn + i));
        text[1 + 2 * i] = digits[(component >> 4) & 0xF];
        text[2 + 2 * i] = digits[component & 0xF];
    }
    return {text, 7};
}

// The cells of a block of records, read column by column: each column's cells of the block
// lie one after another in the table, so the table is read as one stream at a time instead
// of one stream per column at once, and the block's cells are still in the cache when its
// records are written.
class RecordBlock {
public:
    static constexpr int Rows = 64; // a block's cells and the fields' designs stay in the cache

    // The records from `firstRow` on.
    RecordBlock(const CategoryTable& table, const std::vector<int>& columns, int columnCount, int firstRow)
        : m_table(table)
        , m_columns(columns)
        , m_columnCount(std::size_t(std::max(columnCount, 1)))
        , m_cells(m_columnCount * Rows)
        , m_plain(m_columnCount, false)
        , m_cellsAreLines(table.cellsAreTheirLines()) {
        for (int column : columns) {
            m_readers.push_back(table.readColumn(column, firstRow));
        }
    }

    // Reads the cells of the next `rows` records (at most Rows).
    void read(int rows) {
        for (std::size_t i = 0; i < m_columns.size(); ++i) {
            std::string_view* const first = m_cells.data() + m_columns[i];
            m_readers[i].read(rows, first, m_columnCount);
            m_plain[std::size_t(m_columns[i])] = m_cellsAreLines && hasNoClassesBesideLineEnds(span(first, rows));
        }
    }

    // Reads the cells of the records of `rows` (at most Rows), in any order: rows that follow one
    // another in the table as a stream, others cell by cell.
    void readRows(std::span<const int> rows) {
        const bool consecutive = !rows.empty() &&
                                 std::int64_t(rows.back()) - rows.front() + 1 == std::int64_t(rows.size()) &&
                                 std::adjacent_find(rows.begin(), rows.end(), std::greater_equal<int>()) == rows.end();
        if (consecutive) {
            for (std::size_t i = 0; i < m_columns.size(); ++i) {
                m_readers[i] = m_table.readColumn(m_columns[i], rows.front());
            }
            read(int(rows.size()));
            return;
        }
        for (int column : m_columns) {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                m_cells[i * m_columnCount + std::size_t(column)] = m_table.cell(column, rows[i]);
            }
            m_plain[std::size_t(column)] = false;
        }
    }

    // Whether no cell of the column in this block has a byte class: all are shown as their bytes,
    // and none is quoted or escaped.
    bool plain(int column) const { return m_plain[std::size_t(column)] != 0; }

    // The cell of record `row` of the block in `column`; one that is not read, or no column, is empty.
    std::string_view cell(int row, int column) const {
        return std::size_t(column) < m_columnCount ? m_cells[std::size_t(row) * m_columnCount + std::size_t(column)]
                                                   : std::string_view();
    }

    // The cells of record `row` of the block, by column; a column that is not read is empty.
    std::span<const std::string_view> record(int row) const {
        return {m_cells.data() + std::size_t(row) * m_columnCount, m_columnCount};
    }

private:
    // The bytes from the first cell of a column in the block to the end of its last: consecutive
    // lines of the table. Rows past the file's lines are empty and lie nowhere.
    std::string_view span(const std::string_view* first, int rows) const {
        if (rows <= 0 || !first->data()) {
            return {};
        }
        const std::string_view* last = first + std::size_t(rows - 1) * m_columnCount;
        while (last > first && !last->data()) {
            last -= m_columnCount;
        }
        return {first->data(), std::size_t(last->data() + last->size() - first->data())};
    }

    const CategoryTable& m_table;
    std::vector<int> m_columns;
    std::vector<CategoryTable::ColumnReader> m_readers;
    std::size_t m_columnCount;
    std::vector<std::string_view> m_cells; // record after record
    std::vector<char> m_plain;             // by column
    bool m_cellsAreLines;
};

// The fields of the export and the columns they read.
class RecordFormatter {
public:
    RecordFormatter(const CategoryDescription& category, const QString& gameDir, GamePathIndex& paths)
        : m_category(category)
        , m_pictures(gameDir, category.picture.folder, paths) {
        for (const RecordColumn& column : recordColumns(category)) {
            if (const FieldDesign* field = column.field) {
                m_fields.push_back({.design = field,
                                    .kind = field->rule.kind,
                                    .column = field->column,
                                    .ampersands = field->value.ampersands,
                                    .unitClasses = byteClassesOf(field->rule.unit)});
            }
        }
    }

    // The value of every column of record `row` of the block, in order.
    void write(const RecordBlock& block, int row, RecordWriter& writer) {
        const RecordText record(block.record(row), QLatin1Char('.'));
        const std::string_view name = block.cell(row, 0);
        writer.startRecord();
        writeCell(writer, name, classesOf(block, 0, name), Ampersands::AsTyped);
        for (const ExportedField& field : m_fields) {
            writeValue(writer, field, block, row, record);
        }
        if (m_category.picture.column != NoColumn) {
            writer.value(m_pictures.find(record.cell(m_category.picture.column)));
        }
    }

private:
    // What writing a field asks of its design, in a few bytes: a record's fields are looked at
    // millions of times.
    struct ExportedField {
        const FieldDesign* design;
        RuleKind kind;
        int column;
        Ampersands ampersands;
        unsigned unitClasses; // the byte classes of its unit
    };

    static unsigned classesOf(const RecordBlock& block, int column, std::string_view cell) {
        return block.plain(column) ? 0 : byteClassesOf(cell);
    }

    [[gnu::always_inline]] static void writeCell(RecordWriter& writer, std::string_view cell, unsigned classes,
                                                 Ampersands ampersands) {
        if (showsAsItsBytes(classes, ampersands)) {
            writer.value(cell, classes);
        } else {
            writer.value(shownText(cellDisplayText(cell), ampersands).toStdString());
        }
    }

    // Most values are the cell's own bytes or a word of the description; only cells in another
    // code page, mnemonic marks and the worked-out sizes go through Qt's text.
    static void writeValue(RecordWriter& writer, const ExportedField& exported, const RecordBlock& block, int row,
                           const RecordText& record) {
        const Rule& rule = exported.design->rule;
        const Ampersands ampersands = exported.ampersands;
        const std::string_view cell = block.cell(row, exported.column);
        switch (exported.kind) {
        case RuleKind::Text:
            writeCell(writer, cell, exported.column == NoColumn ? 0 : classesOf(block, exported.column, cell),
                      ampersands);
            return;
        case RuleKind::Code:
            writer.value(decodeWord(cell, rule.codes, rule.unlisted).value_or(std::string_view()));
            return;
        case RuleKind::Unit:
        case RuleKind::UnitUnlessZero:
        case RuleKind::UnitWhenSet:
            if (const unsigned classes =
                    (exported.column == NoColumn ? 0 : classesOf(block, exported.column, cell)) | exported.unitClasses;
                showsAsItsBytes(classes, ampersands)) {
                if (showsUnit(rule, cell)) {
                    writer.value(cell, rule.unit, classes);
                } else {
                    writer.value({}, 0);
                }
                return;
            }
            break;
        case RuleKind::Swatch: {
            // Room for a whole block: the writer copies blocks only from the table's bytes, but the
            // compiler cannot tell, and warns of a copy past a smaller array.
            char text[ReadableBytes::Block];
            writer.value(hexColour(record, exported.column, text), 0);
            return;
        }
        default:
            break;
        }
        writer.value(exportedText(*exported.design, record).toStdString());
    }

    const CategoryDescription& m_category;
    std::vector<ExportedField> m_fields;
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
    for (const RecordColumn& column : recordColumns(category)) {
        for (int cell : column.cells) {
            mark(cell);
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

// Writes the records of chunks of the table, one chunk at a time.
class ChunkWriter {
public:
    static constexpr int Records = 4096;

    // The first `records` records, or those of `rows` when they are given.
    ChunkWriter(const CategoryDescription& category, const CategoryTable& table, int records,
                std::optional<std::span<const int>> rows, const QString& gameDir, OutputFormat format,
                const std::vector<std::string>& keys)
        : m_table(table)
        , m_records(records)
        , m_rows(rows)
        , m_columns(columnsRead(category))
        , m_columnCount(category.columns)
        , m_writer(format, keys, m_unused)
        , m_formatter(category, gameDir, m_paths) {
        m_writer.readFrom(ReadableBytes(table.fileBytes()));
    }

    // Writes the records of chunk `chunk` to `text`, in place of what it held.
    void write(int chunk, std::string& text) {
        text.clear();
        m_writer.writeTo(text);
        const int first = chunk * Records;
        const int end = first + std::min(Records, m_records - first);
        RecordBlock block(m_table, m_columns, m_columnCount, first);
        for (int blockFirst = first; blockFirst < end; blockFirst += RecordBlock::Rows) {
            const int rows = std::min(RecordBlock::Rows, end - blockFirst);
            if (m_rows) {
                block.readRows(m_rows->subspan(std::size_t(blockFirst), std::size_t(rows)));
            } else {
                block.read(rows);
            }
            for (int row = 0; row < rows; ++row) {
                m_formatter.write(block, row, m_writer);
                m_writer.endRecord(blockFirst + row + 1 == m_records);
            }
        }
        m_writer.handOn();
    }

private:
    const CategoryTable& m_table;
    int m_records;
    std::optional<std::span<const int>> m_rows;
    std::vector<int> m_columns;
    int m_columnCount;
    std::string m_unused; // where the writer hands on before it is given a chunk's text
    RecordWriter m_writer;
    GamePathIndex m_paths;
    RecordFormatter m_formatter;
};

} // namespace

QString exportedText(const FieldDesign& field, const RecordText& record) {
    if (field.rule.kind == RuleKind::Swatch) {
        char text[ReadableBytes::Block];
        const std::string_view colour = hexColour(record, field.column, text);
        return QString::fromLatin1(colour.data(), qsizetype(colour.size()));
    }
    const auto text = record.text(field);
    return text ? shownText(*text, field.value.ampersands) : QString();
}

QStringList exportColumns(const CategoryDescription& category) {
    QStringList columns;
    for (const RecordColumn& column : recordColumns(category)) {
        columns << column.caption;
    }
    return columns;
}

namespace {

void exportSome(const CategoryDescription& category, const CategoryTable& table, int records,
                std::optional<std::span<const int>> rows, const QString& gameDir, OutputFormat format,
                BufferedOutput& out, int workers) {
    std::vector<std::string> keys;
    for (const QString& column : exportColumns(category)) {
        keys.push_back(column.toStdString());
    }
    RecordWriter ends(format, keys, out.buffer());
    ends.writeStart(records);
    ends.handOn();
    const int chunks = records / ChunkWriter::Records + (records % ChunkWriter::Records != 0);
    workers = std::clamp(workers > 0 ? workers : OrderedChunks::workersHere(), 1, std::max(chunks, 1));
    std::vector<std::unique_ptr<ChunkWriter>> writers;
    std::vector<OrderedChunks::Maker<std::string>> makers;
    for (int worker = 0; worker < workers; ++worker) {
        writers.push_back(std::make_unique<ChunkWriter>(category, table, records, rows, gameDir, format, keys));
        makers.push_back([writer = writers.back().get()](int chunk, std::string& text) { writer->write(chunk, text); });
    }
    OrderedChunks::make<std::string>(chunks, makers, [&](std::string& text) { out.writeThrough(text); });
    ends.writeEnd();
    out.flush();
}

} // namespace

void exportRecords(const CategoryDescription& category, const CategoryTable& table, int records, const QString& gameDir,
                   OutputFormat format, BufferedOutput& out, int workers) {
    exportSome(category, table, records, std::nullopt, gameDir, format, out, workers);
}

void exportRows(const CategoryDescription& category, const CategoryTable& table, std::span<const int> rows,
                const QString& gameDir, OutputFormat format, BufferedOutput& out, int workers) {
    exportSome(category, table, int(rows.size()), rows, gameDir, format, out, workers);
}
