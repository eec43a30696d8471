// A window showing the random-idea dialog as a story shows it, from the
// banks and bitmap library beside the program.
// Usage: ideas_demo [list row of a bank to draw, -1 = the list] [milliseconds
// before quitting, 0 = stay] [english]
#include <cstdlib>
#include <string>

#include "ideas/demo/ideasScene.h"
#include "platform/gui/Application.h"
#include "platform/gui/QuitTimer.h"
#include "platform/loop/OneShot.h"
#include "platform/gui/Window.h"

int main(int argc, char** argv) {
    plat::Application app(argc, argv);
    const int row = argc > 1 ? std::atoi(argv[1]) : -1;
    const int quitAfter = argc > 2 ? std::atoi(argv[2]) : 0;
    const bool english = argc > 3 && std::string(argv[3]) == "english";
    if (!ideasDemo::startUp(english ? 0 : 1)) return 1;

    plat::Window window("ideas demo", 1280, 800);
    auto canvas = uiCanvas::make(&window);
    canvas->setSize(1280, 800);
    window.show();
    ideasDemo::Scene scene;
    plat::OneShot stage(300, [&] {
        canvas->checkWindowResize();
        scene = ideasDemo::build(canvas, row);
        canvas->drawRemote();
        canvas->refresh(true);
    });

    plat::QuitTimer quit(quitAfter);
    return app.exec();
}
