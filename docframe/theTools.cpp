/*
 * Keeps the application's current tool as an index into toolList and turns button clicks into
 * changes of that index. initTheTools fills the list in a fixed order, so a tool's number is
 * simply its position there. Buttons carry that number, and a click returns through
 * delegateToolChanger::action to setTool. The tool factories are read once, during initTheTools,
 * and newBtnForTool needs that call to have run, because it looks the tool up in the list and
 * hands out the delegate made there.
 */
#include "docframe/theTools.h"

#include "canvas/uiCanvas.h"
#include "docframe/kivView.h"
#include "docframe/toolSelect.h"
#include "docframe/toolTextedit.h"
#include "docframe/toolsInert.h"
#include "docframe/toolsNavigation.h"
#include "foundation/trace.h"
#include "store/ddUtils.h"

// The tool changes even when the event has no canvas; only the notice to the view is skipped. The
// view is given curTool() rather than the button's number, so if setTool ignored an out-of-range
// number, the view hears of the tool that is still current.
void delegateToolChanger::action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant&) {
    auto button = std::dynamic_pointer_cast<toolButtonABLE>(sender);
    if (!button) return;
    theTools::setTool(button->representedTool());
    if (!ev || !ev->stage) return;
    if (auto view = std::dynamic_pointer_cast<kivView>(ev->stage->theDocument))
        view->toolJustChangedByUser(ev, theTools::curTool());
}

