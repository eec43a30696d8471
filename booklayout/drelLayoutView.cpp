// The book layout view: construction, the stored pages, entering and
// leaving, the page setup and the top-level drawing.
#include "booklayout/drelLayoutView.h"

#include <algorithm>
#include <cmath>

#include "booklayout/pLayoutInfo.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiHooks.h"
#include "docframe/kivDocuments.h"
#include "docframe/printerDialogs.h"
#include "docframe/theTools.h"
#include "foundation/trace.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "platform/core/Numbers.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "store/ddUtils.h"
#include "text/model/textUtils.h"
#include "story/drelDocument.h"

std::function<textPresenterRef(const uiEventRef&)> drelLayoutView::manuscriptTextOf;
std::function<coverSourceABLERef(const uiEventRef&)> drelLayoutView::coverSourceOfEvent;

drelLayoutView::drelLayoutView()
    : infoPaper(paperInfo::make()), textPointer(textLocator::make()), measureCtx(bGContext::make()),
      printWordWidths(std::make_shared<wordWidths>()) {}

// The making takes two steps because finish calls shared_from_this, which works only once a shared
// pointer owns the view, so not in the constructor. It also needs stuff, which comes with the
// bound identifier.
drelLayoutViewRef drelLayoutView::make(const ddIDRef& id) {
    auto v = kivView::make<drelLayoutView>(id);
    v->finish();
    return v;
}

void drelLayoutView::finish() {
    autoCentered = true;
    backgroundColor = globDrel::tableColor;
    codeOfView = "zon9";
    // The story's geometry: the stored record, or the default one stored now.
    auto fresh = pLayoutInfo::make(pLayoutInfo::kEditingRes);
    auto stored = stuff->at("LAYOUTINFO", plat::Variant(std::static_pointer_cast<plat::Object>(fresh)));
    auto record = stored.objectAs<pLayoutInfo>();
    if (!record) {
        trace::put("drelLayoutView: the value under LAYOUTINFO is of another kind; the default replaces it");
        stuff->setAt("LAYOUTINFO", plat::Variant(std::static_pointer_cast<plat::Object>(fresh)));
        record = fresh;
    }
    infoLayout = record;
    if (uiHooks::getAppBmp) {
        static const char* const icons[3] = {"ico layout1", "ico layout2", "ico layout3"};
        static const char* const here[3] = {"here layout1", "here layout2", "here layout3"};
        for (size_t i = 0; i < 3; ++i) {
            icoLayout[i] = uiHooks::getAppBmp(icons[i]);
            icoHereLayout[i] = uiHooks::getAppBmp(here[i]);
        }
        fond = uiHooks::getAppBmp("fond marqrela");
    }
    // The strip: its transform and surfaces, the two screen switches, then
    // its controls (the navigator first: the screens start right of it).
    panCtx = bGContext::make();
    // Both surfaces start without graphics behind them and share panCtx, so a change to that
    // transform moves the strip's picture and its hit picture together.
    BVG = std::make_shared<bGraphics>(plat::GraphicsRef(), panCtx);
    BFG = std::make_shared<bGraphics>(plat::GraphicsRef(), panCtx);
    const ActionnABLERef me = std::dynamic_pointer_cast<ActionnABLE>(shared_from_this());
    for (uiButtonRef* b : {&btnScreenPrev, &btnScreenNext}) {
        *b = std::make_shared<uiButton>();
        (*b)->resp = me;
        (*b)->active();
    }
    // Index 0 pairs with the switch to the previous screen, 1 with the next. The buttons must
    // exist before this loop, since each sprite is made from its button.
    for (size_t i = 0; i < 2; ++i) {
        // The tab's picture shows the way; its skin lights up under the mouse.
        btnScreenNice[i] = btnSprite::make(i == 0 ? btnScreenPrev : btnScreenNext, "tool", false);
        btnScreenNice[i]->normalyHidden = true;
        btnScreenNice[i]->active();
    }
    ConstruNAV();
    ConstruS0();
    ConstruS1();
    ConstruS2();
    changePhase(nullptr, 0, 0);
}

// Gives null for a missing class code or one other than a page's; loadContent then passes over
// that entry.
kivObjectRef drelLayoutView::newAnyObject(const pClassIDRef& code) {
    if (!code || code->k4 != layoutPage::kClassCode) return nullptr;
    return layoutPage::make(std::static_pointer_cast<kivView>(shared_from_this()));
}

