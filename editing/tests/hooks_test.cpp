// The exact undo hook sequences of the focus, mouse, caret and selection
// operations, read from an editor that records them.
#include "editor_fixture.h"

#include <functional>

#include "editing/bEContext.h"

using namespace edtest;

namespace {

// The class adds nothing to the fixture. It gives the case lambdas a type to receive the running
// test by, which is how they reach the canvas, the owner and the mouse helpers without capturing
// anything.
class Hooks : public EditorCanvas {};

TEST_F(Hooks, EveryCaretOperationAnnouncesItselfInTheFixedOrder) {
    struct Case {
        const char* name;
        bool focused;  // the editor is the canvas's editor before the action
        std::function<void(Hooks&, const RecordingEditorRef&)> action;
        // The exact hooks expected, in order. An empty list means that the action must announce
        // nothing.
        Log hooks;
    };
    // In the entries, "prepare" is followed by the character position where the caret or the
    // selection starts. Positions count from 1, so 16 is the place after the fifteenth character
    // of "say hello world".
    const Case cases[] = {
        {"first click: focus taken at the old caret, then the click", false,
         [](Hooks& t, const RecordingEditorRef& e) { t.clickAt(e, 5); },
         {"prepare 16", "close 0", "prepare 5"}},
        {"click", true, [](Hooks& t, const RecordingEditorRef& e) { t.clickAt(e, 11); }, {"close 0", "prepare 11"}},
        {"shift-click: the caret stays", true,
         [](Hooks& t, const RecordingEditorRef& e) {
             // Shift stays down when the lambda returns; the loop lets it go before the next case.
             t.setShift(true);
             t.clickAt(e, 11);
         },
         {"close 0", "prepare 3"}},
        {"drag: only the press", true,
         [](Hooks& t, const RecordingEditorRef& e) {
             // Both places are read before the press, so the drag's target does not depend on what
             // the press changes.
             Pixel p = t.at(e, 5), q = t.at(e, 9);
             t.press(p.x, p.y);
             t.drag(q.x, q.y);
             t.release(q.x, q.y);
         },
         {"close 0", "prepare 5"}},
        {"double and triple click: only the first press", true,
         [](Hooks& t, const RecordingEditorRef& e) {
             for (int i = 0; i < 3; ++i) t.clickAt(e, 7);
         },
         {"close 0", "prepare 7"}},
        {"select all", true, [](Hooks& t, const RecordingEditorRef& e) { e->selectAll(t.canvas->eventDraw); },
         {"close 0", "prepare 1"}},
        {"select all, taking the focus", false,
         [](Hooks& t, const RecordingEditorRef& e) { e->selectAll(t.canvas->eventDraw); },
         {"close 0", "prepare 1", "prepare 1"}},
        {"clear the selection", true,
         [](Hooks& t, const RecordingEditorRef& e) { e->selectClear(t.canvas->eventDraw); },
         {"close 0", "prepare 3"}},
        {"caret at the end", true,
         [](Hooks& t, const RecordingEditorRef& e) { e->selectCaretAtEnd(t.canvas->eventDraw); },
         {"close 0", "prepare 16"}},
        {"move the caret to a locator", true,
         [](Hooks& t, const RecordingEditorRef& e) {
             auto l = textLocator::make();
             e->char2Loc(9, l);
             e->moveCaret(t.canvas->eventDraw, l);
         },
         {"close 0", "prepare 9"}},
        {"move the caret to the opening state: select all", true,
         [](Hooks& t, const RecordingEditorRef& e) {
             // With a null locator, moveCaret follows selectOnOpeningStyle, and 1 selects the
             // whole text. The pair of hooks is expected twice here, against once for a plain
             // selectAll on a focused editor.
             e->selectOnOpeningStyle = 1;
             e->moveCaret(t.canvas->eventDraw, nullptr);
         },
         {"close 0", "prepare 1", "close 0", "prepare 1"}},
        {"select a found range", true,
         [](Hooks& t, const RecordingEditorRef& e) {
             // These are the editor's own locators, so selectText counts as a change of its
             // selection and announces position 5. The next case passes two foreign locators and
             // must stay silent.
             e->chBegin->setCH(5);
             e->chEnd->setCH(10);
             e->selectText(t.canvas->eventDraw, e->chBegin, e->chEnd);
         },
         {"close 0", "prepare 5"}},
        {"place other locators: no hook", true,
         [](Hooks& t, const RecordingEditorRef& e) {
             auto a = textLocator::make(), b = textLocator::make();
             a->ch = 2;
             b->ch = 6;
             e->selectText(t.canvas->eventDraw, a, b);
         },
         {}},
        {"focus lost", true,
         [](Hooks& t, const RecordingEditorRef&) { t.canvas->activateEditor(t.canvas->eventDraw, nullptr); },
         {"close 0"}},
        {"focus refused by the owner: nothing", false,
         [](Hooks& t, const RecordingEditorRef& e) {
             // The refusal outlasts the case, so the loop sets accepts back to true.
             t.owner->accepts = false;
             t.canvas->activateEditor(t.canvas->eventDraw, e->asFocusABLE());
         },
         {}},
        {"frame, move, new text, word widening, snapshots: nothing", true,
         [](Hooks& t, const RecordingEditorRef& e) {
             // None of these steps goes through a caret operation that announces itself, not even
             // changeSrcData, which replaces the whole text.
             e->recalc(t.canvas->eventDraw);
             e->moveTo(30, 50);
             e->extendSelection(e->chBegin, e->chEnd, 0);
             bEContext snapshot(e);
             snapshot.apply(e);
             e->changeSrcData("other text here");
             t.canvas->drawRemote();
         },
         {}},
    };
    for (const Case& c : cases) {
        // The cases share one canvas. The old editor leaves the list and the focus, and the owner
        // and the Shift key return to their defaults, before the next editor is shown.
        list->removeAll();
        canvas->activateEditor(canvas->eventDraw, nullptr);
        owner->accepts = true;
        setShift(false);
        pause();
        auto e = show(plainText({"say hello world"}, 0));
        // An unfocused case keeps the caret of a new editor, at 16, which explains the "prepare
        // 16" of the first click. A focused one starts from 3, the position announced by the
        // shift-click and by clearing the selection.
        if (c.focused) {
            e->chBegin->setCH(3);
            e->chEnd->setCH(3);
            canvas->activateEditor(canvas->eventDraw, e->asFocusABLE());
            canvas->drawRemote();
        }
        // Taking the focus is itself announced, so the log is emptied last and then holds the
        // action's hooks alone.
        e->hooks.clear();
        c.action(*this, e);
        EXPECT_EQ(e->hooks, c.hooks) << c.name;
    }
}

}  // namespace
