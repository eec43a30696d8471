#pragma once
// Hit colours: every sprite that can be found under the mouse paints its
// clickable area with a colour of its own into the canvas's hit-test picture;
// the registry turns the colour read there back into the sprite.
//
// The registry does not own its sprites: a sprite takes its entry out when it
// goes, and a colour whose sprite is gone finds nothing. It does not even hold
// them for the leak checker: a sprite that nothing else holds is reported as
// leaked, registered or not.
#include <cstdint>
#include <memory>

#include "platform/core/Color.h"

class uiSprite;
using uiSpriteRef = std::shared_ptr<uiSprite>;

namespace clkIDmanagement {

// The last number handed out as a hit colour. Colours advance by 11 from
// &h00000B; neither black nor white is ever handed out.
extern int32_t idNextUnique;
constexpr int32_t kStep = 11;
constexpr int32_t kLastColour = 0xFFFFFB;

// The next hit colour. Past &hFFFFFB the numbering starts again at &h00000B,
// skipping the colours still registered; when every colour is in use it
// raises OutOfBoundsException.
plat::Color clkidUnique();
// Records that the colour belongs to the sprite (replacing an earlier one).
// Not owned: the sprite calls clkidUnregister when it goes.
void clkidRegister(plat::Color colour, uiSprite* sprite);
// Takes the entry out when it still names that sprite.
void clkidUnregister(plat::Color colour, const uiSprite* sprite);
// The sprite registered under the colour, or nil (white, a colour never
// handed out, a sprite that is gone or being destroyed).
uiSpriteRef clkid2obj(plat::Color colour);
// Entries in the registry.
size_t registeredCount();

}  // namespace clkIDmanagement
