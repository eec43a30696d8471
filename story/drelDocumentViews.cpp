// The story's views: registration, lookup, activation, zone navigation and
// the scroll bars' place.
#include "canvas/uiCanvas.h"
#include "docframe/findReplace.h"
#include "docframe/kivObject.h"
#include "foundation/trace.h"
#include "platform/loop/EventLoop.h"
#include "product/globDrelTexts.h"
#include "docframe/globDrelView.h"
#include "story/drelDocument.h"

// viewNamed maps the key to the view's pID, not to its place in views. An answer from viewByName
// therefore has to go through viewID2index before it can serve as an index.
void drelDocument::viewRegister(const kivViewRef& view, const std::string& zoneKey) {
    plat::require(view, "drelDocument.viewRegister: no view");
    view->setNameOfView(globDrel::MU(zoneKey));
    view->codeOfView = zoneKey;
    // The slot taken here is the index that currentView later holds. Slot 0 stands for "no view"
    // in view(), viewOnlyActivate and the loops below, so a view pushed into an empty list could
    // not be activated.
    views.push_back(view);
    viewNamed.setValue(plat::Variant(zoneKey), plat::Variant(int64_t(view->pID())));
}

int32_t drelDocument::viewByName(const std::string& zoneKey) {
    plat::Variant key(zoneKey);
    // An unknown key gives -1, whereas viewID2index reports an unknown ID as 0.
    if (!viewNamed.HasKey(key)) return -1;
    return int32_t(viewNamed.Value(key).int64Value());
}

int32_t drelDocument::viewID2index(int32_t viewID) {
    // The list is walked on a copy, and the document is held: a yield may run
    // other work meanwhile.
    kivDocumentRef keep = shared_from_this();
    const std::vector<kivViewRef> list = views;
    for (size_t i = 1; i < list.size(); ++i) {
        // The index is a place in the copy. viewOnlyActivate checks it again against the live
        // list, which may have changed during a yield.
        if (list[i] && list[i]->pID() == viewID) return int32_t(i);
        plat::yieldToEventLoop();
    }
    return 0;
}

kivViewRef drelDocument::view() {
    // Null covers both the time before the first activation and an index past the end, so callers
    // must test the result.
    if (currentView <= 0 || currentView >= int32_t(views.size())) return nullptr;
    return views[size_t(currentView)];
}

kivViewRef drelDocument::viewOnlyActivate(const uiEventRef& ev, int32_t index, int32_t page) {
    // The old view is told while currentView still names it.
    if (kivViewRef current = view()) current->viewLeaving(ev);
    if (index <= 0 || index >= int32_t(views.size()) || !views[size_t(index)]) return nullptr;
    kivViewRef v = views[size_t(index)];
    currentView = index;
    uiCanvas* canvas = ev ? ev->stage : nullptr;
    // A null event, or one without a stage, falls back to the window's own canvas.
    if (!canvas && privateWin) canvas = privateWin->theCanvas.get();
    if (canvas) canvas->theDocument = v;
    adjustViewScrollers();
    // The window has one pair of scroll bars for its views, 0 along the bottom and 1 at the right.
    // Each activation hands their helpers to the view being entered.
    for (int o = 0; o < 2; ++o)
        if (viewScroller[size_t(o)]) v->viewScrollHelper[size_t(o)] = viewScroller[size_t(o)]->helper;
    if (page != bVContext::kKeepPage) v->setCurrentPage(page);
    // Entering comes last, so the view finds currentView, the canvas's document, the scroll bars
    // and the page already set.
    v->viewEntering(ev);
    return v;
}

void drelDocument::viewActivate(const bVContextRef& context, const bGContextRef& transform,
                                const kivListRef& selection, const bEContextRef& editorSelection) {
    if (!context) return;
    const int32_t index = viewID2index(context->viewID);
    if (index == 0) return;
    // This is tested after viewID2index because its yields can run other work, which may change
    // the window. The canvas reference taken next keeps the canvas alive to the end.
    if (!privateWin || !privateWin->theCanvas) return;
    uiCanvasRef canvas = privateWin->theCanvas;
    uiEventRef ev = canvas->eventDraw;
    // The field is looked up until it is found once, then kept. A failed search is repeated at the
    // next activation.
    if (!targetField) {
        if (projectSheetABLE* sheet = projectSheet()) targetField = sheet->findSheetField("tplMire");
    }
    kivViewRef v = viewOnlyActivate(ev, index, context->pageID);
    if (!v) return;
    // Transform, selection and editor are restored after viewOnlyActivate has returned, so they
    // apply on top of what entering the view has set. A null argument leaves that part as it is.
    if (transform && v->ctx) v->ctx->becomes(transform);
    if (selection) v->selectReplace(selection);
    if (editorSelection) {
        // The saved selection holds its editor weakly. If the editor is gone, lock() gives null
        // and neither focus nor scrolling is attempted.
        if (uiTextEditorRef editor = editorSelection->ed.lock()) {
            editorSelection->apply(editor);
            canvas->activateEditor(ev, editor);
            // An editor that refused the focus (its object is no longer in
            // the view) is not scrolled to either.
            if (canvas->theEditor == editor->asFocusABLE()) v->scrollForEditor(ev, editor->getBounds(nullptr), editor);
        }
    }
    canvas->pleaseRedraw(2);
    // The next search starts from the new place.
    kiv::findTextReset();
}

