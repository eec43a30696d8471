/*
 * Moves copied content between the application's own clipboard object and the system clipboard. A
 * copy calls one of the opens, which empties the fields and may note the source view and focused
 * editor, then fills the fields and calls close to export them. An import runs the other way and
 * replaces the fields, unless the marker it reads back equals this run's token. Line endings are
 * converted at each crossing: the platform's going out, CR coming in.
 */
#include "editing/bClipboard.h"

#include <random>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiLayer.h"
#include "foundation/trace.h"
#include "platform/gui/Clipboard.h"
#include "platform/gfx/Picture.h"
#include "platform/base/Strings.h"
#include "platform/core/TextStreams.h"

namespace kiv {
bClipboardRef theClipboard;
}

const char* const bClipboard::kMarkerType = "bClp";

namespace {

// Every line ending (CR LF, CR or LF) becomes the given one.
std::string withLineEndings(const std::string& text, const std::string& ending) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            // Skips the LF of a pair so that CR LF counts as one ending: with CR as the ending,
            // "a\r\nb" becomes "a\rb", while "a\n\nb" keeps its empty paragraph as "a\r\rb".
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += ending;
        } else if (c == '\n') {
            out += ending;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

const std::string& bClipboard::markerContent() {
    // Built on the first call and kept until the program ends, so the marker written by an export
    // still matches at a later import. The loop takes 4 bits at a time, giving 16 hex digits after
    // "OK".
    static const std::string content = [] {
        std::random_device rd;
        std::mt19937_64 g((uint64_t(rd()) << 32) ^ rd());
        static const char* digits = "0123456789abcdef";
        std::string token;
        for (uint64_t v = g(), i = 0; i < 16; ++i, v >>= 4) token += digits[v & 15];
        return "OK" + token;
    }();
    return content;
}

bClipboard::bClipboard() { clean(); }

void bClipboard::clean() {
    cObj.clear();
    cX.clear();
    cY.clear();
    cText = nullptr;
    cViewCtx = nullptr;
    cPic = nullptr;
    cPicRefused = plat::PictureRefusal::None;
    cPicMadeSmaller = false;
    cEditor.reset();
    cViewID = -1;
    cViewCode.clear();
    cString.clear();
    closeNeeded = true;
}

void bClipboard::open() { clean(); }

void bClipboard::open(const uiLayerRef& view) {
    clean();
    copyView(view);
}

void bClipboard::open(const uiEventRef& ev) {
    clean();
    uiCanvas* canvas = ev ? ev->stage : nullptr;
    if (!canvas) return;
    if (uiLayerRef doc = canvas->theDocument; doc && dynamic_cast<clipViewABLE*>(doc.get())) copyView(doc);
    cEditor = canvas->theEditor;
}

void bClipboard::copyView(const uiLayerRef& view) {
    auto* v = dynamic_cast<clipViewABLE*>(view.get());
    if (!v) return;
    cViewID = v->clipViewID();
    cViewCode = v->clipViewCode();
    // A separate copy, so later scrolling or zooming of the view does not alter what was noted at
    // the copy.
    cViewCtx = bGContext::make();
    if (view->ctx) cViewCtx->becomes(view->ctx);
}

// A refused picture counts: its paste tells why nothing comes.
bool bClipboard::isSomethingAvailable() const {
    return !cObj.empty() || cPic || cText || !cString.empty() || cPicRefused != plat::PictureRefusal::None;
}
bool bClipboard::somethingToPaste() const {
    plat::Clipboard c;
    // A copy of objects alone puts neither text nor picture on the system clipboard, so only the
    // marker's type can show that there is something to paste.
    const bool offered = c.TextAvailable() || c.PictureAvailable() || (c.RawDataAvailable(kMarkerType) && isSomethingAvailable());
    c.Close();
    return offered;
}

bool bClipboard::hasObjects() const { return !cObj.empty(); }
bool bClipboard::hasText() const { return cText || !cString.empty(); }
bool bClipboard::hasPicture() const { return bool(cPic); }
bool bClipboard::hasViewContext() const { return bool(cViewCtx); }

void bClipboard::close() {
    // Exports once per opening: clean sets the flag again, so a second close without a new open
    // does nothing.
    if (closeNeeded) {
        trace::put("bClipboard.close()");
        setSystemClipboard();
    }
    closeNeeded = false;
}

void bClipboard::setSystemClipboard() {
    plat::Clipboard c;
    if (hasText()) {
        // The styled text wins when both are set; cString is used only without it.
        std::string plain = cText ? cText->xtractData("") : cString;
        c.setText(withLineEndings(plain, plat::EndOfLine));
    }
    if (hasPicture()) c.setPicture(cPic);
    // Added whatever the fields hold, so that the next import recognises even a copy of objects
    // alone.
    c.AddRawData(markerContent(), kMarkerType);
    c.Close();
}

void bClipboard::getSystemClipboard() {
    plat::Clipboard c;
    trace::put("IN <<< Getting external Clipboard?");
    // Leaves before open() empties the fields; otherwise regaining the focus would lose the copied
    // objects, which the system clipboard does not carry.
    if (c.RawDataAvailable(kMarkerType) && c.RawData(kMarkerType) == markerContent()) {
        trace::put("   <<< NOPE!! it's my INTERNAL clipboard again...");
        c.Close();
        return;
    }
    open();
    if (c.TextAvailable()) {
        std::string text = withLineEndings(c.Text(), "\r");
        // Only the length: what another application copied may be a password.
        trace::put("   <<< and it has some text!!! [" + std::to_string(plat::Len(text)) + " characters]");
        cString = text;
    } else {
        trace::put("   ...no text available");
    }
    if (c.PictureAvailable()) {
        const plat::PictureRead read = c.Picture();
        if (plat::PictureRef p = read.picture) {
            cPic = p;
            cPicMadeSmaller = read.madeSmaller;
            trace::put("   <<< and it has some Picture; Width,Height=[" + std::to_string(p->Width()) + ", " +
                       std::to_string(p->Height()) + "]");
        } else {
            // A failed read that gives no reason is recorded as Damaged, because None would make
            // isSomethingAvailable report an empty clipboard.
            cPicRefused = read.refusal == plat::PictureRefusal::None ? plat::PictureRefusal::Damaged : read.refusal;
            trace::put("   <<< and its Picture cannot be read");
        }
    }
    c.Close();
}
