// The page-style strip and the cover click zones on a canvas: where a click
// lands, what is reported, and where a zone jumps to.
#include <gtest/gtest.h>

#include <set>

#include "BookTestSupport.h"
#include "booklayout/btnStylePanel.h"
#include "booklayout/layoutBack.h"
#include "booklayout/layoutCover.h"
#include "canvas/tests/canvas_driver.h"
#include "canvas/tests/canvas_fixture.h"
#include "canvas/uiHooks.h"
#include "platform/core/Clock.h"
#include "platform/gfx/MouseCursor.h"
#include "product/focusPoint.h"

using namespace booktest;

namespace {

// A sprite of the interface layer that draws through a function.
class HostSprite : public uiSprite {
public:
    // May stay empty, in which case the sprite draws nothing.
    std::function<void(const uiEventRef&, const bGraphicsRef&, const bGraphicsRef&)> paint;
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override {
        if (paint) paint(ev, view, finder);
    }
};

class Responder : public ActionnABLE {
public:
    std::vector<int32_t> styles;
    void action(const uiEventRef&, const uiSpriteRef& sender, const plat::Variant&) override {
        // The style is read during the call, so the strip must already hold its new style when it
        // reports. The sender has to be a btnStylePanel, as the cast's result is used at once.
        styles.push_back(std::dynamic_pointer_cast<btnStylePanel>(sender)->style);
    }
};

// A story that records where a zone sends it.
class StoryHost : public focusPointHostABLE {
public:
    std::vector<std::string> log;
    // One sprite stands for each field that exists, so the log can tell whether the sprite handed
    // to the editor is the one the search returned.
    uiSpriteRef field = std::make_shared<uiSprite>();
    // The names the project sheet knows; erasing one makes the search for it return null.
    std::set<std::string> fields{"tplNom", "tplTit", "tplTypReci", "tplIMA1", "tplIMA3", "tplBio", "tplAbs"};
    // This method and the next four only satisfy the interface; they log nothing.
    uiSpriteRef theTargetField() override { return nullptr; }
    std::string fieldValue(const uiSpriteRef&) override { return ""; }
    void setTheTargetFieldValue(const std::string&) override {}
    std::string theTargetFieldValue() override { return ""; }
    void drawTarget(const bGraphicsRef&, const bGraphicsRef&) override {}
    uiSpriteRef findProjectField(const std::string& name) override {
        log.push_back("find " + name);
        return fields.count(name) ? field : nullptr;
    }
    bool activateProjectSheet(const uiEventRef&) override {
        log.push_back("project sheet");
        return true;
    }
    void showProjectCard(const uiEventRef&, int32_t index) override { log.push_back("card " + std::to_string(index)); }
    void selectAndOpenEditor(const uiEventRef&, const uiSpriteRef& f) override {
        log.push_back(f == field ? "open the field" : "open another");
    }
};

class Library {
public:
    // Must be cleared before a strip is made, since the strip takes its height from the pictures
    // when it is created.
    bool withStrips = true;
    void install() {
        // Only the two strip pictures are known and any other name gets null. The hook keeps a
        // pointer to this object, so it has to be cleared before the library goes away.
        uiHooks::getAppBmp = [this](const std::string& name) -> bBitmapRef {
            if (!withStrips || (name != "ico 5pagesTop" && name != "ico 5pagesBot")) return nullptr;
            auto b = bBitmap::make();
            b->pic = picture(228, 56);
            return b;
        };
    }
};

class ClickTargets : public ::testing::Test, public CanvasDriver {
protected:
    void SetUp() override {
        // Events take their time from the test's own counter instead of the system clock.
        uiEvent::clock = [this] { return now; };
        library.install();
        canvas = openCanvas(900, 1100);
        ui = uiLayer::make();
        // The document is an empty layer; the sprites under test go into the interface layer.
        canvas->theDocument = uiLayer::make();
        canvas->theInterface = ui;
        setButton(false);
        host = std::make_shared<StoryHost>();
        // The host is looked up at each call, so a test may change it or its fields after SetUp.
        globDrel::focusPointHostOf = [this](const uiEventRef&) -> focusPointHostABLERef { return host; };
    }
    // These hooks are global and several capture the fixture, so each is reset here, including the
    // cursor hooks that only one test sets. Left in place they would point to a destroyed object
    // in the next test.
    void TearDown() override {
        uiEvent::clock = [] { return plat::Microseconds(); };
        plat::setInputStateForTesting(nullptr);
        uiHooks::getAppBmp = nullptr;
        uiHooks::fingerCursor = nullptr;
        uiHooks::arrowCursor = nullptr;
        globDrel::focusPointHostOf = nullptr;
    }
    void show(const uiSpriteRef& s) {
        auto list = uiList::make();
        list->add(s);
        ui->setSpriteVisible(0, list);
        // The sprite must be drawn before it can be clicked: drawing is what fills the hit zones
        // and records where the sprite lies.
        canvas->drawRemote();
    }
    Library library;
    uiLayerRef ui;
    std::shared_ptr<StoryHost> host;
};

TEST_F(ClickTargets, TheStripsCellsUnderTheMouse) {
    auto panel = btnStylePanel::make(nullptr);
    panel->moveTo(111, 0);
    auto g = std::make_shared<RecordingSurface>();
    auto shift = bGContext::make();
    // A shifted context, as when the strip is drawn inside a moved view: 111 + 20 = 131. The mouse
    // is compared with this drawn position, so locate needs a drawing first.
    shift->sx = 20;
    g->useContext(shift);
    panel->draw(nullptr, g, nullptr);
    EXPECT_EQ(panel->realX, 131);
    // Cells are 40 wide and start every 47 units. The gap after a cell counts for the next one:
    // 170 is 39 into the strip and gives 0, 171 is 40 in and gives 1. Positions off either end
    // give the first or the last cell.
    const std::pair<double, int32_t> cases[] = {{131, 0}, {170, 0}, {171, 1}, {217, 1}, {218, 2}, {264, 2},
                                                {265, 3}, {312, 4}, {400, 4}, {100, 0}, {130.5, 0}};
    auto ev = uiEvent::make(nullptr);
    for (auto [x, style] : cases) {
        ev->mousex = x;
        EXPECT_EQ(panel->locate(ev), style) << x;
    }
}

TEST_F(ClickTargets, TheStripDrawsItsPictureHaloAndHitCells) {
    auto responder = std::make_shared<Responder>();
    auto panel = btnStylePanel::make(responder);
    EXPECT_EQ(panel->width, 228);
    EXPECT_EQ(panel->height, 56);
    panel->moveTo(111, 4);
    panel->style = 2;
    // Both pictures have the same size, so the record is the same for either value; the comparison
    // of ima after the loop is what tells them apart.
    for (int32_t topOrBot : {0, 1}) {
        panel->topOrBot = topOrBot;
        auto g = std::make_shared<RecordingSurface>();
        auto hit = std::make_shared<RecordingSurface>();
        panel->draw(nullptr, g, hit);
        // The halo frames cell 2 less two units left and one above and below, grown by one.
        EXPECT_EQ(g->ops, (std::vector<std::string>{"bitmap 228 " + box(111, 4, 228, 56),
                                                      "halo " + box(111 + 96 - 1, 4, 40, 56)}));
        std::vector<std::string> cells;
        // The five cells share one hit colour, so the hit surface only says that the strip was
        // touched and locate finds which cell. The 7-unit gaps stay unpainted and take no clicks.
        // The last cell ends at 4 * 47 + 40 = 228, the strip's width.
        for (int i = 0; i < 5; ++i) cells.push_back("fill " + rgb(panel->CLKID->c) + " " + box(111 + 47 * i, 4, 40, 56));
        EXPECT_EQ(hit->ops, cells);
    }
    EXPECT_NE(panel->ima[0], panel->ima[1]);
}

struct StripClick {
    const char* name;
    // Only the horizontal positions vary; each press and release is at height 20.
    int pressX, releaseX;
    std::vector<int32_t> reported;
    int32_t styleAfter;
};

TEST_F(ClickTargets, AReleaseOverANewCellReportsIt) {
    // The strip at (111, 0), no transform: cells start at 111, 158, 205, 252, 299.
    const StripClick cases[] = {
        {"cell 2", 210, 210, {2}, 2},
        {"the highlighted style", 120, 120, {}, 0},
        {"release in a gap", 165, 152, {}, 0},
        {"dragged from cell 1 to cell 3", 165, 260, {3}, 3},
        {"released off the strip", 165, 600, {}, 0},
        {"press in a gap", 153, 153, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto responder = std::make_shared<Responder>();
        auto panel = btnStylePanel::make(responder);
        panel->moveTo(111, 0);
        show(panel);
        pause();
        press(c.pressX, 20);
        drag(c.releaseX, 20);
        release(c.releaseX, 20);
        EXPECT_EQ(responder->styles, c.reported);
        EXPECT_EQ(panel->style, c.styleAfter);
    }
}

TEST_F(ClickTargets, WithoutResponderOrPicturesTheStripStillWorks) {
    library.withStrips = false;
    auto panel = btnStylePanel::make(nullptr);
    EXPECT_EQ(panel->width, 228);
    // Without its pictures the strip is 40 high instead of 56, and the cells that take clicks
    // shrink with it.
    EXPECT_EQ(panel->height, 40);
    panel->moveTo(111, 0);
    show(panel);
    click(305, 20);
    // The style changes even though nobody is there to be told.
    EXPECT_EQ(panel->style, 4);
    pause();
    click(115, 39);
    EXPECT_EQ(panel->style, 0);
    pause();
    click(115, 41);  // below the strip
    EXPECT_EQ(panel->style, 0);
}

// ---- the cover zones ----

class CoverZones : public ClickTargets {
protected:
    void SetUp() override {
        // Comes first, because show needs the canvas and the interface layer made there.
        ClickTargets::SetUp();
        info = layoutInfo::make(96);
        auto p = paperInfo::make();
        p->width = 816;
        p->height = 1056;
        info->preparePage(p);
        source = std::make_shared<MapSource>();
        // No picture and no summary are given: their zones must take clicks all the same, so that
        // an empty field can be reached and filled.
        source->texts = {{"tplNom", "Lou"}, {"tplTit", "Le loup"}, {"tplTypReci", "conte"}, {"tplBio", "Lou"}};
        front = layoutCover::make();
        front->prepareRect(info, source);
        back = layoutBack::make();
        back->prepareRect(info, source);
        auto sprite = std::make_shared<HostSprite>();
        sprite->paint = [this](const uiEventRef& ev, const bGraphicsRef& v, const bGraphicsRef& f) {
            // Chosen at each drawing, so changing showBack takes effect only once the canvas is
            // drawn again.
            if (showBack)
                back->drawPage(ev, v, f, 0, 0, true);
            else
                front->drawPage(ev, v, f, 0, 0, true);
        };
        hostSprite = sprite;
        show(hostSprite);
    }
    SizedMeasuring measuring;
    layoutInfoRef info;
    std::shared_ptr<MapSource> source;
    layoutCoverRef front;
    layoutBackRef back;
    uiSpriteRef hostSprite;
    bool showBack = false;
};

struct ZoneClick {
    const char* name;
    bool back;
    int pressX, pressY, releaseX, releaseY;
    // The host's log expected after the click, in order; empty when the click must do nothing.
    std::vector<std::string> jump;
};

TEST_F(CoverZones, AClickOpensTheProjectSheetAtItsCardAndField) {
    const std::vector<std::string> none;
    // A jump first finds the field, then brings up the project sheet, shows the card and opens the
    // editor. Press and release must fall in the same zone. The point at 850 lies beyond the
    // 816-wide page but still on the 900-wide canvas.
    const ZoneClick cases[] = {
        {"title", false, 400, 170, 400, 170, {"find tplTit", "project sheet", "card 0", "open the field"}},
        {"author", false, 400, 100, 400, 100, {"find tplNom", "project sheet", "card 1", "open the field"}},
        {"picture frame", false, 400, 700, 400, 700, {"find tplIMA1", "project sheet", "card 0", "open the field"}},
        {"genre", false, 408, 860, 408, 860, {"find tplTypReci", "project sheet", "card 0", "open the field"}},
        {"pressed on the title, released on the author", false, 400, 170, 400, 100, none},
        {"released off every zone", false, 400, 170, 850, 170, none},
        {"photo", true, 100, 100, 100, 100, {"find tplIMA3", "project sheet", "card 1", "open the field"}},
        {"biography", true, 400, 100, 400, 100, {"find tplBio", "project sheet", "card 1", "open the field"}},
        {"summary", true, 400, 600, 400, 600, {"find tplAbs", "project sheet", "card 0", "open the field"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showBack = c.back;
        // Repaints the hit zones for the cover just chosen; without it the clicks would still meet
        // those of the case before.
        canvas->drawRemote();
        // The host is shared by all the cases, so its log is emptied before each click.
        host->log.clear();
        pause();
        press(c.pressX, c.pressY);
        drag(c.releaseX, c.releaseY);
        release(c.releaseX, c.releaseY);
        EXPECT_EQ(host->log, c.jump);
    }
}

TEST_F(CoverZones, AFieldTheSheetLacksMakesTheClickDoNothing) {
    host->fields.erase("tplTit");
    click(400, 170);
    // The search comes before anything visible, so an unknown field leaves the project sheet
    // closed.
    EXPECT_EQ(host->log, (std::vector<std::string>{"find tplTit"}));
}

TEST_F(CoverZones, TheHandShowsOverAZoneAndTheDefaultCursorOffIt) {
    auto finger = plat::MouseCursor::pointingFinger();
    auto arrow = plat::MouseCursor::standard(plat::MouseCursor::Shape::Arrow);
    // The hooks return the very objects held here, which lets the checks below compare cursors by
    // identity.
    uiHooks::fingerCursor = [finger] { return finger; };
    uiHooks::arrowCursor = [arrow] { return arrow; };
    // Starts off the page, so that the next move enters the title's zone from outside.
    canvas->MouseMove(850, 20);
    canvas->MouseMove(400, 170);
    EXPECT_EQ(canvas->lastCursor, finger);
    canvas->MouseMove(850, 20);
    EXPECT_EQ(canvas->lastCursor, arrow);
}

}  // namespace
