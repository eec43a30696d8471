#pragma once
// A tool panel button drawn as one picture in parts side by side (and its
// greyed twin), with a mark ("cur ZOOMSCALE") drawn under the part or parts
// that are on. Normally hidden, no skins and no tool: the subclass draws its
// marks and follows its own press; rendu is the part the mouse chose.
#include <cstdint>
#include <string>

#include "buttons/btnTool.h"

class btnMarkedParts : public btnTool {
public:
    // The picture named iconName (and iconName + " ina"), the roll-over
    // display (may be nil) and its tip, already translated.
    btnMarkedParts(const std::string& iconName, const std::string& tip, const rollOverDisplayRef& display);

    virtual void calcWH();
    void mouseDrag(const uiEventRef&, const uiEventRef&) override {}
    void nextFrame(const uiEventRef&) override {}
    // The picture's centre.
    void moveTo(int32_t x, int32_t y) override;

    int32_t rendu = 0;  // the part chosen
    uiBitmapRef mark;

protected:
    // Draws the picture, greyed or not, with its press area unless
    // `pressable` is false; keeps its centre for the tip (rollOverX) and
    // answers the surface's scroll offsets in sx and sy.
    const uiBitmapRef& drawPicture(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder,
                                   bool greyed, bool pressable, int32_t& sx, int32_t& sy);
};
