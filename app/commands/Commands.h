#pragma once

#include "app/commands/CommandLine.h"
#include "app/commands/TextOutput.h"

// The two commands that work without a window. Each returns the program's exit status.

// Where a command writes: its output, and its messages.
struct CommandOutput {
    TextSink out;
    TextSink err;
};

// `export`: every record of the category on `out`. Status 0, or 2 when the table could not be read.
int runExport(const Command& command, const QString& programDir, const CommandOutput& output);

// `check`: every problem of the ten tables on `out`. Status 0 when there is none, 1 when
// problems were reported, 2 when nothing could be checked.
int runCheck(const Command& command, const QString& programDir, const CommandOutput& output);
