#include "app/furniture/FindReplace.h"

#include <algorithm>

#include "docframe/findReplace.h"
#include "docframe/kiv.h"
#include "foundation/trace.h"
#include "platform/gui/Application.h"
#include "platform/gui/Menus.h"
#include "platform/gui/WindowFrames.h"
#include "product/globDrelTexts.h"

namespace {

// Never destroyed at exit: a window left when the program ends must not go
// after the platform's application.
FindReplaceRef& theFind = *new FindReplaceRef;

// The labels' and buttons' font.
constexpr const char* kFont = "System";
constexpr int kPoints = 11;

}  // namespace

FindReplace::FindReplace() : plat::Window(globDrel::MU("findWindowTitle"), kWidth, kHeight) {
    using plat::CommandButton;
    StaticText1 = std::make_unique<plat::TextLabel>(*this, globDrel::MU("findSearchFor"), 8, 4, 100, 20);
    StaticText1->setAnchors(plat::EdgeLeft | plat::EdgeTop);
    StaticText2 = std::make_unique<plat::TextLabel>(*this, globDrel::MU("findReplaceWith"), 8, 52, 100, 20);
    StaticText2->setAnchors(plat::EdgeLeft | plat::EdgeBottom);
    SearchFor = std::make_unique<plat::TextField>(*this, 8, 24, 219, 22);
    SearchFor->setAnchors(plat::EdgeLeft | plat::EdgeTop | plat::EdgeRight);
    ReplaceWith = std::make_unique<plat::TextField>(*this, 8, 72, 219, 22);
    ReplaceWith->setAnchors(plat::EdgeLeft | plat::EdgeRight | plat::EdgeBottom);
    btnSearch = std::make_unique<CommandButton>(*this, globDrel::MU("findBtnSearch"), CommandButton::Kind::Bevel,
                                                233, 24, 72, 22);
    btnSearch->setAnchors(plat::EdgeTop | plat::EdgeRight);
    btnReplace = std::make_unique<CommandButton>(*this, globDrel::MU("findBtnReplace"), CommandButton::Kind::Bevel,
                                                 233, 72, 72, 22);
    btnReplace->setAnchors(plat::EdgeRight | plat::EdgeBottom);
    for (plat::Control* c : {static_cast<plat::Control*>(StaticText1.get()), static_cast<plat::Control*>(StaticText2.get()),
                             static_cast<plat::Control*>(btnSearch.get()), static_cast<plat::Control*>(btnReplace.get())})
        c->setFontPixels(kFont, kPoints);

    // Every change goes to the engine at once, which starts a new pass.
    SearchFor->onTextChange = [this] { kiv::findTextSetSearchString(SearchFor->text()); };
    ReplaceWith->onTextChange = [this] { kiv::findTextSetReplaceString(ReplaceWith->text()); };
    SearchFor->onGotFocus = [this] { SearchFor->selectAll(); };
    ReplaceWith->onGotFocus = [this] { ReplaceWith->selectAll(); };
    // Return, line feed and Enter search, and nothing goes into the field;
    // the replacement field has no key handler (Return there does nothing).
    SearchFor->onKeyDown = [](const std::string& key) {
        if (key != "\r" && key != "\n" && key != "\x03") return false;
        kiv::findTextSearch();
        return true;
    };
    btnSearch->onAction = [] { kiv::findTextSearch(); };
    btnReplace->onAction = [] { kiv::findTextReplace(); };

    // Without a window manager the window has no frame, so no close box:
    // it carries its own.
    if (!plat::windowManagerRuns()) {
        btnClose = std::make_unique<CommandButton>(*this, "\u00D7", CommandButton::Kind::Bevel, kWidth - 26, 2, 20, 20);
        btnClose->setAnchors(plat::EdgeTop | plat::EdgeRight);
        btnClose->onAction = [this] { hide(); };
    }
    // Escape, from either field, and File > Close (Ctrl+W) in front hide it
    // as its close box does.
    onKeyDown([this](const std::string& key) {
        if (key != "\x1b") return false;
        hide();
        return true;
    });

    plat::setClosableFixedFrame(*this);
    if (plat::MenuBarRef bar = plat::applicationMenuBar()) setMenuBar(bar);
    addMenuHandler("FileClose", [this](int) {
        hide();
        return true;
    });
    // The close box hides the window, unless the application quits.
    onCloseRequest([this] {
        if (kiv::duringApplicationQuitting) return true;
        hide();
        return false;
    });
}

FindReplace::~FindReplace() = default;

void FindReplace::updateFields() {
    SearchFor->setFocus();
    SearchFor->selectAll();
}

namespace globApp {

FindReplaceRef theFindReplaceWindow() {
    if (!theFind) theFind = std::make_shared<FindReplace>();
    return theFind;
}

bool findReplaceWindowExists() { return theFind != nullptr; }

void showFindReplaceWindow() {
    FindReplaceRef w = theFindReplaceWindow();
    w->show();
    w->activate();
    w->updateFields();
    trace::put("");
    trace::put("NEW FIND...");
}

void searchTextNext() {
    if (kiv::theSearchString.empty()) showFindReplaceWindow();
    else kiv::findTextSearch();
}

void placeFindReplaceWindow() {
    FindReplaceRef w = theFindReplaceWindow();
    // Clear of the maximised story window's vertical scroll bar, with or
    // without a frame around either window, and of its text column.
    const int screen = plat::mainScreenAvailableWidth();
    const int right = screen - FindReplace::kRightGap - FindReplace::kStoryScrollBar;
    const int textRight = screen / 2 + FindReplace::kStoryTextColumn / 2;
    const int width =
        std::clamp(right - textRight - FindReplace::kRightGap, FindReplace::kMinWidth, FindReplace::kWidth);
    if (width != w->width()) {
        w->setMinimumSize(width, FindReplace::kHeight);
        w->setMaximumSize(width, FindReplace::kHeight);
        w->resize(width, FindReplace::kHeight);
    }
    w->move(right - width, FindReplace::kTop);
}

void closeFindReplaceWindow() {
    if (theFind) theFind->close();
}

void releaseFindReplaceWindow() { theFind = nullptr; }

}  // namespace globApp
