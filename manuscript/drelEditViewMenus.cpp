// The manuscript view's two popup menus: the elasticker menu (two free
// elastickers, a gap, then one elasticker for each plan elasticker not yet
// in the text, in the plan's order and its section's colour) and the
// paragraph-style menu (three styles, a page break, the styles dialog).
#include <algorithm>

#include "canvas/menus/menuPopupText.h"
#include "canvas/uiButton.h"
#include "canvas/uiEvent.h"
#include "docframe/theTools.h"
#include "manuscript/drelEditView.h"
#include "manuscript/elasPlanLink.h"
#include "product/globDrelTexts.h"
#include "product/globElastikers.h"
#include "product/globPlan.h"
#include "text/model/textUtils.h"

namespace {
// The cast gives null for an empty reference or a sprite that is no uiButton, so callers may pass
// a button that was not made.
void setState(const uiSpriteRef& button, int32_t state) {
    if (auto b = std::dynamic_pointer_cast<uiButton>(button)) b->state = state;
}
}  // namespace

void drelEditView::makeMenus() {
    drelEditViewRef me = self();
    menuList = uiList::make();
    userList = uiList::make();
    planList = uiList::make();
    menuElas = menuAnchor::make(me);
    // The anchor is given menuList here and nowhere else in these methods. prepareElasMenu empties
    // and refills that same list before a show, so putting a new list in menuList would cut the
    // menu off from its items.
    menuElas->items = menuList;
    menuStyles = menuAnchor::make(me);
    menuStyles->addStart(nullptr, true);
    // The numbers given here come back in popupSelect as the text item's myKey, compared with "1"
    // to "5"; change both places together.
    menuStyles->addSimple(globDrel::MU("menuStyl1"), 1);
    menuStyles->addSimple(globDrel::MU("menuStyl2"), 2);
    menuStyles->addSimple(globDrel::MU("menuStyl3"), 3);
    menuStyles->renduY += 8;
    menuStyles->addSimple(globDrel::MU("menuStyl4"), 4);
    menuStyles->renduY += 8;
    menuStyles->addSimple(globDrel::MU("menuStyl5"), 5);
    sectionList = menuPopupSection::make();
}

bool drelEditView::popupShow(const uiEventRef& ev, double x, double y) {
    if (!ev || !ev->sp) return false;
    if (btnMenu && ev->sp == btnMenu) {
        // The items are rebuilt at the press, just before the menu shows, so what was stuck or
        // removed since the last show is taken into account.
        prepareElasMenu(ev);
        return menuElas->popupShow(ev, x, y);
    }
    if (btnStyles && ev->sp == btnStyles) return menuStyles->popupShow(ev, x, y);
    return false;
}

void drelEditView::prepareElasMenu(const uiEventRef& ev) {
    // Only the plan entries wait for the flag. The test against the text further down runs at each
    // show, so a plan elasticker stuck meanwhile leaves the menu without a rebuild.
    if (prepMenuNeeded) preparePlanList(ev);
    prepMenuNeeded = false;
    menuList->removeAll();
    // The free elastickers: those at 0 and 1 not in the text are offered
    // again, others not in the text are dropped.
    for (int32_t j = 0; j <= userList->uBound();) {
        auto e = std::dynamic_pointer_cast<drelElasticker>(userList->getBlindly(j));
        if (inText(e)) {
            ++j;
        } else if (j <= 1) {
            menuList->addBlindly(e);
            ++j;
        } else {
            userList->removeBlindly(j);
        }
    }
    // uBound is the last index, -1 for an empty list, so the loop ends with two free items in the
    // menu.
    while (menuList->uBound() < 1) {
        // No identifier until it is stuck: a menu elasticker never chosen
        // leaves nothing in the story.
        drelElastickerRef e = drelElasticker::make(self());
        e->prepareNew(thePage, nullptr);
        userList->addBlindly(e);
        menuList->addBlindly(e);
    }
    menuList->addBlindly(sectionList);
    for (int32_t i = 0; i <= planList->uBound(); ++i) {
        auto e = std::dynamic_pointer_cast<drelElasticker>(planList->getBlindly(i));
        if (e && !inText(e)) menuList->addBlindly(e);
    }
    // Without a page the label width is worked out from 468 instead.
    const double lw = double(thePage ? thePage->maxWidth : 468) * globElastikers::siderWratio;
    const double h = globElastikers::siderH;
    const double M = sectionList->getBounds()->h();
    // N is the top of the next item. If h were 20 and M 10, the free elastickers would stand at 0
    // and 22, the gap's y at 44 + 5 = 49 and the first plan elasticker at 56.
    double N = 0;
    for (int32_t i = 0; i <= menuList->uBound(); ++i) {
        uiSpriteRef item = menuList->getBlindly(i);
        if (item == sectionList) {
            sectionList->y = N + M / 2;
            N += M + 2;
        } else if (auto e = std::dynamic_pointer_cast<drelElasticker>(item)) {
            e->answersTo(menuElas->menu);
            // reset gives the label its size, from which getBounds takes the menu rectangle's
            // width and height; the two lines below set only its place.
            e->reset(0, 0, lw, h);
            e->menubounds->setX(0);
            e->menubounds->setY(N);
            N += h + 2;
        }
        textUtils::yield();
    }
}

