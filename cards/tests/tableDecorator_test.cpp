// The card tables: the columns and their flexible width, groups and their
// bands, stripes across groups, the paper, the cells, and the writing
// schedule's stage classer and bands.
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "cards/drelWPdecorator.h"

namespace cardsTest {
namespace {

// Checks how the table decorator arranges and draws a list of task cards, against figures worked
// out by hand. SetUp() builds a fake sheet and one decorator over it; a test adds cards with
// task(), calls arrange(), then reads the card bounds, the columns and the stage bands, or draws
// onto recording surfaces and reads the calls back. The decorator shares the sheet and the widths
// list with the test, so a change to either counts from the next arrange() on.
class TableDecorator : public CardsFixture {
public:
    void SetUp() override {
        CardsFixture::SetUp();
        sheet = std::make_shared<FakeSheet>();
        sheet->pal = LiDB::newLiDBcolorPalette("zon6");
        sheet->corrX = 110;
        sheet->corrY = 6;
        sheet->header = 64;
        heads = listOf({globDrel::MU("z6 tache"), globDrel::MU("z6 date"), globDrel::MU("z6 fait")});
        widths = widthsOf({320, 130, 28});
        deco = drelWPdecorator::make(sheet, sheet->paper, heads, widths, 0, "z6 phase");
        deco->margins->becomes(30, 32);
        deco->noLabels = true;
    }
    // A task of the schedule at that stage; no stage field for nullptr.
    kivRecordRef task(const std::string& name, const char* stage) {
        std::vector<std::pair<std::string, std::string>> f = {{"z6 tache", name}, {"z6 date", ""}};
        if (stage) f.emplace_back("z6 phase", stage);
        auto r = cardOf(f);
        // The "z6 fait" field is a choice, so it is made apart from the name and value pairs; with
        // it the card has a field for each of the three heads.
        auto done = templateChoice("z6 fait", "");
        r->content->add(done);
        sheet->list->add(r);
        return r;
    }
    // Takes the stage number, counted from 1, and gives that band's cards in table order.
    std::vector<kivRecordRef> band(int32_t n) { return deco->stage(n)->content; }
    FakeSheetRef sheet;
    stringListRef heads;
    intListRef widths;
    drelWPdecoratorRef deco;
};

// The first column takes what the fixed ones leave of the 410 wide row: 410 - (130 + 6) - (28 + 6)
// = 240. The next columns then start at -150 + 240 + 6 = 96 and 96 + 130 + 6 = 232, and the last
// ends at 232 + 28 = 260.
TEST_F(TableDecorator, TheColumnsOfTheWorkedExample) {
    auto a = task("Plan", "1");
    deco->arrange();
    EXPECT_EQ((*widths)[0], 240);  // the caller's own list is rewritten
    EXPECT_EQ(deco->colX, (std::vector<double>{-150, 96, 232}));
    auto stage = deco->stage(1);
    // The band stands in the strip that corrX keeps free on the left: -260 + 110 = -150 is where
    // the rows begin, and a width of 104 leaves 6 between band and rows.
    EXPECT_EQ(stage->bounds->x(), -260);
    EXPECT_EQ(stage->bounds->w(), 104);
    // This comes to -138, with 32 the margin and 64 the header given in SetUp(). The band then
    // starts at -141, its strip at -143, and the column heads stand at -156.
    const double top = -240 + 32 + 64 + 6;
    EXPECT_EQ(a->bounds->y(), top);
    EXPECT_EQ(a->bounds->x(), -150);
    EXPECT_EQ(a->bounds->w(), 410);
    EXPECT_EQ(stage->bounds->y(), top - 3);
    EXPECT_EQ(stage->headBounds->x(), -260);
    EXPECT_EQ(stage->headBounds->y(), top - 3 - 2);
    EXPECT_EQ(stage->headBounds->w(), 521);
    EXPECT_EQ(stage->headBounds->h(), 2);
    EXPECT_EQ(deco->colY, top - 12 - 6);
}

// A stage counts as the whole number its text begins with, a leading space allowed: "2.5" goes to
// band 2, " 4" to band 4. A text that gives no number from 1 to 6, or a card without the field,
// lands in none of the six bands.
TEST_F(TableDecorator, TheStageClasser) {
    struct Case {
        std::vector<const char*> stages;
        std::vector<std::vector<int>> bands;  // for bands 1 .. 6, the positions of their cards
    } cases[] = {
        {{"3", "1", "3"}, {{1}, {}, {0, 2}, {}, {}, {}}},
        {{"", "0", "7", "a word", nullptr, "6"}, {{}, {}, {}, {}, {}, {5}}},
        {{"2.5", " 4", "5 stars"}, {{}, {0}, {}, {1}, {2}, {}}},
    };
    for (const Case& c : cases) {
        // The sheet outlives each pass, so the previous case's cards must go first or they would
        // turn up in this case's bands.
        sheet->list->removeAll();
        std::vector<kivRecordRef> cards;
        for (const char* s : c.stages) cards.push_back(task("t", s));
        deco->arrange();
        for (int n = 1; n <= 6; ++n) {
            std::vector<kivRecordRef> expected;
            for (int pos : c.bands[size_t(n - 1)]) expected.push_back(cards[size_t(pos)]);
            EXPECT_EQ(band(n), expected) << "band " << n;
        }
    }
    // A stage changed from 2 to 5 moves the card at the next arrangement.
    sheet->list->removeAll();
    auto moving = task("t", "2");
    deco->arrange();
    ASSERT_EQ(band(2).size(), 1u);
    moving->setValue("z6 phase", "5");
    deco->arrange();
    EXPECT_TRUE(band(2).empty());
    EXPECT_EQ(band(5), (std::vector<kivRecordRef>{moving}));
}

TEST_F(TableDecorator, StripesRunAcrossGroupsAndEmptyGroupsLeaveNoGap) {
    // The stages alternate so that table order differs from list order. Striped by its place in
    // the list, c would be third and share the palette of a; as the second row it takes the other
    // one.
    auto a = task("a", "1"), b = task("b", "3"), c = task("c", "1"), d = task("d", "3");
    deco->arrange();
    auto cell = [](const kivRecordRef& r) { return std::static_pointer_cast<kivField>(r->findField("z6 tache")); };
    // Rows in table order: a, c (band 1), b, d (band 3).
    EXPECT_EQ(cell(a)->myPalette, deco->palettes[0]);
    EXPECT_EQ(cell(c)->myPalette, deco->palettes[1]);
    EXPECT_EQ(cell(b)->myPalette, deco->palettes[0]);
    EXPECT_EQ(cell(d)->myPalette, deco->palettes[1]);
    EXPECT_EQ(deco->palettes[0]->cardColor, sheet->pal->hiliteColors[0]);
    EXPECT_EQ(deco->palettes[1]->cardColor, sheet->pal->hiliteColors[1]);
    EXPECT_EQ(deco->palettes[1]->cardColorLT, plat::Color(255, 255, 255));
    // Band 2 is empty: band 3 starts one row gap and one group gap below band 1.
    EXPECT_EQ(b->bounds->y(), c->bounds->y() + c->bounds->h() + 6 + 6);
    EXPECT_EQ(c->bounds->y(), a->bounds->y() + a->bounds->h() + 6);
    // The cells keep their table flags.
    EXPECT_TRUE(cell(a)->dontShowLabel);
    EXPECT_TRUE(cell(a)->doClearUnderneath);
    EXPECT_TRUE(std::static_pointer_cast<kivField>(a->findField("z6 fait"))->doClearUnderneath);
    // The stage field is no column: it keeps its label.
    EXPECT_FALSE(std::static_pointer_cast<kivField>(a->findField("z6 phase"))->dontShowLabel);
}

// "z6 phase" is no column, so nothing gives this card a height. It still counts as a row: the next
// card starts 0 + 6 lower.
TEST_F(TableDecorator, ACardLackingAColumnsFieldAddsNothingToItsRow) {
    auto bare = cardOf({{"z6 phase", "1"}});
    sheet->list->add(bare);
    auto next = task("next", "1");
    deco->arrange();
    EXPECT_EQ(bare->bounds->h(), 0);
    EXPECT_EQ(next->bounds->y(), bare->bounds->y() + 6);
}

// The new widths are assigned through the pointer, so the decorator's own list changes. The
// flexible width becomes -402 and is not stopped at 0: the second column starts at -546, left of
// the first, and the third at -140, which keeps the right edge at 260.
TEST_F(TableDecorator, ANegativeFlexibleWidthAndAnEmptyTable) {
    (*widths) = {100, 400, 400};
    deco->arrange();  // no card: no row
    EXPECT_EQ((*widths)[0], 410 - 406 - 406);
    // The heads stand over their columns although no row was laid out.
    EXPECT_EQ(deco->colX, (std::vector<double>{-150, -150 - 402 + 6, -150 - 402 + 6 + 406}));
    const double lastEnd = deco->colX[2] + 400;
    EXPECT_EQ(lastEnd, 260);
    // The paper's height formula with no rows: 2 x 32 + 64 - 6 - 12, never below the current one.
    EXPECT_EQ(sheet->paper->h(), 480);
    // The formula gives 110, which leaves a paper of 480 alone; only from a smaller height such as
    // 10 does the result show.
    sheet->paper->setH(10);
    deco->arrange();
    EXPECT_EQ(sheet->paper->h(), 2 * 32 + 64 - 6 - 12);
    auto g = std::make_shared<RecordingSurface>();
    deco->draw(event(), g, nullptr);
    auto heads = g->of("string");
    ASSERT_EQ(heads.size(), 3u);
    EXPECT_EQ(heads[1].v[0], deco->colX[1]);
    EXPECT_EQ(heads[1].text, globDrel::MU("z6 date"));
}

TEST_F(TableDecorator, AStageBandDrawsItsNumberAndName) {
    task("a", "2");
    deco->arrange();
    auto step = deco->stage(2);
    auto g = std::make_shared<RecordingSurface>();
    step->draw(event(), g, nullptr);
    const auto fills = g->of("fill");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].colour, sheet->pal->blockColor);
    const auto fonts = g->of("font");
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[0].v, (std::vector<double>{76, 1, 1, 0}));
    EXPECT_EQ(fonts[0].text, globDrel::theFontWriting);
    EXPECT_EQ(fonts[1].v, (std::vector<double>{13, 1, 0, 0}));
    const auto texts = g->of("string");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "2");
    EXPECT_EQ(texts[0].colour, sheet->pal->cardColor);
    // A second surface with the number's font settings supplies the text width and ascent that the
    // expected place is worked out from; the number must end 2 short of the band's right edge.
    auto m = std::make_shared<RecordingSurface>();
    m->textSettings(globDrel::theFontWriting, 76, true, true, false);
    const double right = step->bounds->x() + step->bounds->w();
    EXPECT_DOUBLE_EQ(texts[0].v[0] + m->stringWidth("2"), right - 2);
    EXPECT_DOUBLE_EQ(texts[0].v[1], step->bounds->y() + m->textAscent() - 16);
    EXPECT_EQ(texts[1].text, globDrel::MU("WP2"));
    EXPECT_EQ(texts[1].v[0], step->bounds->x() + 3);
    EXPECT_EQ(texts[1].colour, sheet->pal->textColors[0]);
    auto finder = std::make_shared<RecordingSurface>();
    // Given a finder surface too, the band leaves it empty, so a band itself cannot be hit.
    step->draw(event(), g, finder);
    EXPECT_TRUE(finder->calls.empty());
}

