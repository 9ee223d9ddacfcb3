#include "app/commands/TableCheck.h"

#include "app/commands/OrderedChunks.h"
#include "app/commands/PictureFinder.h"
#include "app/core/AppError.h"
#include "pages/categories/Categories.h"
#include "pages/categories/Fields.h"
#include "pages/categories/RecordText.h"
#include "pages/pictures/PictureFormat.h"
#include "pages/rules/NumberFormat.h"
#include "tables/CategoryTable.h"
#include "tables/CellText.h"
#include "tables/TableLoader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// What to look at in the cells of one column.
struct ColumnCheck {
    enum class Kind { Code, Integer, Real, Picture, HookReference } kind;
    QString name; // the field, as the problem names it
    const Rule* rule = nullptr;
};

QString quoted(std::string_view cell) {
    return u'"' + cellDisplayText(cell) + u'"';
}

QString listedCodes(const Rule& rule) {
    QStringList listed;
    for (const CodeWord& entry : rule.codes) {
        listed << QStringLiteral("\"%1\" %2").arg(qtText(entry.code), QString::fromUtf8(entry.word));
    }
    return listed.join(QStringLiteral(", "));
}

std::vector<std::vector<ColumnCheck>> columnChecks(const CategoryDescription& category, const CheckContext& context) {
    std::vector<std::vector<ColumnCheck>> checks(std::size_t(std::max(category.columns, 0)));
    const auto add = [&](int column, ColumnCheck check) {
        if (column >= 0 && column < category.columns) {
            checks[std::size_t(column)].push_back(std::move(check));
        }
    };
    static const char* const components[] = {"red", "green", "blue"};
    for (const FieldDesign& field : fieldsOf(category)) {
        const QString name = fieldName(field);
        if (field.rule.kind == RuleKind::Code && field.rule.unlisted != UnlistedCode::CatchAll) {
            add(field.column, {ColumnCheck::Kind::Code, name, &field.rule});
        } else if (field.rule.kind == RuleKind::Swatch) {
            for (int i = 0; i < 3; ++i) {
                add(field.column + i,
                    {ColumnCheck::Kind::Integer, QStringLiteral("%1 (%2)").arg(name, QLatin1String(components[i]))});
            }
        }
    }
    for (const NumberCell& number : category.numbers) {
        const auto kind = number.rule == NumberRule::Integer ? ColumnCheck::Kind::Integer : ColumnCheck::Kind::Real;
        add(number.column, {kind, qtText(number.name)});
    }
    if (category.picture.column != NoColumn) {
        add(category.picture.column, {ColumnCheck::Kind::Picture, QStringLiteral("Picture")});
    }
    if (context.hookReferences && category.hookLink.referenceColumn != NoColumn) {
        for (const FieldDesign& field : fieldsOf(category)) {
            if (field.column == category.hookLink.referenceColumn && field.value.exists()) {
                add(field.column, {ColumnCheck::Kind::HookReference, fieldName(field)});
            }
        }
    }
    return checks;
}

// The rows of a column checked as one piece.
constexpr std::int64_t PieceRows = 65536;

