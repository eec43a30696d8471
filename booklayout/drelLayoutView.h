#pragma once
// The book layout view (zone "zon9"): the story's text cloned from the
// manuscript, wrapped at the page width and flowed into book pages of five
// styles one step per canvas tick (the layout pipeline), the pages arranged
// on printed sheets (one or two a sheet, booklet order when two-sided) with
// the covers, and drawn page by page or sheet by sheet.
//
// The pipeline's phases: 0 waiting for a drawing, 1 at rest, 2 computing
// (toDo counts its steps down: 4 clone, 3 wrap, 2 flow, 1 sheets and
// covers, 0 end), 3 page setup asked for. Keys are ignored and nothing can
// be clicked outside phase 1.
#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "booklayout/layoutBack.h"
#include "booklayout/layoutCover.h"
#include "booklayout/layoutInfo.h"
#include "booklayout/layoutPage.h"
#include "booklayout/layoutSheet.h"
#include "booklayout/paperInfo.h"
#include "platform/core/PrinterSetup.h"
#include "buttons/btnJumbo.h"
#include "booklayout/btnStylePanel.h"
#include "editing/uiField.h"
#include "foundation/bBitmap.h"
#include "story/drelView.h"
#include "text/layout/textLocator.h"
#include "text/layout/textPresenter.h"

class drelDocument;
class drelLayoutView;
class undoLayout;
using undoLayoutRef = std::shared_ptr<undoLayout>;
using drelLayoutViewRef = std::shared_ptr<drelLayoutView>;

class drelLayoutView : public drelView {
public:
    static constexpr int32_t kGap = 30;  // between two pages or two sheets

    std::vector<layoutSheetRef> sheets;
    int32_t phase = 0;
    double zoom = 1;
    paperInfoRef infoPaper;
    layoutInfoRef infoLayout;
    textPresenterRef textFormated;  // nil while the view is not current
    int32_t frame = 0;
    textLocatorRef textPointer;
    int32_t toDo = 0;
    int32_t workScreen = 0;  // 0 settings, 1 pages, 2 printing
    bBitmapRef fond;
    int32_t yBot = 0;
    int32_t hTop = 0, hBot = 102;
    std::string information;
    std::array<bBitmapRef, 3> icoLayout{}, icoHereLayout{};
    layoutCoverRef coverFront;
    std::array<layoutSheetRef, 2> coverSheet{};
    layoutBackRef coverBack;
    bool finishedLoading = false;
    kivObjectRef justSelectedByTool;
    // Set when another screen was chosen: the pages stand elsewhere there,
    // so once they are drawn in their new places the selected page is
    // brought into sight (through justSelectedByTool).
    bool selectedPageSightPending = false;
    // The context the clone is measured in: the print scale of the page
    // setup, so that its lines break as they will on paper.
    bGContextRef measureCtx;
    // The clone's word widths at the print scale, kept from one clone to the
    // next: entering the view again measures no word twice.
    wordWidthsRef printWordWidths;
    // The wrap at the page width goes on over several ticks, paragraph by
    // paragraph, at most resizeSliceMs of work a tick: resizeNext is the
    // paragraph it goes on from, -1 when no wrap is under way.
    int32_t resizeNext = -1;
    double resizeSpentMs = 0;
    static double resizeSliceMs;

    drelLayoutView();
    drelLayoutViewRef self() { return std::static_pointer_cast<drelLayoutView>(shared_from_this()); }
    // The view on its store identifier: bound, its pages loaded, its layout
    // record taken (a new story stores the default one), in phase 0.
    static drelLayoutViewRef make(const ddIDRef& id);
    // The second half of the making, once the generic view is bound.
    void finish();

