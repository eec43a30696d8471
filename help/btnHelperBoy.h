#pragma once
// The help character on the zone panel: a picture at rest and a picture
// while it talks, standing above its cell of the panel. A click on it (a
// press on it, released anywhere) opens its speech bubble on the page that
// fits what the writer is doing, or closes the open bubble; while the bubble
// is open every press outside it lands on the character. The Help menu
// opens the bubble through the story document (helperABLE).
#include <memory>
#include <string>

#include "buttons/btnTool.h"
#include "foundation/bPoint.h"
#include "help/bulleBoy.h"
#include "story/storyHooks.h"

class btnHelperBoy;
using btnHelperBoyRef = std::shared_ptr<btnHelperBoy>;

class btnHelperBoy : public btnTool, public helperABLE {
public:
    bPointRef regPoint;   // the registration point given last (the talking picture's)
    bool talking = false;
    bulleBoyRef bulle;    // made with the character, kept for its life

    // The character without its bubble; make() gives the whole character.
    btnHelperBoy();
    static btnHelperBoyRef make();

    // Both pictures at (x, y), by their registration points.
    void moveTo(int32_t x, int32_t y) override;
    // The rest picture's size.
    void calcWH() override;
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    bool mouseDown(const uiEventRef& ev) override;
    void mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    bool keyDown(const uiEventRef& ev, const std::string& key) override;
    void nextFrame(const uiEventRef& ev) override;
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;

    // Opens the bubble on the code's page ("" chooses it from the context).
    // Refused while another dialog is shown on the canvas: it would be
    // replaced half-open.
    void startTalking(const uiEventRef& ev, const std::string& code) override;
    // Closes the bubble; its page and history stay.
    virtual void stopTalking(const uiEventRef& ev);
    bool isHelpBubble(const uiSpriteRef& sprite) const override { return sprite && sprite == bulle; }
};
