/*
 * Keeps the button makers as replaceable globals and calls them only when set.
 */
#include "cards/sheetButtons.h"

namespace sheetButtons {

std::function<uiSpriteRef(const uiSpriteRef&)> magicHatButton;
std::function<btnToolRef(const menuPopupTriggableRef&, const uiSpriteRef&)> taskMenuButton;

uiSpriteRef makeMagicHat(const uiSpriteRef& display) { return magicHatButton ? magicHatButton(display) : nullptr; }

btnToolRef makeTaskMenu(const menuPopupTriggableRef& sheet, const uiSpriteRef& display) {
    return taskMenuButton ? taskMenuButton(sheet, display) : nullptr;
}

// Assigning nullptr empties a std::function, so later calls give nil instead of throwing.
void reset() {
    magicHatButton = nullptr;
    taskMenuButton = nullptr;
}

}  // namespace sheetButtons
