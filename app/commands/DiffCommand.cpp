/*
 * Compares two folders of tables category by category and writes the differences as text, CSV or
 * JSON. runDiff() loads both sides, lets TableComparison match the records, lists those added,
 * changed or removed, numbers them among the records of their name and passes them to DiffWriter,
 * the changed ones with what FieldChanges finds. A side that cannot be read takes part as an empty
 * table, so the records of the readable side appear as added or removed. The writer's start() and
 * end() must enclose all categories, since they write the CSV header and the JSON brackets.
 */
#include "app/commands/DiffCommand.h"

#include "app/commands/CommandSupport.h"
#include "app/commands/PictureFinder.h"
#include "app/commands/RecordExport.h"
#include "app/commands/TableComparison.h"
#include "app/commands/TextOutput.h"
#include "app/core/FileNames.h"
#include "app/core/GamePathIndex.h"
#include "pages/categories/Categories.h"
#include "pages/categories/Fields.h"
#include "pages/categories/RecordText.h"
#include "tables/CellText.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace {

// A field of a changed record whose value differs: named as the export names its column ("column 47" for a
// column that no field shows) and as its page captions it, with the values as the page shows them.
struct FieldChange {
    // CSV and JSON name the change by `field`, the text report by `caption`.
    QString field;
    QString caption;
    QString before;
    QString after;
};

// A record that the other table adds, removes or changes, named as its table holds it, with its place among
// the records of its name (from 1) and whether either table holds more than one of that name.
struct ListedRecord {
    RecordState state;
    int row; // in the other table; in the base for a removed record
    QString name;
    int occurrence = 0;
    bool sharedName = false;
};

// The caption of a field as its page shows it, after the caption of the box that holds it; the field's own
// name where it has none.
QString pageCaption(const FieldDesign& field) {
    QString caption = field.caption.exists() ? qtText(field.caption.text).trimmed() : qtText(field.name);
    // A field captioned "Min" in a box captioned "Depth" becomes "Depth, Min", which tells it from
    // a "Min" in another box.
    if (field.box && !field.box->caption.empty()) {
        caption = qtText(field.box->caption).trimmed() + QStringLiteral(", ") + caption;
    }
    return caption;
}

// The columns a field shows.
std::uint64_t columnsShown(const FieldDesign& field) {
    // Such a column has no bit in the mask, and shifting by a negative number would be undefined.
    if (field.column < 0 || field.column >= TableComparison::MaxColumns) {
        return 0;
    }
    const std::uint64_t column = std::uint64_t(1) << field.column;
    // A swatch covers three neighbouring columns: at column 5 it gives bits 5, 6 and 7, a mask of
    // 224. Without the other two, a changed colour would be listed again as bare columns.
    return field.rule.kind == RuleKind::Swatch ? column | column << 1 | column << 2 : column;
}

// One category of both folders: each table, or why it could not be read.
struct Side {
    std::optional<LoadedTable> loaded;
    QString path;
    QString error;
    int records = 0;

    const CategoryTable& table() const {
        // Takes the place of a table that was not loaded, so that callers need no test of their
        // own. It is static because a reference to it is returned.
        static const CategoryTable none;
        return loaded ? loaded->table : none;
    }
};

Side loadSide(const CategoryDescription& category, const QString& folder) {
    Side side;
    side.path = tablePath(folder, category.tableFile);
    side.loaded = loadTable(category, folder, side.error);
    // With 0 records for a failed side, no loop over its rows reads from the empty table.
    side.records = side.loaded ? recordsOf(*side.loaded) : 0;
    return side;
}

