#pragma once
// A drawn idea card on the canvas: a card back, a picture seen through the
// back's window, a header at the top left and a caption at the bottom right,
// or a laid-out text. It measures itself once, when made; the writer can
// press it to bring it on top and drag it anywhere.
//
// Card styles: 0, 2 and 4 draw a white window and the picture under the back
// (4 without header and caption); 1 draws the picture over the back; 3 draws
// the picture as a dark silhouette over the back; 5 is a record card whose
// back is stretched to the text's height. A text card (1) whose text is
// taller than its back also stretches the back, through its middle row.
#include <cstdint>
#include <memory>
#include <string>

#include "canvas/uiSprite.h"
#include "foundation/bPoint.h"
#include "platform/core/Color.h"
#include "platform/gfx/GraphicsFwd.h"

class hazBucket;
class textPresenter;

class hazShowcard;
using hazShowcardRef = std::shared_ptr<hazShowcard>;

class hazShowcard : public uiSprite {
public:
    // The back a card gets when the library has none: white, 320 x 440, with
    // a 1-pixel ink frame, so the card can still be measured and drawn.
    static constexpr int32_t kPlainBackWidth = 320;
    static constexpr int32_t kPlainBackHeight = 440;
    // Room kept above and below a text card's text for the header and the
    // caption when the back is stretched to a long text.
    static constexpr int32_t kTextClearance = 44;

    std::string affi;    // the caption
    std::string header;
    bPointRef loc;       // the card's centre, in canvas pixels
    plat::PictureRef ima;
    plat::PictureRef backCard;
    hazBucket* resp = nullptr;  // the bank that made the card; it owns the card
    int32_t bw = 0, bw2 = 0, bh = 0, bh2 = 0;
    int32_t iw = 0, ih = 0, iw2 = 0, ih2 = 0, ix = 0, iy = 0;
    int32_t w = 0, h = 0;  // the picture window
    int32_t styleCard = 0;
    int32_t deltaX = 0, deltaY = 0;
    std::shared_ptr<textPresenter> texte;
    plat::Color DKCOLOR;
    bool scaleImage = false;
    int32_t headSize1 = 17, headSize2 = 17;

    // A text-and-picture card; text is the caption; picture may be null.
    hazShowcard(hazBucket* bank, int32_t x, int32_t y, const plat::PictureRef& back, const plat::PictureRef& picture,
                const std::string& header, const std::string& text, int32_t style, bool scale);
    // A text card: header is both header and caption.
    hazShowcard(hazBucket* bank, int32_t x, int32_t y, const plat::PictureRef& back,
                const std::shared_ptr<textPresenter>& text, const std::string& header, int32_t style);

    void calcDimensions();
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    bool mouseDown(const uiEventRef& ev) override;
    void mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseEnter(const uiEventRef& ev) override;
    void mouseLeave(const uiEventRef& ev) override;

    // The dark copy of a line drawing: black lines opaque, white paper clear.
    static plat::PictureRef silhouette(const plat::PictureRef& drawing, plat::Color colour);
    static plat::PictureRef plainBack();

private:
    void drawStretchedBack(const bGraphicsRef& g, int32_t left, int32_t top5, int32_t tall) const;
    void start(hazBucket* bank, int32_t x, int32_t y, const plat::PictureRef& back, int32_t style);
};
