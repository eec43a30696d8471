// The text editor's keys through the canvas: typing (the input method too),
// the arrows with and without Shift, both delete keys, Return and the page
// break, the maximum length, and the keys handed on.
#include "editor_fixture.h"

#include "editing/tests/EditingTestSupport.h"
#include "platform/gui/Beep.h"
#include "testkit/TestSupport.h"

using namespace edtest;

namespace {

class Keys : public EditorCanvas {
public:
    // The editor focused with the caret at c (and the selection to s when given).
    RecordingEditorRef focused(const std::vector<std::string>& paras, int32_t c, int32_t s = 0) {
        // The editor is added to the list without removing earlier ones. A test that calls this
        // twice has both on the canvas, with the focus on the second.
        RecordingEditorRef e = show(plainText(paras, 0));
        canvas->activateEditor(canvas->eventDraw, e->asFocusABLE());
        // The caret is set directly on the locator, after the activation, so no caret operation
        // runs and nothing can move it again before the key.
        e->chBegin->setCH(c);
        e->chEnd->inactive = true;
        // Positions start at 1, so 0 is free to mean no selection. s may be smaller than c, which
        // gives a selection whose caret is at its far end.
        if (s > 0) {
            e->chEnd->setCH(s);
            e->chEnd->inactive = false;
        }
        e->hooks.clear();
        return e;
    }
    // The key takes the canvas's route to whichever editor has the focus, so an editor must be
    // activated first.
    void key(const std::string& k) { canvas->KeyDown(k); }
    void shifted(bool on) { setShift(on); }
};

struct KeyCase {
    const char* name;
    int32_t caret;
    int32_t other;  // the selection's other end; 0: none
    std::string key;
    std::string text;      // after, CR between paragraphs
    std::string selection; // after
    Log hooks;
    // Compared with the trace lines that begin with "CUT at="; other trace lines are ignored.
    const char* traceLine;  // "" none
};

TEST_F(Keys, EditingKeysChangeTheTextAndAnnounceEveryStep) {
    // Backspace at 6 removes character 5, so the hooks and the trace say 5 and the caret ends
    // there. Delete forwards at 1 removes character 1 and leaves the caret in place. A selection
    // from 1 to 6 covers characters 1 to 5, "Hello", whichever end the caret is on. Several
    // characters in one key string announce closeDelete once, then one keyAdd for each.
    const KeyCase cases[] = {
        {"typed in the middle", 6, 0, "x", "Hellox world", "7", {"closeDelete 6", "keyAdd 6"}, ""},
        {"typed over a selection", 1, 6, "J", "J world", "2", {"prepare 1", "setDeleted Hello", "keyAdd 1"}, ""},
        {"typed over a reversed selection", 6, 1, "J", "J world", "2", {"prepare 1", "setDeleted Hello", "keyAdd 1"},
         ""},
        {"backspace", 6, 0, "\b", "Hell world", "5", {"closeInsert 5", "keyDel 5"}, "CUT at=5 LONG=1"},
        {"backspace at the start", 1, 0, "\b", "Hello world", "1", {}, ""},
        {"delete forwards", 1, 0, "\x7f", "ello world", "1", {"closeInsert 1", "keyDel 1"}, "CUT at=1 LONG=1"},
        {"delete forwards after the last character", 12, 0, "\x7f", "Hello world", "12", {}, ""},
        {"backspace over a selection", 7, 12, "\b", "Hello ", "7",
         {"prepare 7", "setDeleted world", "close 0", "prepare 7"}, "CUT at=7 LONG=5"},
        {"delete forwards over a selection", 12, 7, "\x7f", "Hello ", "7",
         {"prepare 7", "setDeleted world", "close 0", "prepare 7"}, "CUT at=7 LONG=5"},
        {"Return", 6, 0, "\r", "Hello\r world", "7", {"closeDelete 6", "keyAdd 6"}, ""},
        {"line feed", 6, 0, "\n", "Hello\r world", "7", {"closeDelete 6", "keyAdd 6"}, ""},
        {"page break: CR then form feed", 6, 0, "\r\f", "Hello\r\f world", "8", {"closeDelete 6", "keyAdd 6", "keyAdd 7"},
         ""},
        {"a form feed alone", 6, 0, "\f", "Hello\f world", "7", {"closeDelete 6", "keyAdd 6"}, ""},
        {"several characters at once", 12, 0, "!?", "Hello world!?", "14", {"closeDelete 12", "keyAdd 12", "keyAdd 13"},
         ""},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingEditorRef e = focused({"Hello world"}, c.caret, c.other);
        // Created after the editor is set up, so that it catches the lines of the key alone, and
        // anew for each case.
        editingTest::TraceCatcher t;
        key(c.key);
        EXPECT_EQ(e->text(), c.text);
        EXPECT_EQ(selection(e), c.selection);
        EXPECT_EQ(e->hooks, c.hooks);
        bool cut = false;
        for (const auto& l : t.lines)
            if (l.rfind("CUT at=", 0) == 0) {
                EXPECT_EQ(l, c.traceLine);
                cut = true;
            }
        // The loop above checks the wording of a cut line but passes when there is none. This
        // check catches an expected line that never came.
        EXPECT_EQ(cut, std::string(c.traceLine) != "");
        list->remove(e);
    }
}

TEST_F(Keys, FrenchAccentsFromTheInputMethodAreTypedAsCharacters) {
    // Position 2 is just after the "a", so the commits append.
    RecordingEditorRef e = focused({"a"}, 2);
    plat::testing::commitInputMethodText(*canvas, "é");
    plat::testing::commitInputMethodText(*canvas, "t");
    plat::testing::commitInputMethodText(*canvas, "ç");
    plat::testing::commitInputMethodText(*canvas, "œ");
    // One commit may carry several characters; the caret must advance by two here.
    plat::testing::commitInputMethodText(*canvas, "ÊÈ");
    EXPECT_EQ(e->text(), "aétçœÊÈ");
    EXPECT_EQ(selection(e), "8");  // characters, not bytes
    // One backspace takes away the whole È, although it is two bytes in UTF-8. The six characters
    // left fill ten bytes.
    key("\b");
    EXPECT_EQ(e->text(), "aétçœÊ");
    EXPECT_EQ(e->src->length(), 6);
}

TEST_F(Keys, ArrowsMoveTheCaretAndShiftExtendsTheSelection) {
    RecordingEditorRef e = focused({"Hello world"}, 5);
    shifted(true);
    // The caret moves from 5 to 8 while the other end holds at 5. The caret is written first,
    // hence "8..5", and the range covers characters 5, 6 and 7.
    for (int i = 0; i < 3; ++i) key("\x1d");
    EXPECT_EQ(selection(e), "8..5");
    EXPECT_EQ(selectedText(e), "o w");
    shifted(false);
    e->hooks.clear();
    key("\x1c");  // left ends the selection at its start
    EXPECT_EQ(selection(e), "5");
    EXPECT_EQ(e->hooks, (Log{"close 0", "prepare 5"}));

    shifted(true);
    for (int i = 0; i < 3; ++i) key("\x1d");
    shifted(false);
    e->hooks.clear();
    // From a caret at 8, the result is 8 and not 9: without Shift, an arrow over a selection goes
    // to the edge on its side and does not also step.
    key("\x1d");  // right ends it at its end
    EXPECT_EQ(selection(e), "8");
    EXPECT_EQ(e->hooks, (Log{"close 0", "prepare 8"}));

    // Shift-left backwards from 8 then right without Shift: the end is 8 again.
    shifted(true);
    // Here the caret is the lower end, 6, and the anchor is 8. Right must choose the greater end,
    // not the caret's own.
    key("\x1c");
    key("\x1c");
    EXPECT_EQ(selection(e), "6..8");
    shifted(false);
    key("\x1d");
    EXPECT_EQ(selection(e), "8");

    // A style waiting for the next typed character is dropped once an arrow moves the caret away.
    e->ephemereStyle = someParams::make("bold", true);
    key("\x1c");
    EXPECT_EQ(selection(e), "7");
    EXPECT_EQ(e->ephemereStyle, nullptr);
}

TEST_F(Keys, ArrowsAtTheEndsAreHandledAndMoveNothing) {
    RecordingEditorRef e = focused({"abc"}, 1);
    shifted(true);
    // The caret is already at 1, so there is no new position to prepare, but Shift still sets the
    // anchor. That leaves an active range without characters.
    key("\x1c");
    EXPECT_EQ(selection(e), "1..1");  // anchored at 1, empty
    EXPECT_EQ(e->hooks, (Log{"close 0"}));
    shifted(false);
    RecordingEditorRef f = focused({"abc"}, 4);
    // Position 4 is after the last of three characters. The key closes the running step, and no
    // "prepare" follows because the caret stays.
    key("\x1d");
    EXPECT_EQ(selection(f), "4");
    EXPECT_EQ(f->hooks, (Log{"close 0"}));
    key("\x1c");
    EXPECT_EQ(selection(f), "3");
    EXPECT_EQ(f->text(), "abc");
}

TEST_F(Keys, UpAndDownGoToTheNeighbourLine) {
    RecordingEditorRef e = focused({"abcd", "efgh"}, 2);
    // The CR after "abcd" is character 5, so the second line starts at 6. One character into the
    // first line, position 2, corresponds to 7 in the second.
    key("\x1f");
    EXPECT_EQ(selection(e), "7");
    EXPECT_EQ(e->hooks, (Log{"close 0", "prepare 7"}));
    key("\x1e");
    EXPECT_EQ(selection(e), "2");
    shifted(true);
    key("\x1f");
    EXPECT_EQ(selection(e), "7..2");
    shifted(false);
}

TEST_F(Keys, TheMaximumLengthBeepsAndKeepsEverything) {
    RecordingEditorRef e = focused({"Hello"}, 6);
    e->fieldMaximumLength = 6;
    // The count is taken as a baseline, so beeps from earlier tests do not matter.
    int beeps = plat::beepCount();
    // Five characters plus one make six, which equals the limit. The next key would make seven, so
    // it beeps and changes neither text nor length.
    key("!");
    EXPECT_EQ(e->text(), "Hello!");  // exactly the maximum is allowed
    key("?");
    EXPECT_EQ(plat::beepCount(), beeps + 1);
    EXPECT_EQ(e->text(), "Hello!");
    key("\r");  // Return counts too
    EXPECT_EQ(plat::beepCount(), beeps + 2);
    EXPECT_EQ(e->text(), "Hello!");

    // Over a selection of three the text becomes two shorter.
    RecordingEditorRef f = focused({"Hello!"}, 1, 4);
    f->fieldMaximumLength = 6;
    // Characters 1 to 3 go and one comes: 6 - 3 + 1 = 4, below the limit. The check has to count
    // the selection as removed, since the text is already full.
    key("J");
    EXPECT_EQ(f->text(), "Jlo!");
    EXPECT_EQ(plat::beepCount(), beeps + 2);

    // Typing ended the selection, so the second end must be made active again by hand. Positions 2
    // to 4 cover "lo" in "Jlo!".
    f->chBegin->setCH(2);
    f->chEnd->setCH(4);
    f->chEnd->inactive = false;
    key("ABCD");  // 4 - 2 + 4 = 6: allowed
    EXPECT_EQ(f->text(), "JABCD!");
    EXPECT_EQ(selection(f), "6");
}

class ForwardingOwner : public Owner {
public:
    Log keys;
    // The answer given to the editor, which shows whether its keyDown passes the owner's result
    // back.
    bool takes = false;
    bool keyDown(const uiEventRef&, const std::string& key) override {
        // The three control keys are logged by name; any other key is logged as it came.
        keys.push_back(key == "\t" ? "tab" : key == "\r" ? "return" : key == "\x1b" ? "escape" : key);
        return takes;
    }
};

TEST_F(Keys, ControlKeysAndSingleLineReturnGoToTheOwner) {
    RecordingEditorRef e = focused({"one"}, 4);
    auto fwd = std::make_shared<ForwardingOwner>();
    e->resp = fwd;
    // The editor's keyDown is called directly in this test because its return value is what
    // matters.
    uiEventRef ev = canvas->eventDraw;
    fwd->takes = true;
    EXPECT_TRUE(e->keyDown(ev, "\t"));
    EXPECT_TRUE(e->keyDown(ev, "\x1b"));
    fwd->takes = false;
    EXPECT_FALSE(e->keyDown(ev, "\t"));
    // The editor now answers false without asking the owner, so the log keeps its three entries.
    e->dontPropagate = true;
    EXPECT_FALSE(e->keyDown(ev, "\t"));  // not handed back
    EXPECT_EQ(fwd->keys, (Log{"tab", "escape", "tab"}));

    // dontPropagate is still on, yet Return in a single-line field reaches the owner. The pending
    // style is dropped even though the owner declines and the text stays the same.
    e->singleLineOnly = true;
    e->ephemereStyle = someParams::make("bold", true);
    EXPECT_FALSE(e->keyDown(ev, "\r"));  // dontPropagate does not matter for Return
    EXPECT_EQ(fwd->keys.back(), "return");
    EXPECT_EQ(e->ephemereStyle, nullptr);
    EXPECT_EQ(e->text(), "one");

    auto plain = std::make_shared<uiSprite>();  // an owner without focusABLE
    e->resp = plain;
    // With nobody to ask, Return is still not inserted, and false hands it on to the caller.
    EXPECT_FALSE(e->keyDown(ev, "\r"));
    EXPECT_EQ(e->text(), "one");
}

// With Command, typing, deleting and Return are the menus' (the side arrows,
// Home and End move by word and to the text's ends instead).
TEST_F(Keys, TheCommandKeyLeavesTypingAndDeletingAlone) {
    // Characters 3 and 4 are selected, so that either delete key would visibly change the text if
    // it were acted on.
    RecordingEditorRef e = focused({"Hello"}, 3, 5);
    uiEventRef ev = uiEvent::make(canvas.get());
    ev->commandDown = true;
    for (const std::string& k : {std::string("x"), std::string("\b"), std::string("\x7f"), std::string("\r")}) {
        // False means not handled, which lets the key go on to the menus.
        EXPECT_FALSE(e->keyDown(ev, k));
    }
    EXPECT_EQ(e->text(), "Hello");
    EXPECT_EQ(selection(e), "3..5");
    EXPECT_TRUE(e->hooks.empty());
}

TEST_F(Keys, TypingKeepsTheNextTypedStyle) {
    RecordingEditorRef e = focused({"ab"}, 3);
    e->ephemereStyle = someParams::make("bold", true);
    key("c");
    // Both characters take the waiting style; unlike an arrow, typing does not use it up.
    key("d");
    EXPECT_NE(e->ephemereStyle, nullptr);
    textObj& t = *e->src;
    ASSERT_EQ(t.chops.size(), 1u);
    const auto& runs = t.chops[0]->tString;
    // Both flags start at the wrong answer, so a run that is not found fails the test. The two
    // typed characters must also have joined into one run, "cd".
    bool typedBold = false, oldBold = true;
    for (const auto& r : runs) {
        if (r->tData == "cd") typedBold = r->tStyle && r->tStyle->tBold;
        if (r->tData == "ab") oldBold = r->tStyle && r->tStyle->tBold;
    }
    EXPECT_TRUE(typedBold);
    EXPECT_FALSE(oldBold);
}

}  // namespace
