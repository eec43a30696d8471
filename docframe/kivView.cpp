/*
 * Binds a view to its records in the store, restores its objects and selection from them, draws
 * it, and passes focus and style requests to the canvas's editor. construct must run first: it
 * opens the property view, binds the stored lists, creates the live lists, then loads the content
 * and after it the selection, which is matched against that content. From then on the live lists
 * lead, and prepareSerialize refreshes the stored identifiers from them. viewLeaving and
 * viewEntering form a pair that parks the focused editor and gives it back.
 */
#include "docframe/kivView.h"

#include <unordered_map>

#include "canvas/uiCanvas.h"
#include "docframe/docHooks.h"
#include "docframe/kivHelpers.h"
#include "docframe/printerDialogs.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "store/ddUtils.h"
#include "store/pGContext.h"

namespace {
void yieldNow() {
    if (ddUtils::yieldHook) ddUtils::yieldHook();
}
}  // namespace

// ---- Construction and the store

void kivView::construct(const ddIDRef& id) {
    plat::require(id, "kivView: no identifier");
    kivViewRef self = std::static_pointer_cast<kivView>(shared_from_this());
    bounds = bRect::make(0, 0, 0, 0);
    dragOutRect = bRect::make(0, 0, 0, 0);
    curZoom = kDefaultZoomStep;
    privID = id;
    stuff = ddStuff::make();
    stuff->setGather(privID);
    ctx = pGContext::make();

    // Get-or-create of the three stored keys; a value of another class (a
    // damaged file) is replaced by a new empty one.
    auto bind = [this]<class T>(const char* key, std::shared_ptr<T> fresh) {
        auto value = stuff->at(key, plat::Variant(fresh)).template objectAs<T>();
        if (value) return value;
        trace::put(std::string("kivView: the value under ") + key + " is of another kind; a new one replaces it");
        stuff->setAt(key, plat::Variant(fresh));
        return fresh;
    };
    printerSettingsSaved = bind("PRINTSETTINGS_OSX", pPlainString::make(""));
    // Without a stored setup text no printerSettings object is created here.
    if (!printerSettingsSaved->text.empty()) {
        printerSettings = plat::PrinterSetup::make();
        printerSettings->maxHorizontalResolution = -1;
        printerSettings->maxVerticalResolution = -1;
        if (!printerSettings->setSetupString(printerSettingsSaved->text))
            trace::put("kivView: the stored page setup is not readable; the default setup is used");
        fileUtils::dumpPrinterSetup(*printerSettings);
        trace::put("HEY!! there is a printSetupString SAVED!!");
    }
    contentID = bind("CONTENT", ddArray::make());
    selectionID = bind("SELECTION", ddArray::make());
    // Both arrays get the view as the one to notify; prepareSerialize tells them apart by pointer.
    contentID->setOups(self);
    selectionID->setOups(self);

    // The kind of list is fixed here, so isMultilayered must be set before construct runs;
    // changing it later has no effect on content.
    if (isMultilayered)
        content = kivListLayered::make();
    else
        content = kivList::make();
    selection = kivList::make();
    dragObjects = kivList::make();
    dropRecipients = kivList::make();

    // loadContent fills the list made above. The loop sets the back reference to the view only
    // afterwards, so an overriding loadContent cannot count on view() unless it sets it itself.
    loadContent();
    for (int32_t i = 0; i <= content->uBound(); ++i) {
        if (kivObjectRef o = content->getObj(i)) o->myView = self;
        yieldNow();
    }
    loadSelection();
    setSpriteVisible(content);
}

void kivView::forEachStoredObject(const std::function<kivObjectRef(const pClassIDRef&)>& make,
                                  const std::function<void(const kivObjectRef&, const ddStuffRef&)>& each) {
    ddDepotRef store = privID ? privID->dd() : nullptr;
    // uBound is the last index, so 2 means three records; -1, also used when the identifier, the
    // list or the store is missing, keeps the loop from running.
    const int32_t last = contentID && store ? contentID->uBound() : -1;
    for (int32_t k = 0; k <= last; ++k) {
        ddIDRef id = contentID->get(store.get(), k);
        if (!id) continue;
        auto stuffOf = ddStuff::make();
        stuffOf->setGather(id);
        auto code = stuffOf->at("CLASS").objectAs<pClassID>();
        if (kivObjectRef object = code ? make(code) : nullptr) each(object, stuffOf);
    }
}

// 0 stands for a view without an identifier.
int32_t kivView::pID() const { return privID ? privID->no() : 0; }

bVContextRef kivView::viewInfo() { return bVContext::make(pID(), currentPage()); }

void kivView::newIDforObject(const kivObjectRef& object) {
    plat::require(object, "kivView.newIDforObject: no object");
    // Set before setPID, so the object already has its view while its fields are bound.
    object->myView = std::static_pointer_cast<kivView>(shared_from_this());
    ddDepotRef store = privID->dd();
    plat::require(store, "kivView.newIDforObject: the view's store is gone");
    if (object->pID() && !object->pID()->belongsTo(store.get())) {
        trace::put("WARNING this kivObject COMES FROM ANOTHER DOCUMENT!!!");
        // linkNone forgets the foreign identifier, which makes the test below give a fresh one. An
        // object already of this store keeps its identifier, so putting it back does not change
        // its identity.
        object->linkNone();
    }
    if (!object->pID()) object->setPID(store->asIDsystem(plat::Variant()));
}

// A list other than the content's, null included, refreshes the selection.
void kivView::prepareSerialize(ddArray* list) {
    if (list && list == contentID.get())
        kiv::fillIDlist(contentID, content, false);
    else
        kiv::fillIDlist(selectionID, selection, false);
}

