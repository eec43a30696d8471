/*
 * Runs the manuscript's single sheet: it binds the stored place, styles and story, measures the
 * sheet around the text, draws it and keeps the caret in sight. The story belongs to the text part
 * and is reached through story(), which is nil until linkStuff() has bound it. The text part's box
 * drives the geometry: recalcBounds() adds the margins to it, and drawing and scrolling use the
 * result. Caret moves and edits come back through internalChange(), which tells the view about
 * edits only, then measures and scrolls.
 */
#include "manuscript/drelPage.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiEvent.h"
#include "docframe/kivView.h"
#include "foundation/bGraphics.h"
#include "foundation/pictureSurface.h"
#include "foundation/trace.h"
#include "manuscript/drelEditView.h"
#include "platform/core/Numbers.h"
#include "product/focusPoint.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "product/globElastikers.h"
#include "store/pPoint.h"
#include "text/model/textUtils.h"

namespace {
constexpr uint32_t kEditlineColour = 0xAAAACC;
}  // namespace

drelPage::drelPage(const std::shared_ptr<kivView>& view) {
    myView = view;
    category = 1;
    dontSelect = true;
    loc = bPoint::make(0, 0);
    bounds = std::make_shared<bRect>(bPoint::make(0, 0), bPoint::make(0, 0));
    // Gives 540 - 2 * 36 = 468. It is set before the default styles are built, since those are
    // derived from the page's measures.
    maxWidth = 540 - 2 * margeX;
    for (int32_t i = 0; i < 3; ++i) styles[size_t(i)] = defaultRequest(i);
    myEditor = drelPageTextPart::make();
    myEditor->specialKeepCaretCenteredY = true;
}

drelPageRef drelPage::make(const std::shared_ptr<kivView>& view) {
    auto page = std::make_shared<drelPage>(view);
    // Done here and not in the constructor, where no shared reference to the page exists yet.
    page->myEditor->resp = page;
    return page;
}

pClassIDRef drelPage::myKind() {
    if (!kind) kind = pClassID::make("mPAG");
    return kind;
}

textPresenterRef drelPage::story() const { return myEditor ? myEditor->src : nullptr; }

void drelPage::prepareNew(int32_t x, int32_t y) {
    active();
    // Half the column goes to the left of x: for x = 0 and y = 0 the place is (-234, 2).
    loc->becomes(x - maxWidth / 2.0, y + 2.0);
}

void drelPage::linkStuff() {
    kivObject::linkStuff();
    plat::Variant stored = stuff->at("POSITION", plat::Variant(pPoint::make(loc->x, loc->y)));
    pPointRef where = stored.objectAs<pPoint>();
    if (!where) {
        trace::put("drelPage.linkStuff: the value under POSITION is no point; the page takes its own place");
        where = pPoint::make(loc->x, loc->y);
        stuff->setAt("POSITION", plat::Variant(where));
    }
    if (!std::isfinite(where->x) || !std::isfinite(where->y)) {
        // A damaged file: the page goes back to where a new story puts it.
        trace::put("drelPage.linkStuff: POSITION is not a finite point; the page goes to its first place");
        where->becomes(-maxWidth / 2.0, 2.0);
    }
    // The page adopts the bound point itself. This has to come before the text part is linked,
    // because that call is given loc as the text's origin.
    loc = where;
    linkStyles();
    // A stored story takes its column and body style before the text part
    // binds it, so that binding lays it out once, at its own width.
    auto storedText = stuff->at("TEXT").objectAs<pTextPresenter>();
    // Skipped for a new story, which has no stored text, and when the same text is already bound,
    // as its settings were made at the first binding.
    if (storedText && storedText != story()) {
        storedText->becomesStyle(styles[0]);
        storedText->width = maxWidth;
        storedText->wrap = true;
    }
    myEditor->linkStuff("TEXT", loc);
    myEditor->active();
    textPresenterRef text = story();
    // True when the text part has come up with a text other than the stored one, as for a new
    // story. That text missed the settings above, so it gets them here along with its layout.
    if (text != storedText) {
        text->becomesStyle(styles[0]);
        text->width = maxWidth;
        text->wrap = true;
        text->recalcWrapOrWidth();
    }
    myEditor->showPassiveSelect = true;
    // The text part's box must be up to date before recalcBounds() reads it.
    myEditor->recalcIntern();
    recalcBounds();
}

