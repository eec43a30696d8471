/*
 * Lays out and draws a table of cards. Arranging lets the subclass fill the groups, sizes the
 * flexible column, then walks groups and rows downwards, placing fields and recording the bounds
 * of each card and group. Drawing relies on those stored bounds and column positions, so arrange
 * must come first. Both passes look a card's fields up by the head texts, so a head that matches
 * no field name leaves its cells empty.
 */
#include "cards/drelDecoratorColumn.h"

#include <algorithm>

#include "canvas/menus/globDrelFont.h"
#include "canvas/uiHooks.h"
#include "cards/cellText.h"
#include "platform/core/Numbers.h"
#include "product/focusPoint.h"

namespace {
constexpr int32_t kProfilerTrack = 4;
}

drelDecoratorColumn::drelDecoratorColumn(const cardSheetABLERef& view, const bRectRef& room,
                                         const stringListRef& heads, const intListRef& widths, int32_t flexible,
                                         const std::string& sortField)
    : drelDecoratorPlain(view, room, 0), headers(heads), colWidths(widths) {
    plat::require(headers, "drelDecoratorColumn: no heads");
    plat::require(colWidths, "drelDecoratorColumn: no widths");
    masterPal = view ? view->palette() : nullptr;
    if (!masterPal) masterPal = LiDB::newLiDBcolorPalette("zon1");
    // Two palettes of the table's own, so tinting the stripes leaves the sheet's palette
    // untouched.
    palettes = {LiDBcolorPalette::make(), LiDBcolorPalette::make()};
    refreshStripes();
    colFlexible = flexible;
    headerSorted = sortField;
    // Fills the unused entry 0. Loops over the groups start at 1, so a subclass that clears steps
    // must put this entry back.
    steps.push_back(nullptr);
}

void drelDecoratorColumn::refreshStripes() {
    for (size_t k = 0; k < 2; ++k) {
        // Must come before the two colour lines, which override what is taken from the master
        // palette.
        palettes[k]->becomes(masterPal);
        palettes[k]->cardColor = palettes[k]->hiliteColors[k];
        palettes[k]->cardColorLT = plat::Color(255, 255, 255);
    }
}

void drelDecoratorColumn::arrange() {
    uiHooks::callProfilerStart(kProfilerTrack, "decoratorColumn arrange()");
    arrangeColumns();
    arrangeNavigators();
    uiHooks::callProfilerStop(kProfilerTrack);
}

// The other columns each cost their width plus a gap, so the last column ends exactly at the given
// width. With width 500, gap 6 and fixed columns of 100 and 80, the flexible one gets 500 - 106 -
// 86 = 308. An index outside the columns changes nothing.
void drelDecoratorColumn::arrangeFlexible(double width) {
    double x = width;
    for (int32_t i = 0; i <= lastColumn(); ++i)
        if (i != colFlexible) x -= (*colWidths)[size_t(i)] + interX;
    if (colFlexible >= 0 && colFlexible <= lastColumn()) (*colWidths)[size_t(colFlexible)] = plat::toInt32(x);
}

double drelDecoratorColumn::arrangeField(const kivFieldRef& f, const LiDBcolorPaletteRef& p, double x, double y,
                                         double width) {
    f->setPalette(p);
    f->dontShowLabel = true;
    f->doClearUnderneath = true;
    return f->moveAndResize(x, y + f->topA(), width, 0);
}

