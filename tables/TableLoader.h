#pragma once

#include "app/core/AppError.h"
#include "tables/CategoryTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads the tackle table files ("lures.st3" and the others).
//
// A table file holds the record count on its first line, then the cells one
// per line, column by column. Input errors are raised as AppError with the
// fixed messages the user sees ("File not found", "Invalid numeric input", ...).
namespace TableLoader {

// An input error that the system reported and that the user is shown by its number alone
// ("I/O error 40"): the number tells what happened.
class NumberedIoError : public AppError {
public:
    NumberedIoError(const std::string& message, int systemError)
        : AppError(message)
        , m_systemError(systemError) {}
    int systemError() const { return m_systemError; }

private:
    int m_systemError;
};

// Reads the count token of a table file: digits in the signed 32-bit range, or
// hexadecimal after "$", "x", "X", "0x" or "0X", with an optional sign.
// Returns nothing when the token is not such an integer.
std::optional<std::int32_t> parseCountToken(std::string_view token);

// Parses a whole table file held in memory into `table` and returns the declared count.
// Throws AppError("Invalid numeric input") for a bad count token, leaving `table` as it was.
std::int32_t parseTable(std::string_view bytes, int columnCount, CategoryTable& table);

// Loads `fileName` (looked up in the working folder) into `table` and stores
// the declared count in `count`. On an error neither is changed. A file larger than 4 GiB is
// refused as the system refuses a file too large ("I/O error 27"), and one that needs more memory
// than the process can have as the system reports a lack of memory ("I/O error 12").
void LoadCategoryTable(const std::string& fileName, int columnCount, CategoryTable& table, std::int32_t& count);

} // namespace TableLoader
