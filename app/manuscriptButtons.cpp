#include "app/manuscriptButtons.h"

#include <memory>
#include <string>

#include "buttons/btnTool.h"
#include "buttons/rollOverDisplay.h"
#include "docframe/theTools.h"
#include "manuscript/drelEditView.h"
#include "manuscript/manuscriptHooks.h"
#include "product/globDrelTexts.h"

namespace juxStartup {

namespace {

uiSpriteRef iconButton(const ActionnABLERef& responder, const std::string& icon, const uiSpriteRef& display,
                       const std::string& tipKey) {
    return std::make_shared<btnTool>(responder, "tool", icon, false, false, nullptr,
                                     std::dynamic_pointer_cast<rollOverDisplay>(display), globDrel::MU(tipKey));
}

}  // namespace

void wireManuscriptButtons() {
    using namespace manuscriptHooks;
    if (!magicHatButton)
        magicHatButton = [](const uiSpriteRef& display) { return iconButton(nullptr, "ico HAZARD", display, "ro haz"); };
    if (!linkingWordsButton)
        linkingWordsButton = [](const std::shared_ptr<drelEditView>& view, const uiSpriteRef& display) {
            // The linking-words icon is named by the edition's text table.
            return iconButton(view, globDrel::MU("WORELA"), display, "ro morel");
        };
    if (!elastickerMenuButton)
        elastickerMenuButton = [](const std::shared_ptr<drelEditView>&, const uiSpriteRef& display) {
            return iconButton(nullptr, "ico ELASMENU", display, "ro elas?");
        };
    if (!noteToolButton)
        noteToolButton = [](const std::shared_ptr<drelEditView>&, const uiSpriteRef& display) -> uiSpriteRef {
            // The registry's button for the note tool: it makes the tool current.
            return std::dynamic_pointer_cast<uiSprite>(
                theTools::newBtnForTool("ico NEWNOTE", theTools::theNotetaking, display, globDrel::MU("ro note")));
        };
    if (!styleMenuButton)
        styleMenuButton = [](const std::shared_ptr<drelEditView>&, const uiSpriteRef& display) {
            return iconButton(nullptr, "ico STYLE", display, "ro stylemenu");
        };
}

}  // namespace juxStartup
