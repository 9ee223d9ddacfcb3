#pragma once

class QObject;
class QAccessibleInterface;
class QString;

// Makes the category lists readable by screen readers: the list is a list of
// named rows, the selected row is marked, and a row's press action selects it
// just as a mouse press does.
namespace GridAccessible {
void installFactory();
// Tells assistive tools that `row` of `grid` became the selected row.
void notifySelection(QObject* grid, int row);
} // namespace GridAccessible
