#pragma once
// A card sheet as the layouts see it, standing in for the card sheet view:
// its list, palette, paper and values, the paper drawn as the sheets draw it,
// and the cards it was asked to show.
#include <memory>
#include <string>
#include <vector>

#include "CardsTestSupport.h"
#include "cards/cardSheetABLE.h"
#include "cards/drelDecoratorColumn.h"

namespace cardsTest {

class FakeSheet : public cardSheetABLE {
public:
    kivListRef list = kivList::make();
    LiDBcolorPaletteRef pal = LiDB::newLiDBcolorPalette("zon3");
    bRectRef paper = bRect::make(-290, -240, 580, 480);
    int32_t header = 0, corrX = 0, corrY = 0;
    kivListRef tabs;
    std::vector<kivRecordRef> shown;
    int plainCards = 0, indexCards = 0;

    kivListRef sheetContent() override { return list; }
    LiDBcolorPaletteRef palette() override { return pal; }
    bRectRef sheetPaperZone() override { return paper; }
    int32_t sheetHeaderSpace() override { return header; }
    int32_t sheetDecoCorrX() override { return corrX; }
    int32_t sheetDecoCorrY() override { return corrY; }
    kivListRef sheetNavigators() override { return tabs; }
    void drawPlainCard(const uiEventRef&, const bGraphicsRef& g, const bGraphicsRef&) override {
        ++plainCards;
        drawPaper(g);
    }
    void drawIndexCard(const uiEventRef&, const bGraphicsRef& g, const bGraphicsRef&) override {
        ++indexCards;
        drawPaper(g);
    }
    void showRecord(const kivRecordRef& card) override { shown.push_back(card); }

    void drawPaper(const bGraphicsRef& g) {
        if (!g) return;
        g->setForeColor(g->forPrinting ? plat::Color(255, 255, 255) : pal->cardColor);
        g->fillRect(paper);
        g->setForeColor(pal->borderColor);
        g->setPen(1);
        g->drawRect(paper->x() - 1, paper->y() - 1, paper->w() + 2, paper->h() + 2);
    }
};
using FakeSheetRef = std::shared_ptr<FakeSheet>;

// A sheet tab: an object whose bounds are its own rectangle.
class FakeTab : public kivObject {
public:
    explicit FakeTab(double w) : rect(bRect::make(0, 0, w, 23)) {}
    bRectRef getBounds() override { return rect; }
    bRectRef rect;
};

// A task or character card of text fields with those tags and values.
inline kivRecordRef cardOf(const std::vector<std::pair<std::string, std::string>>& fields) {
    auto r = kivRecord::make();
    r->active();
    for (const auto& [tag, value] : fields) r->content->add(templateText(tag, value));
    return r;
}

inline stringListRef listOf(std::vector<std::string> v) { return std::make_shared<std::vector<std::string>>(std::move(v)); }
inline intListRef widthsOf(std::vector<int32_t> v) { return std::make_shared<std::vector<int32_t>>(std::move(v)); }

}  // namespace cardsTest
