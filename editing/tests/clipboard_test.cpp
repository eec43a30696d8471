// The internal clipboard and its exchange with the system clipboard: export
// of plain text, pictures and the marker of this run; import of what another
// application (or another running copy) put there.
#include <gtest/gtest.h>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiLayer.h"
#include "editing/bClipboard.h"
#include "editing/tests/EditingTestSupport.h"
#include "platform/gui/Clipboard.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/base/Strings.h"
#include "platform/core/TextStreams.h"

namespace {

using editingTest::TraceCatcher;

// Replaces the contents of the system clipboard the way a foreign program would. An empty string
// or null picture is skipped, and a call with nothing to put still writes data of a type the
// internal clipboard does not read, so the contents change without becoming importable.
void otherApplicationCopies(const std::string& text, const plat::PictureRef& picture = nullptr,
                            const std::string& marker = "") {
    plat::Clipboard c;
    if (!text.empty()) c.setText(text);
    if (picture) c.setPicture(picture);
    if (!marker.empty()) c.AddRawData(marker, "bClp");
    if (text.empty() && !picture && marker.empty()) c.AddRawData("x", "othr");  // something, but none of ours
    c.Close();
}

textObjRef twoParagraphs() {
    auto t = textObj::make();
    t->becomesWith("Première\rseconde", nullptr);
    return t;
}

// A document view that the clipboard can identify. Its two values differ from what a plain layer
// leaves, -1 and an empty code, so a test can tell that they were really asked for.
class ClipView : public uiLayer, public clipViewABLE {
public:
    int32_t clipViewID() override { return 42; }
    std::string clipViewCode() override { return "zon5"; }
};

// Accepts the focus, which is what lets activateEditor make it the canvas's editor, and ignores
// all else.
class NullEditor : public focusABLE {
public:
    bool focusGetting(const uiEventRef&) override { return true; }
    void focusLoosing(const uiEventRef&) override {}
    bool keyDown(const uiEventRef&, const std::string&) override { return false; }
    void nextBlinking(const uiEventRef&, bool) override {}
    bool mouseWheel(const uiEventRef&, int32_t, int32_t) override { return false; }
};

TEST(InternalClipboard, StyledTextGoesOutAsPlainLinesWithTheMarkerAndStaysAfterRefocus) {
    bClipboard clip;
    clip.open();
    clip.cText = twoParagraphs();
    // Both texts are set to prove the precedence: the export takes the lines of cText and this
    // string must not reach the system.
    clip.cString = "ignored when styled text is there";
    clip.close();

    plat::Clipboard sys;
    EXPECT_EQ(sys.Text(), std::string("Première") + plat::EndOfLine + "seconde");
    EXPECT_TRUE(sys.RawDataAvailable("bClp"));
    // Just the prefix is compared, because a token belonging to the running program follows it.
    EXPECT_EQ(sys.RawData("bClp").substr(0, 2), "OK");
    EXPECT_FALSE(sys.PictureAvailable());

    TraceCatcher t;
    // The marker on the system clipboard is still ours, so the import stops early. Reading the
    // plain text back instead would lose the styles.
    clip.getSystemClipboard();
    EXPECT_TRUE(t.has("   <<< NOPE!! it's my INTERNAL clipboard again..."));
    ASSERT_NE(clip.cText, nullptr);  // still the styled copy
    EXPECT_EQ(clip.cText->xtractData(""), "Première\rseconde");
}

TEST(InternalClipboard, ObjectsOnlyPutJustTheMarkerOutAndSurviveTheNextFocus) {
    bClipboard clip;
    clip.open();
    // Objects have no form another program could read, so the marker is the one thing exported.
    // Without it the next import would take the contents for foreign and empty the clipboard,
    // objects included.
    clip.cObj.push_back(plat::Variant(int32_t(7)));
    clip.cX.push_back(-3);
    clip.cY.push_back(4);
    clip.close();
    plat::Clipboard sys;
    EXPECT_FALSE(sys.TextAvailable());
    EXPECT_FALSE(sys.PictureAvailable());
    EXPECT_TRUE(sys.RawDataAvailable("bClp"));
    clip.getSystemClipboard();
    EXPECT_TRUE(clip.hasObjects());
    EXPECT_TRUE(clip.isSomethingAvailable());
    EXPECT_EQ(clip.cX.size(), 1u);
}

struct ForeignText {
    const char* given;
    const char* imported;
};

TEST(InternalClipboard, ForeignTextEmptiesItAndArrivesWithCarriageReturns) {
    const ForeignText cases[] = {
        {"one\ntwo\nthree", "one\rtwo\rthree"},
        {"dos\r\nlines\r\n", "dos\rlines\r"},
        {"old\rmac", "old\rmac"},
        {"mêlé\n\nœuvre", "mêlé\r\rœuvre"},
    };
    // Several kinds of content are filled in first, so that a leftover beside the imported text
    // shows. A CR LF pair counts as one line end: the 12 characters of the second case arrive as
    // 10, while two line feeds in a row stay two paragraph ends.
    for (const auto& c : cases) {
        bClipboard clip;
        clip.open();
        clip.cText = twoParagraphs();
        clip.cObj.push_back(plat::Variant(int32_t(1)));
        clip.cViewCtx = bGContext::make();
        clip.close();
        otherApplicationCopies(c.given);
        TraceCatcher t;
        clip.getSystemClipboard();
        EXPECT_EQ(clip.cString, c.imported);
        EXPECT_EQ(clip.cText, nullptr);
        EXPECT_FALSE(clip.hasObjects());
        EXPECT_FALSE(clip.hasViewContext());
        EXPECT_TRUE(clip.closeNeeded);
        // The trace tells the length, never the text.
        bool lengthLine = false;
        // The words come from the foreign texts and are looked for in every line in each case, so
        // a new trace message that happens to contain "one", as in "done", would fail here too.
        for (const auto& line : t.lines) {
            EXPECT_EQ(line.find("one"), std::string::npos);
            EXPECT_EQ(line.find("mêlé"), std::string::npos);
            EXPECT_EQ(line.find("dos"), std::string::npos);
            if (line == "   <<< and it has some text!!! [" + std::to_string(plat::Len(c.imported)) + " characters]")
                lengthLine = true;
        }
        EXPECT_TRUE(lengthLine) << c.given;
    }
}

TEST(InternalClipboard, AnotherRunningCopysMarkerDoesNotKeepAStaleClipboard) {
    bClipboard clip;
    clip.open();
    clip.cText = twoParagraphs();
    clip.close();
    // Another copy of the application copied a word: marker "OK", its own token.
    otherApplicationCopies("mot", nullptr, "OKffffffffffffffff");
    // "OK" alone proves nothing: the token behind it must be this run's. Comparing the prefix
    // would keep the old styled text and paste it in place of the word.
    clip.getSystemClipboard();
    EXPECT_EQ(clip.cText, nullptr);
    EXPECT_EQ(clip.cString, "mot");
    // The marker of an earlier version, bare "OK", neither.
    clip.open();
    clip.cString = "stale";
    clip.close();
    otherApplicationCopies("fresh", nullptr, "OK");
    clip.getSystemClipboard();
    EXPECT_EQ(clip.cString, "fresh");
}

TEST(InternalClipboard, PicturesGoOutAndComeIn) {
    plat::PictureRef pic = plat::Picture::NewPicture(8, 5, 32);
    pic->Graphics()->setForeColor(plat::RGB(0, 128, 0));
    pic->Graphics()->FillRect(0, 0, 8, 5);
    bClipboard clip;
    clip.open();
    clip.cPic = pic;
    clip.close();
    {
        plat::Clipboard sys;
        EXPECT_TRUE(sys.PictureAvailable());
        EXPECT_FALSE(sys.TextAvailable());
    }

    plat::PictureRef foreign = plat::Picture::NewPicture(11, 7, 32);
    otherApplicationCopies("", foreign);
    TraceCatcher t;
    clip.getSystemClipboard();
    ASSERT_NE(clip.cPic, nullptr);
    EXPECT_NE(clip.cPic, pic);
    EXPECT_EQ(clip.cPic->Width(), 11);
    EXPECT_EQ(clip.cPic->Height(), 7);
    EXPECT_TRUE(clip.hasPicture());
    EXPECT_FALSE(clip.hasText());
    EXPECT_TRUE(t.has("   ...no text available"));
    EXPECT_TRUE(t.has("   <<< and it has some Picture; Width,Height=[11, 7]"));
}

TEST(InternalClipboard, NothingUsableLeavesItEmpty) {
    bClipboard clip;
    clip.open();
    clip.cString = "mine";
    clip.close();
    otherApplicationCopies("");
    // The old string goes even though nothing replaces it; a paste would otherwise bring back text
    // that the system clipboard no longer holds.
    clip.getSystemClipboard();
    EXPECT_FALSE(clip.isSomethingAvailable());
    EXPECT_EQ(clip.cString, "");
}

TEST(InternalClipboard, TwoClosesAfterOneOpenExportOnce) {
    bClipboard clip;
    clip.open();
    clip.cString = "a\rb";
    TraceCatcher t;
    clip.close();
    otherApplicationCopies("changed meanwhile");
    // The first close cleared closeNeeded, so this one exports nothing; otherwise the old string
    // would overwrite what was copied since.
    clip.close();
    EXPECT_EQ(plat::Clipboard().Text(), "changed meanwhile");
    int closes = 0;
    for (const auto& l : t.lines) closes += l == "bClipboard.close()";
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(clip.closeNeeded);
}

TEST(InternalClipboard, OpeningWithAnEventNotesTheViewAndTheFocusedEditor) {
    plat::Window w("w", 200, 100);
    uiCanvasRef canvas = uiCanvas::make(&w);
    uiEventRef ev = uiEvent::make(canvas.get());
    auto editor = std::make_shared<NullEditor>();
    canvas->activateEditor(ev, editor);
    ASSERT_EQ(canvas->theEditor, editor);

    bClipboard clip;
    canvas->theDocument = uiLayer::make();  // not a document view
    clip.open(ev);
    EXPECT_EQ(clip.cViewID, -1);
    EXPECT_EQ(clip.cViewCode, "");
    EXPECT_FALSE(clip.hasViewContext());
    EXPECT_EQ(clip.editor(), editor);
    EXPECT_FALSE(clip.isSomethingAvailable());  // neither the view nor the editor counts

    auto view = std::make_shared<ClipView>();
    view->ctx = bGContext::make();
    // Marks the context: the clipboard must hold a different object with the same z, so later
    // changes to the view do not reach what was noted.
    view->ctx->z = 2;
    canvas->theDocument = view;
    clip.open(ev);
    EXPECT_EQ(clip.cViewID, 42);
    EXPECT_EQ(clip.cViewCode, "zon5");
    ASSERT_TRUE(clip.hasViewContext());
    EXPECT_NE(clip.cViewCtx, view->ctx);
    EXPECT_EQ(clip.cViewCtx->z, 2);

    // Opening without an event gives no canvas to ask, so the notes of the earlier open are reset
    // rather than kept.
    clip.open();
    EXPECT_EQ(clip.editor(), nullptr);
    EXPECT_EQ(clip.cViewID, -1);
    canvas->activateEditor(ev, nullptr);
}

}  // namespace
