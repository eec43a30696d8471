/*
 * Paints the background and up to three texts of the splash and progress windows, and pushes new
 * progress messages to the screen. setText stores the message and calls redrawNow, which has the
 * canvas redraw and then its window update, without waiting for the event loop. Keys go to the one
 * splash window, whichever window's viewer received them.
 */
#include "app/furniture/splashViewer.h"

#include <algorithm>

#include "app/furniture/SplashWindow.h"
#include "foundation/mathAndGraphics.h"
#include "platform/gui/Window.h"
#include "product/globDrelLook.h"

splashViewer::splashViewer(const uiCanvasRef& canvas, const plat::PictureRef& picture, int32_t x, int32_t y)
    : bgpic(picture), cvs(canvas), yProgress(y), xProgress(x) {}

void splashViewer::draw(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef&) {
    if (!view) return;
    const int32_t h = view->height();
    if (bgpic) view->drawPicture(bgpic, 0, 0);
    view->textSettings(globDrel::theFontWriting, 16, false, false, false);
    view->setForeColor(mathAndGraphics::HSB(214, 50, 61));
    // An info line of several lines (split at line breaks) goes on downwards.
    if (!info.empty()) {
        double y = h - yProgress;
        // Take "a\nb" (size 3): "a" is drawn from 0, "b" from 2 and 20 lower, then from becomes 4
        // and the loop ends. The <= lets a trailing line break count as one more, empty line.
        for (size_t from = 0; from <= info.size(); y += kInfoLineHeight) {
            const size_t end = std::min(info.find('\n', from), info.size());
            view->drawString(info.substr(from, end - from), xProgress, y, -999);
            from = end + 1;
        }
    }
    if (!littleTitle.empty()) {
        view->textSettings(globDrel::theFontWriting, 16, false, false, false);
        view->setForeColor(plat::Color(0, 0, 0));
        view->drawString(littleTitle, xProgress, 24, -999);
    }
    if (!versionInfo.empty()) {
        view->textSettings(globDrel::theFontWriting, 24, false, true, false);
        view->setForeColor(mathAndGraphics::HSB(43, 40, 92));
        // With a width of 400, a margin of 20 and a text 50 wide, x is 344 and the text ends at
        // 394.
        const int32_t w = view->width();
        // The right end lies 14 pixels beyond the right margin.
        const double x = (w - xProgress) - view->stringWidth(versionInfo) + 14;
        view->drawString(versionInfo, x, 30, -999);
    }
}

bool splashViewer::keyDown(const uiEventRef&, const std::string& key) {
    // Both windows' viewers act on the splash window.
    if (!key.empty() && key[0] == ' ')
        globApp::theSplashWindow()->toggleGenerique();
    else
        globApp::theSplashWindow()->dismiss();
    return true;
}

void splashViewer::setText(const std::string& text) {
    info = text;
    redrawNow();
}

void splashViewer::redrawNow() {
    // The canvas owns this viewer, so the link back is weak; once the canvas is gone there is
    // nothing to redraw.
    uiCanvasRef canvas = cvs.lock();
    if (!canvas) return;
    canvas->drawRemote();
    if (plat::Window* w = canvas->window()) w->updateNow();
}
