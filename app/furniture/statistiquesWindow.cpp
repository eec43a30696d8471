#include "app/furniture/statistiquesWindow.h"

#include <cctype>
#include <vector>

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
    statistiquesNUM = std::make_unique<plat::TextLabel>(*this, "", 13, 37, 274, 83);
    statistiquesNUM->setMultiline(true);
    statistiquesNUM->setRightAligned(true);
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

namespace {

// The lines of a text, split at its line ends.
std::vector<std::string> splitLines(const std::string& text) {
    const std::string eol = plat::EndOfLine;
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at; (at = text.find(eol, from)) != std::string::npos; from = at + eol.size())
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    return lines;
}

// The figure a line ends in, after its last space ("-999" after an error).
std::string figureOf(const std::string& line) {
    const size_t space = line.rfind(' ');
    if (space == std::string::npos || space + 1 == line.size()) return "";
    const std::string tail = line.substr(space + 1);
    for (size_t i = 0; i < tail.size(); ++i)
        if (!(std::isdigit(static_cast<unsigned char>(tail[i])) || (i == 0 && tail[i] == '-' && tail.size() > 1)))
            return "";
    return tail;
}

}  // namespace

void statistiquesWindow::showFigures(const std::string& text) {
    const std::string eol = plat::EndOfLine;
    const double width = statistiquesFLD->width();
    std::string captions, figures;
    bool first = true;
    for (const std::string& line : splitLines(text)) {
        if (!first) {
            captions += eol;
            figures += eol;
        }
        first = false;
        const std::string figure = figureOf(line);
        if (figure.empty()) {
            captions += line;
            continue;
        }
        // The caption without its leader, then as many dots as fit before a
        // space and the figure.
        std::string caption = line.substr(0, line.rfind(' '));
        while (!caption.empty() && (caption.back() == '.' || caption.back() == ' ')) caption.pop_back();
        caption += ' ';
        const double room = width - statistiquesFLD->textWidth(" " + figure);
        std::string leader = caption;
        while (statistiquesFLD->textWidth(leader + ".") <= room) leader += '.';
        captions += leader;
        figures += figure;
    }
    statistiquesFLD->setText(captions);
    statistiquesNUM->setText(figures);
}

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
        theStatistiquesWindow()->statistiquesNUM->setText("");
    });
    statistiquesWindowRef w = theStatistiquesWindow();
    w->statistiquesHEAD->setText(s.header);
    w->showFigures(s.figures());
}

void releaseStatistiquesWindow() { theStatistics = nullptr; }

}  // namespace globApp
