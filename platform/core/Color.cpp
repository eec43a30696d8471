/*
 * Builds colours from loose numbers and reads hue, saturation and value back from the stored
 * bytes. Input is clamped, or wrapped for a hue, before it is narrowed to a byte, since a plain
 * cast would turn 256 into 0. Components are rounded to bytes, so values read back may differ
 * slightly from those given to HSV.
 */
#include "platform/core/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace plat {
namespace {
uint8_t clampByte(int v) { return uint8_t(std::clamp(v, 0, 255)); }
double clamp01(double v) {
    if (std::isnan(v)) return 0.0;
    return std::clamp(v, 0.0, 1.0);
}
}  // namespace

Color RGB(int red, int green, int blue, int alpha) {
    return Color(clampByte(red), clampByte(green), clampByte(blue), clampByte(alpha));
}

Color HSV(double hue, double saturation, double value) {
    double h = std::isfinite(hue) ? hue - std::floor(hue) : 0.0;
    double s = clamp01(saturation);
    double v = clamp01(value);
    double h6 = h * 6.0;
    // A tiny negative hue such as -1e-20 wraps to exactly 1.0, which makes h6 equal 6; the
    // remainder brings it back to sector 0.
    int sector = int(h6) % 6;
    double f = h6 - std::floor(h6);
    double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    double r = v, g = t, b = p;
    switch (sector) {
        case 0: r = v; g = t; b = p; break;
        case 1: r = q; g = v; b = p; break;
        case 2: r = p; g = v; b = t; break;
        case 3: r = p; g = q; b = v; break;
        case 4: r = t; g = p; b = v; break;
        default: r = v; g = p; b = q; break;
    }
    auto byte = [](double c) { return clampByte(int(std::lround(c * 255.0))); };
    return Color(byte(r), byte(g), byte(b));
}

double Color::value() const { return std::max({r, g, b}) / 255.0; }

double Color::saturation() const {
    int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    return mx == 0 ? 0.0 : double(mx - mn) / mx;
}

double Color::hue() const {
    int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    // Greys have no hue, and d would be 0 in the divisions below.
    if (mx == mn) return 0.0;
    double d = mx - mn, h;
    if (mx == r) h = (g - b) / d;
    else if (mx == g) h = 2.0 + (b - r) / d;
    else h = 4.0 + (r - g) / d;
    h /= 6.0;
    // Magenta (255, 0, 255) gives -1 / 6, about -0.17, which becomes 0.83.
    if (h < 0) h += 1.0;
    return h;
}

std::string Color::toString() const {
    char buf[16];
    // The first byte is transparency, so an opaque 255 prints as 00.
    std::snprintf(buf, sizeof buf, "&h%02X%02X%02X%02X", unsigned(255 - a), r, g, b);
    return buf;
}

}  // namespace plat
