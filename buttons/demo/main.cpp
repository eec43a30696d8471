// A window showing every kind of canvas button on a story window's two
// panels and scroll bars, drawn from the built bitmap library beside the
// program: the current tool down, a pressed button, greyed commands, a tip.
// Usage: buttons_demo [milliseconds before quitting, 0 = stay] [english]
#include <cstdlib>
#include <string>

#include "buttons/demo/demoScene.h"
#include "canvas/uiHooks.h"
#include "docframe/appLibrary.h"
#include "foundation/bGraphics.h"
#include "platform/gui/Application.h"
#include "platform/gfx/Picture.h"
#include "platform/gui/QuitTimer.h"
#include "platform/loop/OneShot.h"
#include "platform/gui/Window.h"
#include "store/storeValues.h"
#include "text/model/textUtils.h"

int main(int argc, char** argv) {
    plat::Application app(argc, argv);
    const int quitAfter = argc > 1 ? std::atoi(argv[1]) : 0;
    globDrel::theApplicationLanguage = (argc > 2 && std::string(argv[2]) == "english") ? 0 : 1;

    static plat::PictureRef measuring = plat::Picture::NewPicture(8, 8, 32);
    textUtils::PRIVbGraphics = bGraphics::make();
    textUtils::PRIVbGraphics->use(measuring, nullptr);
    storeValues::registerAll();
    if (!globDrel::initGlobDrelTranslationDictionary(nullptr)) return 1;
    globDrel::rollOverDisplayMaker = [](const textMetricsRef& m, int32_t p, int32_t a, int32_t cx, int32_t cy) {
        return uiSpriteRef(rollOverDisplay::make(m, p, a, cx, cy));
    };
    globDrel::initGlobDrel();
    if (!kiv::initAppLibrary()) return 1;
    uiHooks::getAppBmp = [](const std::string& name) -> bBitmapRef { return kiv::getAppBmp(name); };
    int32_t currentTool = 1;
    btnHooks::curToolIndex = [&] { return currentTool; };
    btnHooks::isDocumentView = [](const uiLayerRef& l) { return std::dynamic_pointer_cast<buttonsDemo::DemoView>(l) != nullptr; };

    plat::Window window("buttons demo", 1000, 700);
    auto canvas = uiCanvas::make(&window);
    canvas->setSize(1000, 700);
    auto scene = buttonsDemo::build(canvas, true);
    canvas->pleaseRedraw(1);
    window.show();

    // Once shown: the tools follow the registry, the commands test
    // themselves, the select tool is held down and the cut button's tip is up.
    plat::OneShot stage(400, [&] {
        auto ev = canvas->eventDraw;
        buttonsDemo::placeScrollers(scene, canvas->Width(), canvas->Height());
        canvas->drawRemote();
        scene.interface->nextFrame(ev);
        auto select = scene.toolButtons[1];
        select->pressed = true;
        select->mOver = 1;
        select->moveIcon(select->loc->xi(), select->loc->yi() + 1);
        canvas->drawRemote();
        scene.toolButtons[4]->mouseEnter(ev);  // cut
        canvas->drawRemote();
        canvas->refresh(true);
    });

    plat::QuitTimer quit(quitAfter);
    return app.exec();
}