// Numbers each listed record among the records of its name, in one pass over the names of each table.
void numberByName(std::vector<ListedRecord>& listed, const Side& base, const Side& other) {
    // Records of one name met so far in each table; once both passes are done, the totals.
    struct Counts {
        int base = 0;
        int other = 0;
    };
    // The keys are views of the cells' text, so both tables must stay loaded while the map is in
    // use. Entering the listed names first lets the passes skip every other name.
    std::unordered_map<std::string_view, Counts> counts;
    for (const ListedRecord& record : listed) {
        const Side& side = record.state == RecordState::Removed ? base : other;
        counts.emplace(side.table().cell(0, record.row), Counts());
    }
    // The listed rows of each table in order, as the pass meets them.
    std::vector<ListedRecord*> fromBase;
    std::vector<ListedRecord*> fromOther;
    // The pointers lead into `listed`, which must not grow or be reordered while they are in use.
    for (ListedRecord& record : listed) {
        (record.state == RecordState::Removed ? fromBase : fromOther).push_back(&record);
    }
    const auto byRow = [](const ListedRecord* a, const ListedRecord* b) { return a->row < b->row; };
    // Each pass moves one iterator forward through these rows, so a row out of order would block
    // it and leave the later ones unnumbered.
    std::sort(fromBase.begin(), fromBase.end(), byRow);
    std::sort(fromOther.begin(), fromOther.end(), byRow);
    // `count` selects which of the two counters a pass raises, so the same code serves both
    // tables.
    const auto pass = [&](const Side& side, const std::vector<ListedRecord*>& rows, int Counts::*count) {
        CategoryTable::ColumnReader reader = side.table().readColumn(0);
        auto next = rows.begin();
        for (int row = 0; row < side.records; ++row) {
            // Read before the name is looked up, so that the reader advances with `row` even for
            // names that are skipped.
            const std::string_view name = reader.next();
            const auto found = counts.find(name);
            if (found == counts.end()) {
                continue;
            }
            // Counts unlisted records of the name as well. With the name in rows 2, 5 and 9 and
            // only row 5 listed, that record gets occurrence 2, and the count goes on to 3 for the
            // total.
            const int occurrence = ++(found->second.*count);
            if (next != rows.end() && (*next)->row == row) {
                (*next++)->occurrence = occurrence;
            }
        }
    };
    // Both tables are read even when the listed rows come from one of them, since sharedName needs
    // both totals.
    if (!listed.empty()) {
        pass(base, fromBase, &Counts::base);
        pass(other, fromOther, &Counts::other);
    }
    for (ListedRecord& record : listed) {
        const Side& side = record.state == RecordState::Removed ? base : other;
        const Counts& count = counts[side.table().cell(0, record.row)];
        // Needs the finished totals, hence a loop of its own. A name held once by each table is
        // not shared; one held twice by the base alone is.
        record.sharedName = count.base > 1 || count.other > 1;
    }
}

// What a changed record changes: each field whose value differs, then each column that differs and that no
// such field shows.
class FieldChanges {
public:
    FieldChanges(const CategoryDescription& category, const QString& gameDir)
        : m_category(category)
        , m_pictures(gameDir, category.picture.folder, m_paths) {}

    std::vector<FieldChange> of(const CategoryTable& base, int baseRow, const CategoryTable& other, int otherRow,
                                std::uint64_t changedColumns) {
        const RecordText before(base, baseRow, QLatin1Char('.'));
        const RecordText after(other, otherRow, QLatin1Char('.'));
        std::vector<FieldChange> changes;
        // Bits of the changed columns that an entry in `changes` already accounts for.
        std::uint64_t explained = 0;
        for (const FieldDesign& field : fieldsOf(m_category)) {
            if (!showsRecord(field)) {
                continue;
            }
            QString old = exportedText(field, before);
            QString now = exportedText(field, after);
            // The texts are compared, not the cells. Where cells differ but read the same in the
            // field, the field is left out and its column stays unexplained, so the last loop
            // still lists it.
            if (old != now) {
                changes.push_back({fieldName(field), pageCaption(field), std::move(old), std::move(now)});
                explained |= columnsShown(field);
            }
        }
        const int pictureColumn = m_category.picture.column;
        // Pictures are looked up only when their cell changed. If both cells give the same text,
        // the column is again left to the loop below.
        if (pictureColumn >= 0 && pictureColumn < TableComparison::MaxColumns &&
            (changedColumns >> pictureColumn & 1) != 0) {
            QString old = pictureText(before.cell(pictureColumn));
            QString now = pictureText(after.cell(pictureColumn));
            if (old != now) {
                changes.push_back(
                    {QStringLiteral("Picture"), QStringLiteral("Picture"), std::move(old), std::move(now)});
                explained |= std::uint64_t(1) << pictureColumn;
            }
        }
        for (int column = 0; column < TableComparison::MaxColumns; ++column) {
            // With columns 3 and 7 changed (mask 136) and a field explaining column 3 (mask 8),
            // 128 remains, and only "column 7" is listed.
            if ((changedColumns & ~explained) >> column & 1) {
                const QString name = QStringLiteral("column %1").arg(column);
                changes.push_back(
                    {name, name, cellDisplayText(before.cell(column)), cellDisplayText(after.cell(column))});
            }
        }
        return changes;
    }

private:
    // The picture as the export gives it, the path of its file in the game folder; the cell itself where the
    // game folder holds no such file.
    QString pictureText(std::string_view cell) {
        const std::string& found = m_pictures.find(cell);
        return found.empty() ? cellDisplayText(cell) : QString::fromStdString(found);
    }

    const CategoryDescription& m_category;
    // Declared before m_pictures, whose constructor is given it: members are built in the order of
    // their declaration.
    GamePathIndex m_paths;
    PictureFinder m_pictures;
};

// The word that CSV and JSON rows carry for a state; the text report uses a mark instead.
const char* changeWord(RecordState state) {
    switch (state) {
    case RecordState::Changed:
        return "changed";
    case RecordState::Added:
        return "added";
    case RecordState::Removed:
        return "removed";
    default:
        return "unchanged";
    }
}