void drelDecoratorColumn::arrangeColumns() {
    cardSheetABLERef s = sheet();
    if (!s) return;
    // Comes first because the loops below read the groups it fills.
    arrangeClasser(s->sheetContent());
    const double mx = margins->xi(), my = margins->yi();
    const double hs = s->sheetHeaderSpace(), cx = s->sheetDecoCorrX(), cy = s->sheetDecoCorrY();
    const double left = roomRect->x() + mx, x0 = left + cx;
    const double inner = roomRect->w() - 2 * mx, available = inner - cx;
    const double top = roomRect->y() + my + hs + cy;
    colH = 12;
    colY = top - colH - interY;
    // Must run before colX is computed, since it rewrites one of the widths summed there.
    arrangeFlexible(available);
    const int32_t n = lastColumn();
    // The columns stand where the rows put them, rows or none, so the head
    // row always stands over its columns.
    colX.resize(size_t(n + 1));
    double cellX = x0;
    for (int32_t k = 0; k <= n; ++k) {
        colX[size_t(k)] = cellX;
        cellX += (*colWidths)[size_t(k)] + interX;
    }
    // Counts rows across all groups, so the tints keep alternating from one group to the next.
    int32_t stripe = 0;
    double right = 0, y = top;
    for (size_t g = 1; g < steps.size(); ++g) {
        const drelDecoGrouperRef& group = steps[g];
        // An empty group takes no height and no stripe.
        if (!group || group->ubound() < 0) continue;
        const double groupTop = y;
        for (int32_t c = 0; c <= group->ubound(); ++c) {
            kivRecordRef card = group->getBlindly(c);
            const LiDBcolorPaletteRef& p = palettes[size_t(stripe % 2)];
            double rowHeight = rowFloor(), x = x0;
            for (int32_t k = 0; k <= n; ++k) {
                if (kivFieldRef f = card->findField((*headers)[size_t(k)]))
                    rowHeight = std::max(rowHeight, arrangeField(f, p, x, y, (*colWidths)[size_t(k)]));
                // Moves on even when the card lacks the field, which keeps later cells under their
                // heads.
                x += (*colWidths)[size_t(k)] + interX;
            }
            right = std::max(right, x);
            card->bounds->becomes(x0, y, right - x0 - interX, rowHeight);
            y += rowHeight + interY;
            ++stripe;
        }
        // With groupTop 100, two rows 20 high and gaps of 6, y is 152: the band runs from 97 to
        // 146, the bottom of the last row, and the strip from 95 to 97.
        group->bounds->becomes(left, groupTop - interY / 2, cx - interX, (y - groupTop) - interY / 2);
        group->headBounds->becomes(left, groupTop - interY / 2 - 2, inner + 1, 2);
        y += interY;
    }
    // The last row leaves two gaps below it, its own and its group's, hence the 2 * interY taken
    // off.
    const double neededH = (y - top) + 2 * my + hs - cy - 2 * interY;
    roomRect->setH(std::max({roomRect->h(), minHeight, neededH}));
    const double neededW = (right - x0) + 2 * mx - cx - interX;
    roomRect->setW(std::max(roomRect->w(), neededW));
}

void drelDecoratorColumn::drawCard(const uiEventRef& ev, const bGraphicsRef& g) {
    if (cardSheetABLERef s = sheet()) s->drawPlainCard(ev, g, nullptr);
}

void drelDecoratorColumn::drawGroup(const drelDecoGrouperRef& group, const uiEventRef& ev, const bGraphicsRef& g,
                                    const bGraphicsRef& finder) {
    if (!group || group->ubound() < 0) return;
    group->draw(ev, g, finder);
    for (int32_t c = 0; c <= group->ubound(); ++c) {
        kivRecordRef card = group->getBlindly(c);
        // The margin of 4 matches the selection halo's reach, so a row is not skipped while its
        // halo could still show.
        const bRect& b = *card->bounds;
        // A row outside the surface's visible band (or page) draws nothing there.
        if (g && !g->inView(b.x() - 4, b.y() - 4, b.w() + 8, b.h() + 8)) continue;
        // Painted before the fields, so that whatever they draw on the finder lies over the card's
        // own colour.
        if (finder && card->CLKID) {
            finder->setForeColor(card->CLKID->c);
            finder->fillRect(b.x() - 2, b.y() - 2, b.w() + 4, b.h() + 4);
        }
        for (int32_t j = 0; j <= lastColumn(); ++j)
            if (kivFieldRef f = card->findField((*headers)[size_t(j)])) f->draw(ev, g, finder);
        // The halo goes on g, yet only when a finder is given: a pass without one shows no
        // selection.
        if (finder && card->selected()) globDrel::drawSelectionHalo(g, b.x() - 4, b.y() - 4, b.w() + 8, b.h() + 8, 0);
    }
}

void drelDecoratorColumn::draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) {
    refreshStripes();
    drawCard(ev, g);
    for (size_t i = 1; i < steps.size(); ++i) drawGroup(steps[i], ev, g, finder);
    if (!g) return;
    g->textSettings(globDrel::theFontSystem, 12, true, false, false);
    g->setForeColor(palettes[0]->textColors[0]);
    // A heading may reach the next column's start (the last one the card's
    // right edge); a longer one ends at a word, with "…".
    const int32_t last = std::min<int32_t>(lastColumn(), int32_t(std::min(colX.size(), headers->size())) - 1);
    // Before the first arrange colX is empty, last is -1 and no head is drawn. The 4 taken off
    // keeps a head clear of the next: starts at 50 and 156 leave 102.
    for (int32_t i = 0; i <= last; ++i) {
        const double end = i < last ? colX[size_t(i) + 1] : roomRect->x() + roomRect->w();
        const double room = end - colX[size_t(i)] - 4;
        g->drawString(cellText::fitted(g, (*headers)[size_t(i)], room), colX[size_t(i)], colY + g->textAscent(), -999);
    }
}
