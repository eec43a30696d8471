/*
 * Lays out five text columns side by side, centred on x = 0, and answers for them as one object.
 * make builds the object with its text parts, linkStuff binds each part to its stored text and
 * places it, and draw paints from the positions and heights the parts then hold. lastEdited is the
 * state the editing methods share: a change in a text sets it, Tab advances it, and hasEditor
 * turns it into the text part to edit.
 */
#include "plan/drelPlan.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiEvent.h"
#include "docframe/kivView.h"
#include "platform/core/Numbers.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "product/globElastikers.h"
#include "product/globPlan.h"

namespace {
const plat::Color kRule = plat::Color::fromInt(4473941);
const plat::Color kPlanWhite(255, 255, 255);
const plat::Color kPlanBlack(0, 0, 0);
}  // namespace

drelPlan::drelPlan(const std::shared_ptr<kivView>& view) {
    myView = view;
    category = 1;
    dontSelect = true;
    loc = bPoint::make(0, 0);
    bounds = std::make_shared<bRect>(bPoint::make(0, 0), bPoint::make(0, 0));
    drelInterligne = 2;
    drelFontsize = 14;
    margeX = margeY = plat::toInt32(globPlan::margeX);
    totWidth = globPlan::planWidth - 40;
    // The four outer columns take 4/25 of the width each and the middle one takes the rest, so the
    // five add up to totWidth: 750 gives 120, 120, 270, 120, 120.
    const double a = 4 * totWidth / 25;
    colWidth = {a, a, totWidth - 4 * a, a, a};
}

drelPlanRef drelPlan::make(const std::shared_ptr<kivView>& view) {
    auto p = std::make_shared<drelPlan>(view);
    // The parts are made here and not in the constructor because resp needs a shared_ptr to the
    // plan, which exists only once make_shared has returned. linkStuff and focusGetting use the
    // parts unchecked, so they need a plan that came from make.
    for (auto& e : p->myEditor) {
        e = kivTextObjectPart::make();
        e->resp = p;
    }
    return p;
}

pClassIDRef drelPlan::myKind() {
    if (!kind) kind = pClassID::make("mPLA");
    return kind;
}

double drelPlan::yEchelle() const { return loc->y - globElastikers::siderH - 3.0 * margeY; }

double drelPlan::textColWidth(int32_t column) const {
    return colWidth[size_t(std::clamp(column, 0, kColumns - 1))] - 2.0 * margeX;
}

int32_t drelPlan::whichZone(double x) const {
    // c is the right edge of column i - 1. With a width of 750 the edges tested are -255, -135,
    // 135 and 255: x = -135 gives 1 and x = 0 gives 2. An x outside the plan falls to the nearer
    // end column.
    double c = -totWidth / 2 + colWidth[0];
    for (int32_t i = 1; i <= 4; ++i) {
        if (x <= c) return i - 1;
        c += colWidth[size_t(i)];
    }
    return 4;
}

double drelPlan::columnHeight() const {
    double H = globPlan::minSectionH;
    for (const auto& e : myEditor)
        if (e && e->src) H = std::max(H, e->src->height + 2.0 * margeY);
    return H;
}

std::string drelPlan::columnText(int32_t column) const {
    if (column < 0 || column >= kColumns) return {};
    const auto& e = myEditor[size_t(column)];
    return e && e->src ? e->src->xtractData("") : std::string();
}

void drelPlan::linkStuff() {
    kivObject::linkStuff();
    // x is the left edge of a text, one margin inside its column. With a width of 750 and margins
    // of 5 it runs -370, -250, -130, 140, 260.
    double x = -totWidth / 2 + margeX;
    const double y = loc->y + margeY + 48;
    for (int32_t i = 0; i < kColumns; ++i) {
        const auto& t = myEditor[size_t(i)];
        t->linkStuff("PLANSECTION" + std::to_string(i + 1), bPoint::make(x, y));
        t->active();
        if (auto text = t->src) {
            // The whole text goes back to the plan's style at each link, whatever style was
            // stored. The width has to be set before the wrap is recalculated; columnHeight relies
            // on the resulting text height.
            text->becomesStyle(globPlan::sty);
            text->pasteStyle(1, text->length(), globPlan::sty);
            text->setLockStyle(1);
            text->width = textColWidth(i);
            text->wrap = true;
            text->recalcWrapOrWidth();
        }
        t->recalcIntern();
        x += textColWidth(i) + 2.0 * margeX;
    }
}

