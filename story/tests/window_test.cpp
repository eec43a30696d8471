// The story window: its making, its events, the target of the clipboard
// commands and the enabling of the story's menu items; the items of the
// manuscript page's own editor are tested on a real story in app/tests.
#include <map>

#include "editing/bClipboard.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/Menus.h"
#include "platform/base/Strings.h"
#include "editing/uiTextEditor.h"
#include "storyFixture.h"
#include "text/layout/textPresenter.h"
#include "text/model/textStyle.h"

using namespace storyTest;

namespace {

// The items as the enabling left them; an item it never set is absent.
class Items : public menuItemsABLE {
public:
    std::map<std::string, bool> enabled, checked;
    std::map<std::string, std::string> text;
    void setEnabled(const std::string& n, bool e) override { enabled[n] = e; }
    void setChecked(const std::string& n, bool c) override { checked[n] = c; }
    void setText(const std::string& n, const std::string& t) override { text[n] = t; }
    bool on(const std::string& n) const {
        // Looks the item up without adding it, which [] would do and so spoil a count of the items
        // set. An item never set fails the test here, so an expected false cannot pass merely
        // because the enabling forgot the item.
        auto it = enabled.find(n);
        EXPECT_NE(it, enabled.end()) << n;
        return it != enabled.end() && it->second;
    }
};

// A tool button that also reports text-style states. They are read in the order bold, italic,
// underline, and differ in the middle so that a swap with italic would show.
class StyleButton : public btnTool, public textStyleButtonABLE {
public:
    std::array<bool, 3> states{true, false, true};
    std::array<bool, 3> checkedStates() const override { return states; }
};

// Makes an editor over a short text of its own. The text is added and recalculated before the
// editor is made on it. The owner becomes the editor's resp; the tests pass a bare sprite, so the
// window sees an editor that is not the manuscript page's.
uiTextEditorRef textEditor(const uiSpriteRef& owner) {
    auto t = textPresenter::make();
    int i = t->addPrep(nullptr);
    t->addQuickStr(i, "Il était une fois", textStyle::make());
    t->recalcAfter(true);
    auto e = uiTextEditor::make(t, bPoint::make(10, 20), 1);
    e->resp = owner;
    return e;
}

}  // namespace

class StoryWindow : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // This clipboard is global and the base fixture does not make one, so each test gets a new
        // one, dropped again in TearDown before the base is torn down.
        kiv::theClipboard = bClipboard::make();
    }
    void TearDown() override {
        kiv::theClipboard.reset();
        StoryFixture::TearDown();
    }
};

