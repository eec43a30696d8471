// The interface layer of the story window: the top tool panel, the zone bar
// and the two scroll bars over the current view.
#include <algorithm>

#include "buttons/btnCommands.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiLayer.h"
#include "canvas/uiList.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "docframe/globDrelView.h"
#include "story/drelDocument.h"
#include "story/storyTools.h"

namespace {

// The scroll bars' thickness, which is also the length of their arrows at
// the inner end of each arrow zone, and the room between the zone buttons'
// pictures and the horizontal bar's left arrow.
constexpr int32_t kScrollBarThickness = 16;
constexpr int32_t kClearOfZoneButtons = 4;

rollOverDisplayRef display(const uiSpriteRef& sprite) { return std::dynamic_pointer_cast<rollOverDisplay>(sprite); }

// An inert tool button with its picture and tip, standing for a button whose
// maker is not set.
btnToolRef inertButton(const std::string& iconName, const rollOverDisplayRef& tips, const std::string& tipKey) {
    auto b = btnTool::make(nullptr, "tool", iconName, false, false, nullptr);
    b->rollover = tips;
    b->rollOverText = globDrel::MU(tipKey);
    // A picture wider than the skin (the zoom scale) takes its own room.
    if (b->icon[0] && b->icon[0]->width() > b->width) b->width = b->icon[0]->width();
    return b;
}

btnToolRef made(const std::function<btnToolRef(const rollOverDisplayRef&)>& maker, const rollOverDisplayRef& tips,
                const std::string& iconName, const std::string& tipKey) {
    if (maker) {
        if (btnToolRef b = maker(tips)) return b;
    }
    return inertButton(iconName, tips, tipKey);
}

}  // namespace

void drelDocument::initInterfaceLayer() {
    uiCanvasRef canvas = theCanvas();
    interfaceLayer = uiLayer::make();
    canvas->theInterface = interfaceLayer;
    auto panels = uiList::make();
    interfaceLayer->setSpriteVisible(1, panels);
    spaceBetweenTools = globDrel::spaceBetweenTools;

    auto left = btnGroup::make(-2, 0, 1, 3), right = btnGroup::make(-2, 0, 3, 3);
    initToolpanel_variante3(left, right);
    toolbarPanel = btnPanel::make(left->height() + 2);
    toolbarPanel->add(left);
    toolbarPanel->add(right);
    toolboxGroup = left;
    toolboxGroup->fixedPartHere();
    panels->add(toolbarPanel);

    zonebarGroup = btnGroup::make(6, 1, 1, 1);
    funkyGroup = btnGroup::make(-2, 1, 3, 1);
    initZonePanel(zonebarGroup, funkyGroup);
    zonebarPanel = btnPanel::make(46);
    zonebarPanel->add(zonebarGroup);
    zonebarPanel->add(funkyGroup);
    zonebarPanel->bottomAttached = true;
    panels->add(zonebarPanel);

    globDrel::topPanelHeight = toolbarPanel->height();
    globDrel::botPanelHeight = zonebarPanel->height();

    auto bars = uiList::make();
    interfaceLayer->setSpriteVisible(0, bars);
    // The horizontal bar's start zone reaches past the zone buttons, whose
    // pictures stand up over the bar: its arrow and track lie clear of them.
    const int32_t zonesEnd = zonebarGroup->outMargeX + zonebarGroup->width() - zonebarGroup->margeX;
    viewScroller[0] =
        btnScroller::make(nullptr, std::max(480, zonesEnd + kClearOfZoneButtons + kScrollBarThickness), 90, 0);
    bars->add(viewScroller[0]);
    viewScroller[1] = btnScroller::make(nullptr, 120, 120, 1);
    bars->add(viewScroller[1]);
}

void drelDocument::initToolpanel_variante1(const btnGroupRef&, const btnGroupRef&) {}
void drelDocument::initToolpanel_variante2(const btnGroupRef&, const btnGroupRef&) {}

void drelDocument::initToolpanel_variante3(const btnGroupRef& left, const btnGroupRef& right) {
    using globDrel::MU;
    using storyTools::Tool;
    const rollOverDisplayRef tips = display(globDrel::ROtoptoolDisplay);
    left->setMarges(16, 1);
    right->setMarges(16, 1);
    left->addButton(storyTools::toolButton(Tool::Editing, "mode TEXT", tips, MU("ro text")));
    left->addButton(storyTools::toolButton(Tool::Selecting, "mode SELECT", tips, MU("ro select")));
    left->addSpace(spaceBetweenTools);

    btnBIU = made(storyHooks::textStyleButton, tips, MU("BOITUN"), "ro textstyle");
    right->addButton(btnBIU);
    right->addSpace(spaceBetweenTools);
    right->addButton(btnUndoRedo::make(true, tips));
    right->addButton(btnUndoRedo::make(false, tips));
    right->addSpace(spaceBetweenTools);
    for (int32_t which : {1, 2, 3, 5}) right->addButton(btnCutCopyPasteDup::make(which, tips));
    right->addSpace(spaceBetweenTools);
    right->addButton(made(storyHooks::printButton, tips, "ico PRINT2", "ro print"));
}

void drelDocument::initZonePanel(const btnGroupRef& zones, const btnGroupRef& right) {
    using globDrel::MU;
    for (const auto& b : zoneBtnAccess)
        if (b) zones->addButton(b);
    zones->setMarges(18, 1);

    const rollOverDisplayRef tips = display(globDrel::RObottoolDisplay);
    right->addButton(storyTools::toolButton(storyTools::Tool::Panning, "mode PAN", tips, MU("ro nav")));
    right->addButton(btnCentering::make(tips));
    helperBoy = storyHooks::helperBoy ? storyHooks::helperBoy() : nullptr;
    right->addButton(made(storyHooks::zoomButton, tips, "ico ZOOMSCALE1.1", "ro zoom"));
    right->addSpace(spaceBetweenTools);
    if (helperBoy) right->addButton(helperBoy);
    right->setMarges(14, 1);
}
