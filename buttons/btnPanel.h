#pragma once
// A band across the whole width of the canvas, on its top edge or (when
// bottomAttached) its bottom edge, carrying groups of tool buttons on the
// background "fond toolbar2" with the strip "handle toolbar2" between the
// band and the document area. Background and strip are painted once per
// canvas width into a picture of the panel's size, which every frame copies
// before drawing the buttons. The whole panel is its hit area; it takes no
// press and shows the arrow cursor.
#include <cstdint>
#include <memory>

#include "buttons/btnSprite.h"
#include "canvas/uiList.h"
#include "foundation/bGContext.h"
#include "foundation/bVeil.h"

class btnHandleline;
class btnPanel;
using btnHandlelineRef = std::shared_ptr<btnHandleline>;
using btnPanelRef = std::shared_ptr<btnPanel>;

// The strip that separates a panel from the document area; it has no size
// and no hit colour of its own, so it is part of the panel's hit area.
class btnHandleline : public btnSprite {
public:
    bVeilRef theLine;  // nil when the library lacks "handle toolbar2"
    int32_t posY = 0;
    int32_t posX = 0;

    btnHandleline(const ActionnABLERef& responder, const std::string& kind);
    static btnHandlelineRef make(const ActionnABLERef& responder, const std::string& kind) {
        return std::make_shared<btnHandleline>(responder, kind);
    }

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    void moveTo(int32_t x, int32_t y) override;
    virtual int32_t height() const;
    // Its hit area: nothing, as the line has no hit colour.
    virtual void drawFantom(const uiEventRef& ev, const bGraphicsRef& finder);
    // After the panel copied its picture: nothing.
    virtual void drawIcone(const uiEventRef& ev, const bGraphicsRef& view);
};

class btnPanel : public uiSprite {
public:
    bVeilRef bgVeil;           // nil when the library lacks "fond toolbar2"
    int32_t bgHeight = 0;      // button area + the strip's height
    plat::PictureRef bgPicture;
    btnHandlelineRef myLine;
    bool bottomAttached = false;
    bGraphicsRef bgCache;
    bGraphicsRef BGV;
    bGraphicsRef BGF;
    uiListRef btnList;
    bGContextRef ctx;
    int32_t cacheRepaints = 0;  // how many times the cached picture was painted

    // h: the height of the button area in pixels.
    explicit btnPanel(int32_t h);
    static btnPanelRef make(int32_t h) { return std::make_shared<btnPanel>(h); }

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    void mouseEnter(const uiEventRef& ev) override;
    void nextFrame(const uiEventRef& ev) override;
    // Its band, once its picture (white, with no mask) was painted at the
    // canvas's width: drawn whole, with its hit colour under it.
    void addCovered(int32_t canvasWidth, int32_t canvasHeight,
                    std::vector<plat::Graphics::ClipRect>& covered) const override;
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
    // Appends unless already there.
    virtual void add(const uiSpriteRef& sprite);
    virtual int32_t height() const { return bgHeight; }

private:
    void paintCache(const uiEventRef& ev, int32_t w, double pixelRatio);
};
