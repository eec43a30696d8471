/*
 * Puts the dialog on a canvas that runs on the test's own clock, among doubles that record what
 * reaches them. SetUp loads the texts, fixes the panel heights and opens the canvas; a test then
 * writes its bank files, calls makeDialog to read them, and drives the dialog with events, frames
 * and redraws. Results are read from the story's calls, the editor's focus counts and the dialog's
 * fields. Clock, panel heights and decks are global, so TearDown resets them.
 */
#pragma once
// The random-idea dialog's bench: a canvas with a stand-in view, panel and
// focused editor, decks read from a scratch idea folder, a story that records
// what it is handed, and a surface that records the picture parts drawn.
#include <gtest/gtest.h>

#include <tuple>

#include "buttons/btnText.h"
#include "canvas/tests/canvas_driver.h"
#include "canvas/tests/canvas_fixture.h"
#include "ideas/hazBucketShow.h"
#include "ideas/hazDialog.h"
#include "ideas/hazDialogBuild.h"
#include "ideas/tests/hazFixture.h"
#include "docframe/globDrelView.h"
#include "platform/core/Clock.h"
#include "platform/gui/Keyboard.h"
#include "platform/gfx/Picture.h"
#include "testkit/TestSupport.h"
#include "product/globDrelTexts.h"
#include "text/model/textUtils.h"

