#pragma once
// The canvas buttons' test bench: a canvas with a document and an
// interface layer, a small bitmap library of flat pictures (each name its
// own colour, the size the test asks), a clock the test moves, a fake tool
// registry, a real measuring surface and a drawing surface that records
// every picture part drawn.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "buttons/btnHooks.h"
#include "canvas/tests/canvas_driver.h"
#include "canvas/tests/canvas_fixture.h"
#include "canvas/uiButton.h"
#include "canvas/uiHooks.h"
#include "canvas/uiLayer.h"
#include "canvas/uiList.h"
#include "foundation/bBitmap.h"
#include "foundation/bGraphics.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/MouseCursor.h"
#include "platform/gfx/Picture.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "text/model/textUtils.h"

namespace buttonsTest {

// A responder that counts the actions it gets and keeps the sending
// button's state at the last one.
class ClickCounter : public ActionnABLE {
public:
    int clicks = 0;
    int stateThen = -1;
    void action(const uiEventRef&, const uiSpriteRef& sender, const plat::Variant&) override {
        ++clicks;
        if (auto b = std::dynamic_pointer_cast<uiButton>(sender)) stateThen = b->state;
    }
};

// One drawn picture part: which picture, destination and source.
struct Part {
    std::string name;
    int32_t dx, dy, dw, dh, sx, sy, sw, sh;
    bool operator==(const Part& o) const {
        return std::tie(name, dx, dy, dw, dh, sx, sy, sw, sh) ==
               std::tie(o.name, o.dx, o.dy, o.dw, o.dh, o.sx, o.sy, o.sw, o.sh);
    }
};
inline std::ostream& operator<<(std::ostream& os, const Part& p) {
    return os << p.name << " (" << p.dx << "," << p.dy << " " << p.dw << "x" << p.dh << ") from (" << p.sx << ","
              << p.sy << " " << p.sw << "x" << p.sh << ")";
}

// The flat test library; names map to pictures and back.
class Library {
public:
    // A picture of that size in a colour of its own.
    void add(const std::string& name, int32_t w, int32_t h) {
        auto b = bBitmap::make();
        b->pic = plat::Picture::NewPicture(w, h, 32);
        const int32_t n = int32_t(bitmaps_.size()) + 1;
        colours_[name] = plat::Color(uint8_t(20 + (n * 37) % 200), uint8_t(30 + (n * 71) % 200), uint8_t(40 + (n * 13) % 200));
        b->pic->Graphics()->setForeColor(colours_[name]);
        b->pic->Graphics()->FillRect(0, 0, w, h);
        bitmaps_[name] = b;
    }
    bBitmapRef get(const std::string& name) const {
        auto it = bitmaps_.find(name);
        return it == bitmaps_.end() ? nullptr : it->second;
    }
    plat::Color colour(const std::string& name) const { return colours_.at(name); }
    std::string nameOf(const plat::PictureRef& pic) const {
        for (const auto& [n, b] : bitmaps_)
            if (b->pic == pic) return n;
        return "?";
    }
    void install() {
        uiHooks::getAppBmp = [this](const std::string& name) { return get(name); };
    }
    void clear() {
        bitmaps_.clear();
        colours_.clear();
    }

private:
    std::map<std::string, bBitmapRef> bitmaps_;
    std::map<std::string, plat::Color> colours_;
};

// A surface that records the picture parts drawn on it (and draws them).
class RecordingGraphics : public bGraphics {
public:
    explicit RecordingGraphics(const Library* lib) : lib_(lib) {}
    std::vector<Part> parts;
    void drawBitmap(const bBitmapRef& b, int32_t dx, int32_t dy, int32_t dw, int32_t dh, int32_t sx, int32_t sy,
                    int32_t sw, int32_t sh) override {
        if (depth_ == 0) parts.push_back({lib_->nameOf(b ? b->pic : nullptr), dx, dy, dw, dh, sx, sy, sw, sh});
        ++depth_;
        bGraphics::drawBitmap(b, dx, dy, dw, dh, sx, sy, sw, sh);
        --depth_;
    }
    void drawBitmapSXSY(const bBitmapRef& b, int32_t dx, int32_t dy, int32_t dw, int32_t dh, int32_t sx, int32_t sy,
                        int32_t sw, int32_t sh) override {
        if (depth_ == 0) parts.push_back({lib_->nameOf(b ? b->pic : nullptr), dx, dy, dw, dh, sx, sy, sw, sh});
        ++depth_;
        bGraphics::drawBitmapSXSY(b, dx, dy, dw, dh, sx, sy, sw, sh);
        --depth_;
    }

private:
    const Library* lib_;
    int depth_ = 0;  // a part drawn through another is recorded once
};

// A layer the tests stand in for a document view.
class TestView : public uiLayer, public clipABLE {
public:
    bool selected = false;
    std::vector<std::string> calls;
    void clipCopy(const uiEventRef&) override { calls.push_back("view copy"); }
    void clipCut(const uiEventRef&) override { calls.push_back("view cut"); }
    void clipPaste(const uiEventRef&) override { calls.push_back("view paste"); }
    bool isSomethingSelected() override { return selected; }
    bool isSomethingThere() override { return selected; }
    void clipClear(const uiEventRef&) override { calls.push_back("view clear"); }
    void clipDuplicate(const uiEventRef&) override { calls.push_back("view duplicate"); }
    void selectAll(const uiEventRef&) override {}
    void selectClear(const uiEventRef&) override {}
};

class Bench : public ::testing::Test, public CanvasDriver {
protected:
    static constexpr int kW = 800, kH = 700;

