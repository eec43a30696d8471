#pragma once
// The one page of the manuscript: a sheet of paper on the view's table that
// holds the whole story text in its text part. The sheet is 540 units wide,
// its text column (468) centred on x = 0 for a new story; it grows with the
// text. The page has no hit colour of its own: it paints its sheet in its
// text part's, so a press anywhere on the sheet reaches the text editor.
//
// The page keeps the story's three paragraph styles ("texte", "extrait",
// "chapitre") as style requests and their stored form under "STYLES"
// (drelPageStyles.cpp), and inserts page breaks.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "docframe/kivObject.h"
#include "foundation/bRect.h"
#include "foundation/someParams.h"
#include "manuscript/drelPageTextPart.h"
#include "storedtext/pTextPresenter.h"
#include "story/helpContextABLE.h"
#include "story/storyHooks.h"
#include "text/layout/textLocator.h"

class kivView;

class drelPage;
using drelPageRef = std::shared_ptr<drelPage>;

class drelPage : public kivObject, public manuscriptPageABLE, public helpEditedABLE {
public:
    // The help tells the page apart from the other edited texts.
    editedKind helpKind() const override { return editedKind::page; }
    static constexpr int32_t kTexte = 0, kExtrait = 1, kChapitre = 2;

    // A page of that view (which may be nil in tests of the page alone).
    explicit drelPage(const std::shared_ptr<kivView>& view);
    static drelPageRef make(const std::shared_ptr<kivView>& view);

    // ---- Sprite.
    void draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) override;
    void active() override {}  // no hit colour of its own
    // The text part's reports: its caret (a textLocator) moved, or its text
    // (the editor) changed.
    void internalChange(const uiEventRef& ev, const plat::Variant& value) override;

    // ---- Document object.
    pClassIDRef myKind() override;
    void moveTo(double, double) override {}  // the page never moves
    void recalcBounds() override;
    void styleApply(const uiEventRef& ev, const someParamsRef& request) override;
    someParamsRef styleExtract(const uiEventRef& ev, const someParamsRef& into) override;
    // "CLASS", "POSITION" (a non-finite point is reset to (-234, 2)),
    // "STYLES", "TEXT" and "TEXT_MINDIM"; then a full layout of the text.
    void linkStuff() override;
    bRectRef getBounds() override { return bounds; }
    std::shared_ptr<uiEditor> hasEditor(const uiEventRef&) override { return myEditor; }
    bool dropAcceptable(const uiListRef&) override { return false; }
    // Always true; scrolls the caret into the middle unless the mouse is down.
    bool focusGetting(const uiEventRef& ev) override;

    // ---- The page's own.
    // Places a fresh page: the text column centred on x, its first baseline at y + 2.
    void prepareNew(int32_t x, int32_t y);
    // The marker at the bottom of the caret's line.
    void drawEditline(const uiEventRef& ev, const bGraphicsRef& g);
    // Keeps the sheet in sight while the writer types (mouse up, editing, no selection).
    void scrollAutoCheck(const uiEventRef& ev);
    // The caret to the locator's place, the text part active, the caret in sight.
    void moveCaret(const uiEventRef& ev, const textLocatorRef& locator);
    // The story text (the text part's), nil before binding.
    textPresenterRef story() const;
    // The extra paper below the sheet on the screen: the view's height in
    // world units (999 when that is 0); 0 on a printer page.
    double extraPaper(const bGraphicsRef& g) const;
    // Where the zone's name stands over the sheet, in world units: its
    // letters from their top to their lowest point.
    bRectRef titleBounds() const;

    // ---- Paragraph styles and page breaks (drelPageStyles.cpp).
    // Index clamped into 0..2; the style forced on the touched paragraphs.
    void styleApplySpecial(const uiEventRef& ev, int32_t index) override;
    // CR + FF at the caret as typed text, modifier keys or not.
    void styleApplyPageBreak(const uiEventRef& ev) override;
    // Three new requests from the styles dialog (any other count: nothing),
    // applied to the stored set and the story; no undo, the document changed.
    void allStylesChanged(const uiEventRef& ev, const std::vector<someParamsRef>& requests);
    void linkStyles();
    void allStylesChangedApply(const textPresenterRef& text, std::vector<paragStyleRef>& doneParag,
                               std::vector<textStyleRef>& doneChar);
    // The default request of a style (0..2) from the page's measures.
    someParamsRef defaultRequest(int32_t index) const;
    // True when a stored set can be used: three paragraphs, each with a
    // paragraph style, a run and a first-run character style, finite
    // measures within bounds and sizes within bounds.
    static bool styleSetUsable(const pTextPresenterRef& set);

    // The sheet's height on paper, set for each print (0: its height on
    // screen): it ends on the printed page where the text ends.
    double printedHeight = 0;
    bRectRef bounds;
    int32_t margeX = 36;
    int32_t margeY = 42;
    int32_t maxWidth = 468;
    drelPageTextPartRef myEditor;
    int32_t drelInterparag = 12;
    int32_t drelInterligne = 4;
    int32_t drelFontsize = 16;
    int32_t drelAlinea = 36;
    std::array<someParamsRef, 3> styles;
    pTextPresenterRef styleSaver;
};
