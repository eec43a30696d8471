// The card sheet view: construction, loading, pages and drawing.
#include "cards/drelLiDBView.h"

#include <algorithm>

#include "buttons/rollOverDisplay.h"
#include "cards/cellText.h"
#include "cards/drelDecoratorIndex.h"
#include "cards/drelDecoratorPlain.h"
#include "canvas/uiCanvas.h"
#include "docframe/globDrelView.h"
#include "platform/core/Numbers.h"
#include "product/focusPoint.h"
#include "docframe/kivHelpers.h"
#include "foundation/trace.h"
#include "platform/core/Numbers.h"
#include "product/focusPoint.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "product/globLiDB.h"
#include "store/ddDepot.h"
#include "store/ddUtils.h"

namespace {

// The stored name of the stack's key, as the store holds system names.
const std::string kStackKeyStored = "\xE2\x80\xA2LiDB-ID";

}  // namespace

drelLiDBView::drelLiDBView() : template_(std::make_shared<templateArray>(1)) {}

// The steps depend on one another. The title sets headerSpace before the paper is placed by it,
// the main field is known before the index columns are built, and the stack must exist before
// ConstructorShowFirst, because showIndex reads its content. The buttons also come before that
// step, so that showIndex can switch off btnAddField. None of this could run in the constructor:
// the steps take shared pointers to the sheet and call overridden hooks.
void drelLiDBView::build(const ddIDRef& id, const std::string& mainField, const std::string& prefix,
                         const std::string& zone, const std::string& title) {
    navigators = kivList::make();
    headerText = title;
    if (!title.empty()) headerSpace = 28;
    ConstructorFirstInit();
    ConstructorInitStyles(zone);
    ConstructorInitPaper();
    colPrincipale = mainField;
    colAutoTag0 = prefix;
    currentTemplate = 0;
    ConstructorInitDecorators();
    ConstructorInitNavigators();
    construct(id);
    autoCentered = true;
    ConstructorInitButtons();
    ConstructorShowFirst();
    needDecoration = true;
}

void drelLiDBView::ConstructorInitStyles(const std::string& zone) {
    styLabel = globDrel::styLabel;
    styLabelLocked = globDrel::styLabelLocked;
    styLocked = globDrel::styLocked;
    styOthers = globDrel::styOthers;
    styTitle = globDrel::styTitle;
    // The palette has to be made first, as both label colours are read from it.
    colorPalette = LiDB::newLiDBcolorPalette(zone);
    // The sets are shared: the labels built next take this sheet's colours.
    if (styLabel) styLabel->setValue("color", colorPalette->textColors[0]);
    if (styLabelLocked) styLabelLocked->setValue("color", colorPalette->textColors[1]);
}

void drelLiDBView::ConstructorInitPaper() {
    // The paper is centred on the origin, then raised by three quarters of the header space: its
    // top is at -240 without a title and at -261 with a header space of 28.
    paperZone = bRect::make(-580.0 / 2, -(480.0 / 2) - (3.0 * headerSpace) / 4, 580, 480);
}

void drelLiDBView::ConstructorInitDecorators() {
    // build does not set colSecondaire, so a sheet that wants a second column has to name it in an
    // earlier hook.
    heads->assign({colPrincipale, colSecondaire});
    cols->assign({200, 1});
    cardSheetABLERef self = asSheet();
    // Both layouts get the same rectangle. Change paperZone in place from here on; a new object
    // assigned to it would not reach them.
    auto index = drelDecoratorIndex::make(self, paperZone, heads, cols, 1, "");
    index->margins = bPoint::make(30, 46);
    index->noLabels = true;
    stkDecorator = index;
    recDecorator = drelDecoratorPlain::make(self, paperZone, 10);
}