// With no saved context, viewActivate returns at once and no view becomes current.
void drelDocument::firstViewActivation() { viewActivate(savedActive, nullptr, nullptr, nullptr); }

void drelDocument::zoneGo(int32_t index) {
    if (index < 0 || index >= int32_t(zoneBtnAccess.size())) return;
    // The cast gives null for an empty entry as well as for a button that is not a zone button,
    // and both are ignored.
    auto button = std::dynamic_pointer_cast<zoneButtonABLE>(zoneBtnAccess[size_t(index)]);
    if (!button) return;
    viewActivate(button->viewInfo(), nullptr, nullptr, nullptr);
}

void drelDocument::adjustViewScrollers() {
    if (!privateWin || !privateWin->theCanvas) return;
    const int32_t w = privateWin->theCanvas->Width(), h = privateWin->theCanvas->Height();
    const int32_t b = globDrel::botPanelHeight;
    constexpr int32_t kThickness = 16;
    // The bar sits just above the bottom panel and overlaps it by one unit. With h = 600 and a
    // panel height of 40 it starts at 600 - 40 - 16 + 1 = 545 and ends at 561, while the panel
    // begins at 560.
    if (viewScroller[0]) viewScroller[0]->setBounds(0, h - b - kThickness + 1, w, kThickness);
    // With w = 800 this bar starts at 785 and ends at 801, so its last column falls outside the
    // canvas. It takes the full height, including the part beside the bottom panel.
    if (viewScroller[1]) viewScroller[1]->setBounds(w - kThickness + 1, 0, kThickness, h);
}

std::string drelDocument::viewFindName() {
    kivViewRef current = view();
    if (!current) {
        trace::put("drelDocument.viewFindName: no current view yet");
        return "";
    }
    const int64_t id = current->pID();
    kivDocumentRef keep = shared_from_this();
    const std::vector<plat::Variant> keys = viewNamed.Keys();
    for (const auto& key : keys) {
        // This is the reverse of viewByName: the keys are walked until one holds the current
        // view's pID. The keys are a copy, so the value is looked up afresh after each yield.
        if (viewNamed.Lookup(key, plat::Variant(int64_t(0))).int64Value() == id) return key.stringValue();
        plat::yieldToEventLoop();
    }
    return "";
}

void drelDocument::initViewContexts(int32_t width, int32_t height) {
    kivDocumentRef keep = shared_from_this();
    const std::vector<kivViewRef> list = views;
    for (size_t i = 1; i < list.size(); ++i) {
        const kivViewRef& v = list[i];
        if (v && v->ctx) {
            v->width = width;
            v->height = height;
            // Here the size also goes into the context's wh, which winMovedOrResized does not
            // write, and adjustCentered gets no event.
            v->ctx->wh = bPoint::make(width, height);
            v->adjustCentered(nullptr);
        }
        plat::yieldToEventLoop();
    }
}

void drelDocument::winMovedOrResized() {
    if (!privateWin || !privateWin->theCanvas) return;
    kivDocumentRef keep = shared_from_this();
    uiCanvasRef canvas = privateWin->theCanvas;
    // The draw event is snapped before it is read, so the views below receive the event as it
    // stands after the change.
    canvas->snapEventDraw();
    uiEventRef ev = canvas->eventDraw;
    const std::vector<kivViewRef> list = views;
    // The size is read once before the loop, so a further resize during a yield cannot give the
    // views different sizes within one pass.
    const int32_t width = canvas->Width(), height = canvas->Height();
    for (size_t i = 1; i < list.size(); ++i) {
        if (list[i] && list[i]->ctx) {
            // Every view takes the window's new size, as the current one does
            // when it draws: a view entered before its first drawing (the
            // manuscript scrolls its page into sight then) measures the
            // window it is shown in, not the one it was made in.
            list[i]->width = width;
            list[i]->height = height;
            list[i]->adjustCentered(ev);
        }
        plat::yieldToEventLoop();
    }
}

void drelDocument::help(const uiEventRef& ev, const std::string& code) {
    // helperBoy is held as a button, so its help interface is reached by a cast. Without a help
    // character the request is only traced.
    auto helper = std::dynamic_pointer_cast<helperABLE>(helperBoy);
    if (!helper) {
        trace::put("drelDocument.help: no help character");
        return;
    }
    helper->startTalking(ev, code);
}

void drelDocument::print() {
    kivViewRef v = view();
    // The canvas is required along with the view because the print call takes its event from
    // there.
    if (!v || !privateWin || !privateWin->theCanvas) return;
    v->print(privateWin->theCanvas->eventDraw);
}

void drelDocument::printSetup() {
    kivViewRef v = view();
    if (!v || !privateWin || !privateWin->theCanvas) return;
    v->printSetup(privateWin->theCanvas->eventDraw);
}
