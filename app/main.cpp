#include "BuildConfig.h"
#include "app/commands/CommandGuard.h"
#include "app/commands/CommandLine.h"
#include "app/commands/Commands.h"
#include "app/core/GameFolder.h"
#include "app/startup/Startup.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

void write(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

// The commands that need no window run without a display, on a core application.
int runWithoutWindow(int argc, char** argv, const Command& command) {
    QCoreApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("brenk-rudida"));
    application.setApplicationVersion(QString::fromLatin1(BuildConfig::Version));
    const CommandOutput output{[](std::string_view text) { write(stdout, text); },
                               [](std::string_view text) { write(stderr, text); }};
    switch (command.kind) {
    case CommandKind::Help:
        write(stdout, helpText(command.helpFor).toStdString());
        return 0;
    case CommandKind::Version:
        write(stdout, "brenk-rudida " + std::string(BuildConfig::Version) + "\n");
        return 0;
    case CommandKind::Export:
        return runGuarded(output.err, [&] { return runExport(command, currentProgramDir(), output); });
    case CommandKind::Check:
        return runGuarded(output.err, [&] { return runCheck(command, currentProgramDir(), output); });
    default:
        return 2;
    }
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const Command command = parseCommandLine(arguments);
    if (command.kind == CommandKind::Error) {
        write(stderr,
              "brenk-rudida: " + command.error.toStdString() + "\nTry 'brenk-rudida --help' for more information.\n");
        return 2;
    }
    if (command.kind != CommandKind::Window) {
        return runWithoutWindow(argc, argv, command);
    }
    // The tables come from the working folder: a folder given on the command line becomes it.
    if (const QString error = enterTablesFolder(command.folder); !error.isEmpty()) {
        write(stderr, "brenk-rudida: " + error.toStdString() + "\n");
        return 2;
    }
    return runProgram(argc, argv);
}
