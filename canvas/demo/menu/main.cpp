// A window with a canvas and an open popup menu over it: text items made by
// an anchor, a separator, an inactive item and the highlighted second item.
// Usage: menu_demo [milliseconds before quitting, 0 = stay] [picture]
// With "picture" the panel's background is a picture of the bitmap library
// (here a made-up gradient) instead of the colour film.
#include <cstdlib>
#include <string>

#include "canvas/menus/menuAnchor.h"
#include "canvas/menus/menuPopupSection.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiHooks.h"
#include "canvas/uiLayer.h"
#include "foundation/bBitmap.h"
#include "foundation/bGraphics.h"
#include "platform/gui/Application.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/gui/QuitTimer.h"
#include "platform/loop/OneShot.h"
#include "platform/gui/Window.h"

namespace {

class Backdrop : public uiSprite {
public:
    Backdrop() { active(); }
    void draw(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef& finder) override {
        view->setForeColor(plat::Color(230, 230, 250));
        view->fillRect(0, 0, 640, 400);
        view->setForeColor(plat::Color(220, 40, 40));
        view->fillRect(300, 60, 200, 120);
        view->setForeColor(plat::Color(40, 40, 220));
        view->fillRect(60, 220, 220, 120);
        if (finder) {
            finder->setForeColor(CLKID->c);
            finder->fillRect(0, 0, 640, 400);
        }
    }
};

class Owner : public menuPopupTriggable {
public:
    void popupSelect(const uiEventRef&, const menuPopupRef&, const menuPopupableRef&) override {}
    bool popupShow(const uiEventRef&, double, double) override { return false; }
};

plat::PictureRef gradient() {
    auto p = plat::Picture::NewPicture(64, 64, 32);
    if (!p) return nullptr;
    for (int y = 0; y < 64; ++y) {
        p->Graphics()->setForeColor(plat::Color(255 - y, 240 - y / 2, 200));
        p->Graphics()->FillRect(0, y, 64, 1);
    }
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    plat::Application app(argc, argv);
    const int quitAfter = argc > 1 ? std::atoi(argv[1]) : 0;
    if (argc > 2 && std::string(argv[2]) == "picture") {
        static plat::PictureRef tile = gradient();
        uiHooks::getAppBmp = [](const std::string& name) -> bBitmapRef {
            if (name != "fond toolbox") return nullptr;
            auto b = bBitmap::make();
            b->pic = tile;
            return b;
        };
    }

    plat::Window window("menu demo", 640, 400);
    auto canvas = uiCanvas::make(&window);
    auto doc = uiLayer::make();
    doc->setSpriteVisible(1, std::make_shared<Backdrop>());
    canvas->theDocument = doc;

    auto owner = std::make_shared<Owner>();
    auto anchor = menuAnchor::make(owner);
    anchor->addStart(nullptr, true);
    anchor->addSimple("Apply Chapter Style", 1);
    anchor->addSimple("Apply Excerpt Style", 2);
    anchor->addSimple("Apply Text Style", 3);
    auto section = menuPopupSection::make();
    section->y = anchor->renduY;
    anchor->items->add(section);
    anchor->renduY += menuPopupSection::kHeight;
    anchor->addSimple("Insert Page Break", 4)->inactif = true;
    anchor->addSimple("Add a Prewriting Task", 5);

    canvas->pleaseRedraw(1);
    window.show();

    // Once the window has its size: a click on a menu button at (260, 120),
    // released at once, leaves the menu open; the mouse rests on item 2.
    plat::OneShot opener(400, [&] {
        auto ev = uiEvent::make(canvas.get());
        canvas->snapThisEvent(ev, 260, 120);
        anchor->popupShow(ev, 260, 120);
        anchor->menu->mouseUp(ev, ev);
        anchor->menu->overItem(anchor->items->get(1));
        canvas->drawRemote();
        canvas->refresh(true);
    });

    plat::QuitTimer quit(quitAfter);
    const int rc = app.exec();
    popSystem::hidePop(canvas->eventDraw);
    return rc;
}
