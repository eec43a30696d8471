// A window with one canvas showing layered sprites: a document layer drawn
// through its own view transform (a list of overlapping boxes between a
// backdrop and an oval) and an interface layer with a tool strip on top.
// Usage: canvas_demo [milliseconds before quitting, 0 = stay]
#include <cstdlib>
#include <string>

#include "canvas/uiCanvas.h"
#include "canvas/uiLayer.h"
#include "canvas/uiList.h"
#include "foundation/bGraphics.h"
#include "platform/gui/Application.h"
#include "platform/gui/QuitTimer.h"
#include "platform/loop/Timer.h"
#include "platform/gui/Window.h"

namespace {

class Shape : public uiSprite {
public:
    Shape(double x, double y, double w, double h, plat::Color c, bool oval = false, std::string label = {})
        : x_(x), y_(y), w_(w), h_(h), c_(c), oval_(oval), label_(std::move(label)) {
        active();
    }
    void draw(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef& finder) override {
        view->setForeColor(c_);
        view->fillRect(x_, y_, w_, h_, oval_);
        if (!label_.empty()) {
            view->setForeColor(plat::Color(255, 255, 255));
            view->textSettings("Verdana", 14, true, false, false);
            view->drawString(label_, x_ + 8, y_ + 20);
        }
        if (finder) {
            finder->setForeColor(CLKID->c);
            finder->fillRect(x_, y_, w_, h_, oval_);
        }
    }

private:
    double x_, y_, w_, h_;
    plat::Color c_;
    bool oval_;
    std::string label_;
};

uiSpriteRef shape(double x, double y, double w, double h, plat::Color c, bool oval = false, std::string label = {}) {
    return std::make_shared<Shape>(x, y, w, h, c, oval, std::move(label));
}

}  // namespace

int main(int argc, char** argv) {
    plat::Application app(argc, argv);
    const int quitAfter = argc > 1 ? std::atoi(argv[1]) : 0;

    plat::Window window("canvas demo", 640, 400);
    auto canvas = uiCanvas::make(&window);

    auto doc = uiLayer::make();
    doc->ctx = bGContext::make();
    doc->ctx->z = 2.0;  // world units drawn twice as large, moved by 20 pixels
    doc->ctx->sx = 20;
    doc->ctx->sy = 20;
    doc->setSpriteVisible(0, shape(0, 0, 290, 170, plat::Color(230, 230, 250)));
    auto boxes = uiList::make();
    boxes->add(shape(20, 20, 80, 60, plat::Color(220, 40, 40), false, "one"));
    boxes->add(shape(60, 50, 80, 60, plat::Color(40, 160, 40), false, "two"));
    boxes->add(shape(100, 80, 80, 60, plat::Color(40, 40, 220), false, "three"));
    doc->setSpriteVisible(1, boxes);
    doc->setSpriteVisible(2, shape(200, 30, 70, 70, plat::Color(250, 170, 0), true));

    auto iface = uiLayer::make();
    iface->setSpriteVisible(1, shape(0, 360, 640, 40, plat::Color(60, 60, 60), false, "interface layer"));

    canvas->theDocument = doc;
    canvas->theInterface = iface;
    canvas->pleaseRedraw(1);
    window.show();

    plat::QuitTimer quit(quitAfter);
    return app.exec();
}
