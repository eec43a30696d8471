/*
 * Reads the QImage behind a picture so that tests can check single device pixels and measure how
 * much of a drawing consists of uniform 2 x 2 blocks. Everything goes through one cast of the
 * picture's native image.
 */
#include "platform/testing/DevicePixels.h"

#include <QImage>

#include <algorithm>
#include <unordered_map>

#include "platform/gfx/Picture.h"

namespace plat::testing {

namespace {
const QImage& imageOf(const PictureRef& p) { return *static_cast<const QImage*>(p->nativeImage()); }
}  // namespace

int32_t deviceWidth(const PictureRef& picture) { return imageOf(picture).width(); }
int32_t deviceHeight(const PictureRef& picture) { return imageOf(picture).height(); }

Color devicePixel(const PictureRef& picture, int32_t x, int32_t y) {
    const QImage& img = imageOf(picture);
    // QImage::pixel needs coordinates inside the image, so they are checked first.
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return Color(0, 0, 0);
    const QRgb c = img.pixel(x, y);
    return Color(uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c)));
}

double uniformBlockShare(const PictureRef& picture, int32_t x, int32_t y, int32_t w, int32_t h) {
    const QImage& img = imageOf(picture);
    const int32_t x1 = std::min(img.width(), x + w), y1 = std::min(img.height(), y + h);
    std::unordered_map<QRgb, int> counts;
    // Masking drops the alpha byte, so pixels differing only in alpha count as one colour.
    for (int32_t py = std::max(0, y); py < y1; ++py)
        for (int32_t px = std::max(0, x); px < x1; ++px) ++counts[img.pixel(px, py) & 0xFFFFFF];
    QRgb bg = 0;
    int most = -1;
    for (const auto& [colour, n] : counts)
        if (n > most) {
            most = n;
            bg = colour;
        }
    int inked = 0, uniform = 0;
    // Blocks start at the clipped corner and must fit whole: over five columns they begin at 0 and
    // 2, and the last column is left out.
    for (int32_t py = std::max(0, y); py + 1 < y1; py += 2)
        for (int32_t px = std::max(0, x); px + 1 < x1; px += 2) {
            const QRgb a = img.pixel(px, py) & 0xFFFFFF, b = img.pixel(px + 1, py) & 0xFFFFFF;
            const QRgb c = img.pixel(px, py + 1) & 0xFFFFFF, d = img.pixel(px + 1, py + 1) & 0xFFFFFF;
            if (a == bg && b == bg && c == bg && d == bg) continue;
            ++inked;
            if (a == b && a == c && a == d) ++uniform;
        }
    return inked ? double(uniform) / inked : 1.0;
}

}  // namespace plat::testing
