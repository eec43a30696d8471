// The document view's core: its stored keys, content and selection kept
// through a save, the bounds, the drag-out outline, leaving and entering,
// and a stored page setup.
#include <gtest/gtest.h>

#include "ViewTestSupport.h"
#include "foundation/mathAndGraphics.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"

namespace docframeTest {
namespace {

// An editor that takes the focus, and styles when asked to.
class FakeFocusEditor : public uiSprite, public focusABLE, public styleABLE {
public:
    // With answers false, styleExtract returns null, which stands for an editor that takes the
    // focus but has no styles to report.
    explicit FakeFocusEditor(bool answers = true) : answers(answers) {}
    bool focusGetting(const uiEventRef&) override { return true; }
    void focusLoosing(const uiEventRef&) override {}
    bool keyDown(const uiEventRef&, const std::string&) override { return false; }
    void nextBlinking(const uiEventRef&, bool) override {}
    bool mouseWheel(const uiEventRef&, int32_t, int32_t) override { return false; }
    // Each request is stored as a copy, so a later change to the shared object cannot alter what a
    // test reads from applied[0], applied[1] and so on.
    void styleApply(const uiEventRef&, const someParamsRef& r) override { applied.push_back(*r); }
    // Fills the caller's own object and hands the same reference back. The bold and font keys let
    // a test tell a toggled key from one that merely passes through.
    someParamsRef styleExtract(const uiEventRef&, const someParamsRef& into) override {
        if (!answers) return nullptr;
        into->setValue("bold", bold);
        into->setValue("font", "Georgia");
        return into;
    }
    bool answers;
    bool bold = true;
    std::vector<someParams> applied;
};

// A focus taker without styles (as a picture editor).
class PlainEditor : public uiSprite, public focusABLE {
public:
    bool focusGetting(const uiEventRef&) override { return true; }
    void focusLoosing(const uiEventRef&) override {}
    bool keyDown(const uiEventRef&, const std::string&) override { return false; }
    void nextBlinking(const uiEventRef&, bool) override {}
    bool mouseWheel(const uiEventRef&, int32_t, int32_t) override { return false; }
};

using View = ViewFixture;

TEST_F(View, NewViewStoresEmptyKeysAndHasNoPrinterSettings) {
    EXPECT_EQ(view->stuff->at("PRINTSETTINGS_OSX").objectAs<pPlainString>()->text, "");
    EXPECT_EQ(view->stuff->at("CONTENT").objectAs<ddArray>(), view->contentID);
    // uBound is the last index, so -1 means an empty list, and a list of three gives 2.
    EXPECT_EQ(view->contentID->uBound(), -1);
    EXPECT_EQ(view->selectionID->uBound(), -1);
    EXPECT_EQ(view->printerSettings, nullptr);
    EXPECT_FALSE(view->isSomethingThere());
    EXPECT_FALSE(view->isSomethingSelected());
    EXPECT_EQ(view->curZoom, 2);
    EXPECT_EQ(view->viewInfo()->viewID, view->pID());
    EXPECT_EQ(view->viewInfo()->pageID, -1);
    EXPECT_EQ(view->getBounds()->toStr(), bRect::make(-40, -40, 80, 40)->toStr());
    // Compares the two returned references with each other, where the check above compares their
    // text.
    EXPECT_EQ(view->getBounds(), view->getBounds());
    EXPECT_THROW(kivView::make<TestView>(nullptr), plat::NilObjectException);
}

TEST_F(View, SavedAndReopenedStoryGivesBackTheObjectsAndTheSelection) {
    auto a = TestObject::make("a"), b = TestObject::make("b"), c = TestObject::make("c");
    for (auto& o : {a, b, c}) view->contentObjectInsert(o, -1);
    view->contentObjectInsert(TestObject::make("unlinked"), -1);
    // Index 3 is the fourth object inserted. Without its ID it has no number to store, so
    // contentID lists three entries after the save although four objects were inserted.
    view->content->getObj(3)->setPID(nullptr);  // not written
    // Selecting c before a makes the selection order differ from the content order, so the checks
    // after reopening can tell which of the two was stored.
    view->selectAdd(c);
    view->selectAdd(a);
    doc->setChanged(true);
    plat::testing::answerNextFileDialogs({plat::FolderItem(folder.file("Vue.jux"))});
    ASSERT_TRUE(doc->saveAs());
    EXPECT_EQ(view->contentID->a, (std::vector<int32_t>{a->pID()->no(), b->pID()->no(), c->pID()->no()}));

    // Reopens the file as a second document with its own view, so the checks below read what was
    // loaded and not the objects still held by the first one.
    auto back = kivDocument::makeOpen<ViewDocument>(plat::FolderItem(folder.file("Vue.jux")));
    ASSERT_FALSE(back->errorReadingDoc);
    TestViewRef v = back->view;
    ASSERT_EQ(v->content->uBound(), 2);
    EXPECT_EQ(v->object(0)->name, "a");
    EXPECT_EQ(v->object(1)->name, "b");
    EXPECT_EQ(v->object(2)->name, "c");
    ASSERT_EQ(v->selection->uBound(), 1);
    EXPECT_EQ(v->selection->getObj(0), v->content->getObj(2));  // the stored order
    EXPECT_EQ(v->selection->getObj(1), v->content->getObj(0));
    EXPECT_TRUE(v->object(0)->selected());  // marked, as Delete and drags read it
    EXPECT_TRUE(v->object(2)->selected());
    EXPECT_FALSE(v->object(1)->selected());
    // A loaded object must point to the view that loaded it, not to the one it was saved from.
    EXPECT_EQ(v->object(1)->view(), v);
}

TEST_F(View, MissingSelectionEntriesAreTraced) {
    auto store = ddDepot::make();
    ddIDRef viewID = store->asIDsystem("V");
    // Both IDs exist in the store, but just "here" gets a CLASS record below, so "gone" has a
    // valid number with no object behind it.
    ddIDRef here = store->asID("here"), gone = store->asID("gone");
    store->directAdd(here, store->asIDsystem("CLASS"), plat::Variant(pClassID::make("vOBJ")));
    auto contentIDs = ddArray::make(), selectionIDs = ddArray::make();
    contentIDs->append(here);
    // Four entries: 0 and 9999 match no ID and are traced by their index, 0 and 2. The entry at
    // index 1 is the one object in the content. The last has an ID but no object, so its dump is
    // traced instead.
    for (int32_t n : {0, here->no(), 9999, gone->no()}) selectionIDs->append(n);
    store->directAdd(viewID, store->asIDsystem("CONTENT"), plat::Variant(contentIDs));
    store->directAdd(viewID, store->asIDsystem("SELECTION"), plat::Variant(selectionIDs));
    // Must exist before the view is made, because the selection is loaded, and its gaps traced,
    // during make.
    TraceCatcher traces;
    auto v = kivView::make<TestView>(viewID);
    ASSERT_EQ(v->selection->uBound(), 0);
    EXPECT_EQ(v->selection->getObj(0), v->content->getObj(0));
    EXPECT_EQ(traces.lines, (std::vector<std::string>{"loadSelection()  selectionID(0) = NIL!!",
                                                      "loadSelection()  selectionID(2) = NIL!!",
                                                      gone->serializeDUMP()}));

    // An empty content lists nothing and traces nothing.
    ddIDRef emptyView = store->asIDsystem("E");
    // Reuses the same faulty selection list but stores no CONTENT, so the silence below comes from
    // the empty content and not from a clean selection.
    store->directAdd(emptyView, store->asIDsystem("SELECTION"), plat::Variant(selectionIDs));
    traces.lines.clear();
    auto e = kivView::make<TestView>(emptyView);
    EXPECT_EQ(e->selection->uBound(), -1);
    EXPECT_TRUE(traces.lines.empty());
}

TEST_F(View, DragOutOutlineOnlyWithTheButtonDownAndThePointerOutside) {
    auto picture = plat::Picture::NewPicture(200, 200, 32);
    auto g = bGraphics::make();
    g->use(picture, nullptr);
    const plat::Color outline = mathAndGraphics::HSB(51, 12, 100);
    // A black background keeps an undrawn pixel from matching the outline colour.
    view->backgroundColor = plat::Color(0, 0, 0);
    struct Case {
        double x, y;
        bool down;
        bool drawn;
    };
    // The point 150,150 lies outside the rectangle set below and 30,30 inside it. The three cases
    // are button down outside, button down inside, and button up outside.
    for (const Case& c : {Case{150, 150, true, true}, Case{30, 30, true, false}, Case{150, 150, false, false}}) {
        // Adds 1000 when the button is down, so the cases show as 1150, 1030 and 150 in a failure
        // message.
        SCOPED_TRACE(c.x + (c.down ? 1000 : 0));
        // Set again for each case, since a draw with the button up leaves the rectangle undefined.
        view->dragOutRect->becomes(10, 10, 50, 50);
        view->draw(event(c.x, c.y, c.down), g, nullptr);
        // Pixel 10,30 is on the left edge of the rectangle, between its corners, where the outline
        // must pass.
        EXPECT_EQ(picture->Graphics()->Pixel(10, 30) == outline, c.drawn);
        // With the button down the rectangle survives the draw even when no outline appears, so
        // the outline can still show once the pointer goes outside.
        EXPECT_EQ(view->dragOutRect->undefined(), !c.down);
    }
}

TEST_F(View, LeavingAndEnteringGivesTheFocusBack) {
    auto tool = std::make_shared<uiSprite>();
    // The view gets its text tool through this program-wide hook, so the hook is cleared at the
    // end of the test.
    docHooks::textEditTool = [tool] { return tool; };
    auto editor = std::make_shared<FakeFocusEditor>();
    auto ev = event();
    canvas->activateEditor(ev, editor);
    ASSERT_EQ(canvas->theEditor, editor);
    view->viewLeaving(ev);
    EXPECT_EQ(canvas->theEditor, nullptr);
    EXPECT_EQ(view->patchLostFocusEditor, editor);
    // Changed between leaving and entering: curZoom starts at 2 in a new view, and with a z of 0.9
    // it must be 1 after entering.
    view->ctx->z = 0.9;
    view->viewEntering(ev);
    EXPECT_EQ(canvas->theEditor, editor);
    EXPECT_EQ(view->patchLostFocusEditor, nullptr);
    EXPECT_EQ(view->lastTool, tool);
    EXPECT_EQ(view->curZoom, 1);
    // Nothing focused: nothing remembered, nothing changed.
    canvas->activateEditor(ev, nullptr);
    view->viewLeaving(ev);
    view->viewEntering(ev);
    EXPECT_EQ(canvas->theEditor, nullptr);
    docHooks::textEditTool = nullptr;
}

TEST_F(View, StoredPageSetupGivesSettingsAndADamagedOneTheDefaults) {
    auto store = ddDepot::make();
    struct Case {
        const char* text;
        bool readable;
        int32_t resolution;
    };
    // The second text also asks for 300 but must give 72: a setup that cannot be read is dropped
    // whole, and none of its values are mixed into the defaults.
    for (const Case& c : {Case{"jux-print 1;paper=Letter;orientation=landscape;margins=18,18,18,18;resolution=300",
                               true, 300},
                          Case{"jux-print 1;paper=A4;printer=Office;resolution=300", false, 72},
                          Case{"garbage", false, 72}}) {
        SCOPED_TRACE(c.text);
        ddIDRef id = store->asIDsystem(plat::Variant());
        store->directAdd(id, store->asIDsystem("PRINTSETTINGS_OSX"), plat::Variant(pPlainString::make(c.text)));
        TraceCatcher traces;
        auto v = kivView::make<TestView>(id);
        ASSERT_TRUE(v->printerSettings);
        // A setup that came from the store does not count as reviewed, even when it was read
        // without trouble.
        EXPECT_FALSE(v->printerSettingsReviewed);
        EXPECT_EQ(v->printerSettings->resolution, c.resolution);
        // The readable text is the one that asks for landscape, and the defaults are portrait, so
        // the readable flag serves as the expected value.
        EXPECT_EQ(v->printerSettings->landscape, c.readable);
        // This trace reports that a text was stored, so it appears for the damaged ones as well.
        EXPECT_TRUE(traces.has("HEY!! there is a printSetupString SAVED!!"));
        std::string res = std::to_string(c.resolution);
        EXPECT_TRUE(traces.has("  RESOLUTION: " + res + ", " + res));
        EXPECT_EQ(traces.has("kivView: the stored page setup is not readable; the default setup is used"), !c.readable);
    }
}

TEST_F(View, StyleCommandsGoToTheFocusedEditor) {
    auto ev = event();
    // No focused editor: the request comes back unchanged, the apply only redraws.
    canvas->redrawNeeded = false;
    kiv::toggleSomeStyle(ev, "bold");
    EXPECT_TRUE(canvas->redrawNeeded);
    // Given null, styleExtract still returns an object, an empty one, so a caller can use the
    // result without a null check.
    EXPECT_EQ(view->styleExtract(ev, nullptr)->Count(), 0);

    auto editor = std::make_shared<FakeFocusEditor>();
    canvas->activateEditor(ev, editor);
    kiv::toggleSomeStyle(ev, "bold");
    ASSERT_EQ(editor->applied.size(), 1u);
    // The editor reported bold as true, so the toggle sends back false. The next round starts from
    // false and sends true.
    EXPECT_FALSE(editor->applied[0].thisAsBoolean("bold"));
    EXPECT_EQ(editor->applied[0].Value("font").stringValue(), "Georgia");  // other keys go back unchanged
    editor->bold = false;
    kiv::toggleSomeStyle(ev, "bold");
    EXPECT_TRUE(editor->applied[1].thisAsBoolean("bold"));
    kiv::toggleNoStyle(ev);
    for (const char* k : {"bold", "italic", "underline"}) {
        // The keys must be present and false. A missing key would also read as false here, yet
        // would not tell the editor to switch that style off.
        EXPECT_TRUE(editor->applied[2].HasKey(k));
        EXPECT_FALSE(editor->applied[2].thisAsBoolean(k));
    }

    // An editor answering none: the callers still get a request.
    auto silent = std::make_shared<FakeFocusEditor>(false);
    canvas->activateEditor(ev, silent);
    auto given = std::make_shared<someParams>();
    // The editor returned null, so the view falls back to the very object it was given.
    EXPECT_EQ(view->styleExtract(ev, given), given);
    kiv::toggleSomeStyle(ev, "italic");
    ASSERT_EQ(silent->applied.size(), 1u);
    // The request holds no italic key, which counts as off, so toggling it gives true.
    EXPECT_TRUE(silent->applied[0].thisAsBoolean("italic"));

    // An editor without styles: nothing at all.
    canvas->activateEditor(ev, std::make_shared<PlainEditor>());
    // Cleared again to show the difference from having no focused editor: there an apply asks for
    // a redraw, here it must not.
    canvas->redrawNeeded = false;
    view->styleApply(ev, given);
    EXPECT_FALSE(canvas->redrawNeeded);
    EXPECT_EQ(view->styleExtract(ev, given), given);
    canvas->activateEditor(ev, nullptr);
}

}  // namespace
}  // namespace docframeTest
