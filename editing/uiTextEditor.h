#pragma once
// The styled text editor of the canvas. It edits the very presenter it is
// given (the owner keeps and stores it), places the text at a location,
// takes its frame from the layout, draws the caret or the selection under
// the text, and keeps two locators: chBegin, the caret (with a selection,
// the end where it started) and chEnd, the other end (inactive: no
// selection, its position then follows the caret).
//
// Placing locators is left to the next draw: an operation that sets a
// locator's character (setCH) or point (setXY) leaves a refresh request
// that checkLocatorRefresh serves.
//
// Every change and caret move is announced through the eight cancel hooks,
// empty here; the document framework's editor turns them into undo records.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editing/uiEditor.h"
#include "foundation/someParams.h"
#include "platform/core/Color.h"
#include "text/layout/textLocator.h"
#include "text/layout/textPresenter.h"

class uiTextEditor;
using uiTextEditorRef = std::shared_ptr<uiTextEditor>;

class uiTextEditor : public uiEditor, public styleABLE {
public:
    textLocatorRef chBegin;              // the caret
    textLocatorRef chEnd;                // the other end of the selection
    textPresenterRef src;                // the edited text, shared with the owner
    int32_t chBeforeClic = 0;            // the caret before the last click or caret move
    int32_t align = 0;                   // 1 left, 2 centre, 3 right (unwrapped text)
    bool singleLineOnly = false;
    double mx0 = 0;                      // x of the last single click, from the location
    int32_t selectOnOpeningStyle = 0;    // 1 select all, 2 caret at the end, else as is
    bool showPassiveSelect = false;      // out of edition, still show caret or selection
    plat::Color colorCaret;
    plat::Color colorSelection;
    plat::Color colorSelectionPassive;
    bool specialKeepCaretCenteredY = false;  // a release does not report the caret move
    someParamsRef ephemereStyle;         // the style of the next typed text; nil: none
    int32_t fieldMaximumLength = 0;      // characters; 0 no limit
    int32_t fieldMaximumWidth = 0;       // > 0: fixed frame width and drawing limit
    int32_t srcLength = -1;              // the length at the last frame computation
    int32_t lastCx = 0;                  // offsets of the surface last drawn on,
    int32_t lastCy = 0;                  // taken off the mouse before mapping
    bool dontPropagate = false;          // unhandled keys stay here
    someParamsRef styleRestrictions;

    // Edits the presenter itself at the location (the x of the alignment
    // edge, the y of the first baseline); align 4 and more mean centre.
    // Nil presenter or location: NilObjectException.
    uiTextEditor(const textPresenterRef& presenter, const bPointRef& location, int32_t align);
    // No text yet: usable after becomes or changeSrcData.
    uiTextEditor();
    static uiTextEditorRef make(const textPresenterRef& presenter, const bPointRef& location, int32_t align) {
        return std::make_shared<uiTextEditor>(presenter, location, align);
    }
    ~uiTextEditor() override = default;

    uiTextEditorRef selfText() { return std::static_pointer_cast<uiTextEditor>(shared_from_this()); }

    // ---- model and drawing (uiTextEditor.cpp) ----
    virtual void ConstructorInit();
    // A plain uiTextEditor that becomes this one.
    virtual uiTextEditorRef clone();
    // A copy of the other with its own copy of the text, out of edition.
    virtual void becomes(const uiTextEditorRef& other);
    // The frame again, then the owner is told (with this editor as the value).
    virtual void recalc(const uiEventRef& ev);
    // The frame from the presenter's measures; nobody is told.
    virtual void recalcIntern();
    // Moves the location, the locators and the frame; the owner is not told.
    virtual void moveTo(double x, double y);
    // The whole text becomes the plain string in the default styles.
    virtual void changeSrcData(const std::string& text);
    // The frame, into the given rectangle or a new one.
    virtual bRectRef getBounds(const bRectRef& into);
    // The plain text, CR between paragraphs.
    virtual std::string text();
    bool isSomethingSelected() override;
    bool isSomethingThere() override;
    // True for this editor and for its caret locator itself.
    bool isMine(const plat::Variant& value) override;
    textLocatorRef caret() override;
    // The locator at the character under the event's mouse point.
    virtual void loc2char(const uiEventRef& ev, const textLocatorRef& locator);
    virtual void char2Loc(int32_t position, const textLocatorRef& locator);
    // Each locator at its own character position, in one pass.
    virtual void updateManyLocators(const std::vector<textLocatorRef>& locators);
    // Caret or selection, then the text, then the hit area (3 units wider
    // all round); only the text for the printer.
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    // Serves the locators' refresh requests.
    virtual void checkLocatorRefresh();
    virtual void dump(const std::string& label);

