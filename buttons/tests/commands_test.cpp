// The command buttons: the clipboard target and enabling (the duplicate
// button, which no story's panel shows, and an editor without the clipboard
// included), the clicks on a view, the centring click. The buttons of a real
// story's panel on its real editors and views, and their undo and redo on
// its stack, are tested in app/tests.
#include "buttonsFixture.h"

#include "buttons/btnCommands.h"
#include "editing/bClipboard.h"
#include "platform/gui/Clipboard.h"

namespace {
using namespace buttonsTest;

// An editor with the clipboard, its selection set by the test.
class FakeEditor : public focusABLE, public clipABLE {
public:
    bool selected = false;
    bool focusGetting(const uiEventRef&) override { return true; }
    void focusLoosing(const uiEventRef&) override {}
    bool keyDown(const uiEventRef&, const std::string&) override { return false; }
    void nextBlinking(const uiEventRef&, bool) override {}
    bool mouseWheel(const uiEventRef&, int32_t, int32_t) override { return false; }
    void clipCopy(const uiEventRef&) override {}
    void clipCut(const uiEventRef&) override {}
    void clipPaste(const uiEventRef&) override {}
    bool isSomethingSelected() override { return selected; }
    bool isSomethingThere() override { return true; }
    void clipClear(const uiEventRef&) override {}
    void clipDuplicate(const uiEventRef&) override {}
    void selectAll(const uiEventRef&) override {}
    void selectClear(const uiEventRef&) override {}
};

// An editor that takes the focus but offers no clipboard.
class KeysOnly : public focusABLE {
public:
    bool focusGetting(const uiEventRef&) override { return true; }
    void focusLoosing(const uiEventRef&) override {}
    bool keyDown(const uiEventRef&, const std::string&) override { return false; }
    void nextBlinking(const uiEventRef&, bool) override {}
    bool mouseWheel(const uiEventRef&, int32_t, int32_t) override { return false; }
};

class Commands : public Bench {
protected:
    void SetUp() override {
        Bench::SetUp();
        saved = kiv::theClipboard;
        kiv::theClipboard = bClipboard::make();
        // The desktop's clipboard holds nothing a paste would bring.
        plat::Clipboard desktop;
        desktop.AddRawData("", "none");
        desktop.Close();
        editor = std::make_shared<FakeEditor>();
        for (int w = 1; w <= 5; ++w) buttons.push_back(btnCutCopyPasteDup::make(w, nullptr));
    }
    void TearDown() override {
        kiv::theClipboard = saved;
        Bench::TearDown();
    }
    // Which of cut, copy, paste, duplicate, delete are active after a tick.
    std::string activeAfterTick() {
        auto ev = event();
        std::string s;
        for (const auto& b : buttons) {
            b->nextFrame(ev);
            s += b->inactif ? '-' : char('0' + b->which);
        }
        return s;
    }
    bClipboardRef saved;
    std::shared_ptr<FakeEditor> editor;
    std::vector<btnCutCopyPasteDupRef> buttons;
};

TEST_F(Commands, ConstructionClampsAndStartsInactive) {
    struct Case {
        int given, which;
        const char* tip;
    } cases[] = {{-3, 1, "Cut"}, {0, 1, "Cut"}, {2, 2, "Copy"}, {3, 3, "Paste"}, {4, 4, ""}, {5, 5, "Delete"}, {9, 5, "Delete"}};
    for (const auto& c : cases) {
        auto b = btnCutCopyPasteDup::make(c.given, nullptr);
        EXPECT_EQ(b->which, c.which);
        EXPECT_EQ(b->rollOverText, c.tip);
        EXPECT_TRUE(b->inactif);
        EXPECT_NE(b->CLKID, nullptr);  // a whole tool button, the duplicate included
    }
    auto undo = btnUndoRedo::make(true, nullptr), redo = btnUndoRedo::make(false, nullptr);
    EXPECT_EQ(undo->rollOverText, "Undo");
    EXPECT_EQ(redo->rollOverText, "Redo");
    EXPECT_TRUE(undo->inactif && redo->inactif);
    auto centre = btnCentering::make(nullptr);
    EXPECT_EQ(centre->rollOverText, "Recentre");
    EXPECT_FALSE(centre->inactif);
}

TEST_F(Commands, TheDuplicateButtonDrawsAndTicksWithoutIconOrTip) {
    auto dup = buttons[3];
    dup->moveTo(50, 50);
    freshSurfaces();
    dup->draw(event(), viewG, finderG);
    dup->mouseEnter(event());
    dup->nextFrame(event());
    EXPECT_EQ(dup->rollover, nullptr);
}

TEST_F(Commands, EnablingFollowsTheTarget) {
    auto ev = event();
    // With no focused editor, nothing selected and an empty clipboard: all grey.
    EXPECT_EQ(activeAfterTick(), "-----");
    view->selected = true;
    EXPECT_EQ(activeAfterTick(), "12-45");  // the view: duplicate too
    // Copied in the program: on the desktop's clipboard with its marker.
    kiv::theClipboard->cString = "some words";
    kiv::theClipboard->setSystemClipboard();
    EXPECT_EQ(activeAfterTick(), "12345");
    // A focused editor with a selection is the target; duplicate stays grey.
    canvas->activateEditor(ev, editor);
    editor->selected = true;
    view->selected = false;
    EXPECT_EQ(activeAfterTick(), "123-5");
    editor->selected = false;
    EXPECT_EQ(activeAfterTick(), "--3--");  // paste needs only a target
    // An editor without the clipboard interface leaves the view as the target.
    canvas->activateEditor(ev, std::make_shared<KeysOnly>());
    view->selected = true;
    EXPECT_EQ(activeAfterTick(), "12345");
    // A dialog greys them all; after it, each takes its state again.
    canvas->theDialog = std::make_shared<uiSprite>();
    EXPECT_EQ(activeAfterTick(), "-----");
    canvas->theDialog = nullptr;
    EXPECT_EQ(activeAfterTick(), "12345");
    // No target at all: the tick leaves the greyed state unchanged.
    canvas->activateEditor(ev, nullptr);
    canvas->theDocument = nullptr;
    EXPECT_EQ(activeAfterTick(), "12345");
}

TEST_F(Commands, ClicksActOnTheView) {
    auto ev = event();
    for (const auto& b : buttons) b->action(ev, b, plat::Variant());
    EXPECT_EQ(view->calls, (std::vector<std::string>{"view cut", "view copy", "view paste", "view duplicate", "view clear"}));
    // No target: nothing.
    canvas->activateEditor(ev, nullptr);
    canvas->theDocument = nullptr;
    view->calls.clear();
    buttons[1]->action(ev, buttons[1], plat::Variant());
    EXPECT_TRUE(view->calls.empty());
}

TEST_F(Commands, CentringReachesOnlyADocumentView) {
    std::vector<uiLayer*> centred;
    btnHooks::scrollCentered = [&](const uiEventRef&, const uiLayerRef& l) { centred.push_back(l.get()); };
    auto centre = btnCentering::make(nullptr);
    centre->action(event(), centre, plat::Variant());
    canvas->theDocument = nullptr;
    centre->action(event(), centre, plat::Variant());
    ASSERT_EQ(centred.size(), 1u);
    EXPECT_EQ(centred[0], view.get());
}

}  // namespace