    void SetUp() override {
        static plat::PictureRef measuring = plat::Picture::NewPicture(8, 8, 32);
        if (!textUtils::PRIVbGraphics) textUtils::PRIVbGraphics = bGraphics::make();
        textUtils::PRIVbGraphics->use(measuring, nullptr);
        static bool texts = [] {
            globDrel::theApplicationLanguage = 0;
            return globDrel::initGlobDrelTranslationDictionary(nullptr);
        }();
        ASSERT_TRUE(texts);
        uiEvent::clock = [this] { return now; };
        btnHooks::clock = [this] { return now; };
        btnHooks::curToolIndex = [this] { return currentTool; };
        btnHooks::temporaryNone = [this] {
            remembered = currentTool;
            currentTool = 0;
        };
        btnHooks::temporaryBack = [this] {
            if (remembered > 0 && currentTool == 0) currentTool = remembered;
        };
        btnHooks::isDocumentView = [](const uiLayerRef& l) { return std::dynamic_pointer_cast<TestView>(l) != nullptr; };
        btnHooks::scrollCentered = nullptr;
        globDrel::topPanelHeight = 0;
        globDrel::botPanelHeight = 0;
        lib.install();
        canvas = openCanvas(kW, kH);
        view = std::make_shared<TestView>();
        ui = uiLayer::make();
        canvas->theDocument = view;
        canvas->theInterface = ui;
        setButton(false);
    }
    void TearDown() override {
        uiEvent::clock = [] { return plat::Microseconds(); };
        plat::setInputStateForTesting(nullptr);
        uiHooks::getAppBmp = nullptr;
        btnHooks::clock = nullptr;
        btnHooks::curToolIndex = nullptr;
        btnHooks::temporaryNone = nullptr;
        btnHooks::temporaryBack = nullptr;
        btnHooks::isDocumentView = nullptr;
        btnHooks::scrollCentered = nullptr;
        globDrel::topPanelHeight = 0;
        globDrel::botPanelHeight = 0;
        lib.clear();
    }
    // Puts the sprites in the interface layer and redraws both pictures.
    void show(std::initializer_list<uiSpriteRef> sprites) {
        auto list = uiList::make();
        for (const auto& s : sprites) list->add(s);
        ui->setSpriteVisible(0, list);
        canvas->drawRemote();
    }
    uiEventRef event() { return uiEvent::make(canvas.get()); }
    // Two fresh pictures of the canvas's size and surfaces on them; the hit
    // one draws exact colours.
    void freshSurfaces() {
        viewPic = plat::Picture::NewPicture(kW, kH, 32);
        finderPic = plat::Picture::NewPicture(kW, kH, 32);
        finderPic->Graphics()->setUseOldRenderer(true);
        viewG = std::make_shared<RecordingGraphics>(&lib);
        viewG->use(viewPic, nullptr);
        finderG = bGraphics::make();
        finderG->use(finderPic, nullptr);
    }
    plat::Color vpix(int x, int y) { return viewPic->Graphics()->Pixel(x, y); }
    plat::Color fpix(int x, int y) { return finderPic->Graphics()->Pixel(x, y); }

    Library lib;
    std::shared_ptr<TestView> view;
    uiLayerRef ui;
    int32_t currentTool = 0, remembered = 0;
    plat::PictureRef viewPic, finderPic;
    std::shared_ptr<RecordingGraphics> viewG;
    bGraphicsRef finderG;
};

}  // namespace buttonsTest
