// The text editor's copy, cut, clear and paste between editors and with the
// system clipboard, its styles under restrictions, and the direct edits.
#include "editor_fixture.h"

#include "editing/bClipboard.h"
#include "editing/hasEditorABLE.h"
#include "editing/tests/EditingTestSupport.h"
#include "platform/gui/Beep.h"
#include "platform/gui/Clipboard.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TextStreams.h"

using namespace edtest;

namespace {

// Gives each test an empty clipboard in the program-wide variable and puts the earlier one back
// afterwards, so contents left by one test cannot satisfy another. The logs read alike throughout:
// "close 0" ends the step left open, "prepare n" begins one at position n, and the number in a
// later close tells the kind: 1 cut, 3 paste, 5 clear, 6 style.
class EditorClipboard : public EditorCanvas {
public:
    void SetUp() override {
        EditorCanvas::SetUp();
        previousClipboard = kiv::theClipboard;
        kiv::theClipboard = bClipboard::make();
    }
    void TearDown() override {
        kiv::theClipboard = previousClipboard;
        EditorCanvas::TearDown();
    }
    // Positions count from 1 and stand before a character, so 1 to 5 selects the first four.
    // Without a second position chEnd is inactive and there is just a caret; the two may come in
    // either order. The hooks are cleared last, which keeps out of the log what taking the focus
    // caused.
    void focus(const RecordingEditorRef& e, int32_t caret, int32_t other = 0) {
        canvas->activateEditor(canvas->eventDraw, e->asFocusABLE());
        e->chBegin->setCH(caret);
        e->chEnd->inactive = true;
        if (other > 0) {
            e->chEnd->setCH(other);
            e->chEnd->inactive = false;
        }
        e->hooks.clear();
    }
    uiEventRef ev() { return canvas->eventDraw; }
    // The style of the character at ch (1-based).
    static textStyleRef styleAt(const textObjRef& t, int32_t ch) {
        int p = ch;
        // The text's search yields the paragraph, then the paragraph's search the run. The text
        // must have a paragraph, as the index is used unchecked.
        int i = t->findChop(p);
        paragObj& para = *t->chops[size_t(i)];
        int r = para.findChop(p);
        return para.tString[size_t(r)]->tStyle;
    }
    // "Bold plain": a bold 24 point word, then plain 16 point text.
    RecordingEditorRef source(double y = 40) {
        // Characters 1 to 4 are bold and 5 to 10 plain, so 11 is the end of the text.
        return show(styled({{{"Bold", face("Verdana", 24, true)}, {" plain", face("Verdana", 16)}}}, 0), 20, y);
    }
    bClipboardRef previousClipboard;
};

TEST_F(EditorClipboard, CopyAndPasteInTheSameEditorKeepsTheStyles) {
    RecordingEditorRef a = source();
    focus(a, 1, 5);
    a->clipCopy(ev());
    EXPECT_TRUE(a->hooks.empty());  // copy calls no hook
    EXPECT_EQ(selection(a), "1..5");
    ASSERT_NE(kiv::theClipboard->cText, nullptr);
    // The clipboard remembers which editor copied. A paste into that same editor keeps the full
    // style, 24 points included; the next test shows what a different editor gets.
    EXPECT_EQ(kiv::theClipboard->editor(), a->asFocusABLE());

    focus(a, 11);
    a->clipPaste(ev());
    EXPECT_EQ(a->text(), "Bold plainBold");
    EXPECT_EQ(selection(a), "15");
    EXPECT_TRUE(styleAt(a->src, 12)->tBold);
    EXPECT_EQ(styleAt(a->src, 12)->tSize, 24);
    // Four characters enter at 11, so the next step begins at 15. No deletion is logged because
    // nothing was selected.
    EXPECT_EQ(a->hooks, (Log{"close 0", "prepare 11", "setInserted Bold", "close 3", "prepare 15"}));
}

TEST_F(EditorClipboard, AnotherEditorTakesPlainTextOrTheStylesItsRestrictionsAllow) {
    RecordingEditorRef a = source();
    focus(a, 1, 5);
    a->clipCopy(ev());

    // No restrictions: plain text in the style at the caret.
    RecordingEditorRef b = show(plainText({"xyz"}, 0, 12), 20, 100);
    focus(b, 4);
    b->clipPaste(ev());
    EXPECT_EQ(b->text(), "xyzBold");
    EXPECT_FALSE(styleAt(b->src, 5)->tBold);
    EXPECT_EQ(styleAt(b->src, 5)->tSize, 12);

    // Size blocked: the copied boldness stays, the size is the target's default.
    RecordingEditorRef c = show(plainText({"uvw"}, 0, 12), 20, 160);
    // Three sizes are in play: 24 copied, 12 in the text and 10 as default. Finding 10 afterwards
    // can thus come from the default alone.
    c->src->defaultTextStyle = face("Verdana", 10);
    c->styleRestrictions = someParams::make("size", true);
    focus(c, 1);
    c->clipPaste(ev());
    EXPECT_EQ(c->text(), "Bolduvw");
    EXPECT_TRUE(styleAt(c->src, 2)->tBold);
    EXPECT_EQ(styleAt(c->src, 2)->tSize, 10);
}

TEST_F(EditorClipboard, CutHandsTheUndoHooksTheirOwnCopy) {
    RecordingEditorRef a = source();
    // The selection is given backwards; the cut must work from the lower end, hence "prepare 1"
    // and the caret at 1.
    focus(a, 5, 1);
    a->ephemereStyle = someParams::make("italic", true);
    a->clipCut(ev());
    EXPECT_EQ(a->text(), " plain");
    EXPECT_EQ(selection(a), "1");
    EXPECT_EQ(a->ephemereStyle, nullptr);
    EXPECT_EQ(a->hooks, (Log{"close 0", "prepare 1", "setDeleted Bold", "close 1", "prepare 1"}));
    EXPECT_EQ(kiv::theClipboard->cText->xtractData(""), "Bold");
    EXPECT_EQ(plat::Clipboard().Text(), "Bold");

    // Clear: the same without the clipboard, closed with kind 5.
    RecordingEditorRef b = show(plainText({"keep this"}, 0), 20, 120);
    focus(b, 5, 10);
    b->clipClear(ev());
    EXPECT_EQ(b->text(), "keep");
    // Two blanks: one belongs to the log entry, the other is the first deleted character, at 5.
    EXPECT_EQ(b->hooks, (Log{"close 0", "prepare 5", "setDeleted  this", "close 5", "prepare 5"}));
    EXPECT_EQ(kiv::theClipboard->cText->xtractData(""), "Bold");
}

TEST_F(EditorClipboard, CutSendsADistinctTextToTheHooks) {
    struct Keeper : RecordingEditor {
        using RecordingEditor::RecordingEditor;
        textObjRef got;
        // Holds on to the object handed over, since the log shows just its text; calling the base
        // keeps the log going.
        void cancelSetDeleted(const uiEventRef& e, const textObjRef& t) override {
            got = t;
            RecordingEditor::cancelSetDeleted(e, t);
        }
    };
    auto k = std::make_shared<Keeper>(plainText({"abc def"}, 0), bPoint::make(20, 40), 1);
    k->resp = owner;
    list->add(k);
    canvas->drawRemote();
    focus(k, 1, 4);
    k->clipCut(ev());
    ASSERT_NE(k->got, nullptr);
    // Equal text in two objects: were they one, a later change to the clipboard's text would
    // change what undo puts back.
    EXPECT_NE(k->got, kiv::theClipboard->cText);
    EXPECT_EQ(k->got->xtractData(""), kiv::theClipboard->cText->xtractData(""));
}

TEST_F(EditorClipboard, NoSelectionLeavesClipboardTextAndHooksAlone) {
    RecordingEditorRef a = source();
    focus(a, 3);
    kiv::theClipboard->open();
    kiv::theClipboard->cString = "before";
    kiv::theClipboard->close();
    a->clipCopy(ev());
    a->clipCut(ev());
    a->clipClear(ev());
    a->clipDuplicate(ev());
    EXPECT_EQ(kiv::theClipboard->cString, "before");
    EXPECT_EQ(a->text(), "Bold plain");
    EXPECT_TRUE(a->hooks.empty());
    EXPECT_EQ(a->directCopy(), nullptr);
    focus(a, 2, 4);
    ASSERT_NE(a->directCopy(), nullptr);
    EXPECT_EQ(a->directCopy()->xtractData(""), "ol");
}

TEST_F(EditorClipboard, ToAndFromTheSystemClipboard) {
    RecordingEditorRef a = show(plainText({"first", "second"}, 0), 20, 40);
    // The paragraph end counts as one character: 5, 1 and 6 make 12, so 13 is the end.
    focus(a, 1, 13);
    a->clipCopy(ev());
    {
        plat::Clipboard sys;
        EXPECT_EQ(sys.Text(), std::string("first") + plat::EndOfLine + "second");
        EXPECT_TRUE(sys.RawDataAvailable("bClp"));
    }
    // The focus comes back: still our own copy, styles and editor kept.
    kiv::theClipboard->getSystemClipboard();
    EXPECT_NE(kiv::theClipboard->cText, nullptr);
    EXPECT_EQ(kiv::theClipboard->editor(), a->asFocusABLE());

    // Another application copies text with Windows line endings.
    {
        plat::Clipboard other;
        other.setText("un\r\ndeux");
    }
    // The import has to run before the paste, which reads the internal clipboard. It turns the CR
    // LF into one return, so seven characters enter at 2 and the caret ends at 9, before ">".
    kiv::theClipboard->getSystemClipboard();
    RecordingEditorRef b = show(plainText({"<>"}, 0), 20, 140);
    focus(b, 2);
    b->clipPaste(ev());
    EXPECT_EQ(b->text(), "<un\rdeux>");
    EXPECT_EQ(b->src->chops.size(), 2u);
    EXPECT_EQ(selection(b), "9");

    // A picture only: a text editor has nothing to paste and beeps.
    {
        plat::Clipboard other;
        other.setPicture(plat::Picture::NewPicture(4, 4, 32));
    }
    kiv::theClipboard->getSystemClipboard();
    ASSERT_TRUE(kiv::theClipboard->hasPicture());
    int beeps = plat::beepCount();
    b->hooks.clear();
    // With no text to insert, the paste gives up before touching the open undo step, so not even
    // "close 0" is logged.
    b->clipPaste(ev());
    EXPECT_EQ(plat::beepCount(), beeps + 1);
    EXPECT_EQ(b->text(), "<un\rdeux>");
    EXPECT_TRUE(b->hooks.empty());
}

// Text another program copied enters without its control characters; the
// tab and the page break are text, the line ends paragraphs.
TEST_F(EditorClipboard, APasteLeavesOutTheControlCharactersOfAnotherProgram) {
    RecordingEditorRef b = show(plainText({"<>"}, 0), 20, 140);
    {
        plat::Clipboard other;
        // The literal is cut after each hexadecimal escape, because a following letter such as "b"
        // would be read as another digit of it. Eleven characters remain, counting the tab, page
        // break and paragraph end, which moves the caret from 2 to 13.
        other.setText(std::string("a\x01" "b\x0B" "c\x1F" "d\x7F" "e\tf\fg\nh"));
    }
    kiv::theClipboard->getSystemClipboard();
    focus(b, 2);
    b->clipPaste(ev());
    EXPECT_EQ(b->text(), "<abcde\tf\fg\rh>");
    EXPECT_EQ(selection(b), "13");
    // Only control characters: nothing enters, a beep says so.
    const int beeps = plat::beepCount();
    kiv::theClipboard->open();
    // Set in the internal clipboard directly, without passing through the import, so the paste
    // itself must do the filtering.
    kiv::theClipboard->cString = "\x01\x02";
    focus(b, 2);
    b->clipPaste(ev());
    EXPECT_EQ(b->text(), "<abcde\tf\fg\rh>");
    EXPECT_EQ(plat::beepCount(), beeps + 1);
}

TEST_F(EditorClipboard, PasteOverASelectionAndBeyondTheMaximumLength) {
    kiv::theClipboard->open();
    kiv::theClipboard->cString = "XY";
    kiv::theClipboard->close();
    RecordingEditorRef a = show(plainText({"abcdef"}, 0));
    focus(a, 2, 5);
    a->clipPaste(ev());
    EXPECT_EQ(a->text(), "aXYef");
    EXPECT_EQ(a->hooks, (Log{"close 0", "prepare 2", "setDeleted bcd", "setInserted XY", "close 3", "prepare 4"}));

    // Five characters are there and two more would make seven, above the limit of six. The paste
    // is refused whole, not shortened to one letter. By then the open step is closed and the
    // pending style dropped, but no new step has been prepared.
    a->fieldMaximumLength = 6;
    focus(a, 6);
    int beeps = plat::beepCount();
    a->ephemereStyle = someParams::make("bold", true);
    a->clipPaste(ev());
    EXPECT_EQ(plat::beepCount(), beeps + 1);
    EXPECT_EQ(a->text(), "aXYef");
    EXPECT_EQ(a->hooks, (Log{"close 0"}));
    EXPECT_EQ(a->ephemereStyle, nullptr);
    EXPECT_EQ(selection(a), "6");
}

// A document object whose editor is a text editor (or none).
class TextObject : public plat::Object, public hasEditorABLE {
public:
    explicit TextObject(uiTextEditorRef e) : editor(std::move(e)) {}
    std::shared_ptr<uiEditor> hasEditor(const uiEventRef&) override { return editor; }
    uiTextEditorRef editor;
};

TEST_F(EditorClipboard, PastingCopiedObjectsJoinsTheTextsOfTheirEditors) {
    auto word = [](const std::string& w) {
        auto e = std::make_shared<uiTextEditor>();
        e->changeSrcData(w);
        return e;
    };
    kiv::theClipboard->open();
    kiv::theClipboard->cObj.push_back(plat::Variant(std::make_shared<TextObject>(word("alpha"))));
    // An object without an editor is passed over and leaves no empty paragraph between the two
    // words.
    kiv::theClipboard->cObj.push_back(plat::Variant(std::make_shared<TextObject>(nullptr)));
    kiv::theClipboard->cObj.push_back(plat::Variant(std::make_shared<TextObject>(word("beta"))));
    kiv::theClipboard->close();
    RecordingEditorRef a = show(plainText({""}, 0));
    focus(a, 1);
    a->clipPaste(ev());
    EXPECT_EQ(a->text(), "alpha\rbeta");

    kiv::theClipboard->open();
    kiv::theClipboard->cObj.push_back(plat::Variant(std::make_shared<TextObject>(nullptr)));
    kiv::theClipboard->close();
    int beeps = plat::beepCount();
    a->clipPaste(ev());
    EXPECT_EQ(plat::beepCount(), beeps + 1);
    // Opening empties the clipboard, so this paste finds not even an object.
    kiv::theClipboard->open();
    a->clipPaste(ev());
    EXPECT_EQ(plat::beepCount(), beeps + 2);
    EXPECT_EQ(a->text(), "alpha\rbeta");
}

TEST_F(EditorClipboard, StylesApplyToTheSelectionOrTheNextTypedText) {
    RecordingEditorRef a = show(plainText({"one two"}, 0));
    focus(a, 4);
    // With just a caret, the style waits in ephemereStyle for the next typed character.
    // styleExtract already reports it, though the character before the caret is not bold.
    a->styleApply(ev(), someParams::make("bold", true));
    EXPECT_EQ(a->text(), "one two");  // no character changed
    EXPECT_EQ(a->hooks, (Log{"close 0", "prepare 4"}));
    someParamsRef read = a->styleExtract(ev(), nullptr);
    EXPECT_TRUE(read->thisAsBoolean("bold"));
    canvas->KeyDown("X");
    EXPECT_TRUE(styleAt(a->src, 4)->tBold);
    EXPECT_FALSE(styleAt(a->src, 3)->tBold);

    // On a selection: restyled and recorded with kind 6.
    focus(a, 6, 9);
    // The typed X made the text "oneX two", so 6 to 9 is the last word.
    a->styleApply(ev(), someParams::make("italic", true));
    EXPECT_EQ(a->hooks, (Log{"close 0", "prepare 6", "setDeleted two", "setInserted two", "close 6", "prepare 6"}));
    EXPECT_TRUE(styleAt(a->src, 7)->tItalic);
    EXPECT_EQ(selection(a), "6..9");
    EXPECT_EQ(a->ephemereStyle, nullptr);

    // Out of edition: the whole text, nothing recorded.
    canvas->activateEditor(ev(), nullptr);
    a->hooks.clear();
    // The old selection covered the last word; both ends of the eight characters are checked to
    // show that it no longer matters.
    a->styleApply(ev(), someParams::make("underline", true));
    EXPECT_TRUE(a->hooks.empty());
    EXPECT_TRUE(styleAt(a->src, 1)->tUnderline);
    EXPECT_TRUE(styleAt(a->src, 8)->tUnderline);
}

TEST_F(EditorClipboard, StyleExtractReadsBeforeTheCaretOrAtTheSelection) {
    RecordingEditorRef a = source();
    focus(a, 1);
    EXPECT_TRUE(a->styleExtract(ev(), nullptr)->thisAsBoolean("bold"));  // position 0: the first run
    focus(a, 7);
    EXPECT_FALSE(a->styleExtract(ev(), nullptr)->thisAsBoolean("bold"));
    // As a caret, 7 would read the plain run; the selection starts at 2, in the bold word.
    focus(a, 7, 2);
    EXPECT_TRUE(a->styleExtract(ev(), nullptr)->thisAsBoolean("bold"));
}

TEST_F(EditorClipboard, StyleForceRestylesWholeParagraphs) {
    RecordingEditorRef a = show(plainText({"aaaa", "bbbb", "cccc"}, 0));
    // The paragraphs begin at 1, 6 and 11. The range is widened to whole paragraphs for the
    // restyling and its undo step, hence "prepare 1", while the visible selection stays 3 to 8.
    focus(a, 3, 8);  // middle of the first to the middle of the second
    a->styleForce(ev(), someParams::make("bold", true), false);
    EXPECT_EQ(a->hooks, (Log{"close 0", "prepare 1", "setDeleted aaaa|bbbb", "setInserted aaaa|bbbb", "close 6",
                             "prepare 1"}));
    EXPECT_TRUE(styleAt(a->src, 1)->tBold);
    EXPECT_TRUE(styleAt(a->src, 9)->tBold);
    EXPECT_FALSE(styleAt(a->src, 12)->tBold);
    EXPECT_EQ(selection(a), "3..8");

    // A caret restyles its paragraph and also sets the pending style, so that what is typed next
    // matches.
    focus(a, 12);
    a->styleForce(ev(), someParams::make("italic", true), false);
    EXPECT_EQ(a->hooks[2], "setDeleted cccc");
    EXPECT_NE(a->ephemereStyle, nullptr);

    // The last argument set to true takes in all paragraphs, wherever the caret is, and the
    // pending style is dropped.
    a->styleForce(ev(), someParams::make("underline", true), true);
    EXPECT_EQ(a->hooks.back(), "prepare 1");
    EXPECT_EQ(a->ephemereStyle, nullptr);
    EXPECT_TRUE(styleAt(a->src, 2)->tUnderline);
    EXPECT_TRUE(styleAt(a->src, 14)->tUnderline);
}

TEST_F(EditorClipboard, ChangeSrcEditsTheGivenPresenter) {
    RecordingEditorRef a = source();
    focus(a, 2, 4);
    // Null is ignored and the old text stays in place.
    a->changeSrc(nullptr);
    EXPECT_EQ(a->text(), "Bold plain");
    textPresenterRef other = plainText({"new text"}, 0);
    a->changeSrc(other);
    EXPECT_EQ(a->src, other);
    EXPECT_EQ(selection(a), "9");
    EXPECT_EQ(a->blinkCycle, 3);
    EXPECT_TRUE(a->hooks.empty());
    a->changeSrc(other);
    EXPECT_EQ(selection(a), "9");
}

TEST_F(EditorClipboard, DirectInsertReplacesTheSelection) {
    RecordingEditorRef a = show(plainText({"find me here"}, 0));
    focus(a, 6, 8);
    textObjRef word = textObj::make();
    word->becomesWith("YOU", nullptr);
    a->directInsertReplace(ev(), word);
    EXPECT_EQ(a->text(), "find YOU here");
    EXPECT_EQ(selection(a), "9");
    // Null is refused with an exception rather than taken as a request to delete the selection.
    EXPECT_THROW(a->directInsertReplace(ev(), nullptr), plat::NilObjectException);
}

}  // namespace

namespace {

TEST_F(EditorClipboard, StyleForceOnATextWithoutParagraphsRestylesNothing) {
    // A presenter fresh from make has no paragraph at all. Restyling must notice that before it
    // looks one up; the trace line shows that it took this exit.
    textPresenterRef empty = textPresenter::make();
    RecordingEditorRef a = show(empty);
    editingTest::TraceCatcher t;
    a->styleForce(ev(), someParams::make("bold", true), true);
    EXPECT_TRUE(t.has("OUPS! no chops in that text!!"));
    EXPECT_EQ(a->text(), "");
}

}  // namespace
