#pragma once

#include "ui/BrenkStringGrid1.h"

#include <QByteArray>
#include <string_view>

class QTabWidget;
class QWidget;

// The hook link of the Lures and Flies pages: their "J" button looks the hook
// reference that the page shows up among the hooks' REF codes.

// The first row of the Hooks list whose REF code equals `reference` exactly,
// byte for byte: no case folding, nothing trimmed. -1 when none does.
int findHookRow(const TStringGrid& hooks, std::string_view reference);

// How many pages the page control that holds `page` steps forward from it to reach the Hooks page,
// going round past the last page as its own stepping does: it follows from the pages' order. 0 when
// `page` is no page of a page control, or that control has no Hooks page.
int pagesToHooks(const QWidget& page);

// Shows the hook whose REF code is `reference`: steps `pages` `pagesForward`
// pages on, which brings the Hooks page to the front, and selects the hook's
// row (a fill and a scroll, unless it is selected already). A reference that
// names no hook changes nothing.
void followHookLink(QTabWidget& pages, int pagesForward, TStringGrid& hooks, const QByteArray& reference);
