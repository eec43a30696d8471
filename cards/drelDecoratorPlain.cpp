/*
 * Places the fields of a card page under one another, makes the paper high enough for them and
 * draws the paper with its rules. arrange picks the one-column or two-column form; both start at
 * contentTop, stack fields through placeField and end in growPaper. The tabs can come last because
 * growing the paper changes its height but not its top edge, on which they stand.
 */
#include "cards/drelDecoratorPlain.h"

#include <algorithm>

#include "cards/kivFldImage.h"
#include "product/globLiDB.h"

drelDecoratorPlain::drelDecoratorPlain(const cardSheetABLERef& view, const bRectRef& room, double least)
    : kivDecorator(room), minHeight(least), myView(view), margins(bPoint::make(20, 40)) {}

void drelDecoratorPlain::arrange() {
    cardSheetABLERef s = sheet();
    if (!s) return;
    bool picture = false;
    if (kivListRef list = s->sheetContent())
        for (int32_t i = 0; i <= list->uBound() && !picture; ++i)
            picture = std::dynamic_pointer_cast<kivFldImage>(list->getBlindly(i)) != nullptr;
    if (picture)
        arrange_2_Better();
    else
        arrange_1_Plain();
    arrangeNavigators();
}

double drelDecoratorPlain::contentTop(cardSheetABLE& s) const {
    return roomRect->y() + margins->yi() + s.sheetHeaderSpace() + s.sheetDecoCorrY();
}

void drelDecoratorPlain::growPaper(cardSheetABLE& s, double top, double bottom) {
    // Fields 500 high with margins of 40, a header space of 28 and no correction need 500 + 80 +
    // 28 = 608, so a paper of 480 grows to 608. The present height is among the candidates, which
    // is why shorter content later does not shrink it.
    const double needed = (bottom - top) + 2 * margins->yi() + s.sheetHeaderSpace() - s.sheetDecoCorrY();
    roomRect->setH(std::max({roomRect->h(), minHeight, needed}));
}

double drelDecoratorPlain::placeField(const kivFieldRef& f, double x, double y, double width,
                                      const LiDBcolorPaletteRef& p) {
    // Works downwards and returns where the next field starts: a label 18 high and a field 40 high
    // take 18 + 2 + 40 + 8 = 68. A missing or hidden label still reserves the field's own header
    // space.
    f->setPalette(p);
    uiEditorRef label = f->labelEditor();
    double labelH;
    if (label && !f->dontShowLabel)
        labelH = f->moveAndResizeLabel(x, y + label->topA, width, 0);
    else
        labelH = f->headerSpace();
    y += labelH + 2;
    y += f->moveAndResize(x, y + f->topA(), width, 0) + 8;
    return y;
}

void drelDecoratorPlain::arrange_1_Plain() {
    cardSheetABLERef s = sheet();
    if (!s) return;
    const double mx = margins->xi();
    const double x = roomRect->x() + mx, w = roomRect->w() - 2 * mx;
    const double top = contentTop(*s);
    double y = top;
    LiDBcolorPaletteRef p = s->palette();
    if (kivListRef list = s->sheetContent())
        for (int32_t i = 0; i <= list->uBound(); ++i)
            if (auto f = std::dynamic_pointer_cast<kivField>(list->getBlindly(i))) y = placeField(f, x, y, w, p);
    growPaper(*s, top, y);
}

void drelDecoratorPlain::arrange_2_Better() {
    cardSheetABLERef s = sheet();
    if (!s) return;
    const double mx = margins->xi();
    // Two side margins and a half margin between the columns. A room 580 wide with margins of 20
    // leaves 530, split into about 379 and 151, and the right column ends 20 before the paper's
    // edge.
    const double usable = roomRect->w() - 2.5 * mx;
    const double w0 = usable * 5 / 7, x0 = roomRect->x() + mx;
    const double w1 = usable - w0, x1 = x0 + w0 + mx / 2;
    const double top = contentTop(*s);
    // Each column keeps its own y, so a picture does not push the text fields down; the lower of
    // the two ends sets the paper's height.
    double y0 = top, y1 = top;
    LiDBcolorPaletteRef p = s->palette();
    if (kivListRef list = s->sheetContent())
        for (int32_t i = 0; i <= list->uBound(); ++i) {
            auto f = std::dynamic_pointer_cast<kivField>(list->getBlindly(i));
            if (!f) continue;
            if (std::dynamic_pointer_cast<kivFldImage>(f))
                y1 = placeField(f, x1, y1, w1, p);
            else
                y0 = placeField(f, x0, y0, w0, p);
        }
    growPaper(*s, top, std::max(y0, y1));
}

void drelDecoratorPlain::arrangeNavigators() {
    cardSheetABLERef s = sheet();
    kivListRef tabs = s ? s->sheetNavigators() : nullptr;
    if (!tabs) return;
    double x = roomRect->x() + 12;
    const double y = roomRect->y() - globLiDB::navigHeight;
    for (int32_t i = 0; i <= tabs->uBound(); ++i) {
        kivObjectRef tab = tabs->getObj(i);
        bRectRef b = tab ? tab->getBounds() : nullptr;
        // A tab without bounds takes no room in the row. Tabs 60 and 80 wide start at 12 and 84
        // from the paper's edge, and the next one at 176.
        if (!b) continue;
        b->setX(x);
        b->setY(y);
        x += b->w() + 12;
    }
}

void drelDecoratorPlain::draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) {
    cardSheetABLERef s = sheet();
    if (!s) return;
    // The paper goes first, since its fill would cover the rules.
    s->drawPlainCard(ev, g, finder);
    if (noLabels || !g) return;
    g->setForeColor(s->palette()->headerColor);
    g->setPen(1);
    if (kivListRef list = s->sheetContent())
        for (int32_t i = 0; i <= list->uBound(); ++i) {
            auto f = std::dynamic_pointer_cast<kivField>(list->getBlindly(i));
            if (!f || !f->labelEditor()) continue;
            bRectRef b = f->getBounds();
            g->drawRect(b->x(), f->labelTopY() - 1, b->w(), 1);
        }
}