// Whether the cell is at most nine decimal digits, which both number rules read whole: most
// number cells are, and need no closer look.
bool isShortDecimal(std::string_view cell) {
    return cell.size() <= 9 && std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The problem of one cell, or empty text.
QString cellProblem(const ColumnCheck& check, std::string_view cell, const CheckContext& context,
                    PictureFinder& pictures) {
    if ((check.kind == ColumnCheck::Kind::Integer || check.kind == ColumnCheck::Kind::Real) && isShortDecimal(cell)) {
        return {};
    }
    switch (check.kind) {
    case ColumnCheck::Kind::Code:
        if (isListedCode(cell, check.rule->codes, check.rule->unlisted)) {
            return {};
        }
        return QStringLiteral("%1: code %2 is not listed (listed: %3)")
            .arg(check.name, quoted(cell), listedCodes(*check.rule));
    case ColumnCheck::Kind::Integer: {
        const IntegerRead read = readInteger(cell);
        if (cell.empty() || read.reading == NumberReading::Whole) {
            return {};
        }
        return read.reading == NumberReading::Part
                   ? QStringLiteral("%1: %2 is read only in part, as %3").arg(check.name, quoted(cell)).arg(read.value)
                   : QStringLiteral("%1: %2 is not a number and reads as 0").arg(check.name, quoted(cell));
    }
    case ColumnCheck::Kind::Real: {
        const RealRead read = readReal(cell);
        if (cell.empty() || read.reading == NumberReading::Whole) {
            return {};
        }
        return read.reading == NumberReading::Part
                   ? QStringLiteral("%1: %2 is read only in part, as %3")
                         .arg(check.name, quoted(cell), QString::number(read.value, 'g', 15))
                   : QStringLiteral("%1: %2 is not a number and reads as 0").arg(check.name, quoted(cell));
    }
    case ColumnCheck::Kind::Picture: {
        if (cell.empty()) {
            return {};
        }
        if (pictures.leavesGameFolder(cell)) {
            return QStringLiteral("Picture: %1 leads out of the game folder, and the pages do not read it")
                .arg(quoted(cell));
        }
        const bool ascii = std::all_of(cell.begin(), cell.end(), [](char c) { return (c & 0x80) == 0; });
        if ((ascii ? pictureFormatForAscii(cell) : pictureFormatFor(cellDisplayText(cell))) == PictureFormat::None) {
            return QStringLiteral("Picture: %1 is not a picture the pages show (.jpg, .jpeg, .bmp, .ico, .emf, .wmf)")
                .arg(quoted(cell));
        }
        if (context.gameDir.isEmpty() || !pictures.find(cell).empty()) {
            return {};
        }
        return QStringLiteral("Picture: %1 is not in the game folder").arg(quoted(cell));
    }
    case ColumnCheck::Kind::HookReference:
        if (context.hookReferences->contains(std::string(cell))) {
            return {};
        }
        return QStringLiteral("%1: %2 is the REF code of no hook").arg(check.name, quoted(cell));
    }
    return {};
}

// The lines of a table file after its count line, one at a time, without their line ends.
class LineWalker {
public:
    LineWalker(std::string_view bytes, std::size_t from)
        : m_bytes(bytes)
        , m_at(from) {}

    bool next(std::string_view& line) {
        if (m_at >= m_bytes.size()) {
            return false;
        }
        const void* lf = std::memchr(m_bytes.data() + m_at, '\n', m_bytes.size() - m_at);
        const std::size_t end = lf ? std::size_t(static_cast<const char*>(lf) - m_bytes.data()) : m_bytes.size();
        line = m_bytes.substr(m_at, end - m_at);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        m_at = end + 1;
        return true;
    }

private:
    std::string_view m_bytes;
    std::size_t m_at;
};

// The lines of a table file after its count line, and the number of the last that is not empty
// (0: none): empty lines at the end of a file are no records.
struct FileLines {
    std::int64_t count = 0;
    std::int64_t lastWithText = 0;
};

// The table knows its cell lines already: only the lines past them are walked. The last line with
// text among the cell lines is looked for only when `cellsToo`; otherwise it is known only where it
// lies past them.
FileLines linesAfterCount(const CategoryTable& table, std::size_t cellsStart, bool cellsToo) {
    const std::string_view bytes = table.fileBytes();
    FileLines lines;
    lines.count = std::int64_t(table.lineCount());
    std::size_t tailStart = cellsStart;
    if (table.lineCount() > 0) {
        const std::string_view last = table.line(table.lineCount() - 1);
        // A cell line ends with its CR LF or LF, or where the file does.
        tailStart = std::size_t(last.data() + last.size() - bytes.data());
        if (tailStart < bytes.size() && bytes[tailStart] == '\r') {
            ++tailStart;
        }
        if (tailStart < bytes.size() && bytes[tailStart] == '\n') {
            ++tailStart;
        }
    }
    LineWalker walker(bytes, tailStart);
    for (std::string_view line; walker.next(line);) {
        ++lines.count;
        if (!line.empty()) {
            lines.lastWithText = lines.count;
        }
    }
    for (std::size_t index = table.lineCount(); cellsToo && lines.lastWithText == 0 && index > 0; --index) {
        if (!table.line(index - 1).empty()) {
            lines.lastWithText = std::int64_t(index);
        }
    }
    return lines;
}

QString counted(std::int64_t count, const char* thing) {
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(thing), count == 1 ? QString() : QStringLiteral("s"));
}

