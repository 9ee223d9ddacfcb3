/*
 * Turns the argument list into a Command that says what to do, and writes the help that belongs to
 * it. parseCommandLine goes by the first word after the program's name: export, check, diff and
 * help have their own paths, and anything else is read as the window's arguments. Apart from help,
 * each path builds a Parser for its kind, and helpText builds the same Parser again, so the
 * options accepted and the options described come from one place. A wrong argument comes back as a
 * Command of kind Error, which carries the message and the command whose help moreHelpLine points
 * to.
 */
#include "app/commands/CommandLine.h"

#include "app/commands/CategoryHelp.h"
#include "app/commands/QtOptions.h"
#include "app/core/FileNames.h"
#include "app/core/TablesFolder.h"
#include "pages/categories/Categories.h"
#include "pages/records/RecordColumns.h"

#include <QCommandLineParser>
#include <algorithm>
#include <cstring>

namespace {

// The usage and description texts below spell out the program's name and the command words again,
// so a change to one of these constants has to be made there too.
const QString ProgramName = QStringLiteral("brenk-rudida");
const QString ExportWord = QStringLiteral("export");
const QString CheckWord = QStringLiteral("check");
const QString DiffWord = QStringLiteral("diff");
const QString HelpWord = QStringLiteral("help");

// The category keys in page order, joined by commas. Both the help and the messages about an
// unknown category use it, so they name the same list.
QString categoryKeys() {
    QStringList keys;
    for (Category category : pageOrder()) {
        keys << qtText(describe(category).key);
    }
    return keys.join(QStringLiteral(", "));
}

// Gives an empty string for a kind that has no word of its own, such as Window; moreHelpLine
// relies on that to leave the word out.
QString commandWord(CommandKind command) {
    switch (command) {
    case CommandKind::Export:
        return ExportWord;
    case CommandKind::Check:
        return CheckWord;
    case CommandKind::Diff:
        return DiffWord;
    default:
        return {};
    }
}

// The options and arguments of one command, with help and version.
struct Parser {
    // The option members are declared after the parser, but their initializers have run before
    // this body starts, so they are ready to be added here.
    explicit Parser(CommandKind command, bool showQtOptions = false)
        : m_command(command) {
        parser.setApplicationDescription(description(command));
        parser.addOption(help);
        parser.addOption(version);
        switch (command) {
        case CommandKind::Export:
            // A positional argument declared here only shows in the help. QCommandLineParser does
            // not check how many were given, so parseSubcommand, parseDiff and parseCommandLine
            // count them themselves.
            parser.addPositionalArgument(QStringLiteral("CATEGORY"),
                                         QStringLiteral("The category: %1.").arg(categoryKeys()),
                                         QStringLiteral("CATEGORY"));
            // The default value lets readFormat treat a missing --format like a given one: the
            // parser then answers "csv" here, and "text" for check and diff.
            parser.addOption({QStringLiteral("format"), QStringLiteral("csv (the default) or json."),
                              QStringLiteral("format"), QStringLiteral("csv")});
            parser.addOption({QStringLiteral("where"),
                              QStringLiteral("Only the records that pass the filter EXPR: plain words that the name "
                                             "holds; FIELD:WORDS, a field that holds the words; FIELD<N, <=, >, >=, "
                                             "=, != to compare a field's number. Terms side by side must all pass; "
                                             "'or' between terms lets either pass. A field is named by its short "
                                             "name or any start of it that names one field alone, or by its "
                                             "caption in quotes: 'weight<=10 type:plug', '\"Drag, max\">=8'."),
                              QStringLiteral("EXPR")});
            parser.addOption({QStringLiteral("sort"),
                              QStringLiteral("Sorts by the fields named, the first first: numbers by their value, "
                                             "words alphabetically, empty values last; FIELD:desc sorts downwards. "
                                             "Records that tie stay in table order."),
                              QStringLiteral("FIELD[,FIELD...]")});
            addFolderOptions();
            break;
        case CommandKind::Check:
            parser.addOption({QStringLiteral("format"), QStringLiteral("text (the default) or json."),
                              QStringLiteral("format"), QStringLiteral("text")});
            parser.addOption({QStringLiteral("watch"),
                              QStringLiteral("Checks again each time a table file of the folder is saved, with the "
                                             "time before each new report, until interrupted (Ctrl+C).")});
            addFolderOptions();
            break;
        case CommandKind::Diff:
            parser.addPositionalArgument(QStringLiteral("BASE"),
                                         QStringLiteral("The tables folder compared against, or a table file in it."));
            parser.addPositionalArgument(QStringLiteral("OTHER"),
                                         QStringLiteral("The tables folder that is compared, or a table file in it."));
            parser.addPositionalArgument(
                QStringLiteral("CATEGORY"),
                QStringLiteral("The categories compared: %1; all when none is given.").arg(categoryKeys()),
                QStringLiteral("[CATEGORY...]"));
            parser.addOption({QStringLiteral("format"), QStringLiteral("text (the default), csv or json."),
                              QStringLiteral("format"), QStringLiteral("text")});
            parser.addOption({QStringLiteral("game"),
                              QStringLiteral("The game folder, for the pictures; by default the one the program's "
                                             "settings file holds."),
                              QStringLiteral("dir")});
            break;
        // The window's options, and those of any other kind without a case above.
        default:
            parser.addPositionalArgument(QStringLiteral("FOLDER | FILE"),
                                         QStringLiteral("The folder that holds the table files, or one of the "
                                                        "table files in it; the working folder when none is given."),
                                         QStringLiteral("[FOLDER | FILE]"));
            parser.addOption({QStringLiteral("desktop"),
                              QStringLiteral("Started from the desktop menu: without FOLDER or FILE, opens the "
                                             "tables folder last opened, or the sample tables.")});
            parser.addOption(helpAll);
            // These two take a value and are read by parseCommandLine; they are accepted on the
            // command line but left out of the help.
            for (const char* name : {"show-page", "show-record"}) {
                QCommandLineOption shown(QString::fromLatin1(name), QString(), QStringLiteral("value"));
                shown.setFlags(QCommandLineOption::HiddenFromHelp);
                parser.addOption(shown);
            }
            // Qt's options for the window, written as Qt writes them: one dash before a word.
            parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
            // Each option is taken as a copy, so that its flags can be changed before it is added.
            for (QCommandLineOption option : qtWindowOptions()) {
                // A hidden option is still parsed. The flag decides only whether the help lists
                // it, so the window takes Qt's options even though plain --help does not mention
                // them.
                if (!showQtOptions) {
                    option.setFlags(QCommandLineOption::HiddenFromHelp);
                }
                parser.addOption(option);
            }
            break;
        }
    }

