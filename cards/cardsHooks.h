#pragma once
// The buttons of the card sheets that higher layers make: the random-idea
// button (the ideas layer) and the schedule's add-task button (the tool
// panels). Set in app/wiring.cpp; unset, the stand-ins said beside them.
#include <functional>
#include <memory>

#include "buttons/btnTool.h"
#include "canvas/uiSprite.h"

class drelWPview;

namespace cardsHooks {

// The random-idea button, with the roll-over display it shows its tip in.
// Unset: a tool button with the hat's picture and tip that does nothing.
extern std::function<uiSpriteRef(const uiSpriteRef& display)> magicHatButton;
// The schedule's add-task button for that schedule. Unset: a button of this
// layer that opens the schedule's add-task menu as the panels' one does.
extern std::function<btnToolRef(const std::shared_ptr<drelWPview>& schedule, const uiSpriteRef& display)> addTaskButton;

// The buttons as the sheets make them (the hook's, else the stand-in's).
uiSpriteRef makeMagicHat();
btnToolRef makeAddTask(const std::shared_ptr<drelWPview>& schedule);

// Both unset (tests).
void reset();

}  // namespace cardsHooks