void drelPage::recalcBounds() {
    bounds->setX(myEditor->topX - margeX);
    bounds->setY(myEditor->topY - margeY);
    const double w = myEditor->topW + 2.0 * margeX;
    bounds->setW(w);
    const double textHeight = story() ? story()->height : 0.0;
    // The sheet keeps a minimum proportion. With a 468 wide column w is 540, so a short text gives
    // 702 + 84 = 786, while a text 1000 high gives 1084.
    bounds->setH(std::max(1.3 * w, textHeight) + 2.0 * margeY);
}

double drelPage::extraPaper(const bGraphicsRef& g) const {
    if (g && (g->forPrinting || pictureSurface::isPicture(g.get()))) return 0;
    std::shared_ptr<kivView> v = view();
    double extra = 0;
    // Dividing by the zoom turns the view's height into world units: 800 at zoom 2 is 400. A zoom
    // of 0 leaves the height undivided.
    if (v) extra = v->ctx && v->ctx->z != 0 ? v->height / v->ctx->z : double(v->height);
    return extra == 0 ? 999.0 : extra;
}

bRectRef drelPage::titleBounds() const {
    bGraphicsRef m = textUtils::bGraphicsHelper();
    m->useContext(nullptr);
    // Font, size and italic, and the 8 units above the sheet used below, must match what draw()
    // uses for the title, or this rectangle no longer covers the drawn letters.
    m->textSettings(globDrel::theFontWriting, globDrel::tableTitleSize, false, true, false);
    const double ascent = m->textAscent(), height = m->textHeight();
    // The italic letters lean right past their advance: a fifth of the size.
    const double w = m->stringWidth(globDrel::MU("zon5")) + globDrel::tableTitleSize / 5.0;
    return bRect::make(bounds->x(), bounds->y() - 8 - ascent, w, height);
}

void drelPage::draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) {
    if (!g) return;
    const bool printing = g->forPrinting;
    const double x = bounds->x(), y = bounds->y(), w = bounds->w(), h = bounds->h();
    // A printed sheet takes printedHeight when one is set. Otherwise the extra paper is added,
    // which is 0 for print and pictures.
    const double H = printing && printedHeight > 0 ? printedHeight : h + extraPaper(g);

    g->textSettings(globDrel::theFontWriting, globDrel::tableTitleSize, false, true, false);
    g->setForeColor(globDrel::tableColorDK);
    g->drawString(globDrel::MU("zon5"), x, y - 8, -999);

    if (!printing) {
        g->setForeColor(globElastikers::paperColor);
        g->fillRect(x, y, w, H);
    }
    g->setPen(1);
    g->setForeColor(globElastikers::borderColor);
    g->drawRect(x, y, w, H);
    g->setForeColor(globElastikers::paperColorLighter);
    g->drawRect(myEditor->topX, myEditor->topY, myEditor->topW, H - 2.0 * margeY);
    if (!printing && !pictureSurface::isPicture(g.get())) drawEditline(ev, g);
    // The text part gets no finder, because the page paints the hit area itself further down, over
    // the whole sheet.
    myEditor->draw(ev, g, nullptr);
    // The elastickers' positions, all refreshed from the layout in one pass,
    // then their places on the page.
    if (auto ev5 = std::dynamic_pointer_cast<drelEditView>(view())) {
        // Both lists are copied, so a change to the view's bags during the refresh cannot upset
        // the loop.
        const std::vector<textLocatorRef> locators = ev5->bagOfLocator;
        const std::vector<drelElastickerRef> elastickers = ev5->bagOfElas;
        if (!locators.empty()) {
            myEditor->updateManyLocators(locators);
            for (const drelElastickerRef& e : elastickers)
                if (e) e->recalcLoc();
        }
    }

    if (finder) {
        if (myEditor->CLKID) {
            finder->setForeColor(myEditor->CLKID->c);
            // The hit area reaches 4 units past the sheet on every side, hence the 8 added to
            // width and height.
            finder->fillRect(x - 4, y - 4, w + 8, H + 8);
        }
        if (!flyAround && (flewedOver || selected())) globDrel::drawSelectionHalo(g, x - 2, y - 2, w + 4, H + 4);
    }
}