// Rebuilds the pages from the stored list in its order. uBound is the last index, so the loop
// includes it, and -1 for a missing store or list makes it run zero times. An entry without an
// identifier, a class or a known kind is left out and the loading goes on.
void drelLayoutView::loadContent() {
    ddDepotRef store = privID ? privID->dd() : nullptr;
    const int32_t last = contentID && store ? contentID->uBound() : -1;
    for (int32_t k = 0; k <= last; ++k) {
        ddIDRef id = contentID->get(store.get(), k);
        if (id) {
            auto stuffOf = ddStuff::make();
            stuffOf->setGather(id);
            auto code = stuffOf->at("CLASS").objectAs<pClassID>();
            if (kivObjectRef object = code ? newAnyObject(code) : nullptr) {
                object->active();
                object->pSTUFF(stuffOf);
                content->add(object);
            }
        }
        ddUtils::yieldNow();
    }
}

void drelLayoutView::contentPostProcessing(const std::vector<kivObjectRef>&, bool) { changePhase(nullptr, 2, 2); }

// ---- the pages ----

int32_t drelLayoutView::pagesCount() const { return content ? content->uBound() : -1; }

// Null when the object at that place is not a layoutPage.
layoutPageRef drelLayoutView::pages(int32_t index) const {
    return std::dynamic_pointer_cast<layoutPage>(content->getObj(index));
}

void drelLayoutView::pagesAppend(const layoutPageRef& page) { content->addBlindly(page); }

void drelLayoutView::pagesRemove(int32_t index) { content->removeBlindly(index); }

int32_t drelLayoutView::workPage() const {
    if (!selection || selection->uBound() < 0) return -1;
    return content->has(selection->getObj(0));
}

layoutPageRef drelLayoutView::selectedPage() const {
    if (!selection || selection->uBound() < 0) return nullptr;
    return std::dynamic_pointer_cast<layoutPage>(selection->getObj(0));
}

// The page gets its style, its geometry from infoLayout and its identifier before it joins the
// content, so it is already set up when it becomes visible to pages() and pagesCount(). It lands
// at the end of the book.
layoutPageRef drelLayoutView::gimmeFreshPage() {
    auto page = layoutPage::make(std::static_pointer_cast<kivView>(shared_from_this()));
    page->setStyle(0, false, false);
    page->prepareRect(infoLayout);
    newIDforObject(page);
    pagesAppend(page);
    return page;
}

// Closes any open editor first, then clamps the index to the existing pages: with five pages (last
// is 4), 9 selects page 4 and -3 selects page 0. Without pages the selection is just cleared.
void drelLayoutView::selectPage(const uiEventRef& ev, int32_t index) {
    if (ev && ev->stage) ev->stage->activateEditor(ev, nullptr);
    const int32_t last = pagesCount();
    if (last < 0) {
        selectClear(ev);
        return;
    }
    const int32_t n = std::max(0, std::min(last, index));
    layoutPageRef page = pages(n);
    // The qualified call goes to the base class and bypasses this view's own override of
    // selectAddAlone; the page field is therefore updated by hand below.
    kivView::selectAddAlone(page);
    justSelectedByTool = page;
    trace::put("PAGE SELECTED: " + std::to_string(n));
    trace::put("PAGE rect: " + (page ? page->pagR->toStr() : std::string()));
    trace::put("PAGE loc:  " + (page && page->loc ? page->loc->toStr() : std::string()));
    trace::put("");
    // The field counts from 1: index 4 shows as "5".
    if (s1_noPage) s1_noPage->changeSrcData(std::to_string(n + 1));
}

// ---- entering, leaving, page setup ----

void drelLayoutView::viewEntering(const uiEventRef& ev) {
    lastTool = theTools::theSelecting;
    trace::put("* * * * * LAYOUT View ......Entering !");
    drelView::viewEntering(ev);
    // The hook wins when it yields a source; otherwise the event's document is used if it is a
    // story. With neither, the covers are not prepared again and keep what they had.
    coverSourceABLERef source = coverSourceOfEvent ? coverSourceOfEvent(ev) : nullptr;
    if (!source)
        if (auto story = std::dynamic_pointer_cast<drelDocument>(kiv::documentOfEvent(ev)))
            source = coverSourceOf(story);
    if (source) {
        if (coverFront) coverFront->prepareRect(infoLayout, source);
        if (coverBack) coverBack->prepareRect(infoLayout, source);
    }
    P00_textInit(ev);
    // Comes last, so that whatever phase the text's preparation leaves, the view ends up waiting
    // for a drawing.
    changePhase(ev, 0, 0);
}

