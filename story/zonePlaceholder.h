#pragma once
// The view shown for a zone whose view has no maker yet: an empty view that
// is bound to nothing in the store, so it reads and writes no record. It
// reports -(n + 10000) as its identifier number, n being its index in the
// story's views.
#include <cstdint>
#include <memory>

#include "docframe/kivView.h"

class zonePlaceholder : public kivView {
public:
    zonePlaceholder();
    void setPID(int32_t index);
    int32_t pID() const override { return myN; }
    void loadContent() override {}
    void drawBackground(const uiEventRef&, const bGraphicsRef&, const bGraphicsRef&) override {}

    int32_t myN = 0;
};
