#pragma once
// The one find and replace window of the run: a field for the text to find,
// one for its replacement, and the buttons "Chercher" and "Remplacer". It
// keeps no search state: every change of a field goes at once to the find
// engine (docframe/findReplace.h), which searches the front story window.
// Closing it (its close box, its own close control where no window manager
// frames it, Escape, File > Close) only hides it (the fields keep their
// texts), unless the application quits.
#include <memory>

#include "platform/gui/Window.h"
#include "platform/gui/WindowControls.h"

class FindReplace;
using FindReplaceRef = std::shared_ptr<FindReplace>;

class FindReplace : public plat::Window {
public:
    static constexpr int kWidth = 314, kHeight = 110;
    // Its place at start-up: this far from the top of the screen, its right
    // edge this far inside the main screen's available area.
    static constexpr int kTop = 120, kRightGap = 8;
    // The window keeps clear of the story window's vertical scroll bar (its
    // thickness), which the maximised story shows at the screen's edge.
    static constexpr int kStoryScrollBar = 16;
    // Nor does it cover the manuscript's text column, 468 pixels wide and
    // centred in the maximised story window: where the room beside the
    // column is narrower than the window, the window is narrowed to it (its
    // fields shrink, its labels and buttons keep their size), down to the
    // width at which the fields still show a few words.
    static constexpr int kStoryTextColumn = 468;
    static constexpr int kMinWidth = 240;

    FindReplace();
    ~FindReplace() override;

    std::unique_ptr<plat::TextLabel> StaticText1, StaticText2;
    std::unique_ptr<plat::TextField> SearchFor, ReplaceWith;
    std::unique_ptr<plat::CommandButton> btnSearch, btnReplace;
    // Its own close control, where no window manager frames it (else null).
    std::unique_ptr<plat::CommandButton> btnClose;

    // SearchFor takes the keyboard focus with its whole text selected, so one
    // key replaces the last search text while Return searches it again.
    void updateFields();
};

namespace globApp {

// The one window, made hidden on first use.
FindReplaceRef theFindReplaceWindow();
bool findReplaceWindowExists();
// Find: the window shown, in front, ready for typing.
void showFindReplaceWindow();
// Find Next: the window when no search text is set yet, else the next
// occurrence without showing the window.
void searchTextNext();
// The start-up's step: the window made hidden and placed.
void placeFindReplaceWindow();
// At quit: the window really closes.
void closeFindReplaceWindow();
// Lets the window go (tests).
void releaseFindReplaceWindow();

}  // namespace globApp
