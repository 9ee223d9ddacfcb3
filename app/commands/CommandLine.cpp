#include "app/commands/CommandLine.h"

#include "pages/categories/Categories.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace {

const QString ExportWord = QStringLiteral("export");
const QString CheckWord = QStringLiteral("check");

QString categoryKeys() {
    QStringList keys;
    for (Category category : pageOrder()) {
        keys << qtText(describe(category).key);
    }
    return keys.join(QStringLiteral(", "));
}

// The options and arguments of one command, with help and version.
struct Parser {
    explicit Parser(CommandKind command) {
        parser.setApplicationDescription(description(command));
        switch (command) {
        case CommandKind::Export:
            parser.addPositionalArgument(ExportWord, QStringLiteral("Writes every record of one category."),
                                         ExportWord);
            parser.addPositionalArgument(QStringLiteral("category"),
                                         QStringLiteral("The category: %1.").arg(categoryKeys()),
                                         QStringLiteral("CATEGORY"));
            parser.addOption({QStringLiteral("format"), QStringLiteral("csv (the default) or json."),
                              QStringLiteral("format"), QStringLiteral("csv")});
            addFolderOptions();
            break;
        case CommandKind::Check:
            parser.addPositionalArgument(CheckWord, QStringLiteral("Reports the problems of the ten tables."),
                                         CheckWord);
            parser.addOption({QStringLiteral("format"), QStringLiteral("text (the default) or json."),
                              QStringLiteral("format"), QStringLiteral("text")});
            addFolderOptions();
            break;
        default:
            parser.addPositionalArgument(QStringLiteral("folder"),
                                         QStringLiteral("The folder that holds the table files, or one of the "
                                                        "table files in it; the working folder when none is given."),
                                         QStringLiteral("[FOLDER | FILE]"));
            parser.addOption({QStringLiteral("desktop"),
                              QStringLiteral("Started from the desktop menu: without FOLDER or FILE, opens the "
                                             "tables folder last opened, or the sample tables.")});
            break;
        }
    }

    void addFolderOptions() {
        parser.addOption({QStringLiteral("tables"),
                          QStringLiteral("The folder that holds the table files; the working folder by default."),
                          QStringLiteral("dir"), QStringLiteral(".")});
        parser.addOption({QStringLiteral("game"),
                          QStringLiteral("The game folder, for the pictures; by default the one the program's "
                                         "settings file holds."),
                          QStringLiteral("dir")});
    }

    static QString description(CommandKind command) {
        switch (command) {
        case CommandKind::Export:
            return QStringLiteral("Writes every record of one category on standard output, decoded as its page "
                                  "shows it: one column per field, named by its caption.");
        case CommandKind::Check:
            return QStringLiteral("Reads the ten table files and reports each problem as file:line: message. "
                                  "Exit status 0 when the tables are clean, 1 when problems were reported, 2 "
                                  "when nothing could be checked.");
        default:
            return QStringLiteral("Shows the tackle tables of the fishing simulator FS2 in readable form.\n\n"
                                  "Commands:\n"
                                  "  export CATEGORY  every record of a category, as CSV or JSON\n"
                                  "  check            the problems of the ten tables\n"
                                  "Give a command with --help for its options.");
        }
    }

    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
};

Command error(const QString& message) {
    Command command;
    command.kind = CommandKind::Error;
    command.error = message;
    return command;
}

// Help and version, asked for alongside anything else, come first.
bool helpOrVersion(const Parser& parser, CommandKind command, Command& result) {
    if (parser.parser.isSet(parser.help)) {
        result.kind = CommandKind::Help;
        result.helpFor = command;
        return true;
    }
    if (parser.parser.isSet(parser.version)) {
        result.kind = CommandKind::Version;
        return true;
    }
    return false;
}

bool readFormat(const QCommandLineParser& parser, const QStringList& allowed, Command& command) {
    const QString format = parser.value(QStringLiteral("format"));
    if (!allowed.contains(format)) {
        command = error(QStringLiteral("unknown format '%1': %2").arg(format, allowed.join(QStringLiteral(" or "))));
        return false;
    }
    command.format = format == u"csv" ? OutputFormat::Csv : format == u"json" ? OutputFormat::Json : OutputFormat::Text;
    return true;
}

Command parseSubcommand(const QStringList& arguments, CommandKind kind) {
    Parser options(kind);
    Command command;
    if (!options.parser.parse(arguments)) {
        return error(options.parser.errorText());
    }
    if (helpOrVersion(options, kind, command)) {
        return command;
    }
    command.kind = kind;
    const QStringList positional = options.parser.positionalArguments().mid(1);
    const QCommandLineParser& parser = options.parser;
    command.tablesDir = parser.value(QStringLiteral("tables"));
    command.gameDir = parser.value(QStringLiteral("game"));
    if (parser.isSet(QStringLiteral("game")) && command.gameDir.isEmpty()) {
        return error(QStringLiteral("--game needs a folder"));
    }
    if (kind == CommandKind::Check) {
        if (!positional.isEmpty()) {
            return error(QStringLiteral("check takes no arguments: '%1'").arg(positional.first()));
        }
        readFormat(parser, {QStringLiteral("text"), QStringLiteral("json")}, command);
        return command;
    }
    if (positional.isEmpty()) {
        return error(QStringLiteral("export needs a category: %1").arg(categoryKeys()));
    }
    if (positional.size() > 1) {
        return error(QStringLiteral("export takes one category, not '%1'").arg(positional.join(u' ')));
    }
    command.category = findCategory(positional.first().toStdString());
    if (!command.category) {
        return error(QStringLiteral("unknown category '%1': %2").arg(positional.first(), categoryKeys()));
    }
    readFormat(parser, {QStringLiteral("csv"), QStringLiteral("json")}, command);
    return command;
}

} // namespace

Command parseCommandLine(const QStringList& arguments) {
    const QString word = arguments.value(1);
    if (word == ExportWord) {
        return parseSubcommand(arguments, CommandKind::Export);
    }
    if (word == CheckWord) {
        return parseSubcommand(arguments, CommandKind::Check);
    }
    Parser options(CommandKind::Window);
    Command command;
    if (!options.parser.parse(arguments)) {
        return error(options.parser.errorText());
    }
    if (helpOrVersion(options, CommandKind::Window, command)) {
        return command;
    }
    const QStringList positional = options.parser.positionalArguments();
    if (positional.size() > 1) {
        return error(QStringLiteral("one folder or file at most, not '%1'").arg(positional.join(u' ')));
    }
    command.folder = positional.value(0);
    command.fromDesktop = options.parser.isSet(QStringLiteral("desktop"));
    return command;
}

QString enterTablesFolder(const QString& folder) {
    if (folder.isEmpty()) {
        return {};
    }
    if (!QFileInfo(folder).isDir()) {
        return QStringLiteral("no such folder: %1").arg(folder);
    }
    if (!QDir::setCurrent(folder)) {
        return QStringLiteral("cannot enter the folder %1").arg(folder);
    }
    return {};
}

QString helpText(CommandKind command) {
    return Parser(command).parser.helpText();
}
