#pragma once
// The word count's window: a bold header line and up to four lines of
// figures (words, sentences, paragraphs, and chapters in the manuscript),
// with an "OK" button that Return presses. A movable modal window that
// exists only while it is open: "OK", Escape, File > Close or its close box
// closes and lets it go (and so does the close of the story it stands over),
// and the next word count makes a new one.
#include <memory>

#include "platform/gui/Window.h"
#include "platform/gui/WindowControls.h"

class uiCanvas;
class statistiquesWindow;
using statistiquesWindowRef = std::shared_ptr<statistiquesWindow>;

class statistiquesWindow : public plat::Window {
public:
    static constexpr int kWidth = 299, kHeight = 157;

    statistiquesWindow();
    ~statistiquesWindow() override;

    std::unique_ptr<plat::SeparatorLine> Separator1;
    std::unique_ptr<plat::TextLabel> statistiquesHEAD;
    std::unique_ptr<plat::CommandButton> PushButton1;
    std::unique_ptr<plat::TextLabel> statistiquesFLD;
};

namespace globApp {

// The open statistics window, or a new one (hidden) when there is none.
statistiquesWindowRef theStatistiquesWindow();
bool statistiquesWindowExists();
// The story window's word count: the window shown, then the focused text
// of the canvas counted into it.
void compterLesMots(uiCanvas* canvas);
// Lets the window go (tests).
void releaseStatistiquesWindow();

}  // namespace globApp
