/*
 * Sizes and draws the tabs above a card sheet and turns clicks on them into page or view changes.
 * A tab gets its width once, when it is built; each draw then works out whether it is the current
 * tab and stores that in inactif, which the mouse methods read later. A page tab hands its click
 * to its sheet, while a sheet tab activates its view through a stored context. joinSheetGroup
 * builds the sheet tabs and shares them among the sheets of a group.
 */
#include "cards/drelLiDBnavigator.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiHooks.h"
#include "cards/drelLiDBView.h"
#include "docframe/viewActivation.h"
#include "product/globDrelLook.h"
#include "product/globLiDB.h"
#include "text/model/textUtils.h"

namespace {

// Reuses the common measuring graphics if there is one, else makes its own for this call. Font,
// size and bold must match those in draw, or the names will not fit their tabs.
double nameWidth(const std::string& name) {
    bGraphicsRef g = textUtils::PRIVbGraphics;
    if (!g) {
        g = bGraphics::make();
        g->use(textUtils::graphicsHelper(), nullptr);
    }
    g->textSettings(globDrel::theFontWriting, 16, true, false, false);
    return g->stringWidth(name);
}

}  // namespace

drelLiDBnavigator::drelLiDBnavigator(const std::shared_ptr<drelLiDBView>& sheet, const std::string& n, int32_t page)
    : navigator(page), resp(sheet), name(n) {
    uiSprite::active();
    // The 22 extra points are 11 on each side, matching the x + 11 where draw starts the name: a
    // name 60 wide gives a tab 82 wide.
    bounds = bRect::make(0, 0, nameWidth(name) + 22, globLiDB::navigHeight);
}

void drelLiDBnavigator::checkInactive(const uiEventRef&) {
    auto sheet = resp.lock();
    // If the sheet is gone, lock() gives null and the tab counts as not current.
    inactif = sheet && sheet->currentRecIndex == navigator;
}

void drelLiDBnavigator::draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) {
    checkInactive(ev);
    auto sheet = resp.lock();
    if (!g || !sheet) return;
    LiDBcolorPaletteRef p = sheet->palette();
    const double x = bounds->x(), y = bounds->y(), w = bounds->w(), h = bounds->h();
    plat::Color fill = inactif ? (navigator < 0 ? p->indexColor : p->cardColor)
                               : (navigator < 0 ? p->indexColorDK : p->cardColorDK);
    if (g->forPrinting) fill = plat::Color(255, 255, 255);
    // The current tab grows upwards only: at y 10 and height 23 it runs from 6 with height 27, so
    // its lower edge stays at 33.
    const double top = inactif ? y - 4 : y, height = inactif ? h + 4 : h;
    g->setForeColor(fill);
    g->fillRect(x, top, w - 1, height);
    g->setForeColor(p->borderColor);
    g->setPen(1);
    g->drawRect(x - 1, top - 1, w + 1, height + 1);
    if (inactif) {
        // Over the bottom border: the tab opens into the paper below it.
        g->setForeColor(fill);
        g->fillRect(x, top + height - 2, w - 1, 3);
    }
    g->textSettings(globDrel::theFontWriting, 16, true, false, false);
    g->setForeColor(p->textColors[0]);
    g->drawString(name, x + 11, top + 17, -999);
    if (!inactif && finder && CLKID) {
        finder->setForeColor(CLKID->c);
        finder->fillRect(x - 1, top - 1, w + 1, height + 2);
    }
}

void drelLiDBnavigator::mouseEnter(const uiEventRef& ev) {
    if (!ev || !ev->stage) return;
    if (inactif)
        ev->stage->cursor(nullptr);
    else
        ev->stage->cursor(uiHooks::fingerCursor ? uiHooks::fingerCursor() : nullptr);
}

void drelLiDBnavigator::mouseUp(const uiEventRef&, const uiEventRef& current) {
    if (inactif) return;
    // shared_from_this() needs a tab already held by a shared pointer, as make() provides. The
    // locked sheet stays alive for the whole call.
    if (auto sheet = resp.lock()) sheet->actionNavig(current, std::static_pointer_cast<uiSprite>(shared_from_this()), navigator);
}

drelLiDBnavigView::drelLiDBnavigView(const std::shared_ptr<drelLiDBView>& sheet, const std::string& n)
    : drelLiDBnavigator(sheet, n, -1) {
    swapView = bVContext::make(sheet ? sheet->pID() : 0, -1);
}

void drelLiDBnavigView::checkInactive(const uiEventRef& ev) {
    auto sheet = resp.lock();
    uiCanvas* canvas = ev ? ev->stage : nullptr;
    // This tab also sits in the rows of sibling sheets, so the page index alone is not enough: its
    // sheet must be the one on the canvas. Without a canvas it is not current.
    inactif = sheet && canvas && canvas->theDocument.get() == static_cast<uiLayer*>(sheet.get()) &&
              sheet->currentRecIndex == -1;
}

void drelLiDBnavigView::mouseUp(const uiEventRef&, const uiEventRef& current) {
    if (inactif) return;
    if (current && current->stage) current->stage->clearFinder();
    kiv::doViewActivate(current, swapView);
}

namespace LiDB {

// Works in two passes, because the first row also needs the tabs of the sheets that come later.
// Three sheets give three tabs, and each row receives all three. A sheet without a row gets none
// itself, yet its tab still appears in the others.
void joinSheetGroup(const std::vector<std::pair<kivViewRef, std::string>>& group) {
    std::vector<drelLiDBViewRef> sheets;
    std::vector<drelLiDBnavigViewRef> tabs;
    for (const auto& [view, name] : group) {
        auto sheet = std::dynamic_pointer_cast<drelLiDBView>(view);
        if (!sheet) continue;
        sheets.push_back(sheet);
        tabs.push_back(drelLiDBnavigView::make(sheet, name));
    }
    for (const auto& sheet : sheets) {
        if (!sheet->navigators) continue;
        for (const auto& tab : tabs) sheet->navigators->addBlindly(tab);
        sheet->needDecoration = true;
    }
}

}  // namespace LiDB
