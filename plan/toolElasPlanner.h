#pragma once
// The plan elasticker tool: a press on the storyline view makes a new plan
// elasticker there, its text open for typing.
#include "canvas/uiSprite.h"

class toolElasPlanner : public uiSprite {
public:
    bool mouseDown(const uiEventRef& ev) override;
    // The elasticker cursor.
    void mouseMove(const uiEventRef& ev) override;
};
