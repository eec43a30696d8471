// The index row opener, as the document's tools drive it: with the
// text-editing tool one click opens the row's card, with the selection tool a
// double click; Return never opens it; the release may fall anywhere.
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "canvas/uiCanvas.h"
#include "cards/drelDecoratorIndex.h"

namespace cardsTest {
namespace {

class RowOpener : public CardsFixture {
public:
    void SetUp() override {
        CardsFixture::SetUp();
        canvas->setSize(400, 300);
        canvas->checkWindowResize();
        sheet = std::make_shared<FakeSheet>();
        deco = drelDecoratorIndex::make(sheet, sheet->paper, listOf({"z3newlb"}), widthsOf({0}), 0, "");
        card = cardOf({{"z3newlb", "Fox"}});
        sheet->list->add(card);
        deco->arrange();
        deco->draw(event(), std::make_shared<RecordingSurface>(), nullptr);
    }
    // The row's hit colour in the canvas's hit picture, as the last drawing
    // left it (a frame tick meanwhile redraws the canvas without the row).
    void paintRow() {
        auto finder = bGraphics::make();
        finder->use(canvas->bufferFinder, nullptr);
        finder->setForeColor(card->CLKID->c);
        finder->fillRect(10, 10, 100, 20);
    }
    uiEventRef pressOn(const uiSpriteRef& sprite) {
        auto ev = event(20, 20, true);
        ev->sp = sprite;
        return ev;
    }
    // The text-editing tool's press: the pressed object's editor is offered
    // the focus, then takes the press unless the object takes it itself.
    bool textToolPress(const uiEventRef& ev) {
        auto object = std::dynamic_pointer_cast<kivObject>(ev->sp);
        std::shared_ptr<uiEditor> editor = object ? object->hasEditor(ev) : nullptr;
        if (!editor) return false;
        canvas->activateEditor(ev, editor->asFocusABLE());
        ev->target = editor;
        return editor->mouseDown(ev);
    }
    bool hitPictureHasTheRow() { return canvas->locateInFinder(20, 20) == card; }

    FakeSheetRef sheet;
    drelDecoratorIndexRef deco;
    kivRecordRef card;
};

TEST_F(RowOpener, WithTheTextToolOneClickOpensTheCardAndWipesTheHitPicture) {
    // An editor that had the focus loses it.
    auto other = templateText("z3 desc", "tall");
    other->myView = view;
    canvas->activateEditor(event(), other->myValue->asFocusABLE());
    ASSERT_TRUE(other->myValue->inEdition);
    paintRow();
    ASSERT_TRUE(hitPictureHasTheRow());

    auto press = pressOn(card);
    ASSERT_TRUE(textToolPress(press));
    EXPECT_FALSE(canvas->theEditor);
    EXPECT_FALSE(other->myValue->inEdition);
    EXPECT_TRUE(sheet->shown.empty());
    press->target->mouseUp(press, event(500, 400));  // released far off the row
    EXPECT_EQ(sheet->shown, (std::vector<kivRecordRef>{card}));
    EXPECT_FALSE(hitPictureHasTheRow());
}

TEST_F(RowOpener, TheSelectToolOpensOnADoubleClickOnly) {
    // A single press with the selection tool never asks the card for its editor.
    EXPECT_TRUE(sheet->shown.empty());
    // The double click replays a press and a release on the card's editor with one event.
    auto second = pressOn(card);
    canvas->activateEditor(second, nullptr);
    std::shared_ptr<uiEditor> editor = card->hasEditor(second);
    ASSERT_EQ(editor, deco->trickOpener);
    ASSERT_TRUE(editor->mouseDown(second));
    editor->mouseUp(second, second);
    EXPECT_EQ(sheet->shown, (std::vector<kivRecordRef>{card}));
}

TEST_F(RowOpener, ReturnIsRefusedAndAnotherSpriteOpensNothing) {
    // Return with the card selected offers the opener the focus: refused.
    canvas->activateEditor(event(), deco->trickOpener->asFocusABLE());
    EXPECT_FALSE(canvas->theEditor);
    EXPECT_FALSE(deco->trickOpener->keyDown(event(), "\r"));
    EXPECT_TRUE(sheet->shown.empty());

    auto press = pressOn(templateText("z3 desc", "a field"));
    paintRow();
    deco->trickOpener->mouseUp(press, event());
    auto none = pressOn(nullptr);
    deco->trickOpener->mouseUp(none, event());
    EXPECT_TRUE(sheet->shown.empty());
    EXPECT_TRUE(hitPictureHasTheRow());
}

}  // namespace
}  // namespace cardsTest
