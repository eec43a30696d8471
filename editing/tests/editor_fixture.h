#pragma once
// A real (offscreen) canvas showing text editors, driven with synthetic
// events: real fonts for measuring, a clock and a mouse and shift state the
// test sets, an owner that records what it hears and an editor that
// records its undo hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas/tests/canvas_driver.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiHooks.h"
#include "canvas/uiLayer.h"
#include "canvas/uiList.h"
#include "editing/uiTextEditor.h"
#include "platform/core/Clock.h"
#include "platform/gfx/Graphics.h"
#include "platform/gui/Keyboard.h"
#include "platform/gfx/Picture.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "text/model/textUtils.h"

namespace edtest {

using Log = std::vector<std::string>;

// The owner of an editor: may refuse the focus; records focus calls and
// the values of internalChange.
class Owner : public uiSprite, public focusABLE {
public:
    bool accepts = true;
    Log* log = nullptr;
    std::vector<plat::Variant> changes;
    bool focusGetting(const uiEventRef&) override {
        if (log) log->push_back("owner focus on");
        return accepts;
    }
    void focusLoosing(const uiEventRef&) override {
        if (log) log->push_back("owner focus off");
    }
    bool keyDown(const uiEventRef&, const std::string&) override { return false; }
    void nextBlinking(const uiEventRef&, bool) override {}
    bool mouseWheel(const uiEventRef&, int32_t, int32_t) override { return false; }
    void internalChange(const uiEventRef&, const plat::Variant& value) override { changes.push_back(value); }
};

// An editor whose undo hooks write one line each into a log.
class RecordingEditor : public uiTextEditor {
public:
    using uiTextEditor::uiTextEditor;
    Log hooks;
    static std::shared_ptr<RecordingEditor> make(const textPresenterRef& t, double x, double y, int32_t align = 1) {
        return std::make_shared<RecordingEditor>(t, bPoint::make(x, y), align);
    }
    void cancelClose(const uiEventRef&, int32_t kind) override { put("close", kind); }
    void cancelCloseInsert(const uiEventRef&, int32_t p) override { put("closeInsert", p); }
    void cancelCloseDelete(const uiEventRef&, int32_t p) override { put("closeDelete", p); }
    void cancelPrepare(const uiEventRef&, int32_t p) override { put("prepare", p); }
    void cancelSetDeleted(const uiEventRef&, const textObjRef& t) override {
        hooks.push_back("setDeleted " + t->xtractData("|"));
    }
    void cancelKeyDel(const uiEventRef&, int32_t p, const textObjRef&) override { put("keyDel", p); }
    void cancelKeyAdd(const uiEventRef&, int32_t p, const textObjRef&) override { put("keyAdd", p); }
    void cancelSetInserted(const uiEventRef&, const textObjRef& t) override {
        hooks.push_back("setInserted " + t->xtractData("|"));
    }

private:
    void put(const char* what, int32_t n) { hooks.push_back(std::string(what) + " " + std::to_string(n)); }
};
using RecordingEditorRef = std::shared_ptr<RecordingEditor>;

inline textStyleRef face(const std::string& font, int size, bool bold = false, bool italic = false,
                         plat::Color colour = plat::Color(20, 20, 20)) {
    textStyleRef s = textStyle::make();
    s->tFont = font;
    s->tSize = size;
    s->tBold = bold;
    s->tItalic = italic;
    s->tColor = colour;
    return s;
}

struct Run {
    std::string text;
    textStyleRef style;
};

// Paragraphs of styled runs, laid out at a wrap width (no wrapping at 0).
inline textPresenterRef styled(const std::vector<std::vector<Run>>& paras, double width) {
    textPresenterRef t = textPresenter::make();
    for (const auto& runs : paras) {
        int i = t->addPrep(nullptr);
        for (const Run& r : runs) t->addQuickStr(i, r.text, r.style);
    }
    t->setWrapAndWidth(width, width > 0);
    t->recalcAfter(true);
    return t;
}

// Plain paragraphs in one face.
inline textPresenterRef plainText(const std::vector<std::string>& paras, double width, int size = 16) {
    std::vector<std::vector<Run>> paragraphs;
    for (const std::string& p : paras) paragraphs.push_back({{p, face("Verdana", size)}});
    return styled(paragraphs, width);
}

class EditorCanvas : public ::testing::Test, public CanvasDriver {
public:
    void SetUp() override {
        previousMeasuring = textUtils::PRIVbGraphics;
        bGraphicsRef m = bGraphics::make();
        m->use(plat::Picture::NewPicture(1, 1, 8), nullptr);
        textUtils::PRIVbGraphics = m;
        uiEvent::clock = [this] { return now; };
        uiHooks::arrowCursor = [] { return plat::MouseCursor::standard(plat::MouseCursor::Shape::Arrow); };
        canvas = uiCanvas::make();
        canvas->setSize(420, 220);
        canvas->open();
        canvas->theDocument = uiLayer::make();
        canvas->theInterface = uiLayer::make();
        list = uiList::make();
        canvas->theInterface->setSpriteVisible(0, list);
        owner = std::make_shared<Owner>();
        owner->log = &log;
        setButton(false);
    }
    void TearDown() override {
        if (canvas) canvas->activateEditor(canvas->eventDraw, nullptr);
        uiEvent::clock = [] { return plat::Microseconds(); };
        plat::setInputStateForTesting(nullptr);
        uiHooks::arrowCursor = nullptr;
        textUtils::PRIVbGraphics = previousMeasuring;
    }

