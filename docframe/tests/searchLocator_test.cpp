// The search locator: its editor and the document object owning it, the
// whole position taken from another locator, and weak hold of both.
#include <gtest/gtest.h>

#include "docframe/SearchLocator.h"
#include "docframe/kivObject.h"
#include "editing/uiTextEditor.h"
#include "foundation/bPoint.h"
#include "platform/core/Exceptions.h"
#include "text/layout/textPresenter.h"
#include "text/model/textStyle.h"

namespace {

// The locator holds its editor weakly, so a caller that wants to read it back must keep the
// returned reference. The owner goes into resp, the link by which the locator finds its object;
// null is a permitted owner.
uiTextEditorRef editorOwnedBy(const uiSpriteRef& owner) {
    auto text = textPresenter::make();
    auto editor = uiTextEditor::make(text, bPoint::make(0, 0), 1);
    editor->resp = owner;
    return editor;
}

TEST(SearchLocator, TheObjectIsTheEditorsOwnerOnlyWhenItIsADocumentObject) {
    auto object = kivObject::make();
    // A live owner that is no kivObject: the locator must give a null object here, just as it does
    // for an absent owner.
    auto sprite = std::make_shared<uiSprite>();
    struct Case {
        const char* what;
        uiSpriteRef owner;
        bool hasEditor;
        bool objectExpected;
    };
    const Case cases[] = {
        {"an object's editor", object, true, true},
        {"an editor of the interface layer", sprite, true, false},
        {"an editor without owner", nullptr, true, false},
        {"no editor", nullptr, false, false},
    };
    for (const auto& c : cases) {
        auto locator = SearchLocator::make();
        // Each case starts from a locator that held an earlier search's object.
        auto earlier = kivObject::make();
        // This editor is a temporary that dies with the statement, while earlier lives on. The
        // object is still found afterwards, so it is held separately and not reached through the
        // editor. The second call must therefore replace or clear it, or the three cases expecting
        // null would see earlier.
        locator->setEditorAndObj(editorOwnedBy(earlier));
        ASSERT_EQ(locator->object(), earlier);
        // Kept in a local so that the weak hold can still yield it in the comparisons below.
        auto editor = c.hasEditor ? editorOwnedBy(c.owner) : nullptr;
        locator->setEditorAndObj(editor);
        EXPECT_EQ(locator->editor(), editor) << c.what;
        EXPECT_EQ(locator->object(), c.objectExpected ? object : nullptr) << c.what;
    }
}

TEST(SearchLocator, BecomesTakesTheEditorThenTheWholePosition) {
    auto object = kivObject::make();
    auto editor = editorOwnedBy(object);
    auto from = textLocator::make();
    from->src = textPresenter::make();
    from->ch = 12;
    from->wrapLine = 3;
    from->x = 4.5;
    from->y = 17;
    from->h = 14;
    from->inactive = true;
    from->pgiNo = -999;
    from->peekTxStyle = textStyle::make();

    auto locator = SearchLocator::make();
    locator->ch = 1;
    locator->becomes(editor, from);
    EXPECT_EQ(locator->editor(), editor);
    EXPECT_EQ(locator->object(), object);
    EXPECT_EQ(locator->src, from->src);
    EXPECT_EQ(locator->ch, 12);
    EXPECT_EQ(locator->wrapLine, 3);
    EXPECT_DOUBLE_EQ(locator->x, 4.5);
    EXPECT_DOUBLE_EQ(locator->y, 17);
    EXPECT_DOUBLE_EQ(locator->h, 14);
    EXPECT_TRUE(locator->inactive);
    EXPECT_EQ(locator->pgiNo, -999);
    EXPECT_EQ(locator->peekTxStyle, from->peekTxStyle);

    // A missing position changes nothing, the editor included.
    EXPECT_THROW(locator->becomes(editorOwnedBy(nullptr), nullptr), plat::NilObjectException);
    // The failing call was given a temporary editor. Had that been stored before the exception, it
    // would have expired by now and editor() would return null instead of the first editor.
    EXPECT_EQ(locator->editor(), editor);
    EXPECT_EQ(locator->ch, 12);
}

TEST(SearchLocator, AReleasedEditorAndObjectAreNoLongerHeld) {
    auto locator = SearchLocator::make();
    std::weak_ptr<uiTextEditor> editorSeen;
    std::weak_ptr<kivObject> objectSeen;
    {
        // These locals own the editor and the object. Leaving the block must destroy both, which
        // would fail if the locator shared in their ownership.
        auto object = kivObject::make();
        auto editor = editorOwnedBy(object);
        auto position = textLocator::make();
        position->ch = 5;
        locator->becomes(editor, position);
        editorSeen = editor;
        objectSeen = object;
        ASSERT_EQ(locator->editor(), editor);
    }
    EXPECT_TRUE(editorSeen.expired());
    EXPECT_TRUE(objectSeen.expired());
    EXPECT_EQ(locator->editor(), nullptr);
    EXPECT_EQ(locator->object(), nullptr);
    // The position object is gone as well, but its number was copied into the locator, so 5
    // remains.
    EXPECT_EQ(locator->ch, 5);
}

}  // namespace
