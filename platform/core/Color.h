#pragma once
// The framework's colour value: red, green, blue (0..255) and an opacity
// (255 opaque). Compared by value.
#include <cstdint>
#include <string>

namespace plat {

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color() = default;
    constexpr Color(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}

    // From &hRRGGBB.
    static constexpr Color fromInt(uint32_t rgb) {
        return Color(uint8_t((rgb >> 16) & 0xFF), uint8_t((rgb >> 8) & 0xFF), uint8_t(rgb & 0xFF));
    }
    // &hRRGGBB.
    constexpr uint32_t toInt() const { return (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b); }

    // Hue, saturation and value as fractions from 0 to 1.
    double hue() const;
    double saturation() const;
    double value() const;

    // "&h00RRGGBB", the framework's text form of a colour.
    std::string toString() const;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

// Components outside 0..255 are clamped.
Color RGB(int red, int green, int blue, int alpha = 255);

// Colour from hue, saturation and value given as fractions. The hue wraps
// around (1.25 is 0.25, -0.25 is 0.75); saturation and value are clamped to
// 0..1, so no request gives an invalid colour.
Color HSV(double hue, double saturation, double value);

}  // namespace plat
