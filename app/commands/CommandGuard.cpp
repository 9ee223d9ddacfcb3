/*
 * Turns an exception that escapes a command into a message on the error sink and a failing status.
 */
#include "app/commands/CommandGuard.h"

#include "app/commands/StandardStreams.h"

#include <exception>
#include <new>
#include <string>

int runGuarded(const TextSink& err, const std::function<int()>& command) {
    std::string failure;
    try {
        return command();
    } catch (const StandardStreams::WriteFailed&) {
        // Said as a write error, where the program ends.
        throw;
    } catch (const std::bad_alloc&) {
        // This handler must stand before the next one, which would also catch bad_alloc.
        failure = "out of memory";
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "an unknown failure";
    }
    std::string line = "brenk-rudida: ";
    appendTerminalText(line, failure);
    err(line + '\n');
    return 2;
}
