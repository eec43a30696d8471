#pragma once
// The tool-panel buttons that the card sheets put in their button rows but
// that are built by the folders above them: the random-idea button (first
// in the rows of the project, characters, objects and places sheets) and the
// writing schedule's add-task menu button. app/wiring.cpp sets the makers;
// an unset maker gives no button (the sheet leaves a gap).
#include <functional>

#include "buttons/btnTool.h"
#include "canvas/menus/menuInterfaces.h"
#include "canvas/uiInterfaces.h"

namespace sheetButtons {

// The random-idea button, given the top panel's roll-over display.
extern std::function<uiSpriteRef(const uiSpriteRef& display)> magicHatButton;
// The add-task button of the schedule sheet: it opens the sheet's menu
// through the sheet's popupShow; the sheet puts it back untoggled when the
// menu closes.
extern std::function<btnToolRef(const menuPopupTriggableRef& sheet, const uiSpriteRef& display)> taskMenuButton;

// The button the maker gives, or nil while it is unset (the sheet then
// puts a gap, an empty sprite, in its place).
uiSpriteRef makeMagicHat(const uiSpriteRef& display);
btnToolRef makeTaskMenu(const menuPopupTriggableRef& sheet, const uiSpriteRef& display);

// Every maker back to unset (tests).
void reset();

}  // namespace sheetButtons
