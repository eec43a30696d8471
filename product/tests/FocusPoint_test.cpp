// The focus point: the banner drawn while the focus-point field holds text,
// the jumps that a click on it and the cover zones make, and the selection
// halo, read back from pixels. The story document is a fake host here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "canvas/tests/canvas_driver.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiHooks.h"
#include "canvas/uiLayer.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/MouseCursor.h"
#include "platform/gfx/Picture.h"
#include "platform/core/Clock.h"
#include "testkit/PixelBox.h"
#include "product/drelTargetSprite.h"
#include "product/focusPoint.h"
#include "productTestSupport.h"

namespace {

const plat::Color kWhite(255, 255, 255);

// A story document as the focus point sees it: its fields are plain sprites
// known by name, and every call it receives goes into a log.
class FakeHost : public focusPointHostABLE {
public:
    std::map<std::string, uiSpriteRef> projectFields;  // tag -> field
    uiSpriteRef target;                                // theTargetField
    bool targetGoneOnEntering = false;                 // the field was deleted meanwhile
    bool hasProjectSheet = true;
    std::string value;  // the focus-point field's text
    std::string shown = "(never prepared)";
    std::vector<std::string> log;

    FakeHost() {
        for (const char* tag : {"tplTit", "tplMire", "tplAbs", "tplBio"})
            projectFields[tag] = std::make_shared<uiSprite>();
        target = projectFields["tplMire"];
    }
    std::string nameOf(const uiSpriteRef& field) const {
        for (const auto& [tag, f] : projectFields)
            if (f == field) return tag;
        return "?";
    }

    uiSpriteRef theTargetField() override { return target; }
    std::string fieldValue(const uiSpriteRef& field) override { return field == target ? value : ""; }
    void setTheTargetFieldValue(const std::string& text) override { shown = text; }
    std::string theTargetFieldValue() override { return shown; }
    void drawTarget(const bGraphicsRef& view, const bGraphicsRef& finder) override {
        log.push_back("drawTarget");
        globDrel::drawTargetBanner(view, finder, shown);
    }
    uiSpriteRef findProjectField(const std::string& name) override {
        auto it = projectFields.find(name);
        return it == projectFields.end() ? nullptr : it->second;
    }
    bool activateProjectSheet(const uiEventRef&) override {
        if (!hasProjectSheet) return false;
        log.push_back("project sheet");
        if (targetGoneOnEntering) target = nullptr;
        return true;
    }
    void showProjectCard(const uiEventRef&, int32_t index) override { log.push_back("card " + std::to_string(index)); }
    void selectAndOpenEditor(const uiEventRef&, const uiSpriteRef& field) override {
        log.push_back("editor " + nameOf(field));
    }
};

class FocusPoint : public ::testing::TestWithParam<int32_t> {
protected:
    std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();

    void SetUp() override {
        productTest::startProduct(GetParam());
        globDrel::topPanelHeight = 30;
        globDrel::focusPointHostOf = [this](const uiEventRef&) -> focusPointHostABLERef { return host; };
    }
    void TearDown() override {
        globDrel::focusPointHostOf = nullptr;
        globDrel::topPanelHeight = 0;
        globDrel::theApplicationLanguage = 0;
    }

    struct Surfaces {
        plat::PictureRef viewPicture = plat::Picture::NewPicture(400, 90, 32);
        plat::PictureRef finderPicture = plat::Picture::NewPicture(400, 90, 32);
        bGraphicsRef view = bGraphics::make();
        bGraphicsRef finder = bGraphics::make();
        Surfaces(bGContextRef transform = nullptr) {
            view->use(viewPicture, transform);
            finderPicture->Graphics()->setUseOldRenderer(true);
            finder->use(finderPicture, transform);
        }
        plat::Color at(int x, int y) { return viewPicture->Graphics()->Pixel(x, y); }
        plat::Color hitAt(int x, int y) { return finderPicture->Graphics()->Pixel(x, y); }
    };

    // Draws as a product view does after drawing itself.
    void draw(Surfaces& s) { globDrel::ifTheTargetExistsDrawIt(uiEvent::make(nullptr), s.view, s.finder); }