// The count's line: the line that the cell lines follow.
std::int64_t countLineOf(std::string_view bytes, std::size_t cellsStart) {
    const auto newlines = std::count(bytes.begin(), bytes.begin() + std::ptrdiff_t(cellsStart), '\n');
    return std::max<std::int64_t>(1, newlines);
}

} // namespace

int checkTable(const CategoryDescription& category, const CategoryTable& table, std::int32_t declaredCount,
               const QString& file, const CheckContext& context, const ProblemSink& report) {
    int reported = 0;
    const auto problem = [&](std::int64_t line, const QString& message) {
        report({file, line, message});
        ++reported;
    };

    const std::string_view bytes = table.fileBytes();
    const std::size_t cellsStart = std::min(table.cellsStart(), bytes.size());
    const std::int64_t countLine = countLineOf(bytes, cellsStart);
    const std::int64_t records = std::max<std::int64_t>(declaredCount, 0);
    const std::int64_t rows = std::max<std::int64_t>(declaredCount, 1);
    const std::int64_t cellLines = std::int64_t(category.columns) * rows;

    const FileLines fileLines = linesAfterCount(table, cellsStart, records == 0);
    const std::int64_t lines = fileLines.count;
    const std::int64_t linesWithText = fileLines.lastWithText;
    const auto recordsIn = [&](std::int64_t lineCount) {
        return lineCount % category.columns == 0
                   ? counted(lineCount / category.columns, "record")
                   : QStringLiteral("no whole number of records (%1 columns each)").arg(category.columns);
    };
    const QString declared = QStringLiteral("declares %1 of %2 columns (%3)")
                                 .arg(counted(declaredCount, "record"))
                                 .arg(category.columns)
                                 .arg(counted(records > 0 ? cellLines : 0, "cell line"));
    if (records > 0 && lines < cellLines) {
        problem(countLine, QStringLiteral("%1, but the file ends after %2: %3")
                               .arg(declared, counted(lines, "cell line"), recordsIn(lines)));
    } else if (linesWithText > (records > 0 ? cellLines : 0)) {
        // With no records declared, the list still holds one row, read from the first lines.
        problem(countLine, QStringLiteral("%1, but %2 follow: %3; the lines after line %4 are not read")
                               .arg(declared, counted(linesWithText, "cell line"), recordsIn(linesWithText))
                               .arg(countLine + (records > 0 ? cellLines : category.columns)));
    }
    if (records == 0) {
        return reported;
    }

    // Every cell of a checked column, in the order of the file's lines.
    const std::vector<std::vector<ColumnCheck>> checks = columnChecks(category, context);
    // Columns without checks are not read at all. The cells of the others are checked in pieces
    // of a column, side by side on the processors; their problems are reported in the order of
    // the file's lines, and a piece's problems are all that wait at once.
    struct Piece {
        int column;
        std::int64_t firstRow;
        std::int64_t rows;
    };
    std::vector<Piece> pieces;
    for (int column = 0; column < category.columns; ++column) {
        const std::int64_t firstLine = std::int64_t(column) * rows;
        const std::int64_t cellsInFile = std::clamp<std::int64_t>(std::min(lines, cellLines) - firstLine, 0, rows);
        if (checks[std::size_t(column)].empty()) {
            continue;
        }
        for (std::int64_t first = 0; first < cellsInFile; first += PieceRows) {
            pieces.push_back({column, first, std::min(PieceRows, cellsInFile - first)});
        }
    }
    struct Found {
        std::int64_t line;
        QString message;
    };
    // The folders are listed once for all the tables of a run, or for this table without a context's index.
    const std::shared_ptr<GamePathIndex> paths = context.paths ? context.paths : std::make_shared<GamePathIndex>();
    const int workers = std::clamp(OrderedChunks::workersHere(), 1, std::max(int(pieces.size()), 1));
    std::vector<std::unique_ptr<PictureFinder>> finders;
    std::vector<OrderedChunks::Maker<std::vector<Found>>> makers;
    for (int worker = 0; worker < workers; ++worker) {
        finders.push_back(std::make_unique<PictureFinder>(context.gameDir, category.picture.folder, *paths));
        makers.push_back([&, &pictures = *finders.back()](int index, std::vector<Found>& found) {
            found.clear();
            const Piece& piece = pieces[std::size_t(index)];
            const std::vector<ColumnCheck>& pieceChecks = checks[std::size_t(piece.column)];
            const std::int64_t firstLine = countLine + 1 + std::int64_t(piece.column) * rows + piece.firstRow;
            // The reader gives a cell with a stray CR or a Ctrl-Z as the table holds it, cleaned.
            CategoryTable::ColumnReader reader = table.readColumn(piece.column, int(piece.firstRow));
            std::array<std::string_view, 256> cells;
            for (std::int64_t first = 0; first < piece.rows; first += std::int64_t(cells.size())) {
                const int count = int(std::min<std::int64_t>(std::int64_t(cells.size()), piece.rows - first));
                reader.read(count, cells.data(), 1);
                for (int i = 0; i < count; ++i) {
                    for (const ColumnCheck& check : pieceChecks) {
                        if (QString message = cellProblem(check, cells[std::size_t(i)], context, pictures);
                            !message.isEmpty()) {
                            found.push_back({firstLine + first + i, std::move(message)});
                        }
                    }
                }
            }
        });
    }
    OrderedChunks::make<std::vector<Found>>(int(pieces.size()), makers, [&](std::vector<Found>& found) {
        for (const Found& one : found) {
            problem(one.line, one.message);
        }
    });
    return reported;
}

