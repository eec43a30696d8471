#pragma once
// A one-line label: a text in one character style, drawn unwrapped with its
// baseline at a point.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/bGraphics.h"
#include "platform/Object.h"
#include "text/model/textStyle.h"

class textMetrics;
using textMetricsRef = std::shared_ptr<textMetrics>;

class textMetrics : public plat::Object {
public:
    std::string text;
    textStyleRef style;  // font, size, bold, italic, underline and colour

    // A nil style takes the default character style.
    textMetrics(const std::string& text, const textStyleRef& style);
    static textMetricsRef make(const std::string& text, const textStyleRef& style) {
        return std::make_shared<textMetrics>(text, style);
    }

    // Applies the style to the surface and draws the text with its baseline
    // at (x, y), without wrapping.
    virtual void draw(const bGraphicsRef& g, int32_t x, int32_t y);
};