namespace theTools {

// Slot 0 exists from the start in both vectors, so the first registerTool call yields number 1 and
// the two stay index for index in step.
std::vector<uiSpriteRef> toolList{nullptr};
std::vector<std::string> toolAccel{std::string()};
std::array<uiSpriteRef, 7> theCreateSet{};
int32_t currentTool = 0;
// The tool number put aside by temporaryNone; 0 means there is nothing to bring back.
int32_t tempBackup = 0;
bool doneOnce = false;
ActionnABLERef delegateChanger;

uiSpriteRef theNULL, theSelecting, theEditing, theBoxEditing, theLinking, theSpacing, theClicking, theCentering,
    theZooming, thePanning, theElasticker, theNotetaking, theElasCreator;

std::function<uiSpriteRef()> elastickerFactory;
std::function<uiSpriteRef()> notetakerFactory;
std::function<uiSpriteRef()> elasPlannerFactory;
std::function<toolButtonABLERef(const std::string&, const ActionnABLERef&)> buttonMaker;

namespace {
// A factory that returns nil is treated like an unset one, so the caller always has a tool to
// register.
uiSpriteRef fromFactory(const std::function<uiSpriteRef()>& factory) {
    uiSpriteRef made = factory ? factory() : nullptr;
    return made ? made : std::make_shared<toolClick>();
}
}  // namespace

void initTheTools() {
    if (doneOnce) {
        trace::put("tools ARE ALREADY inited");
        return;
    }
    // Set before anything is built, so a nested call from a factory or from yieldHook returns at
    // once instead of registering the tools twice.
    doneOnce = true;
    delegateChanger = std::make_shared<delegateToolChanger>();
    theNULL = std::make_shared<toolClick>();
    theSelecting = std::make_shared<toolSelect>();
    theEditing = std::make_shared<toolTextedit>();
    theBoxEditing = std::make_shared<toolClick>();
    thePanning = std::make_shared<toolPan>();
    theZooming = std::make_shared<toolZoom>();
    theCentering = std::make_shared<toolCenter>();
    theClicking = std::make_shared<toolClick>();
    theLinking = std::make_shared<toolClick>();
    theSpacing = std::make_shared<toolClick>();
    theElasticker = fromFactory(elastickerFactory);
    theNotetaking = fromFactory(notetakerFactory);
    theElasCreator = fromFactory(elasPlannerFactory);

    // Assigned, not appended: the slot is already there, and appending would give the null tool
    // number 1 and shift all the others.
    toolList[0] = theNULL;
    // Only the order of these calls sets the numbers; the accelerator text plays no part.
    // theBoxEditing becomes 3 and theLinking 4, whatever digits their accelerators hold.
    registerTool(theSelecting, "01s");
    registerTool(theEditing, "2t");
    registerTool(theBoxEditing, "4b");
    registerTool(theLinking, "3l");
    registerTool(theSpacing, "8");
    registerTool(theClicking, "ca");
    registerTool(theCentering, "x");
    registerTool(theZooming, "z");
    registerTool(thePanning, "v");
    registerTool(theElasticker, "e");
    registerTool(theNotetaking, "n");
    registerTool(theElasCreator, "p");
    // Twelve tools and the null tool are in the list by now, so kind k gets number 12 + k: kind 1
    // is 13 and kind 6 is 18.
    for (int32_t kind = 1; kind <= 6; ++kind) {
        theCreateSet[size_t(kind)] = std::make_shared<toolCreate>(kind);
        registerTool(theCreateSet[size_t(kind)], "");
        if (ddUtils::yieldHook) ddUtils::yieldHook();
    }
}

void registerTool(const uiSpriteRef& tool, const std::string& accelerator) {
    toolList.push_back(tool);
    toolAccel.push_back(accelerator);
}

uiSpriteRef curTool() {
    if (currentTool < 0 || size_t(currentTool) >= toolList.size()) return nullptr;
    return toolList[size_t(currentTool)];
}

int32_t curToolIndex() { return currentTool; }

void privSetTool(int32_t number) {
    if (number != currentTool) currentTool = number;
}

void setTool(const uiSpriteRef& tool) {
    if (!tool) {
        trace::put("HUH? // \\\\ // \\\\ trying to set a NIL tool!!");
        return;
    }
    // Testing for n > 0 rejects both -1 (unregistered) and 0, so the null tool can be made current
    // only by number or through temporaryNone.
    const int32_t n = isToolRegistered(tool);
    if (n > 0) privSetTool(n);
}

void setTool(int32_t number) {
    if (number >= 0 && size_t(number) < toolList.size()) privSetTool(number);
}

int32_t isToolRegistered(const uiSpriteRef& tool) {
    // Before initTheTools slot 0 is empty, and a nil argument would otherwise match it and be
    // reported as tool 0.
    if (!tool) return -1;
    for (size_t i = 0; i < toolList.size(); ++i)
        if (toolList[i] == tool) return int32_t(i);
    return -1;
}

toolButtonABLERef newBtnForTool(const std::string& iconName, const uiSpriteRef& tool, const uiSpriteRef& display,
                                const std::string& rollOverText) {
    // The null tool has number 0 and passes the check below, so a button can be made for it.
    const int32_t n = isToolRegistered(tool);
    if (n < 0) {
        trace::put("ERREUR :: tool nonexistent ???,  WHEN toolname=" + iconName);
        return nullptr;
    }
    toolButtonABLERef button = buttonMaker ? buttonMaker(iconName, delegateChanger) : nullptr;
    if (!button) {
        trace::put("ERREUR :: theToolsManager.newBtnForTool() --> nil,  WHEN toolname=" + iconName);
        return nullptr;
    }
    button->setRepresentedTool(n);
    button->setRollOverDisplay(display);
    button->setRollOverTip(rollOverText);
    return button;
}

void temporaryNone() {
    // A second call while the null tool is current would remember the null
    // tool and the matching temporaryBack could bring nothing back.
    if (currentTool > 0) tempBackup = currentTool;
    // With tool 8 current, the first call remembers 8 and sets 0. A second call leaves the 8
    // alone, and temporaryBack then restores it.
    currentTool = 0;
}

void temporaryBack() {
    // A tool chosen in the meantime wins: if 8 was remembered and a button has since set 9,
    // currentTool is not below 1 and 9 stays.
    if (tempBackup > 0 && currentTool < 1) currentTool = tempBackup;
}

void resetForTesting() {
    // One empty slot remains, not none, because initTheTools writes to toolList[0]. The factories
    // and buttonMaker keep their values.
    toolList.assign(1, nullptr);
    toolAccel.assign(1, std::string());
    theCreateSet.fill(nullptr);
    currentTool = 0;
    tempBackup = 0;
    doneOnce = false;
    delegateChanger.reset();
    for (uiSpriteRef* g : {&theNULL, &theSelecting, &theEditing, &theBoxEditing, &theLinking, &theSpacing,
                           &theClicking, &theCentering, &theZooming, &thePanning, &theElasticker, &theNotetaking,
                           &theElasCreator})
        g->reset();
}

}  // namespace theTools