void drelLiDBView::ConstructorInitButtons() {
    using globDrel::MU;
    auto display = std::dynamic_pointer_cast<rollOverDisplay>(globDrel::ROtoptoolDisplay);
    drelLiDBViewRef self = selfSheet();
    myButtons = uiList::make();
    myButtons->add(std::make_shared<btnTool>(self, "tool", "ico NEWRECORD", false, false, nullptr, display, MU("ro rec")));
    myButtons->addBlindly(std::make_shared<uiSprite>());  // a gap in the panel
    btnAddField = std::make_shared<btnTool>(self, "tool", "ico NEWFIELD", false, false, nullptr, display, MU("ro fld"));
    myButtons->add(btnAddField);
}

void drelLiDBView::ConstructorShowFirst() { showIndex(); }

// ---- Loading

std::vector<std::string> drelLiDBView::sheetFamilyKeys() {
    std::vector<std::string> keys;
    for (const templateArrayRef& array : familyTemplates()) {
        if (!array) continue;
        for (const kivRecordRef& card : *array) {
            if (!card || !card->content) continue;
            for (int32_t i = 0; i <= card->content->uBound(); ++i) {
                auto field = std::dynamic_pointer_cast<kivField>(card->content->getBlindly(i));
                if (!field || !field->myTag) continue;
                const std::string key = field->tagKey();
                // Each key is kept once, in the order first met: tags A, B, A give A, B.
                if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
            }
        }
    }
    return keys;
}

void drelLiDBView::loadContent() {
    backgroundColor = globDrel::tableColor;
    initTemplate();
    ddDepotRef store = privID->dd();
    plat::require(store, "drelLiDBView.loadContent: the view's store is gone");
    drelLiDBViewRef self = selfSheet();
    // Reading interns the key's name; a store that never held it (a new story)
    // is left to the writing below, which spells it "liDB-ID".
    plat::Variant held;
    if (store->isValidName(kStackKeyStored)) held = stuff->at("LiDB-ID");
    // The cast gives null both for a missing value and for one of another kind. Both lead to a new
    // stack, but only the second is traced, since a missing value is normal for a new sheet.
    ddIDRef id = held.objectAs<ddID>();
    if (!held.isNil() && !id)
        trace::put("drelLiDBView: the value under LiDB-ID is not an identifier; the sheet gets a new stack");
    stack = kivStack::make();
    stack->active();
    stack->myView = self;
    if (id) {
        auto props = ddStuff::make();
        props->setGather(id);
        stack->pSTUFF(props);
    } else {
        newIDforObject(stack);
        // The new identifier is stored at once under the sheet's key, so that the next loading
        // finds this same stack.
        stuff->setAt("liDB-ID", plat::Variant(stack->pID()));
    }
    // An upper bound below 0 means no cards, which is also true of a stored stack whose cards were
    // all removed.
    if (stack->content->uBound() < 0)
        loadDefaultContent();
    else
        linkLoadedContent();
    stack->setContainer(nullptr);
}

void drelLiDBView::appendCard(const kivRecordRef& card) {
    card->active();
    newIDforObject(card);
    stack->content->add(card);
}

void drelLiDBView::loadDefaultContent() {
    // An empty template array and a null first entry both leave the stack without cards. The model
    // is cloned below because the template is shared by sheets of its kind and must not become one
    // sheet's card.
    kivRecordRef model = template_ && !template_->empty() ? (*template_)[0] : nullptr;
    if (!model) return;
    appendCard(std::static_pointer_cast<kivRecord>(model->clone()));
}

// ---- Pages

void drelLiDBView::showSlots() {
    // Callers set decorator and content before this call, as the slots take whatever these hold
    // now. The new page is only marked for arranging; the work waits for the next drawing or for
    // startAtTop.
    setSpriteVisible(0, decorator);
    setSpriteVisible(1, content);
    setSpriteVisible(2, navigators);
    needDecoration = true;
}

void drelLiDBView::showIndex() {
    content = stack->content;
    // The objects dropped from the selection lose their mark: no halo stays
    // on a card or field that is no longer selected.
    selectClear(nullptr);
    currentRecord = nullptr;
    currentRecIndex = -1;
    decorator = stkDecorator;
    showSlots();
    // A new field needs a card to go to, so the button is inactive on the index.
    if (btnAddField) btnAddField->inactif = true;
}

