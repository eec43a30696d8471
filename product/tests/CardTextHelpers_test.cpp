// The two helpers of card fields: a stored text made in a locked style, and
// the placing of a field's editor with the height it answers.
#include <gtest/gtest.h>

#include "editing/uiTextEditor.h"
#include "productTestSupport.h"
#include "text/model/paragObj.h"

namespace {

class CardTextHelpers : public ::testing::Test {
protected:
    void SetUp() override { productTest::startProduct(1); }
    void TearDown() override { globDrel::theApplicationLanguage = 0; }

    static std::string styleAt(const textObjRef& t, int position, const char* key) {
        return t->styleExtract(nullptr, position, nullptr)->Value(key).stringValue();
    }
};

TEST_F(CardTextHelpers, ATextMadeForAFieldHasOneParagraphPerPieceInTheLockedStyle) {
    pTextPresenterRef t = globLiDB::pTP("Le titre\rdeux\r\rfin", globDrel::styOthers);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->chops.size(), 4u);
    EXPECT_EQ(t->xtractData("|"), "Le titre|deux||fin");
    for (int position : {1, 10, 16}) {
        EXPECT_EQ(styleAt(t, position, "font"), globDrel::theFontWriting) << position;
        EXPECT_EQ(styleAt(t, position, "size"), "14") << position;
    }
    EXPECT_EQ(t->lockStyle(), 1);
    EXPECT_FALSE(t->cacheExpected());

    // Later requests keep the font and size but change bold and colour.
    someParamsRef request = someParams::make("font", "DejaVu Sans Mono", "size", 40, "bold", true, "color",
                                             plat::Color(200, 0, 0));
    t->pasteStyle(1, t->length(), request);
    EXPECT_EQ(styleAt(t, 1, "font"), globDrel::theFontWriting);
    EXPECT_EQ(styleAt(t, 1, "size"), "14");
    EXPECT_EQ(styleAt(t, 1, "bold"), "True");
    EXPECT_EQ(t->styleExtract(nullptr, 1, nullptr)->Value("color"), plat::Variant(plat::Color(200, 0, 0)));

    // Without a style the text keeps its own defaults, locked all the same.
    pTextPresenterRef plain = globLiDB::pTP("a\rb", nullptr);
    EXPECT_EQ(plain->chops.size(), 2u);
    EXPECT_EQ(plain->lockStyle(), 1);
    EXPECT_NE(globLiDB::pTP("", nullptr), nullptr);
}

TEST_F(CardTextHelpers, AFieldEditorTakesItsPlaceAndAnswersItsHeight) {
    EXPECT_EQ(globLiDB::moveAndResizeTextEditor(nullptr, 1, 2, 3, 4, true), 0);

    pTextPresenterRef text = globLiDB::pTP("Un mot", globDrel::styOthers);
    uiTextEditorRef editor = uiTextEditor::make(text, bPoint::make(0, 0), 1);
    editor->minDim->becomes(50, 30);
    // Height 0 keeps the least height of 30; one short line is lower than that.
    double h = globLiDB::moveAndResizeTextEditor(editor, 12, 34, 124, 0, true);
    EXPECT_EQ(h, 30);
    EXPECT_EQ(editor->minDim->x, 124);
    EXPECT_EQ(editor->minDim->y, 30);
    EXPECT_EQ(editor->loc->x, 12);
    EXPECT_EQ(editor->loc->y, 34);
    EXPECT_TRUE(text->wrap);
    EXPECT_EQ(text->width, 124);

    // A text taller than the least height: the text's height.
    text->becomesWith("un\rdeux\rtrois\rquatre\rcinq", nullptr);
    h = globLiDB::moveAndResizeTextEditor(editor, 12, 34, 124, 0, true);
    EXPECT_GT(h, 30);
    EXPECT_EQ(h, text->height);

    // The same width leaves the wrap flag as it was, whatever is asked.
    h = globLiDB::moveAndResizeTextEditor(editor, 0, 0, 124, 10, false);
    EXPECT_TRUE(text->wrap);
    EXPECT_EQ(h, text->height);
    // A new width takes the flag asked.
    globLiDB::moveAndResizeTextEditor(editor, 0, 0, 200, 10, false);
    EXPECT_FALSE(text->wrap);
    EXPECT_EQ(text->width, 200);
}

}  // namespace
