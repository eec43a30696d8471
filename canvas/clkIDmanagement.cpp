#include "canvas/clkIDmanagement.h"

#include <unordered_map>

#include "canvas/uiSprite.h"
#include "platform/core/Exceptions.h"

namespace clkIDmanagement {

int32_t idNextUnique = 0;

namespace {
// A sprite's address kept as a number that points nowhere, so that the leak
// checker, which takes every word that holds a heap address for a reference,
// never counts the registry as a holder of a sprite.
using Disguised = uintptr_t;
Disguised disguise(const uiSprite* sprite) { return ~reinterpret_cast<uintptr_t>(sprite); }
uiSprite* reveal(Disguised d) { return reinterpret_cast<uiSprite*>(~d); }

// Colour (&hRRGGBB) to the sprite that bears it. Never destroyed, so that
// sprites held by module state can still take their entry out at exit.
std::unordered_map<uint32_t, Disguised>& registry() {
    static auto* idALL = new std::unordered_map<uint32_t, Disguised>;
    return *idALL;
}
}  // namespace

plat::Color clkidUnique() {
    bool wrapped = false;
    for (;;) {
        int64_t v = int64_t(idNextUnique) + kStep;
        if (v > kLastColour) {
            if (wrapped) throw plat::OutOfBoundsException("every hit colour is in use");
            wrapped = true;
            v = kStep;
        }
        idNextUnique = int32_t(v);
        if (registry().find(uint32_t(v)) == registry().end()) break;
    }
    int32_t v = idNextUnique;
    return plat::RGB((v / 256) / 256, (v / 256) % 256, v % 256);
}

void clkidRegister(plat::Color colour, uiSprite* sprite) {
    if (!sprite) {
        registry().erase(colour.toInt());
        return;
    }
    registry()[colour.toInt()] = disguise(sprite);
}

void clkidUnregister(plat::Color colour, const uiSprite* sprite) {
    auto it = registry().find(colour.toInt());
    if (it != registry().end() && it->second == disguise(sprite)) registry().erase(it);
}

uiSpriteRef clkid2obj(plat::Color colour) {
    auto& idALL = registry();
    auto it = idALL.find(colour.toInt());
    if (it == idALL.end()) return nullptr;
    return reveal(it->second)->weak_from_this().lock();
}

size_t registeredCount() { return registry().size(); }

}  // namespace clkIDmanagement