void drelLiDBView::showRecord(const kivRecordRef& card) {
    plat::require(card, "drelLiDBView.showRecord: no card");
    const int32_t at = stack->content->has(card);
    selectClear(nullptr);
    content = card->content;
    currentRecord = card;
    currentRecIndex = at;
    decorator = recDecorator;
    showSlots();
    if (btnAddField) btnAddField->inactif = false;
}

void drelLiDBView::showRecord(int32_t number) {
    const int32_t last = stack->content->uBound();
    if (last < 0) {
        showIndex();
        return;
    }
    // Clamps into the stack: with 5 cards, 9 becomes 4 and -3 becomes 0.
    const int32_t n = std::max(std::min(number, last), 0);
    auto card = std::dynamic_pointer_cast<kivRecord>(stack->content->getBlindly(n));
    if (!card) {
        showIndex();
        return;
    }
    showRecord(card);
    // The position asked for replaces the one found by searching for the card.
    currentRecIndex = n;
}

void drelLiDBView::openRecord(const uiEventRef& ev, const kivRecordRef& card) {
    showRecord(card);
    startAtTop(ev);
}

void drelLiDBView::startAtTop(const uiEventRef& ev) {
    if (!ctx) return;
    // The tabs take their places when the page is arranged.
    if (needDecoration && decorator) {
        decorator->arrange();
        // Clearing the mark keeps the next drawing from arranging the same page again.
        needDecoration = false;
    }
    // The title's letters stand 10 units over the paper; a current tab is
    // raised by 4.
    double top = paperZone->y() - 10;
    for (int32_t i = 0; navigators && i <= navigators->uBound(); ++i)
        if (auto tab = std::dynamic_pointer_cast<kivObject>(navigators->getBlindly(i)))
            if (bRectRef b = tab->getBounds(); b && !b->undefined()) top = std::min(top, b->y() - 4);
    uiCanvas* canvas = ev ? ev->stage : nullptr;
    const int32_t viewHeight = canvas ? canvas->Height() : height;
    constexpr int32_t kMargin = 12;
    const int32_t bandTop = globDrel::topPanelHeight + globDrel::targetBannerHeight() + kMargin;
    const int32_t bandBottom = viewHeight - globDrel::botPanelHeight;
    const double shown = top * ctx->z + ctx->sy;
    if (shown >= bandTop && shown < bandBottom) return;
    // A point y in the sheet appears at y * z + sy in the window, so this solves for the sy that
    // puts top at bandTop. With z 1, top -271 and bandTop 100, sy becomes 371. The horizontal
    // scroll is kept, and a page whose top is already within the band is not moved at all.
    scrollTo(ev, ctx->sx, plat::toInt32(bandTop - top * ctx->z), false);
}

int32_t drelLiDBView::currentPage() {
    if (!currentRecord) return -1;
    // The position is looked up afresh, not taken from currentRecIndex, which is stored when the
    // page opens and can be out of date once cards before it come or go.
    return stack->content->has(currentRecord);
}

void drelLiDBView::setCurrentPage(int32_t page) {
    if (page >= 0) {
        auto card = std::dynamic_pointer_cast<kivRecord>(stack->content->get(page));
        if (!card)
            setCurrentPage(-1);
        else if (card != currentRecord)
            showRecord(card);
    } else if (page > -999) {
        // When the index is already shown nothing is called, because showIndex would clear the
        // selection.
        if (decorator != stkDecorator || currentRecord) showIndex();
    }
}

// ---- Drawing

void drelLiDBView::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    // Arranging must precede the base drawing, which would otherwise use the places of the
    // previous page. Several changes between two drawings cost one arrangement.
    if (needDecoration && decorator) {
        decorator->arrange();
        needDecoration = false;
    }
    drelView::draw(ev, view, finder);
}