void drelPage::drawEditline(const uiEventRef&, const bGraphicsRef& g) {
    const textLocatorRef caret = myEditor->chBegin;
    if (!g || !caret) return;
    const int32_t x0 = plat::toInt32(bounds->x() + 2);
    // Ends the marker 3 units inside the sheet's right edge, apart from rounding: with bounds from
    // -270 and 540 wide, x0 is -268 and xr is 267, against an edge at 270.
    const int32_t xr = plat::toInt32(x0 + (bounds->w() - 5));
    const int32_t yb = plat::toInt32(myEditor->topY + caret->y + caret->h);
    g->setPen(1);
    g->setForeColor(plat::Color::fromInt(kEditlineColour));
    // Three strokes form a small triangle pointing inwards; the last three strokes mirror it on
    // the right, and the long line joins the two tips.
    g->drawLine(x0, yb - 4, x0 + 4, yb);
    g->drawLine(x0 + 4, yb, x0, yb + 4);
    g->drawLine(x0, yb + 4, x0, yb - 4);
    g->drawLine(x0 + 4, yb, xr - 4, yb);
    g->drawLine(xr, yb - 4, xr - 4, yb);
    g->drawLine(xr - 4, yb, xr, yb + 4);
    g->drawLine(xr, yb + 4, xr, yb - 4);
}

void drelPage::internalChange(const uiEventRef& ev, const plat::Variant& value) {
    std::shared_ptr<kivView> v = view();
    if (value.objectAs<textLocator>()) {
        // The caret, or the moving end of a selection, stays in sight.
        if (v && v->scrollForEditor(ev, nullptr, myEditor)) mustRedraw(ev, 0);
        // A caret move stops here: the text is unchanged, so the view gets no report and the sheet
        // is not measured again.
        return;
    }
    if (!value.objectAs<uiTextEditor>()) return;
    // Hold the page: the view's report may run code that lets objects go.
    auto keep = shared_from_this();
    if (v) v->internalChange(ev, plat::Variant(keep));
    // The story is fetched anew after the view's report, not before it, since that report may run
    // code that changes things.
    if (textPresenterRef text = story()) text->touchRESETALL();
    recalcBounds();
    if (v && v->scrollForEditor(ev, nullptr, myEditor)) mustRedraw(ev, 0);
}

void drelPage::scrollAutoCheck(const uiEventRef& ev) {
    // While the mouse is down or a selection is open, scrolling would move the text under the
    // writer's hand, so nothing happens then.
    if (!ev || ev->mousedown || !myEditor->inEdition || !myEditor->chEnd->inactive) return;
    std::shared_ptr<kivView> v = view();
    if (v && v->scrollForEditor(ev, bounds, myEditor)) mustRedraw(ev, 0);
}

void drelPage::moveCaret(const uiEventRef& ev, const textLocatorRef& locator) {
    myEditor->moveCaret(ev, locator);
    std::shared_ptr<kivView> v = view();
    if (v && v->scrollForEditor(ev, nullptr, myEditor)) mustRedraw(ev, 0);
}

bool drelPage::focusGetting(const uiEventRef& ev) {
    recalcBounds();
    std::shared_ptr<kivView> v = view();
    // A press already points at a visible place, so the view is left alone; a nil event counts as
    // no press and does scroll.
    if (v && !(ev && ev->mousedown)) v->scrollForEditor(ev, nullptr, myEditor);
    return true;
}

void drelPage::styleApply(const uiEventRef& ev, const someParamsRef& request) {
    myEditor->styleApply(ev, request);
    // The redraw is asked for after the text part has applied the request, so that it shows the
    // new style.
    mustRedraw(ev, 2);
}

someParamsRef drelPage::styleExtract(const uiEventRef& ev, const someParamsRef& into) {
    return myEditor->styleExtract(ev, into);
}