std::unordered_set<std::string> hookReferences(const CategoryTable& hooks, std::int32_t declaredCount) {
    std::unordered_set<std::string> references;
    const int records = std::max(0, std::min<int>(declaredCount, hooks.rowCount()));
    // Past the file's lines every REF code is empty, however many hooks the file declares.
    const int withText = std::min(records, hooks.rowsWithText(HookRefCodeColumn));
    CategoryTable::ColumnReader reader = hooks.readColumn(HookRefCodeColumn);
    for (int row = 0; row < withText; ++row) {
        references.emplace(reader.next());
    }
    if (records > withText) {
        references.emplace();
    }
    return references;
}

QString unreadableTableMessage(const AppError& failure) {
    const QString message = messageWithFullStop(QString::fromUtf8(failure.what()));
    const auto* numbered = dynamic_cast<const TableLoader::NumberedIoError*>(&failure);
    if (!numbered) {
        return message;
    }
    switch (numbered->systemError()) {
    case ELOOP:
        return message + QStringLiteral(" A loop of symbolic links: the name leads to no file.");
    case EFBIG:
        return message + QStringLiteral(" The file is too large: a table file holds at most 4 GiB.");
    case ENOMEM:
        return message + QStringLiteral(" There is not enough memory to read the file.");
    default:
        return message + u' ' + messageWithFullStop(QString::fromLocal8Bit(std::strerror(numbered->systemError())));
    }
}