// Only the view's own records change state here and in ddDetach; the objects in content are not
// touched.
void kivView::ddAttach() {
    if (stuff) stuff->markDead(false);
}
void kivView::ddDetach() {
    if (stuff) stuff->markDead(true);
}

void kivView::loadSelection() {
    const int32_t n = content->uBound(), m = selectionID->uBound();
    if (n == -1 || m == -1) return;
    // Identifiers are interned by the store: the same number is the same
    // object. The first content object of each identifier answers for it.
    std::unordered_map<const ddID*, int32_t> firstOf;
    for (int32_t i = 0; i <= n; ++i) {
        kivObjectRef o = content->getObj(i);
        // emplace ignores a key it already has: content identifiers A, B, A leave A at index 0.
        if (o && o->pID()) firstOf.emplace(o->pID().get(), i);
        yieldNow();
    }
    ddDepotRef store = privID->dd();
    // The selection takes the order of the stored list, not of the content. An identifier with no
    // object in the content is traced and left out.
    for (int32_t k = 0; k <= m; ++k) {
        ddIDRef id = store ? selectionID->get(store.get(), k) : nullptr;
        auto at = id ? firstOf.find(id.get()) : firstOf.end();
        int32_t found = at == firstOf.end() ? -1 : at->second;
        if (found >= 0) {
            kivObjectRef o = content->getObj(found);
            selection->add(o);
            // The writer sees the restored selection marked, and Delete and
            // drags act on just what is marked.
            o->setSelected(true);
        } else if (!id) {
            trace::put("loadSelection()  selectionID(" + plat::Str(int64_t(k)) + ") = NIL!!");
        } else {
            trace::put(id->serializeDUMP());
        }
        yieldNow();
    }
}

// ---- Drawing

void kivView::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    // The background comes first, then the objects, then the outline, so each lies over what was
    // drawn before.
    drawBackground(ev, view, finder);
    uiLayer::draw(ev, view, finder);
    if (!dragOutRect || dragOutRect->undefined()) return;
    // The outline shows while the button is down and the pointer lies outside the rectangle; the
    // first draw with the button up, or with no event, empties it.
    if (ev && ev->mousedown) {
        int32_t mx = plat::toInt32(ev->mousex), my = plat::toInt32(ev->mousey);
        if (!dragOutRect->contains(double(mx), double(my)) && view) {
            view->setForeColor(mathAndGraphics::HSB(51, 12, 100));
            view->setPen(1);
            view->drawRect(dragOutRect);
        }
    } else {
        dragOutRect->empty();
    }
}

void kivView::drawBackground(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef&) {
    if (!view) return;
    view->setForeColor(backgroundColor);
    view->fillRect(0, 0, view->width(), view->height());
}

void kivView::drawVisible(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    uiLayer::drawVisible(ev, view, finder);
}

void kivView::beforeFirstDraw(const uiEventRef&) {}

bRectRef kivView::getBounds() {
    if (!betterBounds) betterBounds = bRect::make();
    // The height grows by 40 only, which the raised top uses up: bounds 0, 0, 500, 300 give -40,
    // -40, 580, 340, and the bottom stays at 300. The next call overwrites the rectangle, so a
    // caller that keeps it needs a copy.
    betterBounds->becomes(bounds->x() - 40, bounds->y() - 40, bounds->w() + 80, bounds->h() + 40);
    return betterBounds;
}

void kivView::translateContent(int32_t, int32_t) {}
void kivView::importStuff(const ddStuffRef&) {}

// ---- Entering and leaving

void kivView::viewEntering(const uiEventRef& ev) {
    // The first entry has no remembered tool and takes the one docHooks supplies. The tool is set
    // before the editor regains the focus.
    if (!lastTool) lastTool = docHooks::callTextEditTool();
    toolForce(ev, lastTool);
    gotFocusLostEditor(ev);
    zoomDirectGet();
}

void kivView::viewLeaving(const uiEventRef& ev) {
    uiCanvas* canvas = ev ? ev->stage : nullptr;
    // Overwritten at each leave: with no canvas or no focused editor, nothing is kept to give
    // back.
    patchLostFocusEditor = canvas ? canvas->theEditor : nullptr;
    if (patchLostFocusEditor) canvas->activateEditor(ev, nullptr);
}

void kivView::gotFocusLostEditor(const uiEventRef& ev) {
    // Taken out of the field before activation, so the editor is given back once; without a canvas
    // it is forgotten.
    focusABLERef editor = patchLostFocusEditor;
    patchLostFocusEditor = nullptr;
    if (editor && ev && ev->stage) ev->stage->activateEditor(ev, editor);
}


// ---- Styles

void kivView::styleApply(const uiEventRef& ev, const someParamsRef& request) {
    focusABLERef editor = ev && ev->stage ? ev->stage->theEditor : nullptr;
    // With no focused editor the request is not applied and the view is just redrawn; an editor
    // that is not styleABLE leaves it without effect.
    if (!editor) {
        mustRedraw(ev, 0);
        return;
    }
    if (auto styled = std::dynamic_pointer_cast<styleABLE>(editor)) styled->styleApply(ev, request);
}

someParamsRef kivView::styleExtract(const uiEventRef& ev, const someParamsRef& into) {
    // Keeps the answer non-null even for a null into: this request is returned when the editor is
    // missing or not styleABLE.
    someParamsRef request = into ? into : std::make_shared<someParams>();
    focusABLERef editor = ev && ev->stage ? ev->stage->theEditor : nullptr;
    if (auto styled = std::dynamic_pointer_cast<styleABLE>(editor)) {
        // The callers read and set keys on the answer: an editor that
        // answers none gets the request back.
        if (someParamsRef answer = styled->styleExtract(ev, request)) return answer;
    }
    return request;
}
