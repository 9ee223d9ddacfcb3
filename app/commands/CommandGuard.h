#pragma once

#include "app/commands/TextOutput.h"

#include <functional>

// Runs a command so that no exception leaves it: one that does ends the command with the status 2
// and a line on `err` that says what went wrong ("out of memory" for an allocation that failed).
// Returns the command's own status otherwise. A write that failed goes on to where the program reports it.
int runGuarded(const TextSink& err, const std::function<int()>& command);