    // Shared by export and check. Diff does not call this, because its folders are the arguments
    // BASE and OTHER; it declares --game by itself.
    void addFolderOptions() {
        parser.addOption({QStringLiteral("tables"),
                          QStringLiteral("The folder that holds the table files; the working folder by default."),
                          QStringLiteral("dir"), QStringLiteral(".")});
        // No default value here: an empty answer can then mean that the option is missing or that
        // it was given as empty, and the callers tell the two apart with isSet.
        parser.addOption({QStringLiteral("game"),
                          QStringLiteral("The game folder, for the pictures; by default the one the program's "
                                         "settings file holds."),
                          QStringLiteral("dir")});
    }

    // Static because it needs nothing but the kind. Kinds without a case get the description of
    // the whole program.
    static QString description(CommandKind command) {
        switch (command) {
        case CommandKind::Export:
            return QStringLiteral("Writes every record of one category on standard output, decoded as its page "
                                  "shows it: one column per field, named by its caption; or those that --where "
                                  "lets pass, in the order --sort gives. 'brenk-rudida help CATEGORY' lists the "
                                  "columns and the short names by which --where and --sort name them.");
        case CommandKind::Check:
            return QStringLiteral("Reads the ten table files and reports each problem as file:line: message. "
                                  "Exit status 0 when the tables are clean, 1 when problems were reported, 2 "
                                  "when nothing could be checked or the report could not be written. With "
                                  "--watch, the status is 0 when interrupted.");
        case CommandKind::Diff:
            return QStringLiteral("Compares the tables of OTHER with those of BASE, category by category. Records "
                                  "are matched by name; the n-th record of a name in BASE with the n-th of that "
                                  "name in OTHER. Each record that OTHER adds, removes or changes is listed, a "
                                  "changed one with each field that differs, by its caption, old -> new as the page "
                                  "shows it (a column that no field shows by its number, as written). Exit status "
                                  "0 when the folders hold the same records in the same order, 1 when they differ, "
                                  "2 when nothing could be compared or the report could not be written.");
        default:
            return QStringLiteral("Shows the tackle tables of the fishing simulator FS2 in readable form.\n\n"
                                  "Commands:\n"
                                  "  export CATEGORY  every record of a category, as CSV or JSON; --where and\n"
                                  "                   --sort choose the records and their order\n"
                                  "  check            the problems of the ten tables\n"
                                  "  diff BASE OTHER  what the tables of OTHER change against those of BASE\n"
                                  "  help [TOPIC]     this help, or that of a command or a category:\n"
                                  "                   help export, help check, help diff, help lures, ...");
        }
    }

