#pragma once
// Styled text that knows how it is laid out: the width and wrap flag, the
// zoom context it is measured in, the layout of every paragraph (kept in the
// paragraph's presenterData) and the sums the application reads (height,
// widest unwrapped paragraph, ascent of the first line).
//
// Every edit overridden here records the touched range, performs the styled
// text's edit and lays out again; the pass is incremental: only paragraphs
// marked dirty or without layout are broken into lines again. A change of
// width, wrap flag or zoom lays out everything. The inherited edits that are
// not overridden leave dirty marks for the next pass.
//
// Always held by shared_ptr (make): mapping binds locators to the text.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/bGContext.h"
#include "foundation/bGraphics.h"
#include "platform/core/Color.h"
#include "text/layout/paragCalculator.h"
#include "text/layout/paragPresenter.h"
#include "text/layout/textLocator.h"
#include "text/model/textObj.h"

class textPresenter : public textObj {
public:
    bool wrap = false;
    double width = 0;
    double height = 0;             // sum of the paragraphs' heights
    bool needRedraw = false;       // set by every layout pass, cleared by draw
    double firstAscent = 0;        // ascent of the first line
    double biggestWidth = 0;       // largest unwrapped paragraph width
    std::array<int32_t, 3> touchedCHARS{0, 0, 0};  // start, removed, inserted of the last edit
    paragObjRef emptyParag;        // stands for a text without paragraphs
    paragPresenterRef emptyStyler; // its layout
    bGContextRef ctx;              // the view's transform, shared with the view
    double lastZ = 0;              // zoom of ctx at the last pass made with it
    bool debogRecalc = false;
    paragCalculatorRef pCalculator;
    // Set, the word widths the calculator measures into and reads (shared
    // with texts laid out alike); unset, the calculator keeps its own.
    wordWidthsRef sharedWordWidths;
    // The edit under way inside one paragraph, noted by cut, clear and paste
    // before they edit, so that the next pass lays that paragraph out from
    // the edit on; dropped by every pass.
    std::optional<paragEdit> pendingEdit;
    // An edit under way that may break, join, add or remove paragraphs (a
    // Return, a join, a paste of several paragraphs, a cut across them),
    // noted before it edits when the whole layout is current: the heights
    // and unwrapped widths of the paragraphs it can replace, from index
    // `from`. The next pass then lays out only the paragraphs the edit put
    // in their place; dropped by every pass.
    struct spanEdit {
        uint64_t revision = 0;
        size_t from = 0;
        std::vector<double> heights, widths;
    };
    std::optional<spanEdit> pendingSpan;
    // The width, wrap flag and zoom of the last pass, which every current
    // layout was made with.
    double laidWidth = -1;
    bool laidWrap = false;
    double laidZ = 0;
    const bGContext* laidCtx = nullptr;
    // What the last pass left: every paragraph laid out for the content of
    // that revision (0: not so). Then the tops of the paragraphs are kept:
    // tops[i] the sum of the heights before paragraph i as the pass adds
    // them, wholeTops[i] the same with each bottom's fraction dropped as
    // mapping counts them; both known for i < topsKnown.
    uint64_t laidRevision = 0;
    size_t laidCount = 0;
    std::vector<double> tops;
    std::vector<int32_t> wholeTops;
    size_t topsKnown = 0;
    // True when the kept tops and the paragraphs' lengths describe the
    // layout as it is.
    bool layoutKept() const {
        return laidRevision != 0 && laidRevision == contentRevision() && laidCount == chops.size();
    }
    // The tops up to that index made known (layoutKept must hold); false
    // when a paragraph on the way has no layout.
    bool topsExtendToIndex(size_t index);

    textPresenter() = default;
    ~textPresenter() override = default;
    static textPresenterRef make() { return std::make_shared<textPresenter>(); }
    textPresenterRef self() { return std::static_pointer_cast<textPresenter>(shared_from_this()); }

    using textObj::becomes;
    using textObj::becomesWith;
    using textObj::paste;

    // ---- edits that lay out again (textPresenter.cpp) ----
    textObjRef cut(int start, int length) override;
    void clear(int start, int length) override;
    void paste(int start, int length, const std::string& text, const someParamsRef& request) override;
    void paste(int start, int length, const textObjRef& text) override;
    // Nothing at all without a request.
    void pasteStyle(int start, int length, const someParamsRef& request) override;
    void becomesWith(const std::string& text, const someParamsRef& request) override;
    virtual void becomesWith(const textObjRef& other);

