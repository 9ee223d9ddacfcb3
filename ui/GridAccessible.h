#pragma once

class TStringGrid;

// Makes the category lists readable by screen readers: the list is a list of
// named rows, the selected row is marked, and a row's press action selects it
// just as a mouse press does.
//
// A list that takes the keyboard focus is announced as its chosen row, focused,
// and so is each move of the choice while the list has the focus: screen readers
// then read the record and its place in the list, as they do in other programs'
// lists, and not an empty list.
namespace GridAccessible {
void installFactory();
// Tells assistive tools that the chosen row of `grid` moved from `previous` to `row`.
void notifySelection(TStringGrid* grid, int previous, int row);
} // namespace GridAccessible
