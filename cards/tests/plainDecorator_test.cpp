// The card page layout: one or two columns, the step from field to field,
// the paper that only grows, the tabs in a row and the label rules.
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "cards/drelDecoratorPlain.h"

namespace cardsTest {
namespace {

// The fixture couples a decorator to a fake sheet and its paper, so a test changes sheet->header,
// corrY or the paper's height and sees the effect at the next arrange(). The expected numbers rest
// on a paper whose left edge is at -290, whose top is at -240 and whose width is 580.
class PlainDecorator : public CardsFixture {
public:
    void SetUp() override {
        CardsFixture::SetUp();
        sheet = std::make_shared<FakeSheet>();
        deco = drelDecoratorPlain::make(sheet, sheet->paper, 10);
    }
    // Fields are laid out in the order they are put here, because arrange() walks the sheet's
    // list. The field comes back with its own type, so its bounds can be read after arranging.
    template <class F>
    F put(F f) {
        sheet->list->add(f);
        return f;
    }
    // Holds for a sheet with no header and no corrY; with those set, the first label starts lower
    // by their sum.
    double top() const { return sheet->paper->y() + 40; }
    FakeSheetRef sheet;
    drelDecoratorPlainRef deco;
};

// One column is the paper less 20 units at both sides: 580 - 40 = 540, from -290 + 20 = -270. With
// a picture, a gap of 10 leaves 530, split 5 to 2 into 378.5714 and 151.4286, so the right column
// starts at -270 + 378.5714 + 10 = 118.5714.
TEST_F(PlainDecorator, OneColumnOrTwoWhenTheCardHoldsAPicture) {
    auto text = put(templateText("z3 desc", "tall"));
    deco->arrange();
    EXPECT_EQ(text->bounds->x(), -270);
    EXPECT_EQ(text->bounds->w(), 540);
    EXPECT_EQ(text->myPalette, sheet->pal);

    auto pic = put(templateImage("z3 pho"));
    deco->arrange();
    EXPECT_EQ(text->bounds->x(), -270);
    EXPECT_NEAR(text->bounds->w(), 378.5714, 1e-3);
    EXPECT_NEAR(pic->bounds->x(), 118.5714, 1e-3);
    EXPECT_NEAR(pic->bounds->w(), 151.4286, 1e-3);
    EXPECT_NEAR(pic->bounds->x() + pic->bounds->w(), -290 + 580 - 20, 1e-9);
    // Both columns start at the top.
    EXPECT_EQ(text->labelTopY(), top());
    EXPECT_EQ(pic->labelTopY(), top());
}

// The first label starts at -240 + 40 + 28 + 6 = -166, and the other positions follow from the
// field before, so a wrong step shows up in the fields after it.
TEST_F(PlainDecorator, EachFieldTakesItsLabelTwoUnitsItsValueAndEight) {
    sheet->header = 28;
    sheet->corrY = 6;
    auto a = put(templateText("z3 desc", "tall\rthin"));
    auto b = put(templateText("z3 qua", "brave"));
    auto c = put(templateText("z3 def", "shy"));
    c->dontShowLabel = true;
    auto d = put(kivFldText::make());  // a text field without a label text
    d->setValue("no label");
    // A null label must count as a label of height zero in arrange(), just like the one hidden by
    // dontShowLabel.
    d->myLabel = nullptr;
    deco->arrange();
    const double t = sheet->paper->y() + 40 + 28 + 6;
    EXPECT_EQ(a->labelTopY(), t);
    EXPECT_EQ(a->bounds->y(), t + a->myLabel->topH + 2);
    EXPECT_EQ(b->labelTopY(), a->bounds->y() + a->bounds->h() + 8);
    // Without a shown label the height part is 0, but the two units before the value stay.
    EXPECT_EQ(c->bounds->y(), b->bounds->y() + b->bounds->h() + 8 + 0 + 2);
    EXPECT_EQ(d->bounds->y(), c->bounds->y() + c->bounds->h() + 8 + 0 + 2);
}

// The picture takes the same 118.5714 as beside a text field: its column does not move or widen
// when the left one is empty.
TEST_F(PlainDecorator, APictureAloneStandsInTheRightColumn) {
    auto pic = put(templateImage("z3 pho"));
    deco->arrange();
    EXPECT_NEAR(pic->bounds->x(), 118.5714, 1e-3);
    EXPECT_EQ(pic->labelTopY(), top());
}

TEST_F(PlainDecorator, ThePaperGrowsToTheCardAndNeverShrinks) {
    sheet->paper->setH(5);
    deco->minHeight = 80;
    deco->arrange();  // no fields: 2 x 40 + 0 - 0
    EXPECT_EQ(sheet->paper->h(), 80);
    sheet->header = 28;
    deco->arrange();
    EXPECT_EQ(sheet->paper->h(), 108);

    for (int i = 0; i < 8; ++i) put(templateText("z3 desc", "a long\rvalue\rof\rlines"));
    deco->arrange();
    const double tall = sheet->paper->h();
    auto last = std::static_pointer_cast<kivField>(sheet->list->getObj(7));
    // The column runs from top() + 28 to 8 units under the last value; to that come the 80 of
    // margins and the 28 of header.
    EXPECT_EQ(tall, (last->bounds->y() + last->bounds->h() + 8 - top() - 28) + 80 + 28);
    // An empty card needs 108 again, less than the height reached, so the paper must keep the old
    // height.
    sheet->list->removeAll();
    deco->arrange();
    EXPECT_EQ(sheet->paper->h(), tall);
    EXPECT_EQ(sheet->paper->w(), 580);
    EXPECT_EQ(sheet->paper->x(), -290);
}

TEST_F(PlainDecorator, TabsStandInOneRowOnThePaperPastItsEdge) {
    deco->arrange();  // no tab list: nothing to place
    sheet->tabs = kivList::make();
    std::vector<std::shared_ptr<FakeTab>> tabs;
    for (double w : {100.0, 150.0, 200.0, 250.0}) {
        tabs.push_back(std::make_shared<FakeTab>(w));
        sheet->tabs->add(tabs.back());
    }
    deco->arrange();
    // Tabs start 12 units inside the paper's edge and stand 12 apart: -290 + 12 = -278, then -278
    // + 100 + 12 = -166, -166 + 150 + 12 = -4 and -4 + 200 + 12 = 208. The last ends at 458, past
    // the edge at 290, and is neither wrapped nor narrowed.
    const double xs[] = {-278, -166, -4, 208};
    for (size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(tabs[i]->rect->x(), xs[i]);
        EXPECT_EQ(tabs[i]->rect->y(), -240 - 23);
        EXPECT_EQ(tabs[i]->rect->h(), 23);
    }
    EXPECT_GT(tabs.back()->rect->x() + tabs.back()->rect->w(), -290 + 580);
}

TEST_F(PlainDecorator, RulesAboveEveryLabelUnlessNoLabels) {
    auto a = put(templateText("z3 desc", "tall"));
    auto b = put(templateText("z3 qua", "brave"));
    b->dontShowLabel = true;
    deco->arrange();
    auto g = std::make_shared<RecordingSurface>();
    deco->draw(event(), g, nullptr);
    EXPECT_EQ(sheet->plainCards, 1);
    auto rules = g->of("rect");
    ASSERT_EQ(rules.size(), 3u);  // the paper's frame, then one rule per label part
    EXPECT_EQ(rules[1].v, (std::vector<double>{a->bounds->x(), a->labelTopY() - 1, a->bounds->w(), 1}));
    EXPECT_EQ(rules[1].colour, sheet->pal->headerColor);
    // Field b hides its label text with dontShowLabel, yet its rule is still drawn; noLabels below
    // is what removes the rules.
    EXPECT_EQ(rules[2].v[1], b->labelTopY() - 1);

    deco->noLabels = true;
    g = std::make_shared<RecordingSurface>();
    deco->draw(event(), g, nullptr);
    EXPECT_EQ(g->of("rect").size(), 1u);
    EXPECT_EQ(sheet->plainCards, 2);
}

}  // namespace
}  // namespace cardsTest
