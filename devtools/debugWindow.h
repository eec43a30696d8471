#pragma once
// The developer console "CmdLine & Trace": the trace as a scrolling list,
// two caption lines that trace::pyt overwrites, and a one-line command
// field whose line goes to the command line on Return. Its buttons switch
// the console rows off and on, flip the canvases between their display and
// hit-test buffers, and empty the list. One per run, made hidden by its
// accessor; once closed it stays closed.
#include <memory>

#include "platform/gui/ConsoleControls.h"
#include "platform/gui/Window.h"

class debugWindow : public plat::Window {
public:
    debugWindow();
    ~debugWindow() override;

    // The run's console, made (hidden) at the first call; null once closed.
    static debugWindow* instance();
    // The start-up's step: when "dw.ok" lies beside the application, the
    // console is placed at the right of the main screen (40 pixels in, 100
    // down) and shown.
    static void showAtStartup();
    // Whether the run's console was made.
    static bool made();
    // Forgets the run's console (tests).
    static void resetForTesting();

    std::unique_ptr<plat::ListBox> ListBox1;
    std::unique_ptr<plat::EditLine> commandes;
    std::unique_ptr<plat::StaticLabel> StaticText1, StaticText2;
    std::unique_ptr<plat::PushButton> btnTRACE, btnBF, btnEMPTY;

private:
    struct Sinks;
    std::unique_ptr<Sinks> sinks_;
    void dropSinks();
};
