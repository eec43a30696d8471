#pragma once
// The interfaces through which the parts of the system talk to each other
// without knowing each other's classes.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Variant.h"

class uiEvent;
class uiSprite;
class someParams;
class scrollMetrics;
class undoContext;
using uiEventRef = std::shared_ptr<uiEvent>;
using uiSpriteRef = std::shared_ptr<uiSprite>;
using someParamsRef = std::shared_ptr<someParams>;
using scrollMetricsRef = std::shared_ptr<scrollMetrics>;
using undoContextRef = std::shared_ptr<undoContext>;

// A responder: a sprite reports a click or a choice (itself as the sender,
// optional data as the value; nil for a plain click).
class ActionnABLE {
public:
    virtual ~ActionnABLE() = default;
    virtual void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) = 0;
};
using ActionnABLERef = std::shared_ptr<ActionnABLE>;

// The receiver of a frame timer.
class uiBeaconable {
public:
    virtual ~uiBeaconable() = default;
    virtual void nextFrame() = 0;
};

// What can hold a canvas's keyboard focus (the editors).
class focusABLE {
public:
    virtual ~focusABLE() = default;
    // True accepts the focus.
    virtual bool focusGetting(const uiEventRef& ev) = 0;
    virtual void focusLoosing(const uiEventRef& ev) = 0;
    // True when the key was taken.
    virtual bool keyDown(const uiEventRef& ev, const std::string& key) = 0;
    // Every frame tick while focused: blinks the caret.
    virtual void nextBlinking(const uiEventRef& ev, bool focused) = 0;
    // True when the wheel turn was taken.
    virtual bool mouseWheel(const uiEventRef& ev, int32_t deltaX, int32_t deltaY) = 0;
};
using focusABLERef = std::shared_ptr<focusABLE>;

// The clipboard and selection commands and the two tests that enable them.
class clipABLE {
public:
    virtual ~clipABLE() = default;
    virtual void clipCopy(const uiEventRef& ev) = 0;
    virtual void clipCut(const uiEventRef& ev) = 0;
    virtual void clipPaste(const uiEventRef& ev) = 0;
    virtual bool isSomethingSelected() = 0;
    virtual bool isSomethingThere() = 0;
    virtual void clipClear(const uiEventRef& ev) = 0;
    virtual void clipDuplicate(const uiEventRef& ev) = 0;
    virtual void selectAll(const uiEventRef& ev) = 0;
    virtual void selectClear(const uiEventRef& ev) = 0;
};
using clipABLERef = std::shared_ptr<clipABLE>;

// Applying a style request and reading the style at the selection.
class styleABLE {
public:
    virtual ~styleABLE() = default;
    virtual void styleApply(const uiEventRef& ev, const someParamsRef& request) = 0;
    // The style at the selection, merged into the given bag when there is one.
    virtual someParamsRef styleExtract(const uiEventRef& ev, const someParamsRef& into) = 0;
};
using styleABLERef = std::shared_ptr<styleABLE>;

// A view that scroll bars can drive. Orientation 0 is horizontal, 1 vertical.
class scrollABLE {
public:
    virtual ~scrollABLE() = default;
    // Scrolls so that the visible part starts at start (world units).
    virtual void scrollDirectThumb(const uiEventRef& ev, double start, int32_t orientation) = 0;
    // Describes the content and the visible part through the metrics.
    virtual void getScrollData(const scrollMetricsRef& metrics, int32_t orientation) = 0;
    // By lines or pages; steps is -1 or +1.
    virtual void scrollDeltaLine(const uiEventRef& ev, const scrollMetricsRef& metrics, int32_t steps,
                                 int32_t orientation) = 0;
    virtual void scrollDeltaPage(const uiEventRef& ev, const scrollMetricsRef& metrics, int32_t steps,
                                 int32_t orientation) = 0;
};
using scrollABLERef = std::shared_ptr<scrollABLE>;

// The responder of an undo record: reverses it and gives the inverse record, or none.
class undoABLE {
public:
    virtual ~undoABLE() = default;
    virtual undoContextRef undo(const uiEventRef& ev, const undoContextRef& record) = 0;
};
using undoABLERef = std::shared_ptr<undoABLE>;

// Where the progress of a long operation is shown (the progress viewer of
// the splash and progress windows).
class progressABLE {
public:
    virtual ~progressABLE() = default;
    // Shows the text at once, also in the middle of a long loop.
    virtual void setText(const std::string& text) = 0;
};
using progressABLERef = std::shared_ptr<progressABLE>;
