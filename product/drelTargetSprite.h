#pragma once
// The focus-point sprite: the banner's band is painted in its hit colour, so
// a press on the banner reaches it; a release over it again jumps to the
// focus-point field.
#include <memory>

#include "canvas/uiSprite.h"

class drelTargetSprite;
using drelTargetSpriteRef = std::shared_ptr<drelTargetSprite>;

class drelTargetSprite : public uiSprite {
public:
    // Has its hit colour from the start.
    drelTargetSprite();
    static drelTargetSpriteRef make() { return std::make_shared<drelTargetSprite>(); }

    // Takes every press.
    bool mouseDown(const uiEventRef& ev) override;
    // Released over the banner it was pressed on: globDrel::goToTargetField.
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    // The pointing finger.
    void mouseEnter(const uiEventRef& ev) override;
    void mouseLeave(const uiEventRef& ev) override;
};
