#pragma once
// The elasticker tool: sticks the manuscript view's floating elasticker, or
// a new free one, at the first character of the clicked word, as one undo
// step, then hands over to the text tool. A click on empty canvas drops the
// floating elasticker. Every press ends at the tool (it answers false).
#include "canvas/uiSprite.h"

class toolElasticker : public uiSprite {
public:
    bool mouseDown(const uiEventRef& ev) override;
    // The elasticker cursor.
    void mouseMove(const uiEventRef& ev) override;
};
