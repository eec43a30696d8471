#pragma once
// The word count's window: a bold header line and up to four lines of
// figures (words, sentences, paragraphs, and chapters in the manuscript),
// with an "OK" button that Return presses. A movable modal window that
// exists only while it is open: "OK", Escape, File > Close or its close box
// closes and lets it go (and so does the close of the story it stands over),
// and the next word count makes a new one.
//
// The figures stand in a column of their own, right-aligned over the
// captions' field; each caption's dot leader is filled, measured in the
// field's font, up to just before its figure.
#include <memory>
#include <string>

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
    std::unique_ptr<plat::TextLabel> statistiquesNUM;  // the figures' column

    // Shows the lines: a line ending in a figure ("Word count: ..... 4") as
    // its caption and a leader in the captions' field and its figure in the
    // column; any other line whole in the field.
    void showFigures(const std::string& lines);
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
