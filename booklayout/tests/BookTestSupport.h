#pragma once
// Test helpers of the book layout: a measuring surface whose measures follow
// the font size, a story project held in a map, a surface that records what
// is drawn on it, and the trace capture of the text tests.
#include <map>
#include <string>
#include <vector>

#include "booklayout/coverSource.h"
#include "foundation/bBitmap.h"
#include "foundation/bGraphics.h"
#include "platform/gfx/Picture.h"
#include "platform/base/Strings.h"
#include "text/model/textUtils.h"
#include "text/tests/TextTestSupport.h"

namespace booktest {

using texttest::TraceCapture;

// A character is half the size wide; a line is size + 11 high, its ascent the size.
class SizedSurface : public texttest::FakeSurface {
public:
    double stringWidth(const std::string& text, bool = false) override {
        ++measures;
        std::string t = (!text.empty() && text[0] == '\f') ? text.substr(1) : text;
        return double(plat::ToCodepoints(t).size()) * size / 2;
    }
    double textHeight() const override { return size + 11; }
    double textAscent() const override { return size; }
};

class SizedMeasuring {
public:
    std::shared_ptr<SizedSurface> surface = std::make_shared<SizedSurface>();
    SizedMeasuring() : previous_(textUtils::PRIVbGraphics) { textUtils::PRIVbGraphics = surface; }
    ~SizedMeasuring() { textUtils::PRIVbGraphics = previous_; }
    SizedMeasuring(const SizedMeasuring&) = delete;
    SizedMeasuring& operator=(const SizedMeasuring&) = delete;

private:
    bGraphicsRef previous_;
};

// The project's fields as a map.
class MapSource : public coverSourceABLE {
public:
    std::map<std::string, std::string> texts;
    std::map<std::string, plat::PictureRef> pictures;
    std::string storyInfo(const std::string& key) override {
        auto it = texts.find(key);
        return it == texts.end() ? std::string() : it->second;
    }
    plat::PictureRef storyImage(const std::string& key) override {
        auto it = pictures.find(key);
        return it == pictures.end() ? nullptr : it->second;
    }
};

inline std::string rgb(plat::Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}
inline std::string box(double x, double y, double w, double h) {
    return plat::Str(x) + "," + plat::Str(y) + "," + plat::Str(w) + "," + plat::Str(h);
}

// Records every fill, outline, picture and string as one line of text,
// with the colour and pen in force; everything is in view. forPrinting
// makes it a paper surface.
class RecordingSurface : public bGraphics {
public:
    std::vector<std::string> ops;
    plat::Color colour;
    double pen = 1;
    void setForeColor(plat::Color c) override { colour = c; }
    plat::Color foreColor() const override { return colour; }
    void setPen(double w) override { pen = w; }
    // Text measures as on the sized surface: a character is half the size wide.
    double textSize = 12;
    using bGraphics::textSettings;
    void textSettings(const std::string&, double size, bool, bool, bool) override { textSize = size; }
    double stringWidth(const std::string& text, bool = false) override {
        return double(plat::ToCodepoints(text).size()) * textSize / 2;
    }
    bool inView(double, double, double, double) const override { return true; }
    void fillRect(double x, double y, double w, double h, bool) override {
        ops.push_back("fill " + rgb(colour) + " " + box(x, y, w, h));
    }
    void drawRect(double x, double y, double w, double h, bool) override {
        ops.push_back("rect " + rgb(colour) + " pen " + plat::Str(pen) + " " + box(x, y, w, h));
    }
    void drawPicture(const plat::PictureRef& p, double x, double y, double w, double h, int32_t sx, int32_t sy,
                     int32_t sw, int32_t sh) override {
        ops.push_back("picture " + std::to_string(p ? p->Width() : 0) + "x" + std::to_string(p ? p->Height() : 0) +
                      " " + box(x, y, w, h) + " from " + box(sx, sy, sw, sh));
    }
    void drawPicture(const plat::PictureRef& p, double x, double y, double w, double h) override {
        drawPicture(p, x, y, w, h, 0, 0, p ? p->Width() : 0, p ? p->Height() : 0);
    }
    void drawString(const std::string& text, double x, double y, double) override {
        ops.push_back("text " + rgb(colour) + " " + text + "@" + plat::Str(x) + "," + plat::Str(y));
    }
    void drawStringCropped(const std::string& text, double x, double y, double, double) override {
        drawString(text, x, y, -999);
    }
    void drawBitmapSXSY(const bBitmapRef& b, int32_t dx, int32_t dy, int32_t dw, int32_t dh, int32_t, int32_t,
                        int32_t, int32_t) override {
        ops.push_back("bitmap " + std::to_string(b && b->pic ? b->pic->Width() : 0) + " " + box(dx, dy, dw, dh));
    }
    void drawHalo(double x, double y, double w, double h, int32_t, plat::Color, plat::Color) override {
        ops.push_back("halo " + box(x, y, w, h));
    }
    // The recorded lines that start with the prefix.
    std::vector<std::string> starting(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& o : ops)
            if (o.rfind(prefix, 0) == 0) out.push_back(o);
        return out;
    }
};

inline plat::PictureRef picture(int32_t w, int32_t h) { return plat::Picture::NewPicture(w, h, 32); }

}  // namespace booktest
