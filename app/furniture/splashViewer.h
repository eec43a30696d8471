#pragma once
// The sprite of the splash and progress windows: a background picture, the
// info line (the progress message), an optional small title at the top left
// and an optional version text at the top right. It is the progress display
// while its window shows a long piece of work. It draws nothing into the
// hit-test picture, so no press ever finds it.
#include <cstdint>
#include <memory>
#include <string>

#include "canvas/uiCanvas.h"
#include "canvas/uiInterfaces.h"
#include "canvas/uiSprite.h"
#include "platform/gfx/GraphicsFwd.h"

class splashViewer;
using splashViewerRef = std::shared_ptr<splashViewer>;

class splashViewer : public uiSprite, public progressABLE {
public:
    plat::PictureRef bgpic;      // drawn unscaled at the top-left corner; nil: no background
    std::string info;            // the info line; empty draws nothing; a line break starts a line below
    static constexpr double kInfoLineHeight = 20;  // from one info line's baseline to the next
    std::string versionInfo;     // top right, when not empty
    std::weak_ptr<uiCanvas> cvs; // the canvas that shows the viewer (it owns the viewer)
    std::string littleTitle;     // top left, when not empty
    int32_t yProgress = 0;       // from the bottom edge up to the info line's baseline
    int32_t xProgress = 0;       // left margin of the texts; right margin of the version

    splashViewer(const uiCanvasRef& canvas, const plat::PictureRef& picture, int32_t x, int32_t y);
    static splashViewerRef make(const uiCanvasRef& canvas, const plat::PictureRef& picture, int32_t x, int32_t y) {
        return std::make_shared<splashViewer>(canvas, picture, x, y);
    }

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    // The space bar toggles the splash window's credits; any other key hides
    // the splash window. Always handled.
    bool keyDown(const uiEventRef& ev, const std::string& key) override;
    // Sets the info line and shows it at once, also inside a long loop.
    void setText(const std::string& text) override;
    // Redraws the canvas now and updates its window.
    void redrawNow();
};
