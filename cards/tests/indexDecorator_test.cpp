// The index page: rows of one group, each 22 high on its stripe with the
// first paragraph of each cell cut to its column, hit areas on the rows, and
// the row opener hung on every card.
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "cards/drelDecoratorIndex.h"

namespace cardsTest {
namespace {

class IndexDecorator : public CardsFixture {
public:
    void SetUp() override {
        CardsFixture::SetUp();
        sheet = std::make_shared<FakeSheet>();
        sheet->paper->setY(100);
        sheet->header = 28;
        deco = drelDecoratorIndex::make(sheet, sheet->paper, listOf({"z3newlb", "z3 desc"}), widthsOf({200, 0}), 1, "");
        deco->margins->becomes(30, 46);
        deco->noLabels = true;
    }
    kivRecordRef add(const std::string& name, const std::string& desc) {
        auto r = cardOf({{"z3newlb", name}, {"z3 desc", desc}});
        sheet->list->add(r);
        return r;
    }
    FakeSheetRef sheet;
    drelDecoratorIndexRef deco;
};

TEST_F(IndexDecorator, RowsAndHitAreasLieOnEachOther) {
    auto a = add("Fox", "red\rand quick");
    auto bare = cardOf({{"z3 qua", "brave"}});  // none of the columns' fields
    sheet->list->add(bare);
    auto c = add("Owl", "");
    sheet->list->add(templateText("z3 desc", "not a card"));
    deco->arrange();
    EXPECT_EQ(deco->myLister->content, (std::vector<kivRecordRef>{a, bare, c}));
    for (const auto& r : {a, bare, c}) EXPECT_EQ(r->indexEditor, deco->trickOpener);
    EXPECT_EQ(a->bounds->y(), 174);
    EXPECT_EQ(bare->bounds->y(), 202);
    EXPECT_EQ(c->bounds->y(), 230);
    EXPECT_EQ(bare->bounds->h(), 22);
    // The cells were left as the card page had them.
    EXPECT_FALSE(std::static_pointer_cast<kivField>(a->findField("z3 desc"))->dontShowLabel);

    auto g = std::make_shared<RecordingSurface>(), finder = std::make_shared<RecordingSurface>();
    c->setSelected(true);
    deco->draw(event(), g, finder);
    EXPECT_EQ(sheet->indexCards, 1);
    const auto hits = finder->of("fill");
    ASSERT_EQ(hits.size(), 3u);
    const auto cropped = g->of("cropped");
    // Fox: two cells; the bare card: none; Owl: its name (an empty description draws no text).
    ASSERT_EQ(cropped.size(), 3u);
    EXPECT_EQ(cropped[0].text, "Fox");
    EXPECT_EQ(cropped[1].text, "red");
    EXPECT_EQ(cropped[2].text, "Owl");
    const std::vector<kivRecordRef> rows = {a, bare, c};
    for (size_t i = 0; i < 3; ++i) {
        const kivRecordRef& r = rows[i];
        EXPECT_EQ(hits[i].v, (std::vector<double>{r->bounds->x() - 2, r->bounds->y() - 2, r->bounds->w() + 4, 26}));
        EXPECT_EQ(hits[i].colour, r->CLKID->c);
    }
    EXPECT_EQ(cropped[2].v[1], 230 + 16);
    ASSERT_EQ(g->of("halo").size(), 1u);
    EXPECT_EQ(g->of("halo")[0].v[1], 230 - 4 - 1);
}

TEST_F(IndexDecorator, CellsOnStripesCutToTheirColumns) {
    add("Fox", "first");
    add("Owl", "second");
    add("Cat", "");
    deco->arrange();
    const double flexible = (*deco->colWidths)[1];
    EXPECT_EQ(flexible, 580 - 60 - 200 - 6);
    auto g = std::make_shared<RecordingSurface>();
    deco->draw(event(), g, nullptr);
    std::vector<Drawn> cells;
    for (const auto& d : g->of("fill"))
        if (d.v[3] == 24) cells.push_back(d);
    ASSERT_EQ(cells.size(), 6u);  // the empty description still gets its cell
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i].colour, deco->palettes[(i / 2) % 2]->cardColor) << i;
    EXPECT_EQ(cells[0].v, (std::vector<double>{deco->colX[0] - 1, 173, 202, 24}));
    EXPECT_EQ(cells[1].v, (std::vector<double>{deco->colX[1] - 1, 173, flexible + 2, 24}));
    const auto texts = g->of("cropped");
    EXPECT_EQ(texts[0].v, (std::vector<double>{deco->colX[0] + 4, 174 + 16, 197, 22}));
    EXPECT_EQ(texts[0].colour, deco->palettes[0]->borderColor);
    EXPECT_TRUE(g->of("halo").empty());
    // The rows' font: the story font, 14, bold.
    bool rowFont = false;
    for (const auto& f : g->of("font")) rowFont |= f.text == globDrel::theFontWriting && f.v[0] == 14 && f.v[1] == 1;
    EXPECT_TRUE(rowFont);
}

// A name longer than its column is cut at a word and ends with "…", drawn
// inside its cell on the real surface; a name that fits stays whole.
TEST_F(IndexDecorator, ALongCellEndsAtAWordInsideItsColumn) {
    const std::string fits = "Fox";
    const std::string longer = "Pick the right word for every one of your characters";
    add(fits, "");
    add(longer, "");
    add(std::string(60, 'w'), "");  // no word end at all
    deco->arrange();
    auto g = std::make_shared<RecordingSurface>();
    deco->draw(event(), g, nullptr);
    const auto texts = g->of("cropped");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, fits);
    const double room = (*deco->colWidths)[0] - 6;
    for (size_t i : {size_t(1), size_t(2)}) {
        SCOPED_TRACE(texts[i].text);
        const std::string& shown = texts[i].text;
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
        g->textSettings(globDrel::theFontWriting, 14, true, false, false);
        EXPECT_LE(g->stringWidth(shown), room);
    }
    const std::string cut = texts[1].text.substr(0, texts[1].text.size() - 3);
    EXPECT_EQ(longer.compare(0, cut.size(), cut), 0);
    EXPECT_EQ(longer[cut.size()], ' ');  // a whole word, then the cut
    EXPECT_GT(texts[2].text.size(), 3u);  // letters, when no word ends early enough
}

TEST_F(IndexDecorator, AnEmptySheetShowsThePaperAndTheHeads) {
    deco->arrange();
    auto g = std::make_shared<RecordingSurface>();
    deco->draw(event(), g, nullptr);
    EXPECT_EQ(sheet->indexCards, 1);
    EXPECT_TRUE(g->of("cropped").empty());
    ASSERT_EQ(g->of("string").size(), 2u);
    EXPECT_EQ(g->of("string")[0].v[0], -260);
    EXPECT_EQ(g->of("string")[1].v[0], -260 + 200 + 6);
}

}  // namespace
}  // namespace cardsTest