namespace hazTest {

// What the story was handed, and whether the canvas was back to normal then.
struct Handed {
    int32_t viewNo;
    std::string fieldTag;
    hazCardRef picked, fields;
    bool canvasRestored;
};

class RecordingStory : public hazardable {
public:
    uiCanvas* canvas = nullptr;
    uiLayerRef view;
    std::vector<Handed> calls;
    void hazardHasHappened(int32_t viewNo, const std::string& fieldTag, const hazCardRef& picked,
                           const hazCardRef& fields) override {
        // The canvas is examined during the call, because a dialog that handed the card first and
        // restored the layers later would look the same afterwards.
        calls.push_back({viewNo, fieldTag, picked, fields,
                         canvas && canvas->theDocument == view && !canvas->theDialog});
    }
};

// Accepts the focus and swallows keys. The counts tell a canvas that left the editor alone (lost
// stays 0) from one that took the focus and gave it back.
class Editor : public focusABLE {
public:
    int gained = 0, lost = 0;
    bool focusGetting(const uiEventRef&) override { return ++gained, true; }
    void focusLoosing(const uiEventRef&) override { ++lost; }
    bool keyDown(const uiEventRef&, const std::string&) override { return true; }
    void nextBlinking(const uiEventRef&, bool) override {}
    bool mouseWheel(const uiEventRef&, int32_t, int32_t) override { return false; }
};

// One picture part drawn: destination and source.
struct Part {
    int32_t dx, dy, dw, dh, sx, sy, sw, sh;
    bool operator==(const Part& o) const {
        return std::tie(dx, dy, dw, dh, sx, sy, sw, sh) == std::tie(o.dx, o.dy, o.dw, o.dh, o.sx, o.sy, o.sw, o.sh);
    }
};
inline std::ostream& operator<<(std::ostream& os, const Part& p) {
    return os << "(" << p.dx << "," << p.dy << " " << p.dw << "x" << p.dh << ") from (" << p.sx << "," << p.sy
              << " " << p.sw << "x" << p.sh << ")";
}

class RecordingGraphics : public bGraphics {
public:
    std::vector<std::pair<plat::PictureRef, Part>> parts;
    std::vector<std::string> strings;
    using bGraphics::drawPicture;
    // Goes through the long form so that both kinds of draw are recorded alike: an 8x8 picture at
    // 3,4 becomes {3,4,8,8,0,0,8,8}. A null picture has no size to ask and is skipped.
    void drawPicture(const plat::PictureRef& p, double x, double y) override {
        if (p) drawPicture(p, x, y, p->Width(), p->Height(), 0, 0, p->Width(), p->Height());
    }
    void drawPicture(const plat::PictureRef& p, double x, double y, double w, double h, int32_t sx, int32_t sy,
                     int32_t sw, int32_t sh) override {
        // The casts cut fractions toward zero: a draw at 10.7 is recorded as 10, while the base
        // class still gets 10.7.
        parts.push_back({p, {int32_t(x), int32_t(y), int32_t(w), int32_t(h), sx, sy, sw, sh}});
        bGraphics::drawPicture(p, x, y, w, h, sx, sy, sw, sh);
    }
    void drawString(const std::string& text, double x, double y, double wrap) override {
        strings.push_back(text);
        bGraphics::drawString(text, x, y, wrap);
    }
    std::vector<Part> of(const plat::PictureRef& p) const {
        std::vector<Part> out;
        for (const auto& [pic, part] : parts)
            if (pic == p) out.push_back(part);
        return out;
    }
};

inline plat::PictureRef flat(int32_t w, int32_t h, plat::Color c = plat::Color(200, 180, 150)) {
    auto p = plat::Picture::NewPicture(w, h, 32);
    p->Graphics()->setForeColor(c);
    p->Graphics()->FillRect(0, 0, w, h);
    return p;
}

inline void prepareText() {
    static plat::PictureRef measuring = plat::Picture::NewPicture(8, 8, 32);
    if (!textUtils::PRIVbGraphics) textUtils::PRIVbGraphics = bGraphics::make();
    textUtils::PRIVbGraphics->use(measuring, nullptr);
}

class DialogBench : public ::testing::Test, public CanvasDriver {
public:
    // The canvas comes first because event() is made from it. The story gets the same canvas and
    // view, which canvasRestored compares.
    void open(int w, int h) {
        canvas = openCanvas(w, h);
        view = uiLayer::make();
        panel = uiLayer::make();
        canvas->theDocument = view;
        canvas->theInterface = panel;
        editor = std::make_shared<Editor>();
        canvas->activateEditor(event(), editor);
        story.canvas = canvas.get();
        story.view = view;
    }
    void SetUp() override {
        prepareText();
        // Runs once per process and keeps its result, so after a failed load each later test stops
        // at the assertion too.
        static bool texts = [] {
            plat::FolderItem::overrideApplicationFolder(JUX_PRODUCT_DATA_DIR);
            globDrel::theApplicationLanguage = 0;
            const bool ok = globDrel::initGlobDrelTranslationDictionary(nullptr);
            plat::FolderItem::overrideApplicationFolder({});
            return ok;
        }();
        ASSERT_TRUE(texts);
        // Reads now at each call instead of copying it. The lambda captures this, so TearDown must
        // replace it before the fixture is destroyed.
        uiEvent::clock = [this] { return now; };
        globDrel::topPanelHeight = 56;
        globDrel::botPanelHeight = 40;
        globDrel::hazMachine.clear();
        open(1024, 768);
    }
    void TearDown() override {
        uiEvent::clock = [] { return plat::Microseconds(); };
        plat::setInputStateForTesting(nullptr);
        globDrel::topPanelHeight = 0;
        globDrel::botPanelHeight = 0;
        globDrel::hazMachine.clear();
    }
    uiEventRef event() { return uiEvent::make(canvas.get()); }
    // The twelve decks from the bank files written, the dialog over them.
    void makeDialog() {
        globDrel::hazMachine.clear();
        // Start-up looks for haz inside the application folder, hence the parent path. It reads
        // the banks here, so a test must write or remove its files before calling makeDialog.
        plat::FolderItem::overrideApplicationFolder(haz.dir().parent_path());
        globDrel::initHasardSystem();
        dialog = hazDialogBuild::make(&story, ideaBankTable::storyBanks(), ideaBankTable::storySections());
    }
    // One canvas tick: the dialog's frame, then any redraw it asked for.
    void tick() {
        canvas->nextFrame();
    }
    void redraw() { canvas->drawRemote(); }
    // A click on button k: 0 Cancel, 1 Index, 2 Insert.
    void pressButton(int k) { dialog->action(event(), dialog->btn[size_t(k)], {}); }
    // Takes a list row, not a deck number. Blank rows count and give null, so the characters are
    // row 6 although their deck is hazMachine[5].
    hazBucketRef bank(size_t listIndex) const { return dialog->choices[listIndex]; }

    IdeaFolder haz;
    RecordingStory story;
    uiLayerRef view, panel;
    std::shared_ptr<Editor> editor;
    hazDialogRef dialog;
};

}  // namespace hazTest
