// The field base: name matching in both editions, the tag refresh, the
// little buttons' places and the drawing order of backgrounds and halo.
#include <gtest/gtest.h>

#include "CardsTestSupport.h"
#include "foundation/mathAndGraphics.h"

namespace cardsTest {
namespace {

// Checks what the fields share whatever their kind, once per edition: the names they answer to,
// how the tag follows the label, and what draw paints and in which order. Names are resolved
// through the texts of the current edition, so lang has to be set before the rest of the fixture.
// Drawing goes to recording surfaces, one for the picture and one for the finder, and the tests
// compare the recorded calls. The last test watches the other direction, from a changed value
// through its field to the view.
class FieldBase : public CardsFixture, public ::testing::WithParamInterface<int> {
public:
    void SetUp() override {
        // Comes before the base SetUp so that whatever it builds already sees the edition under
        // test.
        lang = GetParam();
        CardsFixture::SetUp();
    }
};

INSTANTIATE_TEST_SUITE_P(BothEditions, FieldBase, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "French"; });

std::string upper(const std::string& s) {
    std::string r = s;
    // Works byte by byte, so it is meant for plain letters. The cast is needed because toupper is
    // undefined for a negative char, which the bytes of an accented letter can be.
    for (char& c : r) c = char(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

TEST_P(FieldBase, AFieldAnswersToItsTagItsLabelAndTheirTexts) {
    const std::string desc = globDrel::MU("z3 sitper");  // "Personal Situation" / "Situation personnelle"
    // 1 - lang swaps the editions: 0 asks for the French text, 1 for the English one.
    const std::string other = globDrel::MU("z3 sitper", 1 - lang);
    // If MU gave the key itself back, the label cases below would merely test the tag a second
    // time.
    ASSERT_NE(desc, "z3 sitper");

    auto keyed = templateText("z3 sitper", "");
    auto apostrophes = templateText("", "");
    // The bytes E2 80 99 are the typographic apostrophe in UTF-8. The literal is split after them
    // because the "a" and "e" that follow are hex digits and would be read as part of the escape.
    apostrophes->myLabel->changeSrcData("L\xE2\x80\x99" "ami d\xE2\x80\x99" "enfance");
    auto typedAsKeyText = templateText("", "");
    // This field has no tag. It can answer to "z3 qua" only because its label equals that key's
    // text in the current edition.
    typedAsKeyText->myLabel->changeSrcData(globDrel::MU("z3 qua"));
    auto retyped = templateText("z3 sitper", "");
    // The label no longer matches the tag, so this field should answer both to the text of its key
    // and to what was typed over it.
    retyped->myLabel->changeSrcData("Zorro");

    struct Case {
        kivFieldRef field;
        std::string name;
        bool answers;
        const char* why;
    } cases[] = {
        {keyed, "z3 sitper", true, "the tag"},
        {keyed, "Z3 SITPER", true, "the tag in another case"},
        {keyed, desc, true, "the label"},
        {keyed, upper(desc), true, "the label in another case"},
        {keyed, other, false, "the label of the other edition"},
        {keyed, "Personal", false, "a part of the label"},
        {apostrophes, "L'ami d\xE2\x80\x99" "enfance", true, "the first apostrophe plain"},
        {apostrophes, "l'AMI D\xE2\x80\x99" "ENFANCE", true, "the first apostrophe plain, another case"},
        {apostrophes, "L\xE2\x80\x99" "ami d\xE2\x80\x99" "enfance", false, "both apostrophes typographic"},
        {apostrophes, "L'ami d'enfance", false, "both apostrophes plain"},
        {typedAsKeyText, "z3 qua", true, "a key whose text is the label"},
        {typedAsKeyText, "z3 def", false, "a key with another text"},
        {retyped, desc, true, "the text of the tag's key"},
        {retyped, "Zorro", true, "the retyped label"},
        {retyped, other, false, "the text of the tag's key in the other edition"},
    };
    // The apostrophe cases fix a narrow rule: a name matches with the first apostrophe plain and
    // the second typographic, and neither with both plain nor with both typographic.
    for (const Case& c : cases) EXPECT_EQ(c.field->isLabel(c.name), c.answers) << c.why << ": " << c.name;
}

TEST_P(FieldBase, LeavingAFieldGivesItTheKeyOfItsLabelOrNone) {
    auto f = templateText("z3 sitper", "");
    // The label still shows the text of "z3 sitper", so leaving the field has to rebuild the tag
    // from it and drop this wrong value.
    f->myTag->text = "stale";
    f->focusLoosing(event());
    EXPECT_EQ(f->myTag->text, "z3 sitper");

    f->myLabel->changeSrcData(globDrel::MU("z3 qua"));
    f->focusLoosing(event());
    EXPECT_EQ(f->myTag->text, "z3 qua");

    // Two keys share the text "Physical Description": for a field of no
    // sheet, whose own key has another text, the first defined wins.
    f->myLabel->changeSrcData(globDrel::MU("z3 desc"));
    f->focusLoosing(event());
    EXPECT_EQ(f->myTag->text, "exPHYSIQUE");

    f->myLabel->changeSrcData("Mon chat Zorro");
    f->focusLoosing(event());
    // A label that is no key's text empties the tag. The old key is not kept, so the field stops
    // answering to it.
    EXPECT_EQ(f->myTag->text, "");
    EXPECT_FALSE(f->isLabel("z3 sitper"));
}

// A little button that notes where it was drawn.
class NotedButton : public btnLiCircle {
public:
    NotedButton() : btnLiCircle(nullptr, 0, 14, "i", 0, 0) {}
    void drawAt(const uiEventRef&, const bGraphicsRef&, const bGraphicsRef&, double x, double y) override {
        // Each drawing adds a centre, so index 0 belongs to the first drawing and index 1 to the
        // second.
        centres.emplace_back(x, y);
    }
    std::vector<std::pair<double, double>> centres;
};

TEST_P(FieldBase, LittleButtonsStandRightToLeftFromTheTopRightCorner) {
    auto f = templateText("z3 desc", "");
    auto first = std::make_shared<NotedButton>(), last = std::make_shared<NotedButton>();
    auto g = std::make_shared<RecordingSurface>();

    f->btnLittle = {first, last};
    // Set by hand to fix the corner: the right edge is 100 + 200 = 300 and the top is 50.
    f->selectBounds = bRect::make(100, 50, 200, 40);
    f->draw(event(), g, nullptr);
    ASSERT_EQ(last->centres.size(), 1u);
    // The last button in the list stands nearest the corner, 9 units in from 300 and 5 below 50.
    // The one before it is 18 further left: the button's 14 plus a spacing of 4.
    EXPECT_EQ(last->centres[0], std::make_pair(291.0, 55.0));
    EXPECT_EQ(first->centres[0], std::make_pair(273.0, 55.0));

    // A nil entry leaves a gap of twice the spacing.
    f->btnLittle = {first, nullptr, last};
    f->drawLiButtons(event(), 300, 50, 4, g, nullptr);
    EXPECT_EQ(last->centres[1], std::make_pair(291.0, 55.0));
    // The nil entry moves the first button from 273 to 265, that is 2 * 4 = 8 more to the left.
    EXPECT_EQ(first->centres[1], std::make_pair(265.0, 55.0));
}

// What a field paints under its label and its value, and its halo.
TEST_P(FieldBase, BackgroundsAndHaloFollowTheFlags) {
    // Two palettes are needed: zon3 is the one given to the field, zon1 the one expected when
    // setPalette was not called.
    auto zon3 = LiDB::newLiDBcolorPalette("zon3");
    auto zon1 = LiDB::newLiDBcolorPalette("zon1");
    const plat::Color white(255, 255, 255);
    struct Case {
        const char* what;
        bool clear, noLabel, editLabel, printing, palette;
        std::vector<plat::Color> fills;  // the backgrounds, in order
    } cases[] = {
        {"plain", false, false, false, false, true, {}},
        {"cleared underneath", true, false, false, false, true, {zon3->cardColor, zon3->cardColor}},
        {"cleared, without label", true, true, false, false, true, {zon3->cardColor}},
        {"label being edited", false, false, true, false, true, {zon3->cardColorLT}},
        {"label edited on paper", true, false, true, true, true, {white, zon3->cardColor}},
        {"never given a palette", true, false, false, false, false, {zon1->cardColor, zon1->cardColor}},
    };
    // Clearing paints one background under the label and one under the value, so hiding the label
    // leaves one. A label being edited gets its own background even without clearing: the lighter
    // card colour on screen, white on paper.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = templateText("z3 desc", "tall", 40);
        f->moveAndResizeLabel(10, 30, 200, 0);
        f->moveAndResize(10, 60, 200, 0);
        f->doClearUnderneath = c.clear;
        f->dontShowLabel = c.noLabel;
        f->myLabel->inEdition = c.editLabel;
        if (c.palette) f->setPalette(zon3);
        auto g = std::make_shared<RecordingSurface>();
        g->forPrinting = c.printing;
        f->draw(event(), g, nullptr);
        std::vector<plat::Color> fills;
        // The label's own caret and selection are the text editor's.
        for (const auto& d : g->of("fill"))
            if (d.colour != f->myLabel->colorCaret && d.colour != f->myLabel->colorSelection) fills.push_back(d.colour);
        EXPECT_EQ(fills, c.fills);
        // The row with an edited label is left out because back() reads the unfiltered list, where
        // the editor's caret and selection are fills too.
        if (c.clear && !c.editLabel) {
            // The value's background is its bounds grown by one unit.
            const Drawn last = g->of("fill").back();
            EXPECT_EQ(last.v, (std::vector<double>{f->bounds->x() - 1, f->bounds->y() - 1, f->bounds->w() + 2,
                                                   f->bounds->h() + 2}));
        }
    }
}

TEST_P(FieldBase, AHiddenFieldDrawsNothingAndTheHaloNeedsTheFinder) {
    auto f = templateText("z3 desc", "tall");
    f->moveAndResize(10, 60, 200, 0);
    // The field is selected from the start, so the hidden case shows that hidden wins over the
    // selection.
    f->setSelected(true);
    auto finder = std::make_shared<RecordingSurface>();

    auto g = std::make_shared<RecordingSurface>();
    f->hidden = true;
    f->draw(event(), g, finder);
    EXPECT_TRUE(g->calls.empty());
    EXPECT_TRUE(finder->calls.empty());

    f->hidden = false;
    // A new surface, so that the counts below start from nothing.
    g = std::make_shared<RecordingSurface>();
    f->draw(event(), g, nullptr);
    EXPECT_TRUE(g->of("halo").empty());
    // Same surface as the drawing without a finder, so a count of 1 means that this second drawing
    // alone made the halo.
    f->draw(event(), g, finder);
    ASSERT_EQ(g->of("halo").size(), 1u);
    const auto& sb = *f->selectBounds;
    // The halo stands 4 units out, grown by one more by the halo drawing itself.
    EXPECT_EQ(g->of("halo")[0].v, (std::vector<double>{sb.x() - 5, sb.y() - 5, sb.w() + 10, sb.h() + 10}));
}

TEST_P(FieldBase, ASizeChangeIsToldToTheViewAndAnEqualSizeIsNot) {
    struct NotingView : public docframeTest::TestView {
        void internalChange(const uiEventRef&, const plat::Variant&) override { ++told; }
        int told = 0;
    };
    auto v = kivView::make<NotingView>(doc->depot->asIDsystem("NOTING"));
    auto f = templateText("z3 desc", "tall", 0);
    // The field tells the view it holds in myView, so the counting view is put there before
    // anything changes.
    f->myView = v;
    f->moveAndResize(10, 60, 200, 0);
    // The value was laid out with this same text just above, so its size comes out equal and the
    // view hears nothing.
    f->internalChange(event(), plat::Variant(std::static_pointer_cast<uiSprite>(f->myValue)));
    EXPECT_EQ(v->told, 0);
    // The two \r make three lines out of one, so the value grows taller and the view is told
    // exactly once.
    f->myValue->changeSrcData("tall\rthin\rand grey");
    f->internalChange(event(), plat::Variant(std::static_pointer_cast<uiSprite>(f->myValue)));
    EXPECT_EQ(v->told, 1);
}

}  // namespace
}  // namespace cardsTest
