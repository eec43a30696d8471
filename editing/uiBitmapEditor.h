#pragma once
// The editor of one picture on a canvas. It shows the picture inside a
// frame, either scaled whole into the picture area in its own shape, centred,
// with its scale printed as a percentage in the bottom margin (squeezed, the
// default; a picture of the view shows no percentage), or unscaled, centred
// and cropped. The picture is only replaced or removed as
// a whole, through the clipboard commands and directInsertReplace; every
// such change runs the four undo hooks, empty here, that a subclass fills
// to record undo steps.
//
// Every picture that enters the editor or goes to the internal clipboard is
// a 32-bit copy that keeps the source's mask (its transparency), sharing its
// pixels, mask and encoded form until either changes; the bitmap object
// itself is shared with whoever handed it over and changed in place, its
// hasMask following its picture. A paste of a picture that the clipboard
// could not read shows why, and changes nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "editing/uiEditor.h"
#include "foundation/bBitmap.h"
#include "foundation/bRect.h"
#include "platform/core/Color.h"
#include "platform/gfx/GraphicsFwd.h"

class uiBitmapEditor;
using uiBitmapEditorRef = std::shared_ptr<uiBitmapEditor>;

class uiBitmapEditor : public uiEditor {
public:
    bBitmapRef bitmap;            // the picture edited; never nil
    textLocatorRef bidon;         // the placeholder caret, at 0, 0, height 0
    bPointRef viewerDim;          // the viewer size the owner sets; 0 x 0 at first
    bool squeezed = true;         // scaled whole with its percentage, else natural size
    plat::Color backColor;        // under the picture; set by the owner
    plat::Color foreColor;        // outlines and percentage; set by the owner
    bool mustRecalcCache = false; // the next squeezed draw remakes the cache
    plat::PictureRef cache;       // the picture scaled as the screen shows it; nil until made
    int32_t margFrame = 9;        // between the frame and the picture area

    // An empty bitmap at (0, 0); the frame is set by the first recalcIntern.
    uiBitmapEditor();
    // Shares the bitmap (required: NilObjectException), placed at the point.
    uiBitmapEditor(const bBitmapRef& bitmap, const bPointRef& point);
    static uiBitmapEditorRef make(const bBitmapRef& bitmap, const bPointRef& point) {
        return std::make_shared<uiBitmapEditor>(bitmap, point);
    }
    ~uiBitmapEditor() override = default;

    uiBitmapEditorRef selfBitmap() { return std::static_pointer_cast<uiBitmapEditor>(shared_from_this()); }

    virtual void ConstructorInit();
    // A new editor that becomes this one, with its own copy of the picture.
    virtual uiBitmapEditorRef clone();
    virtual void becomes(const uiBitmapEditorRef& other);

    // ---- geometry ----
    virtual void moveTo(double x, double y);
    // The frame from the location and the larger of minDim and viewerDim.
    virtual void recalcIntern();
    // recalcIntern, then the owner's internalChange with this editor.
    virtual void recalc(const uiEventRef& ev);
    virtual bRectRef getBounds(const bRectRef& into);

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;

    // ---- mouse ----
    // A single press asks for the focus; every press is taken.
    bool mouseDown(const uiEventRef& ev) override;
    void mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    // The owner's action, when the owner is a responder.
    void mouseUpDouble(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseEnter(const uiEventRef& ev) override;
    void mouseLeave(const uiEventRef& ev) override;
    virtual void caretHasMoved(const uiEventRef& ev);

    // ---- focus and keys ----
    bool focusGetting(const uiEventRef& ev) override;
    void focusLoosing(const uiEventRef& ev) override;
    // Takes every key while focused; no key changes the picture.
    bool keyDown(const uiEventRef& ev, const std::string& key) override;
    void nextBlinking(const uiEventRef& ev, bool focused) override;

    // ---- selection: the whole picture ----
    bool isSomethingThere() override;
    bool isSomethingSelected() override;
    void selectAll(const uiEventRef& ev) override;
    void selectClear(const uiEventRef& ev) override;
    void clipDuplicate(const uiEventRef& ev) override;
    void moveCaret(const uiEventRef& ev, const textLocatorRef& locator) override;
    virtual void selectOnOpening(const uiEventRef& ev);
    virtual void selectCaretAtEnd(const uiEventRef& ev);
    virtual bool extendSelection(const textLocatorRef& from, const textLocatorRef& to);
    textLocatorRef caret() override;
    bool isMine(const plat::Variant& value) override;

    // ---- clipboard (kiv::theClipboard, required) ----
    void clipCopy(const uiEventRef& ev) override;
    void clipCut(const uiEventRef& ev) override;
    void clipClear(const uiEventRef& ev) override;
    void clipPaste(const uiEventRef& ev) override;
    // Removes the picture, copying it to the clipboard first unless clearing.
    virtual void clipCutOrClear(const uiEventRef& ev, bool clear);

    // ---- picture replacement ----
    // A copy of the picture replaces the current one, as an undoable insert.
    virtual void directInsertReplace(const uiEventRef& ev, const plat::PictureRef& picture);
    // The bitmap's picture becomes a copy of the picture (nil empties it); no
    // undo, nobody told.
    virtual void changeSrcData(const plat::PictureRef& picture);
    // A 32-bit copy of the picture with its mask when it has one (none for
    // none): shared pixels, no encoding.
    static plat::PictureRef copyKeepingMask(const plat::PictureRef& picture);
    // Adopts the bitmap; nil empties the current one's picture instead.
    virtual void changeSrc(const bBitmapRef& bitmap);
    virtual void dumpTOP(const std::string& text);

    // ---- undo hooks, empty here ----
    // kind 1 cut, 3 insert, 5 clear.
    virtual void cancelClose(const uiEventRef& ev, int32_t kind);
    virtual void cancelPrepare(const uiEventRef& ev);
    // The picture that the change removes or replaces (nil when none).
    virtual void cancelSetDeleted(const uiEventRef& ev, const plat::PictureRef& picture);
    virtual void cancelSetInserted(const uiEventRef& ev, const plat::PictureRef& picture);

protected:
    // The picture, or nil.
    plat::PictureRef picture() const { return bitmap ? bitmap->pic : nullptr; }
    // The bitmap's picture becomes the copy (or nil); hasMask follows it.
    void putPicture(const plat::PictureRef& copy);
    void resetBlink();
    // Where the squeezed picture goes in the area (x, y, w, h) on a surface
    // of that zoom: as large as it fits, in its own shape to the pixel, centred.
    bRectRef fittedArea(double ax, double ay, double aw, double ah, double zoom) const;
    void drawSqueezed(const bGraphicsRef& view, double ax, double ay, double aw, double ah);
    void drawNatural(const bGraphicsRef& view, double ax, double ay, double aw, double ah);
};
