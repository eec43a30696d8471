// A redraw of part of the canvas: the document is drawn only in the rows
// asked and not under what the interface covers whole; the interface is
// drawn over all of them, and the picture is what a whole redraw gives.
#include <gtest/gtest.h>

#include <vector>

#include "canvas/uiLayer.h"
#include "canvas/uiList.h"
#include "canvas_fixture.h"

namespace {

using area = uiCanvas::area;

// The document: one box over the whole canvas, which notes whether the
// rows of the top band and of the middle band were in view as it drew.
class DocumentBox : public BoxSprite {
public:
    using BoxSprite::BoxSprite;
    bool topInView = false, middleInView = false;
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override {
        topInView = view->inView(0, 5, 200, 10);
        middleInView = view->inView(0, 55, 200, 10);
        BoxSprite::draw(ev, view, finder);
    }
};

// A band over the top 30 rows, saying it covers them or not.
class TopBand : public BoxSprite {
public:
    using BoxSprite::BoxSprite;
    bool covers = true;
    void addCovered(int32_t canvasWidth, int32_t, std::vector<area>& covered) const override {
        if (covers) covered.push_back({0, 0, canvasWidth, 30});
    }
};

TEST(PartialRedraw, TheDocumentIsDrawnOnlyWhereTheInterfaceLeavesItToBeSeen) {
    struct Case {
        const char* name;
        bool bandCovers;
        bool topDrawn;
    };
    for (const Case& c : {Case{"a band that covers its rows", true, false},
                          Case{"a band that says nothing of them", false, true}}) {
        SCOPED_TRACE(c.name);
        uiCanvasRef canvas = openCanvas(200, 120);
        auto document = std::make_shared<DocumentBox>("document", 0, 0, 200, 120, plat::Color(0, 0, 200));
        auto band = std::make_shared<TopBand>("band", 0, 0, 200, 30, plat::Color(200, 0, 0));
        band->covers = c.bandCovers;
        auto documentLayer = uiLayer::make(), interface = uiLayer::make();
        documentLayer->setSpriteVisible(1, document);
        auto panels = uiList::make();
        panels->add(band);
        interface->setSpriteVisible(1, panels);
        canvas->theDocument = documentLayer;
        canvas->theInterface = interface;
        canvas->drawRemote();
        ASSERT_TRUE(document->topInView) << "a whole redraw draws the document everywhere";

        // Kept: the rows 30..50 and 70..120; left to draw: the band's rows
        // and the middle rows 50..70.
        document->colour = plat::Color(0, 150, 0);
        const uint64_t partial = canvas->partialRedraws();
        canvas->pleaseRedrawExcept({area{0, 30, 200, 20}, area{0, 70, 200, 50}});
        canvas->InputHandled();
        ASSERT_EQ(canvas->partialRedraws(), partial + 1);
        EXPECT_EQ(document->topInView, c.topDrawn);
        EXPECT_TRUE(document->middleInView);
        EXPECT_EQ(viewPixel(canvas, 100, 10), plat::Color(200, 0, 0)) << "the band is drawn over its rows";
        EXPECT_EQ(viewPixel(canvas, 100, 60), plat::Color(0, 150, 0)) << "the middle rows are drawn again";
        EXPECT_EQ(viewPixel(canvas, 100, 40), plat::Color(0, 0, 200)) << "the kept rows are left";
        EXPECT_EQ(finderPixel(canvas, 100, 10), band->CLKID->c) << "the band is what a press there finds";
    }
}

}  // namespace
