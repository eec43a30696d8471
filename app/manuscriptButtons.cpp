#include "app/manuscriptButtons.h"

#include <memory>
#include <string>

#include "buttons/btnHooks.h"
#include "buttons/btnTool.h"
#include "buttons/rollOverDisplay.h"
#include "docframe/theTools.h"
#include "manuscript/drelEditView.h"
#include "manuscript/manuscriptHooks.h"
#include "platform/core/Numbers.h"
#include "product/globDrelTexts.h"

namespace juxStartup {

namespace {

// A tool-panel button that pops one of the manuscript view's menus: drawn
// pressed while the menu is open (the view puts it back), the current tool
// suspended meanwhile; the press goes on to the menu. It is a toggling
// button: its pressed look (hit area included) exists, so a button left
// pressed by a choice still takes the next press.
class btnManuscriptMenu : public btnTool {
public:
    btnManuscriptMenu(const std::shared_ptr<drelEditView>& view, const std::string& icon, const uiSpriteRef& display,
                      const std::string& tipKey)
        : btnTool(nullptr, "tool", icon, true, false, nullptr, std::dynamic_pointer_cast<rollOverDisplay>(display),
                  globDrel::MU(tipKey)),
          view_(view) {}
    bool mouseDown(const uiEventRef& ev) override {
        auto v = view_.lock();
        if (!v || !ev) return false;
        if (rollover) rollover->leaveSprite(ev, true);
        btnHooks::callTemporaryNone();
        state = 1;
        mustRedraw(ev, 0);
        const int32_t x = loc ? plat::toInt32(loc->x) : 0, y = loc ? plat::toInt32(loc->y) : 0;
        return v->popupShow(ev, x - 4, y + 10);
    }

private:
    std::weak_ptr<drelEditView> view_;
};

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
        elastickerMenuButton = [](const std::shared_ptr<drelEditView>& view, const uiSpriteRef& display) {
            return uiSpriteRef(std::make_shared<btnManuscriptMenu>(view, "ico ELASMENU", display, "ro elas?"));
        };
    if (!noteToolButton)
        noteToolButton = [](const std::shared_ptr<drelEditView>&, const uiSpriteRef& display) -> uiSpriteRef {
            // The registry's button for the note tool: it makes the tool current.
            return std::dynamic_pointer_cast<uiSprite>(
                theTools::newBtnForTool("ico NEWNOTE", theTools::theNotetaking, display, globDrel::MU("ro note")));
        };
    if (!styleMenuButton)
        styleMenuButton = [](const std::shared_ptr<drelEditView>& view, const uiSpriteRef& display) {
            return uiSpriteRef(std::make_shared<btnManuscriptMenu>(view, "ico STYLE", display, "ro stylemenu"));
        };
}

}  // namespace juxStartup
