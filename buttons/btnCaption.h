#pragma once
// The caption style of the buttons and their two caption colours.
#include <cstdint>
#include <string>

#include "platform/core/Color.h"
#include "text/label/textMetrics.h"

namespace btnCaption {

// A measured label of the text in its own copy of the button caption style
// (the interface font, 12 bold; that font at 12 bold before the product
// constants are set), at the given size.
textMetricsRef make(const std::string& text, int32_t size = 12);
// HSB(210, 46, 20) while active, HSB(210, 26, 75) while inactive.
plat::Color activeColour();
plat::Color inactiveColour();

}  // namespace btnCaption
