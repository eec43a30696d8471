/*
 * Builds a panel button for one of three tools: it asks the tool registry first and falls back to
 * a plain button with the same picture and tip.
 */
#include "story/storyTools.h"

#include "docframe/theTools.h"

namespace storyTools {

btnToolRef toolButton(Tool tool, const std::string& iconName, const rollOverDisplayRef& display,
                      const std::string& tip) {
    const uiSpriteRef& registered = tool == Tool::Editing     ? theTools::theEditing
                                    : tool == Tool::Selecting ? theTools::theSelecting
                                                              : theTools::thePanning;
    toolButtonABLERef made = theTools::newBtnForTool(iconName, registered, display, tip);
    // The cast also gives null, and the fallback runs, when the registry's sprite is not a
    // btnTool.
    if (auto b = made ? std::dynamic_pointer_cast<btnTool>(made->asToolSprite()) : nullptr) return b;
    // Without the registry the panel still shows the tool's picture and tip.
    auto b = btnTool::make(nullptr, "tool", iconName, true, false, nullptr);
    b->rollover = display;
    b->rollOverText = tip;
    return b;
}

}  // namespace storyTools
