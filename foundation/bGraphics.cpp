// Placeholder bodies: an unbound surface's behaviour (draws nothing, measures
// 0). The drawing over the framework Graphics replaces them.
#include "foundation/bGraphics.h"

#include "platform/Exceptions.h"

bGraphics::bGraphics() { init(); }
bGraphics::bGraphics(plat::GraphicsRef graphics) : g(std::move(graphics)) { init(); }
bGraphics::bGraphics(plat::GraphicsRef graphics, bGContextRef transform) : g(std::move(graphics)), c(std::move(transform)) {
    init();
}
bGraphics::bGraphics(const bGraphicsRef& other, bGContextRef transform) : c(std::move(transform)) {
    g = plat::require(other)->g;
    init();
}

void bGraphics::init() {
    penWidth = penHeight = 1.0;
    privTextSize = 12.0;
    printCurpage = printTotpages = 1;
    backColor = plat::Color(255, 255, 255);
}

void bGraphics::use(const bGraphicsRef& other, bGContextRef transform) {
    g = other ? other->g : nullptr;
    c = std::move(transform);
}
void bGraphics::use(const plat::PictureRef&, bGContextRef transform) {
    g = nullptr;
    c = std::move(transform);
}
void bGraphics::use(plat::GraphicsRef graphics, bGContextRef transform) {
    g = std::move(graphics);
    c = std::move(transform);
}
void bGraphics::useGraphics(plat::GraphicsRef graphics) { g = std::move(graphics); }
void bGraphics::useContext(bGContextRef transform) { c = std::move(transform); }
void bGraphics::useNil() { g = nullptr; }
int32_t bGraphics::width() const { return trickWidth; }
int32_t bGraphics::height() const { return trickHeight; }

void bGraphics::setForeColor(plat::Color) {}
plat::Color bGraphics::foreColor() const { return plat::Color(); }
void bGraphics::setPen(double w) { penWidth = penHeight = w; }
double bGraphics::adjustTinyPen(double p) { return p; }

void bGraphics::drawRect(double, double, double, double, bool) {}
void bGraphics::fillRect(double, double, double, double, bool) {}
void bGraphics::drawRect(const bRectRef& r) { drawRect(r->x(), r->y(), r->w(), r->h(), false); }
void bGraphics::fillRect(const bRectRef& r) { fillRect(r->x(), r->y(), r->w(), r->h(), false); }
void bGraphics::clearRect(double, double, double, double) {}
void bGraphics::clearRect(const bRectRef& r) { clearRect(r->x(), r->y(), r->w(), r->h()); }
void bGraphics::drawLine(double, double, double, double) {}
void bGraphics::precalcPolygon(const bPolygon&, double stamp) { lastStamp = stamp; }
void bGraphics::drawPolygon(const bPolygon& p, double stamp) { precalcPolygon(p, stamp); }
void bGraphics::fillPolygon(const bPolygon& p, double stamp) { precalcPolygon(p, stamp); }
void bGraphics::drawPolygonDirect(const bPixPolygon&) {}
void bGraphics::fillPolygonDirect(const bPixPolygon&) {}
void bGraphics::setDrawPoint(double, double, plat::Color) {}
void bGraphics::setPixel(int32_t, int32_t, plat::Color) {}
plat::Color bGraphics::pixel(int32_t, int32_t) const { return plat::Color(); }
void bGraphics::drawHalo(double, double, double, double, int32_t, plat::Color, plat::Color) {}
void bGraphics::drawShape(const bShapeRef&) {}
void bGraphics::fillShape(const bShapeRef&) {}

void bGraphics::drawPicture(const plat::PictureRef&, double, double) {}
void bGraphics::drawPicture(const plat::PictureRef&, double, double, double, double) {}
void bGraphics::drawPicture(const plat::PictureRef&, double, double, double, double, int32_t, int32_t, int32_t,
                            int32_t) {}
void bGraphics::drawCache(const plat::PictureRef&, double, double) {}
void bGraphics::drawBitmap(const bBitmapRef&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void bGraphics::drawBitmapSXSY(const bBitmapRef&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                               int32_t) {}

bool bGraphics::inView(double, double, double, double) const { return false; }
bool bGraphics::inView(const bRectRef& r) const { return inView(r->x(), r->y(), r->w(), r->h()); }

void bGraphics::openPage() { aPrintPageNeedsFlushing = false; }
void bGraphics::closePage() { aPrintPageNeedsFlushing = true; }
void bGraphics::nextPage() {
    closePage();
    openPage();
}
void bGraphics::incrementPage(bool dont) {
    if (!dont) ++printCurpage;
}

void bGraphics::setTextFont(const std::string&) {}
void bGraphics::setBold(bool) {}
void bGraphics::setItalic(bool) {}
void bGraphics::setUnderline(bool) {}
void bGraphics::setTextSize(double size) { privTextSize = size; }
void bGraphics::textSettings(const std::string&, double, bool, bool, bool) {}
void bGraphics::textSettings(double, bool, bool, bool) {}
void bGraphics::textSettings(const bTextFaceRef&) {}
void bGraphics::drawString(const std::string&, double, double, double) {}
void bGraphics::drawStringCropped(const std::string&, double, double, double, double) {}
double bGraphics::stringWidth(const std::string&, bool) { return 0; }
double bGraphics::lastStringWidth(bool zed) const { return zed ? stringWidthZed : stringWidthPlain; }
double bGraphics::stringHeight(const std::string&, double) { return 0; }
double bGraphics::textAscent() const { return 0; }
double bGraphics::textHeight() const { return 0; }
