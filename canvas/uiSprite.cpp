/*
 * Gives sprites their default behaviour: handlers that do nothing or decline, and a redraw request
 * passed to the event's canvas. It also ties each sprite's life to two shared records, the live
 * count and the registry of hit colours. A sprite enters the registry through active and leaves it
 * in the destructor.
 */
#include "canvas/uiSprite.h"

#include "canvas/clkIDmanagement.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "platform/core/Exceptions.h"

namespace {
// Copying is deleted, so the one constructor and the destructor keep this balanced.
int64_t gLiveSprites = 0;
}  // namespace

uiSprite::uiSprite() { ++gLiveSprites; }

uiSprite::~uiSprite() {
    --gLiveSprites;
    if (registered_) clkIDmanagement::clkidUnregister(registeredColour_, this);
}

int64_t uiSprite::liveCount() { return gLiveSprites; }

void uiSprite::draw(const uiEventRef&, const bGraphicsRef&, const bGraphicsRef&) {}

void uiSprite::active() {
    if (CLKID) return;
    CLKID = bColor::make(clkIDmanagement::clkidUnique());
    // Reached with registered_ set when CLKID was put back to nil after an earlier call. The old
    // colour must go out before registeredColour_ is overwritten, or its entry would outlive the
    // sprite.
    if (registered_) clkIDmanagement::clkidUnregister(registeredColour_, this);
    registeredColour_ = CLKID->c;
    registered_ = true;
    clkIDmanagement::clkidRegister(registeredColour_, this);
}

bool uiSprite::mouseDown(const uiEventRef&) { return false; }
void uiSprite::mouseEnter(const uiEventRef&) {}
void uiSprite::mouseDrag(const uiEventRef&, const uiEventRef&) {}
void uiSprite::mouseLeave(const uiEventRef&) {}
void uiSprite::mouseMove(const uiEventRef&) {}
void uiSprite::mouseUp(const uiEventRef&, const uiEventRef&) {}
bool uiSprite::keyDown(const uiEventRef&, const std::string&) { return false; }
void uiSprite::nextFrame(const uiEventRef&) {}

void uiSprite::mustRedraw(const uiEventRef& ev, int32_t count) {
    plat::require(ev);
    plat::require(ev->stage, "the event has no canvas")->pleaseRedraw(count);
}

void uiSprite::mouseUpDouble(const uiEventRef&, const uiEventRef&) {}
void uiSprite::mouseUpTriple(const uiEventRef&, const uiEventRef&) {}
void uiSprite::internalChange(const uiEventRef&, const plat::Variant&) {}
void uiSprite::action(const uiEventRef&, const uiSpriteRef&, const plat::Variant&) {}
bool uiSprite::mouseWheel(const uiEventRef&, int32_t, int32_t) { return false; }

void uiSprite::addCovered(int32_t, int32_t, std::vector<plat::Graphics::ClipRect>&) const {}
