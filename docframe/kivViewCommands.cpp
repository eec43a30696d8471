// The view's printing, which later work fills: until then each does nothing
// or answers none.
#include "docframe/kivView.h"

void kivView::print(const uiEventRef&) {}
void kivView::printSetup(const uiEventRef&) {}
bGraphicsRef kivView::printPrepare(const uiEventRef&) { return nullptr; }
void kivView::printPages(const uiEventRef&, const bGraphicsRef&) {}
void kivView::printHeaders(const uiEventRef&, const bGraphicsRef&) {}
void kivView::printSetupInternal(const uiEventRef&) {}
