/*
 * Builds the text of `help CATEGORY` from a category's description. categoryHelp writes the
 * heading, then walks the exported columns and puts beside each a phrase that says where its value
 * comes from. For a field that phrase comes from howMade, which goes by the field's rule and asks
 * codeList to spell out a coded one. The lines are gathered before they are written, because the
 * padding depends on the widest of them.
 */
#include "app/commands/CategoryHelp.h"

#include "pages/records/RecordColumns.h"

#include <QStringList>

namespace {

// Lists the codes in the rule's order and ends with what happens to the rest: code 1 for "yes"
// under KeepText gives "1 yes, other codes give no value".
QString codeList(const Rule& rule) {
    QStringList words;
    for (const CodeWord& code : rule.codes) {
        const QString word = QString::fromUtf8(code.word);
        const bool catchAll = code.code.empty() && rule.unlisted == UnlistedCode::CatchAll;
        words << (catchAll ? QStringLiteral("anything else ") + word : qtText(code.code) + u' ' + word);
    }
    switch (rule.unlisted) {
    case UnlistedCode::KeepText:
        words << QStringLiteral("other codes give no value");
        break;
    case UnlistedCode::Empty:
        words << QStringLiteral("other codes give an empty value");
        break;
    // Nothing to add: under CatchAll the entry with the empty code has said it in the list.
    case UnlistedCode::CatchAll:
        break;
    }
    return words.join(QStringLiteral(", "));
}

// How a field's value comes from its record.
QString howMade(const FieldDesign& field) {
    const Rule& rule = field.rule;
    const QString column = QStringLiteral("column %1").arg(field.column);
    switch (rule.kind) {
    case RuleKind::Code:
        return column + QStringLiteral(", a code: ") + codeList(rule);
    case RuleKind::Unit:
        return column + QStringLiteral(", followed by \"%1\"").arg(qtText(rule.unit).trimmed());
    case RuleKind::UnitUnlessZero:
        return column + QStringLiteral(", followed by \"%1\"; empty for 0").arg(qtText(rule.unit).trimmed());
    case RuleKind::UnitWhenSet:
        return column + QStringLiteral(", followed by \"%1\"; empty when the cell is").arg(qtText(rule.unit).trimmed());
    // The field names the first of three neighbouring columns: 5 gives "columns 5 to 7".
    case RuleKind::Swatch:
        return QStringLiteral("columns %1 to %2 (red, green, blue), as #rrggbb")
            .arg(field.column)
            .arg(field.column + 2);
    case RuleKind::BaitSize:
        return QStringLiteral("worked out from the bait's numbers");
    // A rule kind without a case above lands here, so a new one that changes the cell needs its
    // own case.
    default:
        return column + QStringLiteral(", as written");
    }
}

} // namespace

QString categoryHelp(const CategoryDescription& category) {
    QString help = QStringLiteral("%1: the table file %2, %3 columns, shown on the \"%4\" page.\n")
                       .arg(qtText(category.key), qtText(category.tableFile))
                       .arg(category.columns)
                       .arg(qtText(category.tabCaption));
    help += QStringLiteral("'brenk-rudida export %1' writes these columns, named as the page captions them. Beside "
                           "each, its short\nname: --where and --sort name a field by it, or by any start of it that "
                           "names one field alone.\n")
                .arg(qtText(category.key));
    struct Line {
        QString caption;
        QString shortName;
        QString made;
    };
    QList<Line> lines;
    for (const RecordColumn& column : recordColumns(category)) {
        QString made;
        switch (column.kind) {
        case RecordColumn::Kind::Name:
            made = QStringLiteral("column 0, as written");
            break;
        case RecordColumn::Kind::Field:
            made = howMade(*column.field);
            break;
        case RecordColumn::Kind::Picture:
            made = QStringLiteral("column %1: the path of the file it names in the game folder's %2")
                       .arg(category.picture.column)
                       .arg(qtText(category.picture.folder));
            break;
        }
        lines.append({column.caption, column.shortName, made});
    }
    // The widest caption and short name set the padding: captions of 4 and 10 characters both take
    // 10. The last part is left unpadded, so it adds no trailing spaces.
    qsizetype captionWidth = 0;
    qsizetype nameWidth = 0;
    for (const Line& line : lines) {
        captionWidth = std::max(captionWidth, line.caption.size());
        nameWidth = std::max(nameWidth, line.shortName.size());
    }
    for (const Line& line : lines) {
        help += QStringLiteral("  %1  %2  %3\n")
                    .arg(line.caption.leftJustified(captionWidth), line.shortName.leftJustified(nameWidth), line.made);
    }
    return help;
}
