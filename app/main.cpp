#include "BuildConfig.h"
#include "app/commands/CheckWatch.h"
#include "app/commands/CommandGuard.h"
#include "app/commands/CommandLine.h"
#include "app/commands/Commands.h"
#include "app/commands/DiffCommand.h"
#include "app/commands/StandardStreams.h"
#include "app/commands/TextOutput.h"
#include "app/core/FileNames.h"
#include "app/core/GameFolder.h"
#include "app/core/TablesFolder.h"
#include "app/startup/Startup.h"

#include <QCoreApplication>

namespace {

// "brenk-rudida: <message>" on standard error: names from the command line as the bytes they came in as, with
// what a terminal would act on escaped.
void sayError(const QString& message) {
    std::string line = "brenk-rudida: ";
    appendTerminalText(line, FileNames::encode(message).toStdString());
    StandardStreams::writeErr(line + '\n');
}

// The commands that need no window run without a display, on a core application.
int runWithoutWindow(int argc, char** argv, const Command& command) {
    QCoreApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("brenk-rudida"));
    application.setApplicationVersion(QString::fromLatin1(BuildConfig::Version));
    const CommandOutput output{StandardStreams::writeOut, StandardStreams::writeErr};
    switch (command.kind) {
    case CommandKind::Help:
        StandardStreams::writeOut(helpText(command, settingsLocationFor(currentProgramDir()).fileName).toStdString());
        return 0;
    case CommandKind::Version:
        StandardStreams::writeOut("brenk-rudida " + std::string(BuildConfig::Version) + "\n");
        return 0;
    case CommandKind::Export:
        return runGuarded(output.err, [&] { return runExport(command, currentProgramDir(), output); });
    case CommandKind::Check:
        if (command.watch) {
            return runGuarded(output.err, [&] { return runCheckWatch(command, currentProgramDir(), output); });
        }
        return runGuarded(output.err, [&] { return runCheck(command, currentProgramDir(), output); });
    case CommandKind::Diff:
        return runGuarded(output.err, [&] { return runDiff(command, currentProgramDir(), output); });
    default:
        return 2;
    }
}

// The window, on the tables of the folder that the command line names, or of the working folder.
int runWindow(int argc, char** argv, const Command& command) {
    // The tables come from the working folder: a folder given on the command line, or the folder of a table
    // file given there, becomes it.
    TablesStart tables;
    tables.fromDesktop = command.fromDesktop;
    tables.showPage = command.showPage;
    tables.showRecord = command.showRecord;
    if (!command.folder.isEmpty()) {
        const TablesFolder::Argument argument = TablesFolder::fromArgument(command.folder);
        QString error = argument.error;
        if (error.isEmpty()) {
            tables.openedFolder = FileNames::absolute(argument.folder);
            error = enterTablesFolder(argument.folder);
        }
        if (!error.isEmpty()) {
            sayError(error);
            return 2;
        }
    }
    if (command.folder.isEmpty() && !TablesFolder::holdsTables(QStringLiteral("."))) {
        const QString samples = bundledSampleTables(currentProgramDir());
        if (!samples.isEmpty() && TablesFolder::holdsTables(samples) && FileNames::enter(samples) == 0) {
            // As from the menu: the folder last opened, where it still holds tables, else the samples.
            tables.fromDesktop = true;
        }
    }
    return runProgram(argc, argv, tables);
}

int run(int argc, char** argv) {
    // Kept as the bytes they are: a folder's name need not be UTF-8.
    const QStringList arguments = FileNames::programArguments(argc, argv);
    const Command command = parseCommandLine(arguments);
    switch (command.kind) {
    case CommandKind::Error:
        sayError(command.error);
        StandardStreams::writeErr(moreHelpLine(command).toStdString() + '\n');
        return 2;
    case CommandKind::Window:
        return runWindow(argc, argv, command);
    default: {
        const int status = runWithoutWindow(argc, argv, command);
        // What the command wrote is only safe once standard output is closed without an error.
        StandardStreams::closeOut();
        return status;
    }
    }
}

} // namespace

int main(int argc, char** argv) {
    StandardStreams::guard();
    try {
        return run(argc, argv);
    } catch (const StandardStreams::WriteFailed& failure) {
        StandardStreams::reportWriteError(failure);
        return 2;
    }
}
