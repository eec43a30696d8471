/*
 * Pads by characters: "7" at width 2 lacks 2 - 1 = 1 and becomes "07".
 */
#include "store/zeroPadding.h"

#include "platform/base/Strings.h"

namespace xx {

std::string fill0(const std::string& text, int32_t width) {
    const int32_t len = plat::Len(text);
    if (width <= 0 || len >= width) return text;
    return std::string(size_t(width - len), '0') + text;
}

}  // namespace xx
