// The one-line field: frame, colours, label and hit area at the reference
// geometry, the validation and Escape keys, and the whole-text selection on
// focus.
#include "editing/tests/field_fixture.h"
#include "foundation/mathAndGraphics.h"
#include "platform/gui/Beep.h"
#include "platform/core/Exceptions.h"

using namespace edtest;

namespace {

// Expected numbers here follow from place(), which puts the text box at (100, 50), and from a
// width of 35 and a height of 26. Drawing only happens in drawRemote(), so a test that changes the
// text or the focus redraws before it reads pixels.
class Field : public FieldCanvas {
public:
    // A fresh request() goes into each field because construction writes into the parameter
    // object. A width of 0 lets the box follow its text, and the 0 after the height means no
    // length limit.
    uiFieldRef field(int32_t width = 35, const textMetricsRef& label = nullptr) {
        return uiField::make(boss, request(), width, 26, 0, label, 210);
    }
};

}  // namespace

// The request asks for align 3. Construction overwrites that entry in the caller's own object, so
// r itself reads 1 afterwards. Null parameters throw, whereas a null responder is accepted, as the
// lone field in a later test shows.
TEST_F(Field, ConstructionForcesLeftAlignmentAndSetsHueColours) {
    someParamsRef r = request();
    uiFieldRef f = uiField::make(boss, r, 35, 26, 3, nullptr, 210);
    EXPECT_EQ(r->Value("align").int64Value(), 1);
    EXPECT_EQ(f->align, 1);
    EXPECT_TRUE(f->singleLineOnly);
    EXPECT_TRUE(f->src->singleLineOnly);
    EXPECT_FALSE(f->src->wrap);
    EXPECT_EQ(f->fieldMaximumLength, 3);
    EXPECT_EQ(f->marge, 5);
    EXPECT_EQ(f->text(), "");
    EXPECT_EQ(f->colors[0], mathAndGraphics::HSB(210, 20, 30));
    EXPECT_EQ(f->colors[1], mathAndGraphics::HSB(210, 20, 70));
    EXPECT_EQ(f->colors[2], mathAndGraphics::HSB(210, 4, 97));
    EXPECT_THROW(uiField::make(boss, nullptr, 35, 26, 0, nullptr, 210), plat::NilObjectException);
}

TEST_F(Field, FrameLabelAndHitAreaAtTheReferenceGeometry) {
    textMetricsRef label = textMetrics::make("EEE", face("Verdana", 12));
    uiFieldRef f = place(field(35, label));
    f->changeSrcData("12");
    canvas->drawRemote();
    // The pixel checks below depend on this text box, so a mismatch stops the test here. The frame
    // adds the margin of 5 on both sides: x is 100 - 5 = 95 and the width 35 + 10 = 45.
    ASSERT_EQ(f->topX, 100);
    ASSERT_EQ(f->topY, 50);
    ASSERT_EQ(f->topW, 35);
    ASSERT_EQ(f->topH, 18);
    EXPECT_EQ(f->bounds->x(), 95);
    EXPECT_EQ(f->bounds->y(), 47);
    EXPECT_EQ(f->bounds->w(), 45);
    EXPECT_EQ(f->bounds->h(), 24);
    EXPECT_EQ(f->fldWidth(), 45);
    // The hit area spans x 98 to 138 and y 50 to 69: three pixels inside the frame at the left and
    // top, one at the right and bottom. It matches the light interior.
    EXPECT_TRUE(hitAreaIs(f->CLKID->c, 98, 50, 41, 20));

    // Outline, inner band on the top and left edges, light interior.
    EXPECT_EQ(viewPixel(95, 47), f->colors[0]);
    // Bottom right corner of the outline: 95 + 45 - 1 = 139 and 47 + 24 - 1 = 70.
    EXPECT_EQ(viewPixel(139, 70), f->colors[0]);
    EXPECT_EQ(viewPixel(96, 48), f->colors[1]);
    EXPECT_EQ(viewPixel(97, 60), f->colors[1]);
    EXPECT_EQ(viewPixel(130, 52), f->colors[2]);
    EXPECT_EQ(viewPixel(138, 69), f->colors[2]);

    // The label stands on the baseline 3 pixels above the frame.
    const plat::Color white(255, 255, 255);
    // The two rows directly above the frame must be blank, 30 x 2 = 60 white pixels. In the five
    // rows above those, fewer than 150 white pixels means that glyphs were drawn.
    EXPECT_EQ(count(white, 95, 45, 30, 2), 60);
    EXPECT_LT(count(white, 95, 40, 30, 5), 150);
}

TEST_F(Field, InteriorIsWhiteWhileEditedAndLightAfterEscape) {
    uiFieldRef f = place(field());
    canvas->activateEditor(ev(), f->asFocusABLE());
    canvas->drawRemote();
    EXPECT_EQ(viewPixel(130, 52), plat::Color(255, 255, 255));
    // Escape goes through the canvas here, since the canvas holds the focus that has to be
    // dropped. The responder hears nothing, unlike with the validation keys.
    EXPECT_TRUE(canvas->KeyDown(std::string(1, char(27))));
    EXPECT_EQ(canvas->theEditor, nullptr);
    EXPECT_FALSE(f->inEdition);
    canvas->drawRemote();
    EXPECT_EQ(viewPixel(130, 52), f->colors[2]);
    EXPECT_TRUE(boss->senders.empty());
}

