#pragma once
// Picture editors on the test canvas: an editor that records its undo hooks
// and files undo records that put the earlier picture back, a fresh internal
// clipboard, and solid pictures.
#include "editing/bClipboard.h"
#include "editing/tests/editor_fixture.h"
#include "editing/uiBitmapEditor.h"
#include "editing/undoContext.h"
#include "editing/undoStack.h"

namespace edtest {

// The record of one picture change: the picture to put back. Its editor
// reverses it (the editor, not the record, is the responder: records hold
// their responders weakly).
class PictureUndo : public undoContext {
public:
    using undoContext::undoContext;
    plat::PictureRef kept;
};

class RecordingBitmapEditor : public uiBitmapEditor, public undoABLE {
public:
    using uiBitmapEditor::uiBitmapEditor;
    Log hooks;
    undoStackRef stack;  // where the records go; nil: none
    std::shared_ptr<PictureUndo> pending;

    undoABLERef self() { return std::static_pointer_cast<RecordingBitmapEditor>(shared_from_this()); }
    void cancelPrepare(const uiEventRef&) override {
        hooks.push_back("prepare");
        pending = std::make_shared<PictureUndo>(self());
    }
    void cancelSetDeleted(const uiEventRef&, const plat::PictureRef& p) override {
        hooks.push_back(p ? "deleted " + std::to_string(p->Width()) : "deleted nil");
        if (pending) pending->kept = p;
    }
    void cancelClose(const uiEventRef&, int32_t kind) override {
        hooks.push_back("close " + std::to_string(kind));
        if (stack && pending) stack->add(pending);
        pending = nullptr;
    }
    // The editor's picture becomes the kept one; the inverse keeps the
    // picture it replaced.
    undoContextRef undo(const uiEventRef& ev, const undoContextRef& record) override {
        auto r = std::dynamic_pointer_cast<PictureUndo>(record);
        if (!r) return nullptr;
        auto inverse = std::make_shared<PictureUndo>(self());
        inverse->kept = bitmap->pic;
        bitmap->pic = r->kept;
        recalc(ev);
        return inverse;
    }
};
using RecordingBitmapEditorRef = std::shared_ptr<RecordingBitmapEditor>;

// A picture of one colour.
inline plat::PictureRef solid(int32_t w, int32_t h, plat::Color c) {
    plat::PictureRef p = plat::Picture::NewPicture(w, h, 32);
    p->Graphics()->setForeColor(c);
    p->Graphics()->FillRect(0, 0, w, h);
    return p;
}

// A surface that records the strings drawn on it.
class StringRecorder : public bGraphics {
public:
    struct Drawn {
        std::string text;
        double x, y, size;
    };
    std::vector<Drawn> strings;
    void drawString(const std::string& text, double x, double y, double wrap) override {
        strings.push_back({text, x, y, privTextSize});
        bGraphics::drawString(text, x, y, wrap);
    }
};

class BitmapCanvas : public EditorCanvas {
public:
    const plat::Color red{255, 0, 0}, green{0, 160, 0}, blue{0, 0, 255}, back{250, 240, 200};

    void SetUp() override {
        EditorCanvas::SetUp();
        previousClipboard = kiv::theClipboard;
        kiv::theClipboard = bClipboard::make();
        stack = undoStack::make(8);
    }
    void TearDown() override {
        kiv::theClipboard = previousClipboard;
        EditorCanvas::TearDown();
    }
    // An editor of a bitmap holding the picture (may be nil), its frame's
    // corner at (x, y), of the viewer size, on the canvas and drawn.
    RecordingBitmapEditorRef showBitmap(const plat::PictureRef& pic, double w, double h, double x = 20,
                                        double y = 20) {
        bBitmapRef b = bBitmap::make();
        b->pic = pic;
        auto e = std::make_shared<RecordingBitmapEditor>(b, bPoint::make(x, y));
        e->viewerDim->becomes(w, h);
        e->backColor = back;
        e->foreColor = plat::Color(0, 0, 0);
        e->resp = owner;
        e->stack = stack;
        e->recalcIntern();
        list->add(e);
        canvas->drawRemote();
        return e;
    }
    uiEventRef ev() { return canvas->eventDraw; }

    undoStackRef stack;
    bClipboardRef previousClipboard;
};

}  // namespace edtest
