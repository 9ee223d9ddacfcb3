#pragma once

// Makes the page control read as its pages: its tab row is a list of page tabs, the tabs alone
// (Qt counts its two scroll buttons among them, which a screen reader then counts among the
// pages: "Rods, 8 of 13"), and the tab row that takes the focus is announced as its current tab.
// The stack that holds the pages reads as a plain container, which screen readers pass over.
namespace PageControlAccessible {
void installFactory();
} // namespace PageControlAccessible
