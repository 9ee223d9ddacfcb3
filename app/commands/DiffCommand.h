#pragma once

#include "app/commands/Commands.h"

// `diff`: what the tables of the command's other folder change against those of its base folder, category by
// category, on `out`. Status 0 when both hold the same records in the same order, 1 when they differ, 2 when
// nothing could be compared.
int runDiff(const Command& command, const QString& programDir, const CommandOutput& output);