TEST_F(Field, ValidationKeysTellTheResponderOnceUnlessPropagationIsStopped) {
    uiFieldRef f = place(field());
    // Tab, return, line feed and the code 3 behave alike. The senders are cleared on each pass, so
    // a count of 1 belongs to the current key.
    for (const char code : {char(9), char(13), char(10), char(3)}) {
        SCOPED_TRACE(int(code));
        boss->senders.clear();
        f->dontPropagate = false;
        EXPECT_TRUE(f->keyDown(ev(), std::string(1, code)));
        ASSERT_EQ(boss->senders.size(), 1u);
        EXPECT_EQ(boss->senders[0], f);
        EXPECT_TRUE(boss->values[0].isNil());
        f->dontPropagate = true;
        EXPECT_FALSE(f->keyDown(ev(), std::string(1, code)));
        // Still 1 from the first press: with dontPropagate set, the key is reported as not taken
        // and no second call is made.
        EXPECT_EQ(boss->senders.size(), 1u);
    }
    // The same flag holds back Escape: the key is refused and the field stays the canvas's editor.
    f->dontPropagate = true;
    canvas->activateEditor(ev(), f->asFocusABLE());
    EXPECT_FALSE(f->keyDown(ev(), std::string(1, char(27))));
    EXPECT_EQ(canvas->theEditor, f->asFocusABLE());
}

TEST_F(Field, OtherKeysAreTakenWithoutTellingAnyone) {
    uiFieldRef f = place(field());
    f->changeSrcData("12");
    uiEventRef e = ev();
    e->commandDown = true;
    EXPECT_TRUE(f->keyDown(e, "a"));
    // ev() hands out the canvas's own event object, so the modifier has to be reset or it would
    // affect the next key.
    e->commandDown = false;
    EXPECT_TRUE(f->keyDown(e, std::string(1, char(1))));
    EXPECT_EQ(f->text(), "12");
    EXPECT_TRUE(boss->senders.empty());

    // Without a responder the validation keys are still taken.
    uiFieldRef lone = place(uiField::make(nullptr, request(), 35, 26, 0, nullptr, 210), 100, 120);
    EXPECT_TRUE(lone->keyDown(ev(), std::string(1, char(13))));
}

TEST_F(Field, FocusSelectsTheWholeText) {
    struct Case {
        std::string text;
        int32_t end;
    };
    // Positions count from 1 and name the place before a character, so two characters end at 3.
    // Empty text gives 1 to 1, which still counts as an active selection.
    for (const Case& c : {Case{"12", 3}, Case{"", 1}}) {
        SCOPED_TRACE(c.text);
        uiFieldRef f = place(field());
        f->changeSrcData(c.text);
        canvas->activateEditor(ev(), f->asFocusABLE());
        EXPECT_TRUE(f->inEdition);
        EXPECT_EQ(f->chBegin->ch, 1);
        EXPECT_EQ(f->chEnd->ch, c.end);
        EXPECT_FALSE(f->chEnd->inactive);
        // Gives up the focus so that the next pass starts without an editor.
        canvas->activateEditor(ev(), nullptr);
    }
}

TEST_F(Field, AnOwnerThatRefusesKeepsTheFieldOutOfEdition) {
    uiFieldRef f = field();
    f->resp = owner;
    owner->accepts = false;
    place(f);
    canvas->activateEditor(ev(), f->asFocusABLE());
    EXPECT_EQ(canvas->theEditor, nullptr);
    EXPECT_FALSE(f->inEdition);
}

TEST_F(Field, WithoutFixedWidthTheBoxFollowsTheText) {
    uiFieldRef f = place(field(0));
    f->changeSrcData("a longer entry");
    EXPECT_GT(f->topW, 35);
    // The frame adds the margin of 5 on both sides, hence 10.
    EXPECT_EQ(f->fldWidth(), plat::toInt32(f->topW) + 10);
}

TEST_F(Field, MaximumLengthRefusesAFurtherCharacterButLetsASelectionBeReplaced) {
    uiFieldRef f = place(uiField::make(boss, request(), 35, 26, 3, nullptr, 210));
    f->changeSrcData("123");
    canvas->activateEditor(ev(), f->asFocusABLE());
    ASSERT_EQ(selection(f), "1..4");
    // Focus has selected all three characters, so the typed one replaces them and the length
    // becomes 3 - 3 + 1 = 1, within the limit.
    EXPECT_TRUE(f->keyDown(ev(), "7"));
    EXPECT_EQ(f->text(), "7");
    f->changeSrcData("123");
    const int beeps = plat::beepCount();
    // With no selection to replace, a fourth character would exceed 3. The key still counts as
    // taken, but the text stays and one beep sounds, measured as a difference from the earlier
    // count.
    EXPECT_TRUE(f->keyDown(ev(), "4"));
    EXPECT_EQ(f->text(), "123");
    EXPECT_EQ(plat::beepCount(), beeps + 1);

    // No limit at 0.
    uiFieldRef open = place(field(), 100, 120);
    open->changeSrcData("123");
    canvas->activateEditor(ev(), open->asFocusABLE());
    // Drops the selection made on focus. Otherwise "4" would replace "123" instead of being
    // appended.
    open->selectCaretAtEnd(ev());
    EXPECT_TRUE(open->keyDown(ev(), "4"));
    EXPECT_EQ(open->text(), "1234");
    EXPECT_TRUE(boss->senders.empty());
}