    // ---- The view.
    void loadContent() override;
    virtual kivObjectRef newAnyObject(const pClassIDRef& code);
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    void nextFrame(const uiEventRef& ev) override;
    void viewEntering(const uiEventRef& ev) override;
    void viewLeaving(const uiEventRef& ev) override;
    void printSetup(const uiEventRef& ev) override;
    // The hint drawn while the book has no page setup: the dialog that
    // asks for it leaves it readable.
    plat::ContentArea pageSetupKeepClear(const uiEventRef& ev) override;
    // The hint's lines and where the first one's baseline stands.
    std::vector<std::string> hintLines() const;
    static constexpr int32_t kHintX = 100, kHintY = 250, kHintStep = 22, kHintSize = 18;
    void selectionToFront(const kivListRef&) override {}
    kivObjectRef getNextObject(const uiEventRef&, const kivObjectRef& object) override { return object; }
    void contentPostProcessing(const std::vector<kivObjectRef>& objects, bool flag) override;
    bool keyDown(const uiEventRef& ev, const std::string& key) override;
    // A page is kept in sight between the top panel and the strip; a page
    // taller than that band keeps its top in sight.
    bool scrollForEditor(const uiEventRef& ev, const bRectRef& rect, const std::shared_ptr<uiEditor>& editor) override;

    // ---- The pages, 0-based in reading order.
    int32_t pagesCount() const;  // the last index, -1 without pages
    layoutPageRef pages(int32_t index) const;
    void pagesAppend(const layoutPageRef& page);
    void pagesRemove(int32_t index);
    int32_t workPage() const;  // the first selected page's place, -1 for none
    virtual layoutPageRef gimmeFreshPage();
    virtual void selectPage(const uiEventRef& ev, int32_t index);
    // Shows screen n (0 settings, 1 pages, 2 printing), the selected page
    // kept and brought into sight there.
    void showScreen(const uiEventRef& ev, int32_t n);
    layoutPageRef selectedPage() const;
    virtual void initPages() {}

    // ---- The pipeline.
    virtual void changePhase(const uiEventRef& ev, int32_t newPhase, int32_t newToDo);
    virtual void P00_printerSetup(const uiEventRef& ev, bool force);
    virtual void P00_textInit(const uiEventRef& ev);
    virtual void P01_textResize(const uiEventRef& ev);
    virtual void P02_pagesArrange(const uiEventRef& ev);
    virtual void P03_sheetsArrange(const uiEventRef& ev);
    virtual void P04_coversArrange(const uiEventRef& ev);
    // The page setup applied to the paper, the page geometry and the zoom
    // steps; the pipeline restarts at the text resize (at rest without a setup).
    virtual void recalcZoomPaperLayout(const uiEventRef& ev);
    // The first view of the book, once laid out after entering it or after a
    // page setup: the row of pages (they all stand at one height) centred
    // between the top panel and the strip. A page taller than that band at
    // the usual zoom step is shown at the largest smaller step at which it
    // fits (the smallest step when none does), so that the whole page and
    // its number are in sight; a page too tall even then has its top just
    // below the top panel.
    void placeFirstView(const uiEventRef& ev);
    bool firstViewPending = false;
    // The zoom step the writer chose with the zoom control, -1 while none:
    // every new layout (an undo, a page setup, a change of style or of the
    // sheets) keeps it, and brings the selected page into sight instead of
    // the first view.
    int32_t writersZoomStep = -1;
    void zoomDirectSet(const uiEventRef& ev, int32_t step) override;

    // ---- Printing: every sheet one printer page at the paper's true size,
    // cover sheets first; a two-sided booklet in one job by whole pieces of
    // paper or in two passes (fronts, then backs). A print asked while the
    // pipeline works lays the book out whole first.
    void print(const uiEventRef& ev) override;
    preparedPrint printPrepare(const uiEventRef& ev) override;
    void printPages(const uiEventRef& ev, const bGraphicsRef& g) override;
    // The book printed whole on two-sided paper in one job (Front & Back,
    // "All"), and the edge its pieces of paper turn on.
    bool onePassTwoSided() const;
    plat::Duplex bookDuplex() const;
    // Draws one cover sheet on the printer page now open.
    void drawCoverSheet(const uiEventRef& ev, const bGraphicsRef& g, const layoutSheetRef& sheet);
    // When the print dialog handed back another resolution or paper than the
    // book was laid out for, the book is laid out again for the printer at
    // once, behind the progress window; false when the user cancelled it
    // (the view then lays the book out again at its own pace).
    bool layOutForPrinter(const uiEventRef& ev, const std::string& setupShown);
    // Printer dots a unit of the page setup (1 without one): the scale the
    // clone is measured at.
    double printScale() const;
    int32_t suppSheets = 0;
    int32_t oneSide = 0;
    bool allOrOne = true;
    int32_t sheetsPrinted = 0;  // printer pages of the current job
    int32_t jobOfferedPages = 1;  // the last page the current job's dialog offered
    // Whole layouts of the clone's text this view finished, and those of them
    // the printing did (the print dialog answered another setup than the
    // book was laid out for).
    int32_t layoutsDone = 0;
    int32_t layoutsAtPrint = 0;