    // An editor of the text on the canvas, its owner set, drawn once.
    RecordingEditorRef show(const textPresenterRef& t, double x = 20, double y = 40) {
        RecordingEditorRef e = RecordingEditor::make(t, x, y);
        e->resp = owner;
        list->add(e);
        canvas->drawRemote();
        return e;
    }


    // The canvas pixel just right of the caret place before character ch,
    // in the middle of its line: a press there puts the caret before ch.
    struct Pixel {
        int x, y;
    };
    Pixel at(const uiTextEditorRef& e, int32_t ch) {
        textLocatorRef l = textLocator::make();
        e->src->char2Loc(ch, l);
        return {plat::toInt32(e->loc->x + l->x + 1), plat::toInt32(e->topY + l->y + l->h / 2)};
    }
    void clickAt(const uiTextEditorRef& e, int32_t ch) {
        Pixel p = at(e, ch);
        click(p.x, p.y);
    }
    // The selection as "caret..end", or "caret" without one.
    static std::string selection(const uiTextEditorRef& e) {
        if (e->chEnd->inactive) return std::to_string(e->chBegin->ch);
        return std::to_string(e->chBegin->ch) + ".." + std::to_string(e->chEnd->ch);
    }
    // The selected text (either order).
    static std::string selectedText(const uiTextEditorRef& e) {
        if (e->chEnd->inactive) return "";
        int32_t a = std::min(e->chBegin->ch, e->chEnd->ch), b = std::max(e->chBegin->ch, e->chEnd->ch);
        return plat::Mid(e->text(), a, b - a);
    }
    plat::Color viewPixel(int x, int y) { return canvas->bufferView->Graphics()->Pixel(x, y); }
    // How many pixels of the colour lie in the rectangle of the view picture.
    int count(plat::Color c, int x, int y, int w, int h) {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (viewPixel(i, j) == c) ++n;
        return n;
    }

    // Pixels of the caret's blue (blended too: the caret may stand between
    // two pixel columns).
    int caretPixels(int x, int y, int w, int h) {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                plat::Color c = viewPixel(i, j);
                if (int(c.b) - int(c.r) > 50 && int(c.b) - int(c.g) > 30 && c.r < 200) ++n;
            }
        return n;
    }

    Log log;
    uiListRef list;
    std::shared_ptr<Owner> owner;
    bGraphicsRef previousMeasuring;
};

}  // namespace edtest
