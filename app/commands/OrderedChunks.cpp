/*
 * Picks the worker count; hardware_concurrency() may return 0, which becomes 1.
 */
#include "app/commands/OrderedChunks.h"

int OrderedChunks::workersHere() {
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}
