/*
 * Assembles a document view, its interface and a set of buttons on a given canvas, and returns
 * them in a Scene for later access. build fills the panels, publishes their heights and then adds
 * the scroll bars, because placeScrollers lays these out from the panel heights. The bars and the
 * view share axis numbers, 0 across and 1 down, which index the view's offset, size and visible
 * arrays. placeScrollers also updates visible, so it has to run again after the canvas changes
 * size.
 */
#pragma once
// A story window's interface built from the canvas buttons alone, for the
// demo and the redraw benchmark: the top tool panel (two tools, undo and
// redo, the four clipboard commands, print), the zone bar (pan tool and
// centring), the two skinned scroll bars over a view that scrolls, and a
// sample of every other kind of button. The pictures come from whatever the
// bitmap library hook answers.
#include <algorithm>
#include <memory>
#include <vector>

#include "buttons/btnCommands.h"
#include "buttons/btnGroup.h"
#include "buttons/btnHandOverToTool.h"
#include "buttons/btnHooks.h"
#include "buttons/btnJumbo.h"
#include "buttons/btnLiCircle.h"
#include "buttons/btnPanel.h"
#include "buttons/btnScroller.h"
#include "buttons/btnText.h"
#include "canvas/scrollMetrics.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiLayer.h"
#include "canvas/uiList.h"
#include "foundation/mathAndGraphics.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"