    // The first line of the help, without a newline at its end, since helpText keeps the one that
    // follows Qt's own usage line.
    static QString usage(CommandKind command) {
        switch (command) {
        case CommandKind::Export:
            return QStringLiteral("Usage: brenk-rudida export [options] CATEGORY");
        case CommandKind::Check:
            return QStringLiteral("Usage: brenk-rudida check [options]");
        case CommandKind::Diff:
            return QStringLiteral("Usage: brenk-rudida diff [options] BASE OTHER [CATEGORY...]");
        default:
            return QStringLiteral("Usage: brenk-rudida [options] [FOLDER | FILE]\n"
                                  "       brenk-rudida export [options] CATEGORY\n"
                                  "       brenk-rudida check [options]\n"
                                  "       brenk-rudida diff [options] BASE OTHER [CATEGORY...]\n"
                                  "       brenk-rudida help [export | check | diff | CATEGORY]");
        }
    }

    // Qt's help with our usage line: Qt's names the program by the path it was started by.
    QString helpText() const {
        // Qt's text is cut at its first newline, and the newline stays with the rest. With "Usage:
        // /some/path [options]" followed by the option list, only that first line is replaced by
        // usage().
        QString text = parser.helpText();
        const qsizetype usageEnd = text.indexOf(u'\n');
        return usage(m_command) + text.mid(usageEnd);
    }