void drelLiDBView::drawPaper(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) {
    if (!g) return;
    LiDBcolorPaletteRef p = palette();
    g->setForeColor(g->forPrinting ? plat::Color(255, 255, 255) : p->cardColor);
    g->fillRect(paperZone);
    drawHeader(ev, g, finder);
    g->setForeColor(p->borderColor);
    g->setPen(1);
    // The frame comes last and lies one unit outside the paper, so neither the fill nor the title
    // covers it.
    g->drawRect(paperZone->x() - 1, paperZone->y() - 1, paperZone->w() + 2, paperZone->h() + 2);
}

void drelLiDBView::drawIndexCard(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) {
    drawPaper(ev, g, finder);
}

void drelLiDBView::drawPlainCard(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) {
    drawPaper(ev, g, finder);
}

void drelLiDBView::drawHeader(const uiEventRef&, const bGraphicsRef& g, const bGraphicsRef&) {
    if (headerText.empty() || !g) return;
    // A title longer than the paper is drawn smaller, so that it ends inside the card.
    cellText::fitSize(g, headerText, globDrel::theFontWriting, 66, 30, false, true, paperZone->w() - 10);
    g->setForeColor(palette()->textBigColor);
    // The ascent is read after the size has been fitted, because it belongs to the font then set.
    // The 5 units on the left match the 10 taken off the fitting width, which leaves 5 on the
    // right too.
    g->drawString(headerText, paperZone->x() + 5, paperZone->y() + g->textAscent() - 10, -999);
}

LiDBcolorPaletteRef drelLiDBView::palette() {
    if (!colorPalette) colorPalette = LiDB::newLiDBcolorPalette("zon1");
    return colorPalette;
}

void drelLiDBView::recalcBounds() {
    if (!bounds) bounds = bRect::make(0, 0, 0, 0);
    // The numbers are copied, so after an arrangement has made the paper higher the bounds stay
    // behind until this is called again.
    bounds->becomes(paperZone->x(), paperZone->y(), paperZone->w(), paperZone->h());
}

// ---- Entering and saving

void drelLiDBView::viewEntering(const uiEventRef& ev) {
    drelView::viewEntering(ev);
    if (stack) stack->startSession(ev);
    keepTabsInSight(ev);
}

void drelLiDBView::adjustCentered(const uiEventRef& ev) {
    // Only a new window size brings the tabs back: each drawing centres
    // too, and the writer scrolls a long card down past its tabs.
    const uiCanvas* canvas = ev ? ev->stage : nullptr;
    // Decided before the base call, which may bring the recorded size up to date and so hide the
    // difference. Without a recorded size or a canvas the window counts as resized; without a
    // context it does not.
    const bool resized = ctx && (!ctx->wh || !canvas || ctx->wh->x != canvas->Width() || ctx->wh->y != canvas->Height());
    drelView::adjustCentered(ev);
    if (resized) keepTabsInSight(ev);
}

void drelLiDBView::keepTabsInSight(const uiEventRef& ev) {
    if (!ctx || !paperZone) return;
    // The tabs stand on the paper's top edge; the current one rises 4 more.
    const double tabsTop = paperZone->y() - globLiDB::navigHeight - 4;
    const double shown = tabsTop * ctx->z + ctx->sy;
    const double lowest = globDrel::topPanelHeight + globDrel::targetBannerHeight() + 4;
    // Only the shortfall is added to the scroll: tabs shown at 30 with a lowest allowed place of
    // 90 move down by 60. It is not multiplied by the zoom, since both values are already in
    // window units. Tabs at or below that place stay where they are.
    if (shown < lowest) scrollTo(ev, ctx->sx, plat::toInt32(ctx->sy + (lowest - shown)), false);
}

void drelLiDBView::prepareSerialize(ddArray* list) {
    // The list is recognised by its address, not by its contents, so another list with equal
    // entries is left alone.
    if (selectionID && list == selectionID.get())
        kiv::fillIDlist(selectionID, selection, false);
}
