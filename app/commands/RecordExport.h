#pragma once

#include "app/commands/CommandLine.h"
#include "app/commands/TextOutput.h"

#include <QString>
#include <QStringList>
#include <span>

class CategoryTable;
class RecordText;
struct CategoryDescription;
struct FieldDesign;

// Exports a category's records as its page shows them.

// The columns of the export: "Name", one column per field that shows the record, named by its
// caption as the page shows it, and "Picture" where the category has pictures (recordColumns()).
QStringList exportColumns(const CategoryDescription& category);

// The value that the export writes for `field` of `record`, as the page shows it. (The picture's column is
// written as the path that a PictureFinder finds.)
QString exportedText(const FieldDesign& field, const RecordText& record);

// Writes the first `records` records of `table`: as CSV with a header row (RFC 4180, UTF-8),
// or as a JSON array of objects with the same keys. Values are what the page shows: decoded
// words, units, flags, the bait sizes worked out (with a point as the decimal separator), the
// colour as #rrggbb, the picture as the path found in `gameDir` (empty when there is none). A
// code that leaves its field as it was exports as empty. A long table is written by `workers`
// threads side by side (0: one for each processor, at most four), the output the same.
void exportRecords(const CategoryDescription& category, const CategoryTable& table, int records, const QString& gameDir,
                   OutputFormat format, BufferedOutput& out, int workers = 0);

// The same for the records of the rows given, in the order given (those a filter let pass, sorted).
void exportRows(const CategoryDescription& category, const CategoryTable& table, std::span<const int> rows,
                const QString& gameDir, OutputFormat format, BufferedOutput& out, int workers = 0);
