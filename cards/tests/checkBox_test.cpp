// The check box: which values tick it, where its box, tick and hit area
// lie, and a click that writes "x" or " " as a typed, undoable key.
#include <gtest/gtest.h>

#include "CardsTestSupport.h"
#include "editing/undos.h"

namespace cardsTest {
namespace {

// Runs a check box through drawing and clicking and compares its text value, its checked flag and
// the shapes it paints. Drawing sets checked from the value, while a click decides from the value
// itself, so the flag can lag behind until the next drawing. No layout is run here: frame places
// the value by hand, and it has to be called before a box is drawn or clicked. Clicks go through
// mouseDown and mouseUp as in use, so the undo and typing tests act on what a click leaves behind.
class CheckBox : public CardsFixture {
public:
    // A check box of the view, bound, with a value frame at (100, 50), 150 by 20.
    kivFldChoiceRef box(const std::string& value) {
        auto f = templateChoice("z6 fait", value);
        view->newIDforObject(f);
        view->content->add(f);
        frame(f);
        return f;
    }
    static void frame(const kivFldChoiceRef& f) {
        f->myValue->topX = 100;
        f->myValue->topY = 50;
        f->myValue->topW = 150;
        f->myValue->topH = 20;
    }
    void click(const kivFldChoiceRef& f, double releaseX = 110) {
        // The press is 10 units inside the frame on both axes. The release point can be moved by
        // the caller, the press cannot.
        auto press = event(110, 60, true);
        ASSERT_TRUE(f->mouseDown(press));
        f->mouseUp(press, event(releaseX, 60));
        // The frame is put back so that the next press at (110, 60) lands in it, whatever the
        // click did to the value's place.
        frame(f);
    }
    void drawn(const kivFldChoiceRef& f) {
        f->drawValue(event(), std::make_shared<RecordingSurface>(), nullptr);
    }
};

TEST_F(CheckBox, ValuesThatTickTheBox) {
    struct Case {
        const char* value;
        bool ticked;
    } cases[] = {{"", false}, {" ", false}, {"0", false}, {"-", false}, {"x", true},
                 {"X", true}, {"1", true},  {"  ", true}, {"no", true}};
    // Four values leave the box empty: no text, one space, "0" and "-". Any other text here ticks
    // it, even "no" and two spaces, so the value is neither trimmed nor read for its meaning.
    for (const Case& c : cases) {
        auto f = templateChoice("z6 fait", "");
        f->setValue(c.value);
        frame(f);
        auto g = std::make_shared<RecordingSurface>();
        f->drawValue(event(), g, nullptr);
        EXPECT_EQ(f->checked, c.ticked) << "[" << c.value << "]";
        EXPECT_EQ(g->of("poly").size(), c.ticked ? 1u : 0u) << "[" << c.value << "]";
    }
    // No text at all: unticked.
    auto bare = kivFldChoice::make();
    frame(bare);
    // Set to true beforehand, so the check below passes only if the drawing itself clears the
    // flag.
    bare->checked = true;
    drawn(bare);
    EXPECT_FALSE(bare->checked);
}

TEST_F(CheckBox, TheBoxTheTickAndTheHitArea) {
    auto f = templateChoice("z6 fait", "x");
    auto zon6 = LiDB::newLiDBcolorPalette("zon6");
    f->setPalette(zon6);
    frame(f);
    auto g = std::make_shared<RecordingSurface>(), finder = std::make_shared<RecordingSurface>();
    f->drawValue(event(), g, finder);

    const auto fills = g->of("fill");
    ASSERT_EQ(fills.size(), 2u);
    // From the frame (100, 50, 150, 20): 2 units in from the left, 1 down, and a side of 20 - 2 =
    // 18.
    EXPECT_EQ(fills[0].v, (std::vector<double>{102, 51, 18, 18}));
    EXPECT_EQ(fills[0].colour, zon6->blockColor);
    // The inner square leaves a border 2 units wide on each side: 102 + 2, 51 + 2 and 18 - 4 = 14.
    EXPECT_EQ(fills[1].v, (std::vector<double>{104, 53, 14, 14}));
    EXPECT_EQ(fills[1].colour, zon6->cardColor);
    ASSERT_EQ(g->of("pen").size(), 1u);
    EXPECT_EQ(g->of("pen")[0].v[0], 4);
    ASSERT_EQ(g->of("poly").size(), 1u);
    // The tick's last point, (121, 49), goes past the box, whose right edge is at 120 and top at
    // 51.
    EXPECT_EQ(g->of("poly")[0].v, (std::vector<double>{106, 56, 112, 64, 121, 49}));
    EXPECT_EQ(g->of("poly")[0].colour, zon6->textColors[0]);

    ASSERT_EQ(finder->calls.size(), 1u);
    // The finder gets the whole value frame and not just the 18-unit box, so a click to the right
    // of the box counts too. Its colour is the one that leads back to this field.
    EXPECT_EQ(finder->calls[0].v, (std::vector<double>{100, 50, 150, 20}));
    ASSERT_TRUE(f->CLKID);
    EXPECT_EQ(finder->calls[0].colour, f->CLKID->c);
}

TEST_F(CheckBox, AClickTicksTheNextClearsAndUndoBringsTheValueBack) {
    auto f = box("");
    click(f);
    EXPECT_EQ(f->value(), "x");
    drawn(f);
    click(f);
    EXPECT_EQ(f->value(), " ");
    // Takes back the last click alone: " " becomes "x" again, not the empty text from before both
    // clicks.
    undos::doUndo(event());
    EXPECT_EQ(f->value(), "x");
    EXPECT_TRUE(f->myValue->inEdition);
}

TEST_F(CheckBox, AReleaseOutsideTheFieldStillToggles) {
    auto f = box("");
    // The press was inside, and that is enough: where the button is released does not matter.
    click(f, 5000);
    EXPECT_EQ(f->value(), "x");
}

TEST_F(CheckBox, AClickTogglesFromTheValueNotFromTheLastDrawing) {
    auto f = box("");
    click(f);
    drawn(f);
    ASSERT_TRUE(f->checked);
    // The undo empties the value but nothing redraws, so checked is still true. A click that
    // trusted the flag would write " " here.
    undos::doUndo(event());
    ASSERT_EQ(f->value(), "");
    click(f);  // not drawn since the undo
    EXPECT_EQ(f->value(), "x");

    f->setValue("abc");
    click(f);  // drawn ticked last, a ticked value now: cleared
    EXPECT_EQ(f->value(), " ");
    // The reverse case: "-" is drawn, which clears checked, then "yes" is set without a drawing.
    // Going by the flag would write "x", going by the value gives " ".
    f->setValue("-");
    drawn(f);
    f->setValue("yes");
    click(f);
    EXPECT_EQ(f->value(), " ");
}

TEST_F(CheckBox, ALockedBoxTogglesAndATypedKeyStaysOneCharacter) {
    auto f = box("");
    // These flags do not stop a click from toggling the box.
    f->dontEdit = f->dontSelect = true;
    click(f);
    EXPECT_EQ(f->value(), "x");
    // The value is selected whole after the click: a typed key replaces it.
    f->myValue->keyDown(event(), "0");
    EXPECT_EQ(f->value(), "0");
    // With the caret at the end nothing is selected, so "1" would be a second character. The
    // length limit of 1 refuses it and "0" stays.
    f->myValue->selectCaretAtEnd(event());
    f->myValue->keyDown(event(), "1");
    EXPECT_EQ(f->value(), "0");
}

TEST_F(CheckBox, CopiesAndTheStoredForm) {
    auto f = box("x");
    auto copy = std::static_pointer_cast<kivFldChoice>(f->clone());
    auto fresh = std::static_pointer_cast<kivFldChoice>(f->cloneTemplate());
    EXPECT_EQ(copy->value(), "x");
    EXPECT_EQ(fresh->value(), "");
    EXPECT_FALSE(fresh->checked);
    EXPECT_EQ(fresh->myTag->text, "z6 fait");
    // The limit of one character has to survive in a template copy, or its box would accept longer
    // typed text.
    EXPECT_EQ(fresh->myValue->fieldMaximumLength, 1);

    EXPECT_EQ(stored(f, "CLASS").objectAs<pClassID>()->k4, "mFDC");
    auto back = load<kivFldChoice>(reopened(), f->pID()->no());
    EXPECT_EQ(back->value(), "x");
    frame(back);
    drawn(back);
    EXPECT_TRUE(back->checked);
}

}  // namespace
}  // namespace cardsTest
