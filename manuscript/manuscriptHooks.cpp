/*
 * Defines the hooks as global function objects, empty at start and emptied again by reset.
 */
#include "manuscript/manuscriptHooks.h"

namespace manuscriptHooks {

std::function<uiSpriteRef(const uiSpriteRef&)> magicHatButton;
viewButtonMaker linkingWordsButton;
std::function<uiSpriteRef(const std::shared_ptr<drelEditView>&)> linkingWordsPalette;
viewButtonMaker elastickerMenuButton;
viewButtonMaker noteToolButton;
viewButtonMaker styleMenuButton;
std::function<uiSpriteRef(const std::shared_ptr<drelPage>&)> stylesDialog;

// A hook added above needs its line here too, or a closure set by one test stays for the next.
void reset() {
    magicHatButton = nullptr;
    linkingWordsButton = nullptr;
    linkingWordsPalette = nullptr;
    elastickerMenuButton = nullptr;
    noteToolButton = nullptr;
    styleMenuButton = nullptr;
    stylesDialog = nullptr;
}

}  // namespace manuscriptHooks
