#pragma once
// The base of every editor: a sprite that can hold its canvas's keyboard
// focus. It answers the focus, key, blink, wheel, clipboard and selection
// calls with empty defaults (the focus is refused, nothing is selected) and
// holds what all editors share: the frame, the owner, the location, the
// minimum size, the blink state and the edition flag.
#include <cstdint>
#include <memory>
#include <string>

#include "canvas/uiInterfaces.h"
#include "canvas/uiSprite.h"
#include "foundation/bPoint.h"
#include "platform/base/Variant.h"

class textLocator;
using textLocatorRef = std::shared_ptr<textLocator>;
class uiEditor;
using uiEditorRef = std::shared_ptr<uiEditor>;

class uiEditor : public uiSprite, public focusABLE, public clipABLE {
public:
    double topH = 0;        // the frame, world units
    double topW = 0;
    double topX = 0;
    double topY = 0;
    // The owner: the sprite that holds the editor and hears of its changes.
    // Weak: the owner holds the editor.
    std::weak_ptr<uiSprite> resp;
    bPointRef loc = bPoint::make();     // the reference point that places the editor
    bPointRef minDim = bPoint::make();  // minimum frame width (x) and height (y)
    int32_t blink = 0;                  // ticks since the phase last changed
    int32_t blinkCycle = 0;             // the phase changes when blink exceeds it
    bool blinkVisible = false;          // the caret is in its visible phase
    bool inEdition = false;             // the canvas's active editor, between focus gain and loss
    double topA = 0;                    // from the frame top down to the location's y

    uiEditor() = default;
    ~uiEditor() override = default;

    // The owner, or nil.
    uiSpriteRef owner() const { return resp.lock(); }
    // This editor as the canvas sees it.
    focusABLERef asFocusABLE() {
        return std::shared_ptr<focusABLE>(shared_from_this(), static_cast<focusABLE*>(this));
    }

    // focusABLE. The key and the wheel are the sprite's own operations.
    bool focusGetting(const uiEventRef& ev) override;
    void focusLoosing(const uiEventRef& ev) override;
    bool keyDown(const uiEventRef& ev, const std::string& key) override;
    void nextBlinking(const uiEventRef& ev, bool focused) override;
    bool mouseWheel(const uiEventRef& ev, int32_t deltaX, int32_t deltaY) override;

    // clipABLE.
    void clipCopy(const uiEventRef& ev) override;
    void clipCut(const uiEventRef& ev) override;
    void clipPaste(const uiEventRef& ev) override;
    bool isSomethingSelected() override;
    bool isSomethingThere() override;
    void clipClear(const uiEventRef& ev) override;
    void clipDuplicate(const uiEventRef& ev) override;
    void selectAll(const uiEventRef& ev) override;
    void selectClear(const uiEventRef& ev) override;

    // Styles; reached through styleABLE only in the editors that declare it.
    virtual void styleApply(const uiEventRef& ev, const someParamsRef& request);
    virtual someParamsRef styleExtract(const uiEventRef& ev, const someParamsRef& into);
    // Whether a value the owner got through internalChange comes from this editor.
    virtual bool isMine(const plat::Variant& value);
    // The text caret; nil for an editor without one.
    virtual textLocatorRef caret();
    virtual void moveCaret(const uiEventRef& ev, const textLocatorRef& locator);

protected:
    // One counted blink tick; true when the phase flipped.
    bool blinkStep();
    // The caret shows at once and a full visible phase follows.
    void blinkRestart() {
        blinkVisible = true;
        blink = 0;
    }
};