    // ---- Drawing. On the canvas the book (the background, the paper, the
    // pages and their hit colours) is kept as last drawn, and drawn again
    // only when what it shows changed: the view asked for its own redraw, or
    // it scrolled, zoomed, changed screen, phase, pages or selection, or the
    // canvas changed size. A press on a strip control, the caret of the page
    // field or a tick copy it as it stands.
    void drawVisible(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    // The book's real drawings on the canvas (not its copies).
    int32_t booksDrawn = 0;
    virtual void drawBackgroundSpecial(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder);
    // The control strip along the bottom (layoutStrip.cpp).
    virtual void drawPanels(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder);

    // ---- Hooks for tests and the story: the manuscript's text of an event,
    // and the story document that the covers read. Unset: found through the
    // event's window.
    static std::function<textPresenterRef(const uiEventRef&)> manuscriptTextOf;
    static std::function<coverSourceABLERef(const uiEventRef&)> coverSourceOfEvent;

    // ---- The control strip: three screens (0 settings, 1 pages, 2 printing),
    // the page navigator, the screen switches and the book's summary line
    // (layoutStrip.cpp, layoutStripActions.cpp). The controls are made once,
    // with the view; their marks are set from the model at every drawing.
    virtual void ConstruNAV();
    virtual void ConstruS0();
    virtual void ConstruS1();
    virtual void ConstruS2();
    virtual void drawScreenBtn(const bBitmapRef& bitmap, int32_t edge, const uiButtonRef& button,
                               const bGraphicsRef& view, const bGraphicsRef& finder);
    virtual void drawScreenHere(const bBitmapRef& bitmap, const bGraphicsRef& view);
    // The right end of the strip's free band, in canvas pixels: left of what
    // the story window puts over the strip's right end (its vertical scroll
    // bar, its help character). The canvas width without a story window.
    virtual int32_t stripFreeRight(const uiEventRef& ev, int32_t canvasWidth) const;
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
    virtual void action_specific(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value);
    virtual void setPagesBySheets(const uiEventRef& ev, int32_t n);
    virtual void setRectoVerso(const uiEventRef& ev, bool twoSided);
    virtual void setWithCover(const uiEventRef& ev, bool on);
    virtual void setWithBack(const uiEventRef& ev, bool on);
    virtual void setWhichSheetsToPrint(const uiEventRef& ev, int32_t n);

    bGContextRef panCtx;
    bGraphicsRef BVG, BFG;
    int32_t s0_width = 0, s1_width = 0, s2_width = 0;
    int32_t s1_xInfo = 0, s1_yInfo = 0;
    uiButtonRef btnScreenNext, btnScreenPrev;
    std::array<btnSpriteRef, 2> btnScreenNice{};
    // At each drawing: the strip's free band (left and right ends, in canvas
    // pixels), and the boxes of the screen's picture and of the summary line
    // (x, y, width, height in canvas pixels).
    int32_t stripLeft = 0, stripRight = 0;
    std::array<int32_t, 4> hereBox{}, summaryBox{};
    btnToolRef s1_goPrev, s1_goNext;
    uiFieldRef s1_noPage;
    btnJumboRef s0_psetup;
    std::array<btnRadioCheckRef, 2> s0_pgSheet{}, s0_rectoverso{};
    btnStylePanelRef s1_pageStyle;
    btnToolRef s1_txtTop, s1_txtBot;
    btnRadioCheckRef s1_addImage;
    btnJumboRef s2_print;
    btnRadioCheckRef s2_withCover, s2_withBack;
    std::array<btnRadioCheckRef, 3> s2_whichSheets{};

    // ---- Keys (layoutKeys.cpp): every key that reaches the view is taken.
    virtual void keyCode(const uiEventRef& ev, int32_t code);

    // ---- Page commands (layoutPageCommands.cpp).
    virtual void setPageStyle(const uiEventRef& ev, int32_t style);
    virtual void setPageTextTop(const uiEventRef& ev, bool onTop);
    virtual void setPageImage(const uiEventRef& ev, bool ask);
    virtual void setPageImageDirect(const uiEventRef& ev, const layoutPageRef& page, const plat::PictureRef& picture);
    bool clipPasteSpecial(const uiEventRef& ev) override;
    bool toolDoubleClicEdit(const uiEventRef& ev) override;
    virtual void deletePage(const uiEventRef& ev);
    void selectAdd(const kivObjectRef& object) override;
    void selectAddAlone(const kivObjectRef& object) override;
    virtual void updateNoPage(const kivObjectRef& object);

    // ---- Undo (undoLayout.cpp): settings, pages and picture records.
    virtual void undoPrepare(const uiEventRef& ev, const kivListRef& list, int32_t depth);
    virtual void undoPrepare(const uiEventRef& ev, const layoutPageRef& page);
    undoContextRef undo(const uiEventRef& ev, const undoContextRef& record) override;
    virtual undoLayoutRef undoApply(const uiEventRef& ev, const undoLayoutRef& record);
    virtual void undoBeforeApply(const undoLayoutRef& record,
                                 const undoLayoutRef& inverse);

private:
    // Everything the book's drawing on the canvas depends on, besides the
    // view's own redraw requests.
    struct bookState {
        int32_t width = 0, height = 0;
        double ratio = 0, z = 0;
        int32_t sx = 0, sy = 0;
        int32_t phase = 0, workScreen = 0, pages = 0, sheets = 0, layouts = 0;
        bool finder = false;
        const void* text = nullptr;
        size_t selection = 0;
        bool operator==(const bookState&) const = default;
    };
    bookState bookShown;
    plat::PictureRef bookView, bookFinder;
    bookState bookStateNow(const uiEventRef& ev, const bGraphicsRef& view, bool finder) const;
    // The book itself: the pages screen's pages, or the sheets with their
    // pages, those out of the surface's view only placed; the warnings; the
    // bounds.
    void drawBook(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& hg);
    // What the places of the pages depend on: while it stays, the pages out
    // of sight keep the places they were given, and only those in sight are
    // gone through.
    struct placement {
        int32_t screen = -1, pages = 0, sheets = 0, layouts = 0, covers = 0;
        double W = 0, H = 0, L = 0;
        const void* first = nullptr;
        const void* last = nullptr;
        bool operator==(const placement&) const = default;
    };
    placement placedFor;
    // True (and noted) when the pages must all be placed again; always on paper.
    bool placeEveryPage(const bGraphicsRef& g, double W, double H, double L);
    // The items (pages or sheets of W x H at y, one every W + the gap from
    // x0) the surface may show, lo to hi (none when hi < lo).
    void itemsInSight(const bGraphicsRef& g, double x0, double y, double W, double H, int32_t n, int32_t& lo,
                      int32_t& hi) const;
    // Lays out the clone's paragraphs from resizeNext on until the budget of
    // work is spent (at least one); the last one ends the wrap.
    void wrapSome(double budgetMs);
    // Lays out the rest of the clone at once, when a wrap is under way.
    void finishResize();
    // Sets a page's side and rectangles and measures its text.
    void flowOne(const uiEventRef& ev, const layoutPageRef& page, bool verso);
    void drawWarning(const bGraphicsRef& g, double x, double y, const char* second);
};