TEST_F(TableDecorator, OnlyBandsWithTasksAreDrawnAndEveryRowIsHit) {
    auto a = task("a", "1");
    task("b", "4");
    deco->arrange();
    auto g = std::make_shared<RecordingSurface>(), finder = std::make_shared<RecordingSurface>();
    deco->draw(event(), g, finder);
    int bands = 0;
    for (const auto& d : g->of("fill"))
        if (d.colour == sheet->pal->blockColor && d.v[0] == -260) ++bands;
    EXPECT_EQ(bands, 4);  // two stages, each its band and its strip (the boxes share the colour)
    const bRect& b = *a->bounds;
    // The first hit area is the first card's bounds grown by 2 on each side, hence 4 wider and
    // higher, filled with the colour of the card's CLKID.
    EXPECT_EQ(finder->of("fill")[0].v, (std::vector<double>{b.x() - 2, b.y() - 2, b.w() + 4, b.h() + 4}));
    EXPECT_EQ(finder->of("fill")[0].colour, a->CLKID->c);
}

TEST_F(TableDecorator, TheGroupDump) {
    drelDecoGrouper group(sheet->pal);
    EXPECT_EQ(group.ubound(), -1);
    EXPECT_NE(group.bounds, group.headBounds);
    docframeTest::TraceCatcher lines;
    group.dump(3);
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"=====================GROUP:3"}));
    group.append(cardOf({{"z6 tache", "x"}}));
    group.dump(1);
    // The catcher still holds the first dump's line, so the second dump accounts for three: its
    // heading, the line with the count, and the card's own line.
    ASSERT_EQ(lines.lines.size(), 4u);
    EXPECT_EQ(lines.lines[2], "   <none> QTY=1");
    EXPECT_EQ(lines.lines[3].substr(0, 12), "      <none>");
}

}  // namespace
}  // namespace cardsTest