    // ---- undo hooks (empty here; uiTextEditorHooks.cpp) ----
    // Ends the change being recorded; kind 0 plain, 1 cut, 3 insertion or
    // replacement, 5 clear, 6 style change.
    virtual void cancelClose(const uiEventRef& ev, int32_t kind);
    // Before a delete key removes the character at position.
    virtual void cancelCloseInsert(const uiEventRef& ev, int32_t position);
    // Before a typed key inserts at position with no selection.
    virtual void cancelCloseDelete(const uiEventRef& ev, int32_t position);
    // Before a change (its first position) and after a caret move (the caret).
    virtual void cancelPrepare(const uiEventRef& ev, int32_t position);
    virtual void cancelSetDeleted(const uiEventRef& ev, const textObjRef& removed);
    // Before a delete key removes the character at position; text is the edited text.
    virtual void cancelKeyDel(const uiEventRef& ev, int32_t position, const textObjRef& text);
    // After a typed key inserted its text: once for each inserted character,
    // at that character's position; text is the edited text.
    virtual void cancelKeyAdd(const uiEventRef& ev, int32_t position, const textObjRef& text);
    virtual void cancelSetInserted(const uiEventRef& ev, const textObjRef& inserted);

    // ---- focus, blink, mouse, caret and selection (uiTextEditorMouse.cpp) ----
    // Accepted unless the owner refuses.
    bool focusGetting(const uiEventRef& ev) override;
    void focusLoosing(const uiEventRef& ev) override;
    void nextBlinking(const uiEventRef& ev, bool focused) override;
    void mouseEnter(const uiEventRef& ev) override;
    void mouseLeave(const uiEventRef& ev) override;
    // Always true; acts on a single click only.
    bool mouseDown(const uiEventRef& ev) override;
    void mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseUpDouble(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseUpTriple(const uiEventRef& pressEvent, const uiEventRef& current) override;
    // The selection is active exactly when its two ends differ.
    virtual void mouseUpAfter();
    // Widens begin's position to its word (mode 0) or paragraph (mode 1);
    // end (may be nil) takes the other end. False when nothing was placed.
    virtual bool extendSelection(const textLocatorRef& begin, const textLocatorRef& end, int32_t mode);
    // Caret at the locator, or (nil) the opening state.
    void moveCaret(const uiEventRef& ev, const textLocatorRef& locator) override;
    virtual void selectOnOpening(const uiEventRef& ev);
    void selectAll(const uiEventRef& ev) override;
    void selectClear(const uiEventRef& ev) override;
    virtual void selectCaretAtEnd(const uiEventRef& ev);
    // Shows a range whose character positions are set; with this editor's
    // caret as first, second is required.
    virtual void selectText(const uiEventRef& ev, const textLocatorRef& first, const textLocatorRef& second);
    // The ending of every caret operation: hooks, activation, caret shown.
    virtual void caretActivteEditorAndNotifyCancel(const uiEventRef& ev);
    // Drops the next-typed style and tells the owner (the caret as the value).
    virtual void caretHasMoved(const uiEventRef& ev);

    // ---- keys (uiTextEditorKeys.cpp) ----
    // Arrows (Shift extends), backspace and delete forwards, Return (CR, or
    // CR then form feed for a key of CR and FF; a single-line editor hands it
    // to its owner), typed text within fieldMaximumLength (a beep beyond);
    // other control keys go to the owner unless dontPropagate. False with
    // the command key, and for a key nobody handled.
    bool keyDown(const uiEventRef& ev, const std::string& key) override;
    // Page Up (direction -1) or Page Down (+1): the caret goes that height
    // (in the text's units) up or down, Shift extending the selection. The
    // page keys never come through keyDown, where 12 is a page break: the
    // view that holds the editor hands them here with its visible band.
    virtual bool keyPage(const uiEventRef& ev, int32_t direction, double height);
    // Where the last page key aimed (in the text's units), the caret it left
    // and the text's length then.
    struct PageAim {
        double x = 0, y = 0;
        int32_t ch = -1, length = -1;
    } pageAim;

    // ---- clipboard, styles and direct edits (uiTextEditorClip.cpp) ----
    // Copy, cut and clear do nothing without a selection; they use
    // kiv::theClipboard, which must be made.
    void clipCopy(const uiEventRef& ev) override;
    void clipCut(const uiEventRef& ev) override;
    void clipClear(const uiEventRef& ev) override;
    virtual void clipCutOrClear(const uiEventRef& ev, bool clear);
    void clipDuplicate(const uiEventRef& ev) override;
    // The clipboard's styled text (its styles kept when it comes from this
    // editor, limited by styleRestrictions, or else plain in the style at
    // the selection), else its plain text, else the text of its objects'
    // text editors; a beep when there is nothing to paste.
    void clipPaste(const uiEventRef& ev) override;
    // Replaces the selection (or inserts at the caret) by the text; required.
    virtual void directInsertReplace(const uiEventRef& ev, const textObjRef& text);
    // A copy of the selection; nil without one.
    virtual textObjRef directCopy();
    // Edits that presenter (nil: ignored), caret after its last character.
    virtual void changeSrc(const textPresenterRef& presenter);
    // styleABLE.
    void styleApply(const uiEventRef& ev, const someParamsRef& request) override;
    someParamsRef styleExtract(const uiEventRef& ev, const someParamsRef& into) override;
    // Gives whole paragraphs (all with whole, else those of the selection or
    // the caret) the style of the request.
    virtual void styleForce(const uiEventRef& ev, const someParamsRef& request, bool whole);

protected:
    // The selection's first position and its length.
    int32_t selectionStart() const;
    int32_t selectionLength() const;
    bool keyArrow(const uiEventRef& ev, uint32_t code);
    // Home, End (the line, or with command the text) and, with command, a
    // side arrow (by word).
    bool keyJump(const uiEventRef& ev, uint32_t code, bool command);
    bool keyDelete(const uiEventRef& ev, uint32_t code);
    bool typeText(const uiEventRef& ev, const std::string& chars);
    bool caretMovedByKey(const uiEventRef& ev);
    // The owner when it can take or refuse the focus, else nil.
    std::shared_ptr<focusABLE> focusOwner() const;
    // An x right of the end of every line, from the text's reference x.
    double xRightOfLines() const;
    // The presenter, required.
    textPresenter& text_() const;

    // ---- the redraw of a typed key (uiTextEditorDamage.cpp). Where the
    // editor was last drawn on its canvas's view picture, as part of the
    // document: the surface's transform and the text's origin.
    struct drawnPlace {
        const void* canvas = nullptr;
        double z = 1, sx = 0, sy = 0, x = 0, y = 0;
    };
    drawnPlace drawnOnCanvas;
    // The paragraph holding a caret position: its index, the paragraph
    // count, its top and height in the text, the top and height of the
    // position's line, the position's offset in the paragraph and the
    // paragraph's lines (valid only with a layout kept).
    struct editSpan {
        bool valid = false;
        size_t paragraph = 0, count = 0;
        double top = 0, height = 0;
        double lineTop = 0, lineHeight = 0;
        int32_t line = 0, offset = 0;
        std::vector<paragPresenter::lineShape> lines;
    };
    editSpan spanAt(int32_t position);
    // After a key put (delta > 0) or took away (delta < 0) characters at a
    // position inside one paragraph (before: that paragraph then): when the
    // paragraphs kept their places and heights, only the rows of the lines
    // the edit changed, the caret's lines and the top panel are redrawn;
    // otherwise everything.
    void redrawEdited(const uiEventRef& ev, const editSpan& before, int32_t positionAfter, int32_t delta);
};