namespace buttonsDemo {

// A view 3000 by 2000 world units that the scroll bars scroll.
class DemoView : public uiLayer, public scrollABLE, public clipABLE {
public:
    double offset[2] = {0, 0};
    double size[2] = {3000, 2000};
    int32_t visible[2] = {1000, 600};
    void draw(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef&) override {
        // The background ignores offset, so scrolling changes the numbers the bars read and not
        // this picture.
        view->setForeColor(globDrel::tableColor);
        view->fillRect(0, 0, view->width(), view->height());
    }
    void scrollDirectThumb(const uiEventRef&, double start, int32_t o) override { offset[o] = start; }
    void getScrollData(const scrollMetricsRef& m, int32_t o) override {
        m->worldChanged(0, size[o], offset[o], visible[o]);
        m->scrollerChanged(m->sDim);
    }
    void scrollDeltaLine(const uiEventRef&, const scrollMetricsRef&, int32_t steps, int32_t o) override {
        // A line is a fixed 20 world units: 3 steps back take 60 off the offset.
        offset[o] += 20 * steps;
    }
    void scrollDeltaPage(const uiEventRef&, const scrollMetricsRef&, int32_t steps, int32_t o) override {
        // A page is one visible length, so at the starting size one step down adds 600.
        offset[o] += visible[o] * steps;
    }
    void clipCopy(const uiEventRef&) override {}
    void clipCut(const uiEventRef&) override {}
    void clipPaste(const uiEventRef&) override {}
    // Fixed answers: a command that asks finds a selection and content, though the clipboard
    // methods do nothing.
    bool isSomethingSelected() override { return true; }
    bool isSomethingThere() override { return true; }
    void clipClear(const uiEventRef&) override {}
    void clipDuplicate(const uiEventRef&) override {}
    void selectAll(const uiEventRef&) override {}
    void selectClear(const uiEventRef&) override {}
};

// Draws its letter circles where it stands, with a hand-over frame around them.
class LetterRow : public uiSprite {
public:
    std::vector<btnLiCircleRef> circles;
    btnHandOverToToolRef zone;
    double x = 0, y = 0;
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override {
        view->setForeColor(mathAndGraphics::HSB(44, 32, 100));
        // Circles stand 40 apart from x on. Three of them at x 620 have centres 620, 660 and 700,
        // on a band from 600 to 740.
        view->fillRect(x - 20, y - 20, 40.0 * circles.size() + 20, 40);
        if (finder && zone) {
            // The frame's hit colour goes down before the circles are drawn, so that theirs can
            // cover it and the frame keeps the space between.
            finder->setForeColor(zone->CLKID->c);
            finder->fillRect(x - 20, y - 20, 40.0 * circles.size() + 20, 40);
        }
        for (size_t i = 0; i < circles.size(); ++i) circles[i]->drawAt(ev, view, finder, x + 40.0 * i, y);
    }
};

struct Scene {
    std::shared_ptr<DemoView> view;
    uiLayerRef interface;
    btnPanelRef top, bottom;
    btnScrollerRef horizontal, vertical;
    // The order is relied on: the demo's main takes entry 1 as the select tool and entry 4 as the
    // cut button, so inserting a button before them means changing those indexes.
    std::vector<btnToolRef> toolButtons;  // every tool-panel button, in order
    std::vector<uiButtonRef> others;
    std::shared_ptr<LetterRow> letters;
};

// Gives nil for a sprite of another class, which btnTool takes as no tip.
inline rollOverDisplayRef display(const uiSpriteRef& s) { return std::dynamic_pointer_cast<rollOverDisplay>(s); }

// Places the scroll bars for the canvas size and the panel heights.
inline void placeScrollers(Scene& s, int32_t w, int32_t h) {
    // With a 1000 by 700 canvas and panels 40 and 46 high, the horizontal bar lies at y 639 and is
    // 985 wide, and the vertical one runs from 40 down to 639 at x 985. The 15 by 15 corner
    // between them stays free.
    const int32_t top = s.top->height(), bottom = s.bottom->height();
    s.horizontal->setBounds(0, h - bottom - 15, w - 15, 15);
    s.vertical->setBounds(w - 15, top, 15, h - top - bottom - 15);
    // The visible lengths include what lies under the bars: 1000 by 614 in that case.
    s.view->visible[0] = w;
    s.view->visible[1] = h - top - bottom;
}

// Builds the interface on the canvas; with samples, also one of each other button.
inline Scene build(const uiCanvasRef& canvas, bool samples) {
    Scene s;
    s.view = std::make_shared<DemoView>();
    s.interface = uiLayer::make();
    canvas->theDocument = s.view;
    canvas->theInterface = s.interface;
    // The buttons of a panel share one display, so entering a button replaces the text its
    // neighbour had set.
    auto topTip = display(globDrel::ROtoptoolDisplay);
    auto botTip = display(globDrel::RObottoolDisplay);

    auto left = btnGroup::make(-2, 0, 1, 3), right = btnGroup::make(-2, 0, 3, 3);
    left->setMarges(16, 1);
    right->setMarges(16, 1);
    auto tool = [&](const char* icon, int32_t index, const rollOverDisplayRef& d, const char* tip) {
        auto b = btnTool::makeForTool(icon, std::make_shared<uiSprite>(), index, d, globDrel::MU(tip));
        s.toolButtons.push_back(b);
        return b;
    };
    auto add = [&](const btnGroupRef& g, const btnToolRef& b) {
        // Buttons made by tool are listed already, while the command buttons and print arrive
        // unlisted; the search keeps each button in toolButtons once.
        if (std::find(s.toolButtons.begin(), s.toolButtons.end(), b) == s.toolButtons.end()) s.toolButtons.push_back(b);
        g->addButton(b);
    };
    add(left, tool("mode TEXT", 1, topTip, "ro text"));
    add(left, tool("mode SELECT", 2, topTip, "ro select"));
    left->addSpace(globDrel::spaceBetweenTools);
    add(left, btnUndoRedo::make(true, topTip));
    add(left, btnUndoRedo::make(false, topTip));
    left->addSpace(globDrel::spaceBetweenTools);
    for (int which : {1, 2, 3, 5}) add(left, btnCutCopyPasteDup::make(which, topTip));
    left->fixedPartHere();
    auto print = btnTool::make(nullptr, "tool", "ico PRINT2", false, false, nullptr);
    print->rollover = topTip;
    print->rollOverText = globDrel::MU("ro print");
    add(right, print);
    s.top = btnPanel::make(left->height() + 2);
    s.top->add(left);
    s.top->add(right);

    auto zones = btnGroup::make(6, 1, 1, 1), funky = btnGroup::make(-2, 1, 3, 1);
    zones->setMarges(18, 1);
    add(funky, tool("mode PAN", 3, botTip, "ro nav"));
    add(funky, btnCentering::make(botTip));
    funky->setMarges(14, 1);
    s.bottom = btnPanel::make(46);
    s.bottom->add(zones);
    s.bottom->add(funky);
    s.bottom->bottomAttached = true;
    // Roll-over displays read both heights in enterSprite to work out the zone between the panels,
    // so they must be set before the mouse can enter a button.
    globDrel::topPanelHeight = s.top->height();
    globDrel::botPanelHeight = s.bottom->height();

    auto panels = uiList::make();
    panels->add(s.top);
    panels->add(s.bottom);
    auto bars = uiList::make();
    s.horizontal = btnScroller::make(nullptr, 480, 90, 0);
    s.vertical = btnScroller::make(nullptr, 120, 120, 1);
    bars->add(s.horizontal);
    bars->add(s.vertical);
    s.interface->setSpriteVisible(0, bars);
    s.interface->setSpriteVisible(1, panels);
    placeScrollers(s, canvas->Width(), canvas->Height());
    // Without samples, others stays empty and letters stays nil; callers have to allow for that.
    if (!samples) return s;

    auto content = uiList::make();
    auto place = [&](const uiButtonRef& b, int32_t x, int32_t y) {
        b->moveTo(x, y);
        content->add(b);
        s.others.push_back(b);
    };
    place(btnJumbo::make(nullptr, globDrel::MU("LAYBTNsetup"), "ico PRINTSETUP"), 120, 170);
    auto printJumbo = btnJumbo::make(nullptr, globDrel::MU("LAYBTNprint"), "ico PRINT2");
    printJumbo->inactif = true;
    place(printJumbo, 220, 170);
    const char* radios[] = {"Left", "Centre", "Right"};
    for (int i = 0; i < 3; ++i) {
        auto r = btnRadioCheck::make(nullptr, radios[i], "litRound", "ico radio", true);
        // The first radio is on, the second off and the third inactive, so the row covers all
        // three cases.
        r->state = i == 0 ? 1 : 0;
        r->inactif = i == 2;
        place(r, 340, 140 + 30 * i);
    }
    const char* checks[] = {"Bold", "Italic"};
    for (int i = 0; i < 2; ++i) {
        auto c = btnRadioCheck::make(nullptr, checks[i], "little", "ico checked", false);
        c->state = i == 0 ? 1 : 0;
        place(c, 470, 140 + 30 * i);
    }
    auto insert = btnText::make(nullptr, globDrel::MU("B inser"), 120);
    auto index = btnText::make(nullptr, globDrel::MU("B index"), 120);
    // btnText::draw shows the pressed look only with pressed set and mOver at 1.
    index->pressed = true;
    index->mOver = 1;
    auto cancel = btnText::make(nullptr, globDrel::MU("B annul"), 120);
    cancel->inactif = true;
    place(insert, 120, 260);
    place(index, 260, 260);
    place(cancel, 400, 260);

    s.letters = std::make_shared<LetterRow>();
    s.letters->x = 620;
    s.letters->y = 150;
    s.letters->circles.push_back(btnLiCircle::make(s.letters, 1, 14, "i"));
    auto round = btnLiCircle::make(s.letters, 2, 14, "t", 0, -2);
    round->isRound = true;
    s.letters->circles.push_back(round);
    auto pressed = btnLiCircle::make(s.letters, 3, 14, "a");
    pressed->isDown = true;
    pressed->bgColor[1] = mathAndGraphics::HSB(214, 50, 80);
    pressed->foColor[1] = plat::Color(255, 255, 255);
    s.letters->circles.push_back(pressed);
    s.letters->zone = btnHandOverToTool::make(s.letters, std::make_shared<uiSprite>());
    // LetterRow is not a uiButton, so it cannot go through place: it is positioned by its own x
    // and y and is not in others.
    content->add(s.letters);
    s.interface->setSpriteVisible(2, content);
    return s;
}

}  // namespace buttonsDemo