// Lets go of the clone and of the kept book pictures. resizeNext returns to -1 with them, as a
// wrap under way would have no text left to go on with. printWordWidths stays, for the next entry.
void drelLayoutView::viewLeaving(const uiEventRef& ev) {
    kivView::viewLeaving(ev);
    textFormated = nullptr;
    bookView = bookFinder = nullptr;
    resizeNext = -1;
}

// The dialog runs first because the steps after it read its result. printerSettings may still be
// null afterwards, hence the test before the dump; the layout is recalculated either way.
void drelLayoutView::printSetup(const uiEventRef& ev) {
    printSetupInternal(ev);
    if (ev && ev->stage) ev->stage->clearFinder();
    if (printerSettings) fileUtils::dumpPrinterSetup(*printerSettings);
    recalcZoomPaperLayout(ev);
    if (ev) mustRedraw(ev, 3);
}

// At rest three lines are shown; in other phases two, the second closed by a full stop.
std::vector<std::string> drelLayoutView::hintLines() const {
    if (phase == 1) return {globDrel::MU("LAYoups1"), globDrel::MU("LAYoups2"), globDrel::MU("LAYoups3")};
    return {globDrel::MU("LAYoups1"), globDrel::MU("LAYoups2") + "."};
}

plat::ContentArea drelLayoutView::pageSetupKeepClear(const uiEventRef&) {
    if (printerSettings) return {};
    // Every line the hint may show, the one it shows once the dialog was
    // cancelled included: the dialog leaves them all readable.
    bGraphicsRef m = textUtils::bGraphicsHelper();
    m->useContext(nullptr);
    m->textSettings(globDrel::theFontSystem, kHintSize, true, false, false);
    double widest = 0;
    // The full stop is added to all three keys, so the width covers the lines with it and without
    // it.
    for (const char* key : {"LAYoups1", "LAYoups2", "LAYoups3"})
        widest = std::max(widest, m->stringWidth(globDrel::MU(key) + "."));
    // kHintY is a baseline, so the box starts one ascent above it and ends one descent below the
    // third baseline. With an ascent of 17 and a text height of 22: top 250 - 17 = 233, bottom 250
    // + 44 + 22 - 17 = 299, hence a height of 66, plus one for the margin.
    const double top = kHintY - m->textAscent();
    const double bottom = kHintY + 2 * kHintStep + m->textHeight() - m->textAscent();
    return {kHintX, plat::toInt32(std::floor(top)), plat::toInt32(std::ceil(widest)) + 1,
            plat::toInt32(std::ceil(bottom - top)) + 1};
}

// ---- drawing ----

void drelLayoutView::draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& hg) {
    // The strip's top edge: for a stage 800 high and a bottom panel of 30, 800 - 30 - 102 = 668.
    // Without a stage the last value stays.
    if (ev && ev->stage) yBot = ev->stage->Height() - globDrel::botPanelHeight - hBot;
    // Outside phase 1 the hit surface is withheld from the book and the strip alike, so neither
    // leaves click colours while the layout is changing.
    const bGraphicsRef finder = phase == 1 ? hg : nullptr;
    if (printerSettings) {
        if (finishedLoading)
            drelView::draw(ev, g, finder);
        else
            drawBackgroundSpecial(ev, g, nullptr);
    } else {
        drawBackgroundSpecial(ev, g, nullptr);
        if (g) {
            g->setForeColor(plat::RGB(153, 51, 0));
            g->textSettings(globDrel::theFontSystem, kHintSize, true, false, false);
            const std::vector<std::string> lines = hintLines();
            // Baselines at 250, 272 and, for a third line, 294: the places pageSetupKeepClear
            // reckons with, so both must change together.
            for (size_t i = 0; i < lines.size(); ++i)
                g->drawString(lines[i], kHintX, kHintY + double(i) * kHintStep, -999);
        }
        finishedLoading = true;
    }
    // Drawn after the book or the hint, so the strip lies over whatever reaches down into its
    // band.
    drawPanels(ev, g, finder);
    ++frame;
}
