/*
 * Runs quitRoutine when one is set, else ends the event loop directly.
 */
#include "app/globAppQuit.h"

#include "platform/gui/Application.h"

namespace globApp {

std::function<void()> quitRoutine;

void Quit() {
    if (quitRoutine) quitRoutine();
    else plat::Application::quit();
}

}  // namespace globApp
