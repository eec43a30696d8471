// The editor base on a canvas: the focus, the defaults and the key road.
#include "editor_fixture.h"

using namespace edtest;

namespace {

// A layer that records the keys offered to it.
class KeyLayer : public uiLayer {
public:
    Log* log = nullptr;
    bool keyDown(const uiEventRef&, const std::string& key) override {
        log->push_back("layer key " + key);
        return true;
    }
};

class Base : public EditorCanvas {};

TEST_F(Base, ADefaultEditorRefusesTheFocusAndAnswersNothing) {
    auto text = show(plainText({"abc"}, 0));
    canvas->activateEditor(canvas->eventDraw, text->asFocusABLE());
    ASSERT_TRUE(text->inEdition);
    auto plain = std::make_shared<uiEditor>();
    canvas->activateEditor(canvas->eventDraw, plain->asFocusABLE());
    EXPECT_EQ(canvas->theEditor, nullptr);  // the previous editor lost it all the same
    EXPECT_FALSE(text->inEdition);
    EXPECT_FALSE(plain->isSomethingSelected());
    EXPECT_FALSE(plain->isSomethingThere());
    EXPECT_EQ(plain->caret(), nullptr);
    EXPECT_FALSE(plain->isMine(plat::Variant(plain)));
    EXPECT_EQ(plain->styleExtract(canvas->eventDraw, nullptr), nullptr);
    EXPECT_FALSE(plain->keyDown(canvas->eventDraw, "a"));
    EXPECT_FALSE(plain->mouseWheel(canvas->eventDraw, 0, 1));
}

TEST_F(Base, ActivatingTheActiveEditorAgainSendsNothing) {
    auto e = show(plainText({"abc"}, 0));
    canvas->activateEditor(canvas->eventDraw, e->asFocusABLE());
    e->hooks.clear();
    log.clear();
    canvas->activateEditor(canvas->eventDraw, e->asFocusABLE());
    EXPECT_TRUE(e->hooks.empty());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(canvas->theEditor, e->asFocusABLE());
}

TEST_F(Base, AKeyTheEditorDoesNotTakeGoesOnToTheLayers) {
    auto layer = std::make_shared<KeyLayer>();
    layer->log = &log;
    canvas->theInterface = layer;
    auto e = std::make_shared<uiTextEditor>();
    e->changeSrcData("abc");
    e->resp = owner;
    canvas->activateEditor(canvas->eventDraw, e->asFocusABLE());
    log.clear();
    canvas->KeyDown("\t");  // the editor hands Tab to its owner, which does not take it
    EXPECT_EQ(log, (Log{"layer key \t"}));
    EXPECT_EQ(e->text(), "abc");
}

}  // namespace
