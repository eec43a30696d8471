#pragma once
// The generic view of a document's objects, the base of every zone view. A
// view is a layer of the canvas; it owns its live objects (the content, in
// drawing order, the last in front) and its selection, and keeps both in
// the document's store under its own identifier ("CONTENT", "SELECTION",
// refreshed just before every save), with the page setup string
// ("PRINTSETTINGS_OSX"). It draws a background, its objects and the
// drag-out outline, zooms in five steps and scrolls.
//
// Operations whose commands later work fills (clipboard, undoable insertion
// and removal, undo records, tool choice and dragging, keys, printing,
// export) are declared here with a neutral body.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "canvas/scrollMetrics.h"
#include "canvas/uiInterfaces.h"
#include "canvas/uiLayer.h"
#include "docframe/bVContext.h"
#include "docframe/kivList.h"
#include "docframe/kivObject.h"
#include "editing/bClipboard.h"
#include "editing/uiEditor.h"
#include "editing/undoContext.h"
#include "foundation/bRect.h"
#include "platform/core/Color.h"
#include "platform/base/Dictionary.h"
#include "platform/core/Exceptions.h"
#include "platform/io/FolderItem.h"
#include "platform/gfx/GraphicsFwd.h"
#include "platform/print/PrintDialogs.h"
#include "platform/print/PrintJob.h"
#include "platform/core/PrinterSetup.h"
#include "store/ddArray.h"
#include "store/ddID.h"
#include "store/pClassID.h"
#include "store/ddSerializable.h"
#include "store/propertyView.h"
#include "store/pPlainString.h"

class undoDrag;
using undoDragRef = std::shared_ptr<undoDrag>;
class undoInsert;
using undoInsertRef = std::shared_ptr<undoInsert>;

class kivView;
using kivViewRef = std::shared_ptr<kivView>;

// A print made ready by a view's printPrepare: the print job the dialog gave
// (its range, copies and choices; let go unfinished, nothing prints) and the
// drawing context on the job's page.
struct preparedPrint {
    plat::PrintJobRef job;
    bGraphicsRef g;
    explicit operator bool() const { return job && g; }
};