void drelPlan::draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) {
    if (!g) return;
    const double w = totWidth, sH = globElastikers::siderH, x0 = -w / 2, yE = yEchelle();
    g->textSettings(globDrel::theFontWriting, globDrel::tableTitleSize, false, true, false);
    g->setForeColor(globDrel::tableColorDK);
    g->drawString(globDrel::MU("zon2"), x0, yE + sH + g->textAscent() - 16, -999);
    const double H = columnHeight();
    globPlan::setupFontSection(g);
    const double hT = g->textHeight(), aT = g->textAscent();
    const double yN = yE + aT + (sH - hT) / 2;
    double x = x0;
    for (int32_t j = 0; j < kColumns; ++j) {
        g->setForeColor(globPlan::sectionColor[size_t(j)]);
        g->fillRect(x, yE, colWidth[size_t(j)], sH);
        if (j > 0) {
            g->setPen(1);
            g->setForeColor(kRule);
            g->drawRect(x, yE + 1, 1, sH - 1);
        }
        g->setForeColor(kPlanBlack);
        g->drawString(globPlan::sectionName[size_t(j)], x + margeX, yN, -999);
        x += colWidth[size_t(j)];
    }
    g->setPen(1);
    g->setForeColor(kRule);
    g->drawRect(x0, yE, w, sH);
    g->drawRect(x0, yE - margeY, 1, sH + 2.0 * margeY);
    g->drawRect(x0 + w - 1, yE - margeY, 1, sH + 2.0 * margeY);
    // The bounds are refreshed here because recalcBounds does nothing: until the first draw they
    // stay the empty rectangle set by the constructor.
    bounds->becomes(x0 - margeY, yE - margeY, w + 2.0 * margeY, sH + 2.0 * margeY + H + 2.0 * margeY);
    g->setTextSize(drelFontsize);
    const double lineH = std::floor(g->textHeight() + drelInterligne) - 1;
    const int32_t count = lineH > 0 ? plat::RoundInt(H / lineH) : 0;
    for (int32_t k = 0; k < kColumns; ++k) {
        const auto& t = myEditor[size_t(k)];
        if (!t) continue;
        if (t->inEdition) {
            g->setForeColor(kPlanWhite);
            g->fillRect(t->topX - margeX, t->topY - margeY, t->topW + 2.0 * margeX, H + 2.0 * margeY);
        }
        // The hit area has the common column height, not that of the text, so a press below a
        // short text still finds its column.
        if (finder && t->CLKID) {
            finder->setForeColor(t->CLKID->c);
            finder->fillRect(t->topX, t->topY, t->topW, H);
        }
        g->setPen(1);
        g->setForeColor(globDrel::tableColorDK);
        if (k > 0) g->drawLine(t->topX - margeX, t->topY - margeY, t->topX - margeX, t->topY + H + margeY);
        for (int32_t l = 1; l <= count; ++l)
            g->drawRect(t->topX, t->topY + drelFontsize + (l - 1) * lineH, t->topW, 1);
        t->draw(ev, g, nullptr);
    }
}

std::shared_ptr<uiEditor> drelPlan::hasEditor(const uiEventRef&) {
    lastEdited = std::clamp(lastEdited, 0, kColumns - 1);
    return myEditor[size_t(lastEdited)];
}

bool drelPlan::focusGetting(const uiEventRef& ev) {
    auto v = view();
    if (!v) return false;
    int32_t c = lastEdited;
    for (int32_t i = 0; i < kColumns; ++i)
        if (ev && ev->sp && ev->sp == myEditor[size_t(i)]) c = i;
    c = std::clamp(c, 0, kColumns - 1);
    const auto& t = myEditor[size_t(c)];
    const double H = columnHeight();
    v->scrollForEditor(ev, bRect::make(t->topX - margeX, t->topY - margeY, t->topW + 2.0 * margeX, H + 2.0 * margeY),
                       t);
    return true;
}

void drelPlan::internalChange(const uiEventRef& ev, const plat::Variant& value) {
    int32_t column = -1;
    for (int32_t i = 0; i < kColumns; ++i) {
        const auto& t = myEditor[size_t(i)];
        if (!t) continue;
        if (auto e = value.objectAs<uiTextEditor>(); e && e == t) column = i;
        if (auto l = value.objectAs<textLocator>(); l && l == t->chBegin) column = i;
    }
    // A value that matches no column puts lastEdited back on the first one and scrolls nothing.
    lastEdited = std::max(column, 0);
    if (column < 0) return;
    if (auto v = view()) v->scrollForEditor(ev, nullptr, myEditor[size_t(column)]);
}

bool drelPlan::keyDown(const uiEventRef& ev, const std::string& key) {
    if (key != "\t") return false;
    // lastEdited moves before the editor opens, since hasEditor picks the column from it. Tab goes
    // 0, 1, 2, 3, 4; from 4 it resets to 0 and returns false, leaving the key unhandled here.
    ++lastEdited;
    if (lastEdited > 4) {
        lastEdited = 0;
        return false;
    }
    if (auto v = view()) v->selectAndOpenEditor(ev, std::static_pointer_cast<kivObject>(shared_from_this()), true);
    mustRedraw(ev, 0);
    return true;
}

void drelPlan::styleApply(const uiEventRef& ev, const someParamsRef& request) {
    for (const auto& t : myEditor)
        if (t) t->styleApply(ev, request);
}
