/*
 * Measures text outside any drawing pass by setting the face on a small private surface and
 * reading its metrics. Each call sets the face afresh, so nothing carries over from the previous
 * one.
 */
#include "canvas/menus/uiTextMeasure.h"

#include "foundation/bGraphics.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"

namespace uiTextMeasure {

namespace {
// Made on first use and kept for the run.
bGraphicsRef scratchSurface() {
    static bGraphicsRef surface;
    static plat::PictureRef picture;
    if (!surface) {
        picture = plat::Picture::NewPicture(8, 8, 32);
        // The surface stays nil after a failure, so the next call tries again.
        if (!picture) return nullptr;
        surface = bGraphics::make();
        surface->use(picture, nullptr);
    }
    return surface;
}
}  // namespace

textMeasures measure(const std::string& text, const bTextFace& face) {
    textMeasures m;
    bGraphicsRef g = scratchSurface();
    // Without a surface the caller gets the default-constructed measures, not an exception.
    if (!g) return m;
    g->textSettings(face.tFont, face.tSize, face.tBold, face.tItalic, false);
    m.width = plat::toInt32(g->stringWidth(text));
    m.height = plat::toInt32(g->textHeight());
    m.ascent = plat::toInt32(g->textAscent());
    return m;
}

}  // namespace uiTextMeasure