// Writes the report in one of the three formats.
class DiffWriter {
public:
    DiffWriter(OutputFormat format, BufferedOutput& out, const CommandOutput& output)
        : m_format(format)
        , m_out(out)
        , m_output(output) {}

    void start() {
        if (m_format == OutputFormat::Csv) {
            m_out.buffer() += "Category,Change,Name,Occurrence,Field,Old,New\r\n";
        } else if (m_format == OutputFormat::Json) {
            // No line break yet: the first row brings its own, so a report without rows closes as
            // "[]" on one line.
            m_out.buffer() += "[";
        }
    }

    void end() {
        if (m_format == OutputFormat::Json) {
            m_out.buffer() += m_rows == 0 ? "]\n" : "\n]\n";
        }
        m_out.flush();
    }

    // A table that could not be read: with the other output in text, on the error output besides.
    void unreadable(const QString& key, const Side& side) {
        const QString message = side.path + QStringLiteral(": ") + side.error;
        // CSV and JSON have no row for a table that failed, so the message goes to the error
        // output. The rows made so far are flushed first, to come out ahead of it.
        if (m_format != OutputFormat::Text) {
            m_out.flush();
            say(m_output, key + QStringLiteral(": ") + message);
            return;
        }
        std::string& text = m_out.buffer();
        appendTerminalText(text, key.toStdString() + ": ");
        appendTerminalText(text, FileNames::encode(side.path).toStdString());
        appendTerminalText(text, ": " + side.error.toStdString());
        text += '\n';
        m_out.written();
    }

    void record(const QString& key, const ListedRecord& record, const std::vector<FieldChange>& changes) {
        if (m_format == OutputFormat::Text) {
            // Builds one line for each record, such as: hooks: ~ "Pro" #2: Weight 3 -> 4; Price 10
            // -> 12. The number appears only when the name is shared.
            std::string& text = m_out.buffer();
            const char mark = record.state == RecordState::Changed ? '~'
                              : record.state == RecordState::Added ? '+'
                                                                   : '-';
            appendTerminalText(text, key.toStdString() + ": " + mark + " \"" + record.name.toStdString() + '"');
            if (record.sharedName) {
                text += " #" + std::to_string(record.occurrence);
            }
            for (std::size_t i = 0; i < changes.size(); ++i) {
                const FieldChange& change = changes[i];
                text += i == 0 ? ": " : "; ";
                appendTerminalText(text, change.caption.toStdString() + ' ' + shown(change.before) + " -> " +
                                             shown(change.after));
            }
            text += '\n';
            m_out.written();
            return;
        }
        // Added and removed records arrive without field changes and still need a row; a changed
        // record gets one row for each change.
        if (changes.empty()) {
            row(key, changeWord(record.state), &record, nullptr);
        }
        for (const FieldChange& change : changes) {
            row(key, changeWord(record.state), &record, &change);
        }
    }

    void summary(const QString& key, const TableComparison& comparison) {
        if (m_format != OutputFormat::Text) {
            // The counts are left out of CSV and JSON, where a reader can count the rows. A new
            // order shows in no record's row, so it gets one of its own.
            if (comparison.reordered()) {
                row(key, "reordered", nullptr, nullptr);
            }
            return;
        }
        const auto count = [&](RecordState state) { return std::to_string(comparison.count(state)); };
        std::string& text = m_out.buffer();
        text += key.toStdString() + ": ";
        const int unchanged = comparison.count(RecordState::Unchanged);
        // Tested first, as two empty tables would otherwise read "the same 0 records".
        if (comparison.otherRecords() == 0 && comparison.baseRecords() == 0) {
            // The unchanged count must equal both totals: with 40 unchanged out of 40 and 41
            // records, one was added, and the full counts are written.
            text += "no records";
        } else if (unchanged == comparison.otherRecords() && unchanged == comparison.baseRecords()) {
            text += "the same " + count(RecordState::Unchanged) + (unchanged == 1 ? " record" : " records") +
                    (comparison.reordered() ? " in another order" : "");
        } else {
            text += count(RecordState::Unchanged) + " unchanged, " + count(RecordState::Changed) + " changed, " +
                    count(RecordState::Added) + " added, " + count(RecordState::Removed) + " removed" +
                    (comparison.reordered() ? "; the records in another order" : "");
        }
        text += '\n';
        m_out.written();
    }

private:
    static std::string shown(const QString& value) {
        // An empty value is written as a pair of quotes, so that the arrow has something on both
        // sides.
        return value.isEmpty() ? std::string("\"\"") : value.toStdString();
    }

