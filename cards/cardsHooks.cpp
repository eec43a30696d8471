#include "cards/cardsHooks.h"

#include "buttons/btnHooks.h"
#include "buttons/rollOverDisplay.h"
#include "cards/drelWPview.h"
#include "platform/Numbers.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"

namespace cardsHooks {

std::function<uiSpriteRef(const uiSpriteRef&)> magicHatButton;
std::function<btnToolRef(const std::shared_ptr<drelWPview>&, const uiSpriteRef&)> addTaskButton;

namespace {

// Null when the shared display is unset or is not a rollOverDisplay.
rollOverDisplayRef topDisplay() { return std::dynamic_pointer_cast<rollOverDisplay>(globDrel::ROtoptoolDisplay); }

// The add-task button while the panels' one is not wired: a press that the
// button takes opens the schedule's menu under it, the null tool current
// and the button down until the menu closes.
class addTaskStandIn : public btnTool {
public:
    explicit addTaskStandIn(const std::shared_ptr<drelWPview>& schedule)
        : btnTool(nullptr, "tool", "ico ADDTASK2", true, true, nullptr, topDisplay(), globDrel::MU("ro recMenu")),
          view(schedule) {}
    bool mouseDown(const uiEventRef& ev) override {
        if (!btnTool::mouseDown(ev)) return false;
        // The press is ended at once with the same event, before the menu opens; state is set to 1
        // only afterwards.
        btnTool::mouseUp(ev, ev);
        auto schedule = view.lock();
        if (!schedule || !ev || !ev->stage) return false;
        if (btnHooks::temporaryNone) btnHooks::temporaryNone();
        state = 1;
        const bPointRef at = loc;
        const double x = at ? at->x : 0, y = at ? at->y : 0;
        // The menu opens 4 left of and 10 below loc: a button at (100, 50) gives (96, 60).
        return schedule->popupShow(ev, double(plat::toInt32(x - 4)), double(plat::toInt32(y + 10)));
    }
    // Weak, so the button does not keep its schedule alive; once that is gone, a press answers
    // false.
    std::weak_ptr<drelWPview> view;
};

}  // namespace

uiSpriteRef makeMagicHat() {
    if (magicHatButton)
        if (uiSpriteRef b = magicHatButton(globDrel::ROtoptoolDisplay)) return b;
    return std::make_shared<btnTool>(nullptr, "tool", "ico HAZARD", false, false, nullptr, topDisplay(),
                                     globDrel::MU("ro haz"));
}

btnToolRef makeAddTask(const std::shared_ptr<drelWPview>& schedule) {
    if (addTaskButton)
        if (btnToolRef b = addTaskButton(schedule, globDrel::ROtoptoolDisplay)) return b;
    return std::make_shared<addTaskStandIn>(schedule);
}

// Only later make calls are affected.
void reset() {
    magicHatButton = nullptr;
    addTaskButton = nullptr;
}

}  // namespace cardsHooks