    // Kept for helpText, which needs the kind again to choose the usage line.
    CommandKind m_command;
    QCommandLineParser parser;
    // Our own help option: Qt's would bring --help-all to every command.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Displays help on commandline options.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Displays version information.")};
    // Added to the parser for the window alone, so helpOrVersion may ask for it only there.
    QCommandLineOption helpAll{QStringLiteral("help-all"),
                               QStringLiteral("Displays help, with the options that Qt takes for the window.")};
};

// Starts from a fresh Command, so nothing read before the error is carried along. `in` is the
// command whose help the user is sent to; the default sends them to the program's own help.
Command error(const QString& message, CommandKind in = CommandKind::Window) {
    Command command;
    command.kind = CommandKind::Error;
    command.error = message;
    command.helpFor = in;
    return command;
}

// Help and version, asked for alongside anything else, come first.
bool helpOrVersion(const Parser& parser, CommandKind command, Command& result) {
    // The kind is tested before --help-all, because the parsers of the other commands do not know
    // that option and Qt warns when asked about an undeclared one.
    if (parser.parser.isSet(parser.help) || (command == CommandKind::Window && parser.parser.isSet(parser.helpAll))) {
        result.kind = CommandKind::Help;
        result.helpFor = command;
        // Qt's options are listed only for --help-all by itself: when --help is given as well,
        // this is false and the shorter help wins.
        result.helpWithQtOptions = !parser.parser.isSet(parser.help);
        return true;
    }
    // Looked at after help, so `--help --version` shows the help.
    if (parser.parser.isSet(parser.version)) {
        result.kind = CommandKind::Version;
        return true;
    }
    return false;
}

// On an unknown format it replaces the whole command with an error and returns false. A caller may
// ignore the result only if it returns the command right away, as check and diff do; anything set
// afterwards would be set on the error.
bool readFormat(const QCommandLineParser& parser, const QStringList& allowed, CommandKind kind, Command& command) {
    const QString format = parser.value(QStringLiteral("format"));
    if (!allowed.contains(format)) {
        command =
            error(QStringLiteral("unknown format '%1': %2").arg(format, allowed.join(QStringLiteral(" or "))), kind);
        return false;
    }
    // The format has been checked against the allowed list, so what is neither csv nor json can
    // only be text here.
    command.format = format == u"csv" ? OutputFormat::Csv : format == u"json" ? OutputFormat::Json : OutputFormat::Text;
    return true;
}

// `diff BASE OTHER [CATEGORY...]`: each folder as the window takes it, a folder or a table file in it.
Command parseDiff(const QCommandLineParser& parser, const QStringList& positional) {
    constexpr CommandKind kind = CommandKind::Diff;
    Command command;
    command.kind = kind;
    command.gameDir = parser.value(QStringLiteral("game"));
    // `--game ""` is refused, while leaving --game out is allowed and leaves gameDir empty.
    if (parser.isSet(QStringLiteral("game")) && command.gameDir.isEmpty()) {
        return error(QStringLiteral("--game needs a folder"), kind);
    }
    // This has to come before the loop below, which reads the first two arguments without checking
    // that they are there.
    if (positional.size() < 2) {
        return error(QStringLiteral("diff needs two tables folders: BASE and OTHER"), kind);
    }
    // Pairs the first two arguments with the fields they fill, so both go through the same
    // conversion and the first one in error ends the parsing.
    QString* const folders[] = {&command.baseDir, &command.otherDir};
    for (int i = 0; i < 2; ++i) {
        const TablesFolder::Argument argument = TablesFolder::fromArgument(positional[i]);
        if (!argument.error.isEmpty()) {
            return error(argument.error, kind);
        }
        *folders[i] = argument.folder;
    }
    // What follows the two folders is read as category keys. With none given, the list stays
    // empty, which the help describes as comparing them all.
    for (const QString& key : positional.mid(2)) {
        const CategoryDescription* category = findCategory(key.toStdString());
        if (!category) {
            return error(QStringLiteral("unknown category '%1': %2").arg(key, categoryKeys()), kind);
        }
        // Compared by address, so a key whose lookup gives a description already in the list does
        // not add it twice. The order in which the categories were first named is kept.
        if (std::find(command.categories.begin(), command.categories.end(), category) == command.categories.end()) {
            command.categories.push_back(category);
        }
    }
    // Comes last, so that an error it puts into the command is returned as it is.
    readFormat(parser, {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")}, kind, command);
    return command;
}

// Parses export, check or diff. The list is taken by value because the command's word is removed
// from it; the program's name stays in front, where QCommandLineParser expects it.
Command parseSubcommand(QStringList arguments, CommandKind kind) {
    Parser options(kind);
    // The command's word is not one of its arguments.
    arguments.removeAt(1);
    Command command;
    // An unknown option is an error even beside --help, because helpOrVersion can be asked only
    // after parsing.
    if (!options.parser.parse(arguments)) {
        return error(options.parser.errorText(), kind);
    }
    // Asked before the arguments are counted, so that `export --help` works without a category.
    if (helpOrVersion(options, kind, command)) {
        return command;
    }
    command.kind = kind;
    const QStringList positional = options.parser.positionalArguments();
    const QCommandLineParser& parser = options.parser;
    // Diff leaves before --tables is read, an option that its parser does not declare.
    if (kind == CommandKind::Diff) {
        return parseDiff(parser, positional);
    }
    command.tablesDir = parser.value(QStringLiteral("tables"));
    command.gameDir = parser.value(QStringLiteral("game"));
    if (parser.isSet(QStringLiteral("game")) && command.gameDir.isEmpty()) {
        return error(QStringLiteral("--game needs a folder"), kind);
    }
    if (kind == CommandKind::Check) {
        if (!positional.isEmpty()) {
            return error(QStringLiteral("check takes no arguments: '%1'").arg(positional.first()), kind);
        }
        command.watch = parser.isSet(QStringLiteral("watch"));
        readFormat(parser, {QStringLiteral("text"), QStringLiteral("json")}, kind, command);
        return command;
    }
    // Export needs exactly one category: none and more than one get messages of their own, and
    // first() below relies on there being one.
    if (positional.isEmpty()) {
        return error(QStringLiteral("export needs a category: %1").arg(categoryKeys()), kind);
    }
    if (positional.size() > 1) {
        return error(QStringLiteral("export takes one category, not '%1'").arg(positional.join(u' ')), kind);
    }
    command.category = findCategory(positional.first().toStdString());
    if (!command.category) {
        return error(QStringLiteral("unknown category '%1': %2").arg(positional.first(), categoryKeys()), kind);
    }
    // The command already holds the error here. Going on would fill in a filter and sort keys on
    // top of it.
    if (!readFormat(parser, {QStringLiteral("csv"), QStringLiteral("json")}, kind, command)) {
        return command;
    }
    // The fields in --where and --sort are looked up among this category's columns, which is why
    // the category has to be known before either is read.
    const std::vector<RecordColumn>& columns = recordColumns(*command.category);
    // Parsed only when given, so a missing --where leaves the filter as a new Command has it,
    // while an empty one still goes to parseFilter.
    if (parser.isSet(QStringLiteral("where"))) {
        ParsedFilter where = parseFilter(parser.value(QStringLiteral("where")), columns);
        if (where.error) {
            // The prefix says which option the message is about, since the parser of the
            // expression knows only its text.
            return error(QStringLiteral("--where: ") + where.error->message, kind);
        }
        command.where = std::move(where.filter);
    }
    if (parser.isSet(QStringLiteral("sort"))) {
        ParsedSort sort = parseSortFields(parser.value(QStringLiteral("sort")), columns);
        if (sort.error) {
            return error(QStringLiteral("--sort: ") + sort.error->message, kind);
        }
        command.sortKeys = std::move(sort.keys);
    }
    return command;
}

// `help`, `help export`, `help check`, `help CATEGORY`.
Command parseHelp(const QStringList& arguments) {
    // Works without a Parser, so it knows no options: in `help --help` the second word is looked
    // up as a topic like any other.
    Command command;
    command.kind = CommandKind::Help;
    // Skips the program's name and the word help. For a plain `help` nothing is left, the topic is
    // empty and the command is returned without a topic.
    const QStringList topics = arguments.mid(2);
    if (topics.size() > 1) {
        return error(QStringLiteral("help takes one topic, not '%1'").arg(topics.join(u' ')));
    }
    const QString topic = topics.value(0);
    if (topic.isEmpty()) {
        return command;
    }
    // The command words are tried before the categories, so a category with one of these keys
    // could not be reached here.
    if (topic == ExportWord || topic == CheckWord || topic == DiffWord) {
        command.helpFor = topic == ExportWord  ? CommandKind::Export
                          : topic == CheckWord ? CommandKind::Check
                                               : CommandKind::Diff;
        return command;
    }
    command.helpCategory = findCategory(topic.toStdString());
    if (!command.helpCategory) {
        return error(QStringLiteral("no help on '%1': the topics are export, check, diff and the categories %2")
                         .arg(topic, categoryKeys()));
    }
    return command;
}

} // namespace

// Expects the full list, with the program's name first. It only reads the arguments and reports
// what it found; entering a folder or printing is left to the caller.
Command parseCommandLine(const QStringList& arguments) {
    // Only the word directly after the program's name can choose a command, and value(1) is empty
    // when there is none. A folder called check is therefore taken for the command, while ./check
    // is read as a folder.
    const QString word = arguments.value(1);
    if (word == ExportWord) {
        return parseSubcommand(arguments, CommandKind::Export);
    }
    if (word == CheckWord) {
        return parseSubcommand(arguments, CommandKind::Check);
    }
    if (word == DiffWord) {
        return parseSubcommand(arguments, CommandKind::Diff);
    }
    if (word == HelpWord) {
        return parseHelp(arguments);
    }
    // No command word was found, so the arguments are the window's. The kind of the command is not
    // set on this path and stays as a new Command has it.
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
    // Empty when no argument was given. It is passed on as written, without a look at whether it
    // names a folder or a file.
    command.folder = positional.value(0);
    command.fromDesktop = options.parser.isSet(QStringLiteral("desktop"));
    command.showPage = options.parser.value(QStringLiteral("show-page"));
    command.showRecord = options.parser.value(QStringLiteral("show-record"));
    return command;
}

// Returns an empty string on success and a message otherwise. An empty folder counts as success
// and changes nothing.
QString enterTablesFolder(const QString& folder) {
    if (folder.isEmpty()) {
        return {};
    }
    if (FileNames::kindOf(folder) != FileNames::Kind::Folder) {
        return QStringLiteral("no such folder: %1").arg(folder);
    }
    // The check above does not rule out a failure here, for example a folder that exists but may
    // not be entered. The result is an error number for strerror, with 0 for success.
    if (const int error = FileNames::enter(folder); error != 0) {
        // Both texts go in with one call of arg, so a "%2" in the folder's name is not taken for a
        // marker.
        return QStringLiteral("cannot enter the folder %1: %2")
            .arg(folder, QString::fromLocal8Bit(std::strerror(error)));
    }
    return {};
}

// Writes the help for a Command of kind Help. A category comes first, since its text is made from
// its description and needs no Parser.
QString helpText(const Command& help, const QString& settingsFile) {
    if (help.helpCategory) {
        return categoryHelp(*help.helpCategory);
    }
    // The Parser used for reading the arguments is gone by now, so one is built again from the
    // kind and from whether Qt's options were asked for.
    const Parser options(help.helpFor, help.helpWithQtOptions);
    QString text = options.helpText();
    // The exit statuses and the settings file belong to the program as a whole, so they are added
    // only to its general help.
    if (help.helpFor == CommandKind::Window) {
        text += QStringLiteral("\nExit status:\n"
                               "  0  all went well\n"
                               "  1  check reported problems, or diff found differences\n"
                               "  2  a wrong argument, or a command could not do its job (a table it could not\n"
                               "     read, an output it could not write)\n"
                               "\nSettings file, which holds the game folder and the tables folder last opened:\n"
                               "  %1\n")
                    .arg(settingsFile);
    }
    return text;
}

// For an error in diff this names 'brenk-rudida diff --help'; for one in the window's arguments or
// in help, 'brenk-rudida --help'.
QString moreHelpLine(const Command& error) {
    const QString word = commandWord(error.helpFor);
    return QStringLiteral("Try '%1 --help' for more information.")
        .arg(word.isEmpty() ? ProgramName : ProgramName + u' ' + word);
}