    // Saved where JUX_PRODUCT_SHOTS names a folder, to look at.
    static void keep(const plat::PictureRef& picture, const std::string& name) {
        const char* dir = std::getenv("JUX_PRODUCT_SHOTS");
        if (!dir) return;
        const std::vector<uint8_t> png = picture->encodePNG();
        std::ofstream(std::string(dir) + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
};

INSTANTIATE_TEST_SUITE_P(BothLanguages, FocusPoint, ::testing::Values(0, 1),
                         [](const auto& info) { return productTest::languageName(info.param); });

TEST_P(FocusPoint, TheBannerShowsTheFocusPointOnOneLine) {
    host->value = "Un dragon timide\rqui a peur du noir";
    Surfaces s;
    draw(s);
    keep(s.viewPicture, std::string("focus-banner-") + productTest::languageName(GetParam()) + ".png");
    EXPECT_EQ(host->shown, "Un dragon timide  qui a peur du noir");
    EXPECT_EQ(host->log, std::vector<std::string>({"drawTarget"}));

    // The band: under the top panel, across the whole width, as high as the text plus 2.
    const int height = globDrel::theTargetMetrics->height + 2;
    EXPECT_EQ(s.at(0, 29), kWhite);
    EXPECT_EQ(s.at(0, 30), plat::Color::fromInt(0x222222));  // the frame
    EXPECT_EQ(s.at(399, 30 + height - 1), plat::Color::fromInt(0x222222));
    EXPECT_EQ(s.at(2, 32), globDrel::theTargetColorLT);
    EXPECT_EQ(s.at(397, 30 + height - 3), globDrel::theTargetColorLT);
    EXPECT_EQ(s.at(200, 30 + height), kWhite);
    // The same band, flat in the sprite's hit colour, makes it clickable.
    const plat::Color hit = globDrel::theTargetSprite->CLKID->c;
    EXPECT_EQ(s.hitAt(0, 30), hit);
    EXPECT_EQ(s.hitAt(399, 30 + height - 1), hit);
    EXPECT_EQ(s.hitAt(200, 29), kWhite);
    EXPECT_EQ(s.hitAt(200, 30 + height), kWhite);

    // The label and the text, centred together: ink on both sides of the middle,
    // the focus-point text in its own dark red.
    plat::testing::Box ink;
    int darkRed = 0;
    for (int y = 31; y < 30 + height - 1; ++y)
        for (int x = 1; x < 399; ++x) {
            plat::Color c = s.at(x, y);
            if (c == globDrel::theTargetColorLT) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ++ink.count;
            if (c.r > 150 && c.g < 80 && c.b < 60) ++darkRed;
        }
    ASSERT_FALSE(ink.empty());
    EXPECT_NEAR(ink.left + ink.right, 400, 8);
    EXPECT_GT(darkRed, 50);
}

TEST_P(FocusPoint, ALineFeedStaysAndTheBannerKeepsToCanvasPixelsWhateverTheZoom) {
    host->value = "a\nb\r\rc";
    bGContextRef zoomed = bGContext::make();
    zoomed->z = 2;
    zoomed->sx = 50;
    zoomed->sy = -20;
    Surfaces s(zoomed);
    draw(s);
    EXPECT_EQ(host->shown, "a\nb    c");
    EXPECT_EQ(s.at(0, 30), plat::Color::fromInt(0x222222));
    EXPECT_EQ(s.at(2, 32), globDrel::theTargetColorLT);
    EXPECT_EQ(s.hitAt(2, 32), globDrel::theTargetSprite->CLKID->c);
    // The surfaces get their transform back.
    EXPECT_EQ(s.view->Context(), zoomed);
    EXPECT_EQ(s.finder->Context(), zoomed);
}

TEST_P(FocusPoint, NoTextOrNoFieldDrawsNoBannerAndLeavesNothingToClick) {
    struct Case {
        const char* what;
        bool field;
        const char* value;
    } cases[] = {{"empty text", true, ""}, {"no focus-point field", false, "something"}};
    for (const Case& c : cases) {
        host->target = c.field ? host->projectFields["tplMire"] : nullptr;
        host->value = c.value;
        host->shown = "kept";
        host->log.clear();
        Surfaces s;
        draw(s);
        EXPECT_TRUE(plat::testing::inked(s.viewPicture).empty()) << c.what;
        EXPECT_TRUE(plat::testing::inked(s.finderPicture).empty()) << c.what;
        EXPECT_TRUE(host->log.empty()) << c.what;
        EXPECT_EQ(host->shown, "kept") << c.what;  // the last prepared text stays
    }
    // An event of a canvas that shows no story: nothing either.
    globDrel::focusPointHostOf = nullptr;
    host->target = host->projectFields["tplMire"];
    host->value = "text";
    Surfaces s;
    draw(s);
    EXPECT_TRUE(plat::testing::inked(s.viewPicture).empty());
    globDrel::goToTargetField(uiEvent::make(nullptr));
    EXPECT_TRUE(host->log.empty());
}

// A view that draws nothing of its own but, like every product view, the banner.
class ProductView : public uiLayer {
public:
    void drawVisible(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override {
        uiLayer::drawVisible(ev, view, finder);
        globDrel::ifTheTargetExistsDrawIt(ev, view, finder);
    }
};

class BannerClicks : public FocusPoint, public CanvasDriver {
protected:
    void SetUp() override {
        FocusPoint::SetUp();
        uiEvent::clock = [this] { return now; };
        canvas = uiCanvas::make();
        canvas->setSize(400, 200);
        canvas->open();
        setButton(false);
        canvas->theDocument = std::make_shared<ProductView>();
        host->value = "Ne pas oublier le chat";
        canvas->drawRemote();
    }
    void TearDown() override {
        plat::setInputStateForTesting(nullptr);
        uiEvent::clock = [] { return plat::Microseconds(); };
        canvas.reset();
        FocusPoint::TearDown();
    }
};

INSTANTIATE_TEST_SUITE_P(BothLanguages, BannerClicks, ::testing::Values(0, 1),
                         [](const auto& info) { return productTest::languageName(info.param); });

TEST_P(BannerClicks, AClickOnTheBannerOpensTheFieldOnTheFirstCard) {
    ASSERT_EQ(canvas->locateInFinder(100, 35), globDrel::theTargetSprite);
    host->log.clear();
    EXPECT_TRUE(press(100, 35));
    release(150, 36);
    EXPECT_EQ(host->log, std::vector<std::string>({"project sheet", "card 0", "editor tplMire"}));
}

TEST_P(BannerClicks, ThePointerOverTheBannerIsAPointingFinger) {
    plat::MouseCursorRef finger = plat::MouseCursor::pointingFinger();
    plat::MouseCursorRef arrow = plat::MouseCursor::standard(plat::MouseCursor::Shape::Arrow);
    uiHooks::fingerCursor = [finger] { return finger; };
    uiHooks::arrowCursor = [arrow] { return arrow; };
    canvas->MouseMove(100, 150);
    canvas->MouseMove(100, 35);
    EXPECT_EQ(canvas->lastCursor, finger);
    canvas->MouseMove(100, 150);
    EXPECT_EQ(canvas->lastCursor, arrow);
    uiHooks::fingerCursor = nullptr;
    uiHooks::arrowCursor = nullptr;
}

TEST_P(BannerClicks, AReleaseOffTheBannerDoesNothing) {
    host->log.clear();
    EXPECT_TRUE(press(100, 35));
    release(100, 150);
    EXPECT_TRUE(host->log.empty());
    // Nor does a press below the banner.
    EXPECT_FALSE(press(100, 150));
    release(100, 35);
    EXPECT_TRUE(host->log.empty());
}

TEST_P(BannerClicks, AnEmptiedFocusPointLeavesTheBannerAndItsClickAtTheNextDrawing) {
    host->value.clear();
    canvas->drawRemote();
    EXPECT_EQ(canvas->locateInFinder(100, 35), nullptr);
    host->log.clear();
    EXPECT_FALSE(press(100, 35));
    release(100, 35);
    EXPECT_TRUE(host->log.empty());
}

TEST_P(FocusPoint, TheJumpStopsWhenTheFieldWentMeanwhile) {
    // Gone before the click: nothing at all.
    host->target = nullptr;
    globDrel::goToTargetField(uiEvent::make(nullptr));
    EXPECT_TRUE(host->log.empty());
    // Deleted while the project sheet was left: the sheet is shown, no editor opens.
    host->target = host->projectFields["tplMire"];
    host->targetGoneOnEntering = true;
    globDrel::goToTargetField(uiEvent::make(nullptr));
    EXPECT_EQ(host->log, std::vector<std::string>({"project sheet", "card 0"}));
    // A story without a project sheet: nothing more.
    host->log.clear();
    host->target = host->projectFields["tplMire"];
    host->hasProjectSheet = false;
    globDrel::goToTargetField(uiEvent::make(nullptr));
    EXPECT_TRUE(host->log.empty());
}

TEST_P(FocusPoint, CoverZonesJumpToTheProjectFieldTheyName) {
    globDrel::goToProjectField(uiEvent::make(nullptr), "tplBio", 1);
    globDrel::goToProjectField(uiEvent::make(nullptr), "tplAbs", 0);
    globDrel::goToProjectField(uiEvent::make(nullptr), "tplAbs", 7);  // the sheet clamps the card
    EXPECT_EQ(host->log, std::vector<std::string>({"project sheet", "card 1", "editor tplBio", "project sheet",
                                                   "card 0", "editor tplAbs", "project sheet", "card 7",
                                                   "editor tplAbs"}));
    // A name no field answers to: the current view stays.
    host->log.clear();
    globDrel::goToProjectField(uiEvent::make(nullptr), "tplNothing", 0);
    EXPECT_TRUE(host->log.empty());
}

// The colour of each pixel of the row, from x0 to x1 included.
std::vector<plat::Color> row(const plat::PictureRef& p, int y, int x0, int x1) {
    std::vector<plat::Color> out;
    for (int x = x0; x <= x1; ++x) out.push_back(p->Graphics()->Pixel(x, y));
    return out;
}

TEST_P(FocusPoint, TheHaloGrowsWithTheZoomButNotItsPens) {
    const plat::Color outer = globDrel::theSelectionColor, inner = globDrel::theSelectionColorDK;
    struct Case {
        double zoom;
        int sx;
        int32_t n;
        int left, right, top;  // pixel edges of the rectangle grown by one unit
    } cases[] = {
        {1, 0, 0, 9, 30, 9},    // (10, 10, 20, 10) grown to (9, 9, 22, 12)
        {1, 0, 3, 9, 30, 9},    // the last argument changes nothing
        {2, 0, 0, 18, 61, 18},  // doubled: (18, 18, 44, 24)
        {2, 5, 3, 23, 66, 18},
    };
    for (const Case& c : cases) {
        plat::PictureRef picture = plat::Picture::NewPicture(90, 70, 32);
        bGContextRef t = bGContext::make();
        t->z = c.zoom;
        t->sx = c.sx;
        bGraphicsRef g = bGraphics::make();
        g->use(picture, t);
        globDrel::drawSelectionHalo(g, 10, 10, 20, 10, c.n);
        if (c.zoom == 2 && c.n == 0) keep(picture, "selection-halo-zoom2.png");
        const int mid = c.top + 4;
        // A 3-pixel stroke in the outer colour, its outermost pixel covered by
        // the 1-pixel inner one, on both sides; inside and outside untouched.
        EXPECT_EQ(row(picture, mid, c.left - 1, c.left + 3),
                  std::vector<plat::Color>({kWhite, inner, outer, outer, kWhite}))
            << "zoom " << c.zoom << " n " << c.n;
        EXPECT_EQ(row(picture, mid, c.right - 3, c.right + 1),
                  std::vector<plat::Color>({kWhite, outer, outer, inner, kWhite}))
            << "zoom " << c.zoom << " n " << c.n;
        EXPECT_EQ(picture->Graphics()->Pixel(c.left + 10, c.top), inner);
        EXPECT_EQ(picture->Graphics()->Pixel(c.left + 10, c.top + 2), outer);
        EXPECT_EQ(picture->Graphics()->Pixel(c.left + 10, c.top + 3), kWhite);
    }
    globDrel::drawSelectionHalo(nullptr, 0, 0, 1, 1);  // no surface: nothing
}

}  // namespace
