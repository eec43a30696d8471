#pragma once
// A whole plane of the canvas: three content slots (0 back, 1 middle, 2
// front), a floating sprite drawn over them, its own view transform, which
// replaces any transform of the surfaces it is given, and an optional cache
// of two pictures. The base of every view.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/gfx/Graphics.h"

#include "canvas/uiSprite.h"
#include "foundation/bGContext.h"
#include "platform/gfx/GraphicsFwd.h"

class uiLayer;
using uiLayerRef = std::shared_ptr<uiLayer>;

class uiLayer : public uiSprite {
public:
    std::array<uiSpriteRef, 3> spriteContent;
    uiSpriteRef spriteFlotting;    // drawn over the content; never cached, ticked or given keys
    plat::PictureRef bufferFinder; // cache mode: the hit-test picture
    plat::PictureRef bufferView;   // cache mode: the view picture
    bool redrawNeeded = false;     // the cache is stale
    bool lowMem = false;           // a cache picture could not be made: no cache for good
    bool privateCached = false;
    int32_t width = 0;             // the canvas's size at the last screen draw
    int32_t height = 0;
    bGContextRef ctx;              // nil: untransformed
    bGraphicsRef BFG;              // made at the first screen draw
    bGraphicsRef BVG;
    bool hasBeenDrawnOnce = false;

    uiLayer() = default;
    static uiLayerRef make() { return std::make_shared<uiLayer>(); }

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    // A layer is never found under the mouse: only its content is.
    void active() override;
    // Offered to the slots from front to back.
    bool keyDown(const uiEventRef& ev, const std::string& key) override;
    void nextFrame(const uiEventRef& ev) override;
    // Marks the cache stale, then asks the canvas for redraws.
    void mustRedraw(const uiEventRef& ev, int32_t count) override;

    virtual void cached(bool on);
    virtual void gettingFocus(const uiEventRef& ev);
    virtual void loosingFocus(const uiEventRef& ev);
    virtual void print(const uiEventRef& ev, const bGraphicsRef& printing);
    virtual void adjustResized(const uiEventRef& ev);
    // Sets the transform's pixel offsets, when there is a transform; asks no redraw.
    virtual void scrollTo(const uiEventRef& ev, int32_t sx, int32_t sy, bool flag);
    // The canvas rectangle where the layer shows its document with nothing
    // of the interface over it (a redraw of part of the canvas may keep the
    // pixels there that its caller vouches unchanged); empty by default.
    virtual plat::Graphics::ClipRect openArea(int32_t canvasWidth, int32_t canvasHeight) const;
    // What its slots and its floating sprite cover, when it draws them
    // untransformed and uncached.
    void addCovered(int32_t canvasWidth, int32_t canvasHeight,
                    std::vector<plat::Graphics::ClipRect>& covered) const override;
    virtual void drawVisible(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder);
    // Slot 1, or the slot clamped to 0 .. 2.
    virtual void setSpriteVisible(const uiSpriteRef& sp);
    virtual uiSpriteRef spriteVisible() const;
    virtual void setSpriteVisible(int32_t slot, const uiSpriteRef& sp);
    virtual uiSpriteRef spriteVisible(int32_t slot) const;
    // The tool that takes presses over the document; nil here.
    virtual uiSpriteRef tool(const uiEventRef& ev);
    // The keys that lent a tool were let go where the layer could not see
    // it: the writer's own tool comes back. True when the tool changed.
    virtual bool giveBackLentTool(const uiEventRef& ev);
    virtual void beforeFirstDraw(const uiEventRef& ev);
    virtual void beforeFirstDrawAction(const uiEventRef& ev);

private:
    // The cache pictures at the canvas's size; the view's at its pixel ratio.
    void makeCachePictures(double pixelRatio);
};
