#include "story/storyTools.h"

#include "canvas/uiSprite.h"

namespace storyTools {

// Stands in for the tool registry until it exists: each button stands for a
// tool sprite of its own, numbered as the registry numbers them.
btnToolRef toolButton(Tool tool, const std::string& iconName, const rollOverDisplayRef& display,
                      const std::string& tip) {
    const int32_t index = tool == Tool::Editing ? 1 : tool == Tool::Selecting ? 2 : 3;
    return btnTool::makeForTool(iconName, std::make_shared<uiSprite>(), index, display, tip);
}

}  // namespace storyTools
