#pragma once
// A button whose look comes entirely from pictures of the application
// bitmap library: the skins of its kind, "btn K 0" (normal) and "hi K 0"
// (pressed under the mouse), and for a toggling button "btn K 1" and
// "hi K 1" for state 1. A button is placed by its centre.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "buttons/uiBitmap.h"
#include "canvas/uiButton.h"

class btnSprite;
using btnSpriteRef = std::shared_ptr<btnSprite>;

class btnSprite : public uiButton {
public:
    // btn[state][look]: look 0 normal, 1 pressed under the mouse; may be nil.
    std::array<std::array<uiBitmapRef, 2>, 2> btn{};
    std::string kind;

    // A bare button (no skins, no hit colour), for subclasses that build
    // themselves (construct then call).
    btnSprite() = default;
    // Hit colour, skins of the kind centred on the location (may be nil)
    // with the inset shrinking their hit areas, size from the skins.
    btnSprite(const ActionnABLERef& responder, const std::string& kind, bool toggling, const bPointRef& location,
              int32_t inset);
    static btnSpriteRef make(const ActionnABLERef& responder, const std::string& kind, bool toggling,
                             const bPointRef& location = nullptr, int32_t inset = 0) {
        return std::make_shared<btnSprite>(responder, kind, toggling, location, inset);
    }

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    // The centre becomes (x, y), and every skin's.
    void moveTo(int32_t x, int32_t y) override;
    // Width and height of the first skin that holds a picture; 2 by 2 without.
    virtual void calcWH();
    // Takes the size of the skin when it holds a picture.
    bool calcWHthis(const uiBitmapRef& skin);

protected:
    void build(const ActionnABLERef& responder, const std::string& kind, bool toggling, const bPointRef& location,
               int32_t inset);
    // The skin the table of looks chooses for that state, and whether it
    // shows in the view (else only in the hit area).
    uiBitmapRef chooseSkin(int32_t st, bool& visible) const;
    void drawSkin(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder, int32_t st);
};