class kivView : public uiLayer,
                public clipABLE,
                public clipViewABLE,
                public ddSerialNoticable,
                public scrollABLE,
                public undoABLE,
                public styleABLE {
public:
    static constexpr int32_t kZoomSteps = 5;
    static constexpr int32_t kDefaultZoomStep = 2;

    // The view must then be bound: make it with kivView::make<T>(id, args...),
    // which runs the binding once the object exists (loadContent is virtual).
    // A subclass sets isMultilayered in its own constructor.
    kivView() = default;
    template <class T = kivView, class... Args>
    static std::shared_ptr<T> make(const ddIDRef& id, Args&&... args) {
        plat::require(id, "kivView: no identifier");
        auto v = std::make_shared<T>(std::forward<Args>(args)...);
        v->construct(id);
        return v;
    }

    // ---- Layer operations.
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    bool keyDown(const uiEventRef& ev, const std::string& key) override;
    bool mouseWheel(const uiEventRef& ev, int32_t deltaX, int32_t deltaY) override;
    void adjustResized(const uiEventRef& ev) override;
    void drawVisible(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    uiSpriteRef tool(const uiEventRef& ev) override;
    bool giveBackLentTool(const uiEventRef& ev) override;
    void beforeFirstDraw(const uiEventRef& ev) override;

    // ---- Core.
    virtual void viewEntering(const uiEventRef& ev);
    virtual void viewLeaving(const uiEventRef& ev);
    virtual void gotFocusLostEditor(const uiEventRef& ev);
    virtual int32_t pID() const;
    virtual bVContextRef viewInfo();
    virtual int32_t currentPage() { return -1; }
    virtual void setCurrentPage(int32_t) {}
    virtual void setNameOfView(const std::string& name) { nameOfViewPro = name; }
    virtual std::string nameOfView() const { return nameOfViewPro; }
    // Makes the view the object's view and gives the object an identifier of
    // the view's store (a fresh one for an object of another document).
    virtual void newIDforObject(const kivObjectRef& object);
    // Refreshes "CONTENT" or "SELECTION" just before the store writes it.
    void prepareSerialize(ddArray* list) override;
    virtual void ddAttach();
    virtual void ddDetach();
    virtual void loadContent() {}
    virtual void loadSelection();
    virtual void drawBackground(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder);
    virtual void recalcBounds() {}
    // bounds with 40 world units on the left, top and right; the same object every call.
    virtual bRectRef getBounds();
    virtual void translateContent(int32_t fromLanguage, int32_t toLanguage);
    virtual void importStuff(const ddStuffRef& stuff);

    // ---- Selection and content.
    virtual kivObjectRef respConcerned(const kivObjectRef& object);
    bool isSomethingThere() override;
    bool isSomethingSelected() override;
    virtual void selectAdd(const kivObjectRef& object);
    virtual void selectAddAlone(const kivObjectRef& object);
    void selectAll(const uiEventRef& ev) override;
    void selectClear(const uiEventRef& ev) override;
    virtual void selectionToFront(const kivListRef& list);
    virtual void selectRemove(const kivObjectRef& object);
    virtual void selectReplace(const kivListRef& list);
    virtual bool isThisObjectSelectable(const kivObjectRef& object, const std::shared_ptr<uiEditor>& editor);
    virtual int32_t contentObjectInsert(const kivObjectRef& object, int32_t index);
    virtual int32_t contentObjectInsertThere(const kivObjectRef& object, double x, double y, int32_t index);
    virtual void contentObjectRemove(const kivObjectRef& object);
    virtual void contentObjectReorder(const kivObjectRef& object, int32_t index);
    virtual void contentObjectInsertPostProcessing(const kivObjectRef&, int32_t) {}
    virtual void contentObjectRemovePreProcessing(const kivObjectRef&) {}
    virtual void contentPostProcessing(const std::vector<kivObjectRef>&, bool) {}

    // ---- Styles: passed to the canvas's focused editor.
    void styleApply(const uiEventRef& ev, const someParamsRef& request) override;
    someParamsRef styleExtract(const uiEventRef& ev, const someParamsRef& into) override;

    // ---- Zoom and scrolling.
    virtual void zoomDirectSet(const uiEventRef& ev, int32_t step);
    virtual int32_t zoomDirectGet(bool unused = false);
    void getScrollData(const scrollMetricsRef& metrics, int32_t orientation) override;
    void scrollDirectThumb(const uiEventRef& ev, double start, int32_t orientation) override;
    void scrollDeltaLine(const uiEventRef& ev, const scrollMetricsRef& metrics, int32_t steps,
                         int32_t orientation) override;
    void scrollDeltaPage(const uiEventRef& ev, const scrollMetricsRef& metrics, int32_t steps,
                         int32_t orientation) override;
    virtual void adjustCentered(const uiEventRef& ev);
    virtual void scrollCentered(const uiEventRef& ev);
    // Below the top panel.
    plat::Graphics::ClipRect openArea(int32_t canvasWidth, int32_t canvasHeight) const override;
    virtual bool scrollForEditor(const uiEventRef& ev, const bRectRef& rect, const std::shared_ptr<uiEditor>& editor);
    virtual bool scrollForDragging(const uiEventRef& ev);

    // ---- Clipboard: cut, copy, paste, duplicate and clear of the selected
    // objects, each change one undo record; objects are pasted only into a
    // view of the same code (codeOfView), anything else goes to clipPasteSpecial.
    void clipCut(const uiEventRef& ev) override;
    void clipPaste(const uiEventRef& ev) override;
    void clipCopy(const uiEventRef& ev) override;
    void clipDuplicate(const uiEventRef& ev) override;
    void clipClear(const uiEventRef& ev) override;
    virtual bool clipPasteSpecial(const uiEventRef& ev);
    // What the clipboard notes of the view at every copy, also an editor's.
    int32_t clipViewID() override { return pID(); }
    std::string clipViewCode() override { return codeOfView; }
    // Opens the internal clipboard for this view: emptied, then the view's
    // code, number and a copy of its transform noted (nothing without one).
    void clipOpen();
    virtual void contentClonePrepare();
    virtual void contentCloneRegister(const kivObjectRef& copied, const kivObjectRef& clone);
    virtual void contentCloneUpdate();
    virtual kivObjectRef contentCloneReplace(const kivObjectRef& object);

    // ---- Undo (neutral until the undo records are built).
    undoContextRef undo(const uiEventRef& ev, const undoContextRef& record) override;
    virtual void actionInsert(const uiEventRef& ev, const kivObjectRef& object, const std::string& label);
    virtual void actionRemove(const uiEventRef& ev, const kivObjectRef& object, const std::string& label);
    virtual void actionInsertMany(const uiEventRef& ev, const std::vector<kivObjectRef>& objects,
                                  const std::string& label);
    virtual void actionRemoveMany(const uiEventRef& ev, const std::vector<kivObjectRef>& objects,
                                  const std::string& label);
    virtual undoContextRef undoINS(const uiEventRef& ev, const undoInsertRef& record);
    virtual undoContextRef undoDRG(const uiEventRef& ev, const undoDragRef& record);
    virtual void undoAddPostProcessing(const uiEventRef& ev, const std::vector<kivObjectRef>& objects, bool added);
    virtual void contentRemoveDependances(const uiEventRef& ev, const std::vector<kivObjectRef>& objects);

    // ---- Tool choice, dragging and double-click editing.
    virtual void toolSelectDragDuring(const uiEventRef& ev, const bPointRef& start, const bPointRef& current,
                                      double dx, double dy, const kivObjectRef& object);
    virtual void toolSelectDragBegin(const uiEventRef& ev);
    virtual void toolSelectDragEnd(const uiEventRef& ev);
    virtual void toolDoubleClic(const uiEventRef& ev, const uiSpriteRef& sprite);
    virtual uiSpriteRef toolWhileModifiers(const uiEventRef& ev, const uiSpriteRef& tool);
    virtual void selectAndOpenEditor(const uiEventRef& ev, const kivObjectRef& object, bool caretAtStart);
    virtual void toolSelectDrop(const uiEventRef& ev, bool flag);
    virtual void toolSelectPick(const uiEventRef& ev, bool flag);
    virtual uiSpriteRef toolSensible(const uiEventRef& ev, const uiSpriteRef& sprite);
    virtual bool toolDoubleClicEdit(const uiEventRef& ev);
    // Makes the tool current and remembers it.
    virtual void toolForce(const uiEventRef& ev, const uiSpriteRef& tool);
    virtual void toolJustChangedByUser(const uiEventRef& ev, const uiSpriteRef& tool);

    // ---- Keys that no editor took, dispatched by the code of their first character.
    virtual bool keyDown1013return(const uiEventRef& ev, const std::string& key, int32_t code);
    virtual bool keyDown27esc(const uiEventRef& ev, const std::string& key, int32_t code);
    virtual bool keyDown08127delete(const uiEventRef& ev, const std::string& key, int32_t code);
    virtual bool keyDown48to57numbers(const uiEventRef& ev, const std::string& key, int32_t code);
    virtual bool keyDownUnmanaged(const uiEventRef& ev, const std::string& key, int32_t code);
    virtual bool keyDown32space(const uiEventRef& ev, const std::string& key, int32_t code);
    virtual bool keyDown09tab(const uiEventRef& ev, const std::string& key, int32_t code);
    virtual bool keyDown1_4_11_12scroll(const uiEventRef& ev, const std::string& key, int32_t code);
    // Page Up (-1) or Page Down (+1) while a text editor has the keyboard:
    // the view and the caret move by the visible band. False without one.
    bool pageTheEditor(const uiEventRef& ev, int32_t direction);
    virtual kivObjectRef getNextObject(const uiEventRef& ev, const kivObjectRef& object);
    // The object before this one (or, from none, the last) in the order of
    // getNextObject: what Shift-Tab opens.
    kivObjectRef getPreviousObject(const uiEventRef& ev, const kivObjectRef& object);

    // ---- Printing and export (neutral until built).
    virtual void print(const uiEventRef& ev);
    using uiLayer::print;
    virtual void printSetup(const uiEventRef& ev);
    virtual preparedPrint printPrepare(const uiEventRef& ev);
    virtual void printPages(const uiEventRef& ev, const bGraphicsRef& g);
    virtual void printHeaders(const uiEventRef& ev, const bGraphicsRef& g);
    // The content's extent on paper when it is cut into slices of that
    // height (content units): the view's bounds, unless the view shortens
    // what it shows on screen only (the manuscript's paper below its text).
    // Its left edge and width are the bounds' own.
    virtual bRectRef printedBounds(double slice);
    virtual void printSetupInternal(const uiEventRef& ev);
    // What the page setup dialog must leave readable, in canvas pixels
    // (nothing: an empty area).
    virtual plat::ContentArea pageSetupKeepClear(const uiEventRef&) { return {}; }
    // The last page a print job prints: the dialog's last page, or every page
    // of the job (`count`, as laid out for the printer) when the dialog was
    // left at all the `offered` pages (a paper chosen there may change the count).
    static int32_t lastPageOfJob(const plat::PrintJob& job, int32_t offered, int32_t count);
    virtual std::string exportAsHTML(const uiEventRef& ev, const plat::FolderItem& folder);
    virtual plat::PictureRef exportAsPNG(const uiEventRef& ev);
    // One part of the picture of the whole content: its top and height in
    // pixels of that picture.
    struct exportPart {
        int32_t top = 0, height = 0;
    };
    // The picture of the whole content, as exportAsPNG makes it, cut across
    // into parts each within a picture's limits, top to bottom, each cut
    // where exportCutAbove says: one part when the whole fits one picture,
    // none when the content is wider than a picture can be.
    virtual std::vector<exportPart> exportPartsOfPNG(const uiEventRef& ev);
    // The pictures of those parts, made one at a time in order, each handed
    // to `take` with its index (false from it stops) and let go before the
    // next is made; false when a picture could not be made.
    virtual bool exportAsPNGParts(const uiEventRef& ev, const std::vector<exportPart>& parts,
                                  const std::function<bool(const plat::PictureRef&, size_t)>& take);
    // Where a part of the content's picture may end, at or above y (world
    // units at zoom 1), cutting nothing in two: y itself here; a view of
    // text answers the top of the line that y falls in.
    virtual double exportCutAbove(double y);
    virtual std::string exportAsTXT(const uiEventRef& ev);
    virtual std::string makeExportTXTHeader(const uiEventRef& ev);

    // ---- State.
    ddIDRef privID;
    ddStuffRef stuff;
    kivListRef content;
    ddArrayRef contentID;
    kivListRef selection;
    ddArrayRef selectionID;
    uiSpriteRef lastTool;
    std::vector<double> originX, originY;
    kivListRef dropRecipients;
    bool wasSpecialTool = false;
    bool autoCentered = false;
    bool isMultilayered = false;  // set by a subclass's constructor
    undoDragRef cancelDrag;
    kivListRef dragObjects;
    plat::Color backgroundColor;
    plat::PrinterSetupRef printerSettings;
    bRectRef bounds;
    std::array<bGContextRef, 2> prctx;
    int32_t jobLastPage = 1;  // the last page the print job printPrepare set up prints
    std::string nameOfViewPro;
    focusABLERef patchLostFocusEditor;
    std::array<scrollMetricsRef, 2> viewScrollHelper;
    // Per orientation, the visible band where the view was last placed by
    // anything but its scroll bars (entered, centred, zoomed, resized, kept
    // on a caret), with the offset, zoom and band length it was taken at.
    // The scroll range always holds it, so from that place each arrow undoes
    // the other even where the band lies outside the content's bounds.
    struct scrollReach {
        bool known = false;
        int32_t offset = 0;
        double z = 0, length = 0;
        double start = 0, end = 0;
    };
    std::array<scrollReach, 2> scrollReaches;
    std::array<double, kZoomSteps> zoomScale{0.75, 0.875, 1.0, 7.0 / 6.0, 4.0 / 3.0};
    bRectRef tempB;
    bRectRef dragOutRect;
    pPlainStringRef printerSettingsSaved;
    std::string codeOfView;
    bRectRef betterBounds;
    int32_t curZoom = kDefaultZoomStep;
    // Counts the times the view chose its zoom steps or its step itself (new
    // steps for a new paper, a step that shows a whole page): the zoom
    // control reads the step again when it changes. A step chosen through
    // zoomDirectSet does not count.
    int32_t zoomChosenByView = 0;
    // Each source object's clone, for the length of one clipboard command.
    std::unordered_map<kivObjectRef, kivObjectRef> contentCloning;
    bool printerSettingsReviewed = false;

protected:
    // Binds the view to its identifier and loads its content and selection.
    void construct(const ddIDRef& id);
    // For loadContent: the records the view's "CONTENT" names, in stored
    // order, each read into a stuff; `make` answers the object of the stored
    // class code (a record with no identifier, no class code or no object is
    // passed over), and `each` gets the object and its stuff, not yet bound.
    void forEachStoredObject(const std::function<kivObjectRef(const pClassIDRef&)>& make,
                             const std::function<void(const kivObjectRef&, const ddStuffRef&)>& each);

private:
    // The view's own metrics for an orientation, filled from getScrollData.
    scrollMetricsRef ownMetrics(int32_t orientation);
    void scrollStep(const uiEventRef& ev, const scrollMetricsRef& metrics, int32_t pixels, int32_t orientation);
    // The end of cut and delete: the recorded objects leave the content as
    // one undo step described by the text under labelKey.
    void removeRecordedObjects(const uiEventRef& ev, const std::vector<kivObjectRef>& objects,
                               const undoInsertRef& record, const char* labelKey);
};