    // Writes one CSV line or JSON object. A null `record` or `field` leaves its places empty, and
    // the separators are still written so that each CSV line keeps the seven columns of the
    // header: hooks,reordered,,,,, has six commas.
    void row(const QString& key, const char* change, const ListedRecord* record, const FieldChange* field) {
        std::string& text = m_out.buffer();
        if (m_format == OutputFormat::Csv) {
            text += key.toStdString() + ',' + change + ',';
            if (record) {
                appendCsvField(text, record->name.toStdString());
                text += ',' + std::to_string(record->occurrence);
            } else {
                text += ',';
            }
            text += ',';
            if (field) {
                appendCsvField(text, field->field.toStdString());
                text += ',';
                appendCsvField(text, field->before.toStdString());
                text += ',';
                appendCsvField(text, field->after.toStdString());
            } else {
                text += ",,";
            }
            text += "\r\n";
        } else {
            text += m_rows == 0 ? "\n" : ",\n";
            text += "{\"category\": \"" + key.toStdString() + "\", \"change\": \"" + change + "\", \"name\": ";
            // Takes a pointer so that JSON can tell a missing value, null, from an empty one, "".
            const auto value = [&](const QString* string) {
                if (string) {
                    appendJsonString(text, string->toStdString());
                } else {
                    text += "null";
                }
            };
            value(record ? &record->name : nullptr);
            text += ", \"occurrence\": " + (record ? std::to_string(record->occurrence) : std::string("null"));
            text += ", \"field\": ";
            value(field ? &field->field : nullptr);
            text += ", \"old\": ";
            value(field ? &field->before : nullptr);
            text += ", \"new\": ";
            value(field ? &field->after : nullptr);
            text += '}';
        }
        ++m_rows;
        m_out.written();
    }

    OutputFormat m_format;
    BufferedOutput& m_out;
    const CommandOutput& m_output;
    // Rows written in CSV or JSON, which decide the JSON commas and closing bracket; text lines
    // are not counted.
    int m_rows = 0;
};

} // namespace

int runDiff(const Command& command, const QString& programDir, const CommandOutput& output) {
    // Settled before the writer starts, so that a wrong --game ends the command with nothing on
    // `out`.
    const std::optional<QString> gameDir = gameFolder(command.gameDir, programDir, output);
    if (!gameDir) {
        return 2;
    }
    std::vector<const CategoryDescription*> categories = command.categories;
    if (categories.empty()) {
        for (Category category : pageOrder()) {
            categories.push_back(&describe(category));
        }
    }
    BufferedOutput out(output.out);
    DiffWriter writer(command.format, out, output);
    writer.start();
    // `compared` turns true once both sides of some category were read; `differ` once anything
    // sets the folders apart.
    bool compared = false;
    bool differ = false;
    for (const CategoryDescription* category : categories) {
        const QString key = qtText(category->key);
        const Side base = loadSide(*category, command.baseDir);
        if (!base.loaded) {
            writer.unreadable(key, base);
        }
        // Loaded even when the base failed, so that both failures are reported in one run.
        const Side other = loadSide(*category, command.otherDir);
        if (!other.loaded) {
            writer.unreadable(key, other);
        }
        if (!base.loaded && !other.loaded) {
            continue;
        }
        compared = compared || (base.loaded && other.loaded);
        // A table readable on one side only counts as a difference, even when it holds no records
        // and the comparison finds none.
        differ = differ || !base.loaded || !other.loaded;
        const TableComparison comparison(base.table(), base.records, other.table(), other.records, category->columns);
        differ = differ || !comparison.same();

        std::vector<ListedRecord> listed;
        // Added and changed records are listed in the order of the other table; the removed ones
        // follow, with rows that refer to the base.
        for (int row = 0; row < comparison.otherRecords(); ++row) {
            if (const RecordState state = comparison.state(row); state != RecordState::Unchanged) {
                listed.push_back({state, row, cellDisplayText(other.table().cell(0, row))});
            }
        }
        for (int row : comparison.removedRows()) {
            listed.push_back({RecordState::Removed, row, cellDisplayText(base.table().cell(0, row))});
        }
        numberByName(listed, base, other);
        // Made anew for each category, since the fields and the picture folder are the category's
        // own.
        FieldChanges changes(*category, *gameDir);
        for (const ListedRecord& record : listed) {
            // Only a changed record has a row in both tables to compare; for the rest the name
            // says it all.
            if (record.state != RecordState::Changed) {
                writer.record(key, record, {});
                continue;
            }
            writer.record(key, record,
                          changes.of(base.table(), comparison.baseRow(record.row), other.table(), record.row,
                                     comparison.changedColumns(record.row)));
        }
        writer.summary(key, comparison);
    }
    // Comes before the status is decided, so that the JSON array is closed even when nothing could
    // be compared.
    writer.end();
    // Categories read on one side only do not count here: if there are no others, the status is 2
    // although their records were listed.
    if (!compared) {
        return 2;
    }
    return differ ? 1 : 0;
}