    // ---- layout ----
    // The layout pass: paragraphs dirty or without layout (all with force)
    // are laid out again, then the sums.
    virtual void recalcAfter(bool force);
    // The pass after an edit noted inside one paragraph, when everything
    // else is laid out as the last pass left it: that paragraph alone, the
    // sums corrected by its change. False when that does not hold.
    bool recalcNotedEdit();
    // The pass after an edit noted as a span of paragraphs (pendingSpan),
    // when the text says which paragraphs it replaced and all others kept
    // their layout: those alone, the sums corrected. False when that does
    // not hold.
    bool recalcNotedSpan();
    virtual void recalcBefore(int32_t start, int32_t removed, int32_t inserted, bool flag);
    virtual void setWidth(double w);
    virtual void setWrap(bool b);
    virtual void setWrapAndWidth(double w, bool b);
    virtual void recalcWrapOrWidth();
    // True when the text was laid out again at a new zoom.
    virtual bool setCtx(const bGContextRef& c);
    virtual paragPresenterRef paragRecalc(paragObj& paragraph);
    virtual paragCalculatorRef getCalculator(const paragObj& paragraph, paragPresenter& layout);
    virtual void prepareEmpty();
    virtual void touchChars(int32_t start, int32_t removed, int32_t inserted, bool force);
    virtual void touchRESETALL() { touchedCHARS = {0, 0, 0}; }
    // Notes the edit about to be made when it stays inside one paragraph
    // whose layout is current (see pendingEdit); else notes none.
    void noteEdit(int32_t start, int32_t removed, int32_t inserted);
    // Notes the paragraphs an edit of the range may replace (see
    // pendingSpan) when no edit inside one paragraph was noted.
    void noteSpan(int32_t start, int32_t removed);
    // Runs the edit; one that fails leaves no note behind.
    template <class Edit>
    auto editNoted(Edit&& edit) {
        try {
            return edit();
        } catch (...) {
            pendingEdit.reset();
            pendingSpan.reset();
            throw;
        }
    }

    // ---- copying and styles ----
    // The other's content, settings and sums; its paragraphs have no layout
    // until the next pass.
    virtual void becomes(const textPresenterRef& other);
    virtual textPresenterRef clone();
    virtual void paragStyleApply(const paragObjRef& model);
    virtual void paragStyleApplyToAll(const paragObjRef& model);
    // Paragraphs first..last (0-based) styled from the request.
    virtual void wholeStyle(int32_t start, int32_t first, int32_t last, const someParamsRef& request);
    // The text's own default style objects take copies of the given ones.
    virtual void defaultStyleHUH(const paragStyleRef& style, const textStyleRef& charStyle,
                                 const someParamsRef& restrictions);
    virtual void simplify();
    // Plain text of the range up to its first paragraph break.
    virtual std::string peekAt(int32_t start, int32_t length);
    virtual void dumpSEG();
    virtual bool cacheExpected() const { return false; }
    virtual void setCacheExpected(bool) {}
    virtual void pasteFinalisation() {}

    // ---- point and character mapping, caret, selection (textPresenterMapping.cpp) ----
    virtual void loc2char(double x, double y, const textLocatorRef& locator);
    virtual void char2Loc(int32_t ch, const textLocatorRef& locator);
    // Every listed locator with a refresh request, sorted by ch, in one walk.
    virtual void char2Loc(const std::vector<textLocatorRef>& locators);
    // One line up (-1) or down (+1), keeping the column in characters.
    virtual void caretChangeWrapline(const textLocatorRef& locator, int32_t direction);
    // The caret position at the start (end false) or the end of the wrapped
    // line that holds position ch: before its first character, or before
    // its last one (the paragraph's end, or the space where it wraps).
    int32_t lineEdge(int32_t ch, bool end);
    // The caret position one word on from ch: forward, the start of the
    // next word (or the text's end); backward, the start of this word or of
    // the one before it. A word is a run of letters and digits.
    int32_t wordEdge(int32_t ch, int32_t direction);
    virtual void drawCaret(const bGraphicsRef& g, double x, double y, bool visible, plat::Color colour,
                           const textLocatorRef& locator);
    virtual void drawSelection(const bGraphicsRef& g, double x, double y, double left, double selWidth,
                               plat::Color colour, const textLocatorRef& from, const textLocatorRef& to);
    virtual void drawSelection(const bGraphicsRef& g, double x, double y, plat::Color colour,
                               const textLocatorRef& from, const textLocatorRef& to);

    // ---- drawing and paging (textPresenterDrawing.cpp) ----
    virtual void draw(const bGraphicsRef& g, double x, double y, double crop);
    // One page from the locator's paragraph and line; without a surface
    // only the locator advances.
    virtual void drawInto(const bGraphicsRef& g, double x, double y, double pageWidth, double pageHeight,
                          const textLocatorRef& locator);

    // ---- HTML (textPresenterHtml.cpp) ----
    // One paragraph element per paragraph, classed by its style's name
    // ("StoryChap" for "chapitre", "StoryExtra" for "extrait", else
    // "StoryText"), each ended by the platform's end of line; a text without
    // paragraphs gives one empty " <p class='StoryText'></p>". Steps the
    // progress display once every 1, 10, 100... paragraphs.
    virtual std::string exportAsHTML();

    // The lines of the paragraph that holds caret position ch as the kept
    // layout has them, and ch's offset in that paragraph; none when the
    // layout is not kept.
    std::vector<paragPresenter::lineShape> linesAt(int32_t ch, int32_t& offset);
    // The paragraph's layout, made now when it has none (a copied text
    // drawn or mapped before its first pass).
    paragPresenterRef layoutOf(paragObj& paragraph);
    // The paragraph's length (its CR included), from its layout when that is
    // current: mapping walks every paragraph before the one it looks for.
    static int32_t lengthOf(const paragObj& paragraph, const paragPresenter& layout) {
        if (paragraph.dirtyAt != 0) return paragraph.length();
        return paragraph.tString.empty() ? 0 : layout.segmentChars() + 1;
    }
    static paragPresenterRef presenterOf(const paragObj& paragraph) {
        return paragraph.presenterData.objectAs<paragPresenter>();
    }
};
