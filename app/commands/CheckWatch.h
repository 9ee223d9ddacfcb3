#pragma once

#include "app/commands/Commands.h"

// `check --watch`: checks the tables, then watches the folder's ten table files and checks again after each
// burst of saves, whether an editor rewrites a file in place or renames a new one over it, each report after a
// separator with the time. A folder that disappears is reported and watched until it comes back. Ends when
// interrupted (Ctrl+C), with status 0; with status 2 when the folder is not there at the start. Needs a running
// Qt application; the time it waits for a burst of saves to end is BRENK_WATCH_DEBOUNCE_MS milliseconds when
// that is set (tests shorten it).
int runCheckWatch(const Command& command, const QString& programDir, const CommandOutput& output);
