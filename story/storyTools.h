#pragma once
// The tool buttons of the story window's panels: the text-edit, selection
// and pan tools of the tool registry.
#include <string>

#include "buttons/btnTool.h"
#include "buttons/rollOverDisplay.h"

namespace storyTools {

enum class Tool { Editing, Selecting, Panning };

// The button of the registry's tool, with its picture and tip (translated).
btnToolRef toolButton(Tool tool, const std::string& iconName, const rollOverDisplayRef& display,
                      const std::string& tip);

}  // namespace storyTools
