/*
 * Fills the index page's lister with cards and paints their rows on the paper. arrangeClasser
 * hands the cards to myLister; drawGroup walks the group it is given and relies on column
 * positions, widths and card bounds that must already be arranged. Texts are fitted a whole column
 * at a time before the first row is painted, because the fitting of one text depends on the others
 * in its column.
 */
#include "cards/drelDecoratorIndex.h"

#include "cards/cellText.h"
#include "product/focusPoint.h"
#include "product/globDrelLook.h"
#include "store/ddUtils.h"

drelDecoratorIndex::drelDecoratorIndex(const cardSheetABLERef& view, const bRectRef& room, const stringListRef& heads,
                                       const intListRef& widths, int32_t flexible, const std::string& sortField)
    : drelDecoratorColumn(view, room, heads, widths, flexible, sortField) {
    myLister = std::make_shared<drelIndexLister>(this, view ? view->palette() : masterPal);
    steps = {nullptr, myLister};
    trickOpener = kivRecordOpener::make(view);
    lineH = 22;
}

// Emptying comes before the null test, so a null list leaves an empty lister, not the cards of the
// previous call. Items that are not cards are passed over.
void drelDecoratorIndex::arrangeClasser(const kivListRef& list) {
    myLister->empty();
    if (!list) return;
    for (int32_t i = 0; i <= list->uBound(); ++i) {
        if (auto card = std::dynamic_pointer_cast<kivRecord>(list->getBlindly(i))) {
            card->indexEditor = trickOpener;
            myLister->append(card);
        }
        ddUtils::yield();
    }
}

void drelDecoratorIndex::drawCard(const uiEventRef& ev, const bGraphicsRef& g) {
    if (cardSheetABLERef s = sheet()) s->drawIndexCard(ev, g, nullptr);
}

void drelDecoratorIndex::drawGroup(const drelDecoGrouperRef& group, const uiEventRef&, const bGraphicsRef& g,
                                   const bGraphicsRef& finder) {
    cardSheetABLERef s = sheet();
    if (!s || !group || !g) return;
    g->textSettings(globDrel::theFontWriting, 14, true, false, false);
    // The first row's top. With a top margin of 46, a header space of 28 and no correction it lies
    // 74 below the paper's top edge.
    double y = roomRect->y() + margins->yi() + s->sheetHeaderSpace() + s->sheetDecoCorrY();
    // Each column's texts, first lines only, fitted to their cells together:
    // two rows that differ only past their cells' ends keep the ends that
    // tell them apart.
    std::vector<std::vector<std::string>> shown;
    for (int32_t j = 0; j <= lastColumn() && size_t(j) < colX.size(); ++j) {
        std::vector<std::string> column;
        for (int32_t i = 0; i <= group->ubound(); ++i) {
            // A card without the field still adds an empty text, so that position i in the column
            // stays the text of row i.
            kivFieldRef f = group->getBlindly(i)->findField((*headers)[size_t(j)]);
            std::string v = f ? f->value() : std::string();
            const auto cr = v.find('\r');
            if (cr != std::string::npos) v.resize(cr);
            column.push_back(v);
        }
        // The texts are fitted to 6 less than the column, 3 tighter than the width given to the
        // drawing below: 194 against 197 for a column of 200.
        shown.push_back(cellText::fittedApart(g, column, (*colWidths)[size_t(j)] - 6));
    }
    for (int32_t i = 0; i <= group->ubound(); ++i) {
        kivRecordRef card = group->getBlindly(i);
        const LiDBcolorPaletteRef& p = palettes[size_t(i % 2)];
        const bRect& b = *card->bounds;
        // A row outside the surface's visible band (or page) draws nothing there.
        if (!g->inView(b.x() - 4, y - 4, b.w() + 8, lineH + 8)) {
            // A skipped row must still move y on, or every row after it would slide up and leave
            // its card's bounds.
            y += lineH + interY;
            continue;
        }
        if (finder && card->CLKID) {
            finder->setForeColor(card->CLKID->c);
            finder->fillRect(b.x() - 2, b.y() - 2, b.w() + 4, b.h() + 4);
        }
        for (int32_t j = 0; j <= lastColumn() && size_t(j) < colX.size(); ++j) {
            kivFieldRef f = card->findField((*headers)[size_t(j)]);
            // A card without the field gets no cell at all, while a field with an empty text still
            // gets its stripe.
            if (!f) continue;
            const std::string& v = shown[size_t(j)][size_t(i)];
            const double x = colX[size_t(j)], w = (*colWidths)[size_t(j)];
            g->setForeColor(p->cardColor);
            g->fillRect(x - 1, y - 1, w + 2, lineH + 2);
            if (v.empty()) continue;
            g->setForeColor(p->borderColor);
            // A text longer than its cell ends at a word, with "…".
            g->drawStringCropped(v, x + 4, y + 16, w - 3, lineH);
        }
        if (finder && card->selected()) globDrel::drawSelectionHalo(g, b.x() - 4, b.y() - 4, b.w() + 8, b.h() + 8, 0);
        y += lineH + interY;
    }
}
