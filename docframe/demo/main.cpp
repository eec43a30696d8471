// A document window showing the placeholder view of zone number 3: the
// number and four boxes, of which one is selected and dragged with the real
// select tool, through the canvas's own mouse events.
// Usage: docframe_demo [milliseconds before quitting, 0 = stay]
#include <cstdlib>

#include "canvas/uiCanvas.h"
#include "docframe/drelDummy.h"
#include "docframe/kivDocument.h"
#include "docframe/theTools.h"
#include "foundation/mathAndGraphics.h"
#include "platform/gui/Application.h"
#include "platform/gui/Keyboard.h"
#include "platform/gui/QuitTimer.h"
#include "platform/loop/Timer.h"
#include "store/storeValues.h"

namespace {

class DemoDocument : public kivDocument {
public:
    void linkStuff() override {
        view = drelDummyView::make();
        view->setPID(3);
        // Fixed places, so that the picture is the same at every run.
        const int32_t places[4][2] = {{60, 60}, {200, 60}, {60, 180}, {200, 180}};
        for (int32_t i = 0; i < 4; ++i) view->content->getObj(i)->moveTo(places[i][0], places[i][1]);
        view->ctx->sx = 100;
        view->ctx->sy = 80;
    }
    drelDummyViewRef view;
};

plat::InputState input;

}  // namespace

int main(int argc, char** argv) {
    plat::Application app(argc, argv);
    const int quitAfter = argc > 1 ? std::atoi(argv[1]) : 0;
    mathAndGraphics::initMath();
    storeValues::registerAll();
    theTools::initTheTools();

    auto doc = kivDocument::makeNew<DemoDocument>(1);
    uiCanvasRef canvas = doc->theCanvas();
    canvas->theDocument = doc->view;
    doc->view->viewEntering(canvas->eventDraw);
    canvas->pleaseRedraw(1);
    doc->theWindow()->resize(640, 480);
    doc->theWindow()->show();

    // Once the window shows: press on the fourth box (world (200, 180) is
    // pixel (300, 260)), drag it 40 pixels right and 30 down, release.
    plat::Timer drive;
    int step = 0;
    drive.setPeriod(150);
    drive.onAction([&] {
        canvas->drawRemote();
        switch (step++) {
            case 2:
                input.mouseDown = true;
                plat::setInputStateForTesting(&input);
                canvas->MouseDown(300, 260);
                break;
            case 3: canvas->MouseDrag(320, 275); break;
            case 4: canvas->MouseDrag(340, 290); break;
            case 5:
                input.mouseDown = false;
                canvas->MouseUp(340, 290);
                plat::setInputStateForTesting(nullptr);
                break;
            default: break;
        }
    });
    drive.setMode(plat::Timer::ModeMultiple);
    drive.setEnabled(true);

    plat::QuitTimer quit(quitAfter);
    const int code = app.exec();
    canvas->theDocument = nullptr;
    return code;
}
