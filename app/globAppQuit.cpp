#include "app/globAppQuit.h"

#include "platform/Application.h"

namespace globApp {

std::function<void()> quitRoutine;

void Quit() {
    if (quitRoutine) quitRoutine();
    else plat::Application::quit();
}

}  // namespace globApp