TEST_F(StoryWindow, MadeAtItsSizeWithItsTitle) {
    auto w = std::make_shared<DocumentWindow>();
    EXPECT_EQ(w->width(), 756);
    EXPECT_EQ(w->height(), 560);
    EXPECT_EQ(w->title(), globDrel::MU("docScreen"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->theDocument(), nullptr);
    // False lets the closing go on. Without a document there is nothing to ask about, whether
    // quitting or not.
    EXPECT_FALSE(w->cancelClose(true));
    EXPECT_FALSE(w->cancelClose(false));

    auto d = newStory(3);
    EXPECT_NE(window(d), nullptr);
    EXPECT_EQ(d->theWindow()->title(), globDrel::MU("Untitled-") + "3");
    EXPECT_TRUE(d->theWindow()->isVisible());
    EXPECT_FALSE(d->theWindow()->isModified());
    d->setChanged(true);
    EXPECT_TRUE(d->theWindow()->isModified());
}

TEST_F(StoryWindow, SizeLimitsAndTheApplicationsMenuBar) {
    auto bar = std::make_shared<plat::MenuBar>();
    auto edit = plat::MenuItem::make("EditMenu", "&Edition");
    bar->append(edit);
    edit->append(plat::MenuItem::make("EditUndo", "Annuler", "Cmd+Z"));
    edit->append(plat::MenuItem::make("EditCopy", "Copier", "Cmd+C"));
    edit->append(plat::MenuItem::make("EditSelectAll", "Tout", "Cmd+A"));
    // The bar has to be in place before the story is made, because its window takes the bar over
    // during its making. It is withdrawn right afterwards, and the window still has it, as checked
    // below.
    plat::setApplicationMenuBar(bar);
    auto d = newStory();
    plat::setApplicationMenuBar(nullptr);
    auto* w = window(d);
    EXPECT_EQ(w->minimumWidth(), 750);
    EXPECT_EQ(w->minimumHeight(), 550);
    EXPECT_EQ(w->maximumWidth(), 32000);
    EXPECT_EQ(w->maximumHeight(), 32000);
    EXPECT_EQ(w->menuBar(), bar);
    // The menus are prepared through the window's enabling.
    bar->find("EditCopy")->setEnabled(true);
    // Copy was enabled by hand just before, so finding it disabled afterwards proves that
    // preparing the menus ran the window's enabling.
    plat::prepareMenus(w);
    EXPECT_FALSE(bar->find("EditCopy")->enabled());  // nothing selected
    EXPECT_FALSE(bar->find("EditUndo")->enabled());
    // The menu itself stays enabled even when the items checked in it are greyed.
    EXPECT_TRUE(edit->enabled());
    // Greyed, Undo reads the edition's plain word.
    EXPECT_EQ(bar->find("EditUndo")->text(), plat::Trim(globDrel::MU("Undo")));
}

TEST_F(StoryWindow, WheelIsTracedAndHandled) {
    auto d = newStory();
    docframeTest::TraceCatcher traces;
    EXPECT_TRUE(window(d)->mouseWheel(10, 10, 0, 3));
    EXPECT_TRUE(traces.has("WINDOW.mouseWheel"));
}

TEST_F(StoryWindow, CancelCloseAnswersAlikeWhenQuitting) {
    auto d = newStory();
    EXPECT_FALSE(window(d)->cancelClose(true));
    EXPECT_FALSE(window(d)->cancelClose(false));
    d->setChanged(true);
    for (bool quitting : {true, false}) {
        // The index of the third button. An answer is queued on each pass because each call asks
        // again: a cancelled close leaves the story open and still changed.
        plat::testing::answerNextMessageBoxes({2});  // Cancel
        EXPECT_TRUE(window(d)->cancelClose(quitting)) << quitting;
    }
}

TEST_F(StoryWindow, ClipboardTargetAndAlignment) {
    auto d = newStory();
    DocumentWindow* w = window(d);
    EXPECT_EQ(w->theClipable(), std::static_pointer_cast<clipABLE>(d->wriprocView));
    EXPECT_EQ(w->theView(), d->wriprocView);
    // The clipboard target comes from the canvas's document. With none, the window gives
    // phonyCliper, which answers that nothing is there or selected, so a caller gets an object to
    // ask instead of null.
    d->theCanvas()->theDocument = nullptr;
    clipABLERef phony = w->theClipable();
    EXPECT_EQ(phony, std::static_pointer_cast<clipABLE>(w->phonyCliper));
    EXPECT_FALSE(phony->isSomethingSelected());
    EXPECT_FALSE(phony->isSomethingThere());
    EXPECT_EQ(w->theClipable(), phony);  // made once
    EXPECT_FALSE(w->setAlignment(2));
}

TEST_F(StoryWindow, EnablingFollowsTheViewAndTheFocusedEditor) {
    auto d = newStory();
    DocumentWindow* w = window(d);
    auto canvas = d->theCanvas();
    auto ev = canvas->eventDraw;
    // The set-up runs just before the enabling. The expected map names only the items that matter
    // to the case; others may be set without being checked.
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::map<std::string, bool> expected;
    };
    // The cases work on one story in turn, so each starts from the view the one before left
    // behind. The last one takes the document off the canvas and does not put it back, so a case
    // added after it has to choose its own view.
    const std::vector<Case> cases = {
        {"layout view",
         [&] { d->zoneGo(6); },
         {{"ExporterSousPNG", false}, {"ExporterSousTXT", false}, {"ExporterSousHTML", false},
          {"EditCopySpecialText", false}, {"EditCopySpecialImage", false}, {"CompterLesMots", false},
          {"StyleBold", false}, {"EditDuplicate", false}, {"EditInsertPageBreak", false}}},
        {"manuscript view",
         [&] { d->zoneGo(5); },
         {{"ExporterSousPNG", true}, {"ExporterSousTXT", true}, {"ExporterSousHTML", true},
          {"EditCopySpecialText", true}, {"EditCopySpecialImage", true}, {"EditCopy", false}}},
        {"other editor",
         [&] {
             d->zoneGo(1);
             // This editor belongs to a bare sprite, so the style items and the word count are on,
             // while the page break and the editing of styles stay off.
             canvas->activateEditor(ev, textEditor(std::make_shared<uiSprite>())->asFocusABLE());
         },
         {{"EditInsertPageBreak", false}, {"FormatModifyStyles", false}, {"StyleBold", true},
          {"CompterLesMots", true}, {"EditDuplicate", false}}},
        {"no view, text offered on the desktop's clipboard",
         [&] {
             // Without a document the target has nothing to copy and takes nothing, so even Paste
             // is off although the desktop's clipboard offers text. The style items and the word
             // count are on here, unlike in the layout view.
             canvas->theDocument = nullptr;
             plat::Clipboard c;
             c.setText("offered");
             c.Close();
         },
         {{"EditCopy", false}, {"EditCut", false}, {"EditClear", false}, {"EditDeselect", false},
          {"EditDuplicate", false}, {"EditSelectAll", false}, {"StyleBold", true}, {"StyleItalic", true},
          {"StyleUnderline", true}, {"CompterLesMots", true}, {"EditUndo", false}, {"EditPaste", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the focus from the editor of an earlier case, which would otherwise still decide
        // the style items of this one.
        canvas->activateEditor(ev, nullptr);
        c.setUp();
        Items items;
        w->enableMenuItems(items);
        for (const auto& [item, on] : c.expected) EXPECT_EQ(items.on(item), on) << item;
        for (const char* menu : {"EditMenu", "FormatMenu", "viewMenu", "FilePageSetup", "FilePrint"})
            EXPECT_TRUE(items.on(menu)) << menu;
        // Without a text-style button the check marks stay as they were.
        EXPECT_TRUE(items.checked.empty());
    }
}

TEST_F(StoryWindow, ADialogDisablesTheMenusAndTouchesNothingElse) {
    auto d = newStory();
    auto canvas = d->theCanvas();
    canvas->theDialog = std::make_shared<uiSprite>();
    Items items;
    window(d)->enableMenuItems(items);
    // The count shows that the enabling sets the eight items named below and no others, so the
    // rest keep the state they had.
    EXPECT_EQ(items.enabled.size(), 8u);
    // Help too: the bubble would replace the dialog half-open.
    for (const char* menu : {"EditMenu", "FormatMenu", "viewMenu", "FilePageSetup", "FilePrint", "HelpAskTip",
                             "helpAskIndex", "helpAskPDFlist"})
        EXPECT_FALSE(items.on(menu)) << menu;
    EXPECT_TRUE(items.text.empty());
    canvas->theDialog = nullptr;
}

TEST_F(StoryWindow, UndoTextAndCheckMarks) {
    auto style = std::make_shared<StyleButton>();
    // The enabling gets the button through this hook and turns its states into check marks. The
    // tests above leave the hook unset and so find no marks.
    storyHooks::textStyleButton = [&](const rollOverDisplayRef&) { return style; };
    auto d = newStory();
    DocumentWindow* w = window(d);
    auto canvas = d->theCanvas();
    // Nothing to undo: disabled, each reading its plain word.
    Items items;
    w->enableMenuItems(items);
    EXPECT_FALSE(items.on("EditUndo"));
    EXPECT_FALSE(items.on("EditRedo"));
    EXPECT_EQ(items.text, (std::map<std::string, std::string>{{"EditUndo", plat::Trim(globDrel::MU("Undo"))},
                                                              {"EditRedo", plat::Trim(globDrel::MU("Redo"))}}));
    EXPECT_TRUE(items.checked.empty());  // the target is the view, not an editor

    // One record gives a step to undo and none to redo, so the two items can be told apart below.
    auto record = undoContext::make(d);
    record->undoDescription = "Typing";
    d->undoMem()->add(record);
    // The same button gave no check marks while the view was the target; the focused editor is
    // what brings them.
    canvas->activateEditor(canvas->eventDraw, textEditor(std::make_shared<uiSprite>())->asFocusABLE());
    Items after;
    w->enableMenuItems(after);
    EXPECT_TRUE(after.on("EditUndo"));
    // The word is joined untrimmed, as the blank at its end parts it from the description. The
    // greyed form has no description and is trimmed.
    EXPECT_EQ(after.text["EditUndo"], globDrel::MU("Undo") + "Typing");
    // Nothing to redo: greyed, it reads its plain word, not a step.
    EXPECT_FALSE(after.on("EditRedo"));
    EXPECT_EQ(after.text["EditRedo"], plat::Trim(globDrel::MU("Redo")));
    // The button's states true, false, true arrive in the order bold, italic, underline.
    EXPECT_EQ(after.checked, (std::map<std::string, bool>{{"StyleBold", true}, {"StyleItalic", false},
                                                          {"StyleUnderline", true}}));
}