void drelEditView::preparePlanList(const uiEventRef& ev) {
    // The entries still waiting to be stuck are kept for reuse: rebuilding
    // the list makes no new object for a plan elasticker already offered.
    std::vector<drelElastickerRef> waiting;
    for (int32_t i = 0; i <= planList->uBound(); ++i)
        if (auto e = std::dynamic_pointer_cast<drelElasticker>(planList->getBlindly(i)); e && !inText(e))
            waiting.push_back(e);
    planList->removeAll();
    planViewABLERef plan = elasPlanLink::planViewOf(ev);
    // Without a plan view the list stays empty, and the menu offers just the free elastickers.
    if (!plan) return;
    // One number for each entry of elasLIST, with 0 for a missing entry or identifier, so that an
    // offset in noted is also an index for elasAt. With 12, 0, 7 noted, plan number 7 is found at
    // offset 2 and is elasAt(2).
    std::vector<int32_t> noted;
    for (int32_t i = 0; i <= elasLIST->uBound(); ++i) {
        drelElastickerRef e = elasAt(i);
        noted.push_back(e && e->elastiPlanID ? e->elastiPlanID->no() : 0);
    }
    // Sorted before elasticK is read by rank, since the loop below takes its order from it.
    plan->sortElastiPlan();
    const int32_t count = plan->elasCount();
    for (int32_t rank = 0; rank < count; ++rank) {
        planElastickerABLERef c = plan->planElasticker(plan->elasticK(rank));
        ddIDRef cid = c ? c->planID() : nullptr;
        if (!cid) continue;
        drelElastickerRef e;
        auto found = std::find(noted.begin(), noted.end(), cid->no());
        if (found != noted.end()) {
            // Already in the text: it is not offered again, but it still gets its section's colour
            // below.
            e = elasAt(int32_t(found - noted.begin()));
        } else {
            auto same = std::find_if(waiting.begin(), waiting.end(), [&](const drelElastickerRef& w) {
                return w->elastiPlanID && w->elastiPlanID->no() == cid->no();
            });
            if (same != waiting.end()) {
                e = *same;
                // Taken out once used, so one waiting object cannot be listed for two plan
                // entries.
                waiting.erase(same);
            } else {
                e = drelElasticker::make(self(), cid);
                // The null locator gives it the page and its text but no position; it is not stuck
                // yet.
                e->prepareNew(thePage, nullptr);
            }
            e->tempNo = rank;
            planList->addBlindly(e);
        }
        // The clamp keeps the index inside the colour table: a zone of -1 takes the first colour,
        // one of kSections the last.
        e->setMyColor(globPlan::sectionColor[size_t(std::clamp(c->planZone(), 0, globPlan::kSections - 1))]);
        textUtils::yield();
    }
}

// An elasticker becomes the floating one under its tool; a text item runs its command and returns
// to editing; anything else, null included, just returns to editing with both buttons reset.
void drelEditView::popupSelect(const uiEventRef& ev, const menuPopupRef&, const menuPopupableRef& item) {
    if (auto e = std::dynamic_pointer_cast<drelElasticker>(item)) {
        setFloatSticker(e);
        toolForce(ev, theTools::theElasticker);
        return;
    }
    if (auto text = std::dynamic_pointer_cast<menuPopupText>(item)) {
        const std::string& key = text->myKey;
        // The styles and the page break need a page; the styles dialog below opens without one.
        if (thePage) {
            if (key == "1") thePage->styleApplySpecial(ev, drelPage::kChapitre);
            else if (key == "2") thePage->styleApplySpecial(ev, drelPage::kExtrait);
            else if (key == "3") thePage->styleApplySpecial(ev, drelPage::kTexte);
            else if (key == "4") thePage->styleApplyPageBreak(ev);
        }
        if (key == "5") modifyStylesShow(ev);
        setState(btnStyles, 0);
        toolForce(ev, theTools::theEditing);
        return;
    }
    toolForce(ev, theTools::theEditing);
    setState(btnStyles, 0);
    setState(btnMenu, 0);
}
