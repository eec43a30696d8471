#include "app/furniture/statistiquesWindow.h"

#include "app/wordCount.h"
#include "platform/loop/EventLoop.h"
#include "platform/gui/Menus.h"
#include "platform/gui/WindowFrames.h"
#include "product/globDrelTexts.h"

namespace {

// Never destroyed at exit (see FindReplace.cpp).
statistiquesWindowRef& theStatistics = *new statistiquesWindowRef;

}  // namespace

statistiquesWindow::statistiquesWindow() : plat::Window("", kWidth, kHeight) {
    using plat::CommandButton;
    Separator1 = std::make_unique<plat::SeparatorLine>(*this, 13, 23, 274, 16);
    statistiquesHEAD = std::make_unique<plat::TextLabel>(*this, "...", 13, 10, 274, 21);
    statistiquesHEAD->setMultiline(true);
    statistiquesHEAD->setBold(true);
    PushButton1 = std::make_unique<CommandButton>(*this, globDrel::MU("OK"), CommandButton::Kind::Push, 207, 124, 80, 20);
    PushButton1->setDefault(true);
    statistiquesFLD = std::make_unique<plat::TextLabel>(*this, "...", 13, 37, 274, 83);
    statistiquesFLD->setMultiline(true);
    // "OK" (or Return) closes the window, and so does Escape; closed, it goes
    // once the event is over.
    PushButton1->onAction = [this] { close(); };
    onKeyDown([this](const std::string& key) {
        if (key != "\x1b") return false;
        close();
        return true;
    });
    onClosed([this] {
        if (theStatistics.get() != this) return;
        plat::whenHandlersDone([keep = std::move(theStatistics)] {});
        theStatistics = nullptr;
    });
    plat::setMovableModalFrame(*this);
    if (plat::MenuBarRef bar = plat::applicationMenuBar()) setMenuBar(bar);
    // In front, File > Close (Ctrl+W) closes the word count, not the story
    // behind it.
    addMenuHandler("FileClose", [this](int) {
        close();
        return true;
    });
    // Its Open event: the title in the run's language.
    setTitle(globDrel::MU("wordCountScreen"));
}

statistiquesWindow::~statistiquesWindow() = default;

namespace globApp {

statistiquesWindowRef theStatistiquesWindow() {
    if (!theStatistics) theStatistics = std::make_shared<statistiquesWindow>();
    return theStatistics;
}

bool statistiquesWindowExists() { return theStatistics != nullptr; }

void compterLesMots(uiCanvas* canvas) {
    statistiquesWindowRef shown = theStatistiquesWindow();
    if (!shown->isVisible()) shown->placeOverStoryWindow();
    shown->show();
    shown->activate();
    // A counting error shows its message in the figures field.
    const globDrel::wordStatistics s = globDrel::calculerLesStatistiques(canvas, [](const std::string& message) {
        theStatistiquesWindow()->statistiquesFLD->setText(message);
    });
    statistiquesWindowRef w = theStatistiquesWindow();
    w->statistiquesHEAD->setText(s.header);
    w->statistiquesFLD->setText(s.figures());
}

void releaseStatistiquesWindow() { theStatistics = nullptr; }

}  // namespace globApp
