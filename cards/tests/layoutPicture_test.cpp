// The three layouts drawn as a sheet draws them: an index of five striped
// rows, a schedule with three stage bands and a card in two columns. Set
// JUX_LAYOUT_PNG_DIR to a folder to keep the pictures (index.png,
// schedule.png, card.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "LayoutTestSupport.h"
#include "cards/drelDecoratorIndex.h"
#include "cards/drelWPdecorator.h"
#include "foundation/bGContext.h"

namespace cardsTest {
namespace {

// Draws three layouts into off-screen pictures and checks them by reading single pixels and a few
// bounds. Each test sets the sheet's measures before it makes the decorator, fills the sheet's
// list, and hands both to render, which arranges, then draws, and returns the visible picture. The
// bounds a test reads afterwards are therefore the ones that arrange set. Layout coordinates have
// their origin in the middle of the picture, so render and at must apply the same half-size shift.
class LayoutPicture : public CardsFixture {
public:
    // Draws the layout, then the sheet's objects over it, centred on a new picture.
    plat::PictureRef render(const kivDecoratorRef& deco, const FakeSheetRef& sheet, const std::vector<kivObjectRef>& over,
                            int w, int h, const char* name) {
        auto pic = plat::Picture::NewPicture(w, h, 32);
        auto ctx = bGContext::make();
        // Puts layout point (0, 0) on the middle pixel, (320, 280) in a picture of 640 by 560.
        ctx->sx = w / 2;
        ctx->sy = h / 2;
        auto g = bGraphics::make();
        g->use(pic, ctx);
        g->setForeColor(globDrel::tableColor);
        // The visible part runs from -w / 2 to w / 2, so a fill from -w to w covers it with room
        // to spare.
        g->fillRect(-w, -h, 2 * w, 2 * h);
        auto finder = bGraphics::make();
        // The hit areas go to a second surface under the same context: they share the layout's
        // coordinates but leave no trace in the returned picture.
        finder->use(plat::Picture::NewPicture(w, h, 32), ctx);
        deco->arrange();
        deco->draw(event(), g, finder);
        // The objects come last, or the layout's paper would be painted over them.
        for (const auto& o : over) o->draw(event(), g, finder);
        // Without the variable nothing is written. A stream does not create folders and its
        // failure is not checked, so a missing folder leaves the test's outcome as it is.
        if (const char* dir = std::getenv("JUX_LAYOUT_PNG_DIR")) {
            const auto png = pic->encodePNG();
            std::ofstream(std::string(dir) + "/" + name, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        }
        (void)sheet;
        return pic;
    }
    // The surface gets no context here, so the shift to the middle is done by hand: in a 640 by
    // 560 picture (-260, -100) reads pixel (60, 180). Fractions are cut towards zero.
    static plat::Color at(const plat::PictureRef& pic, double x, double y) {
        auto g = bGraphics::make();
        g->use(pic, nullptr);
        return g->pixel(int(x) + pic->Width() / 2, int(y) + pic->Height() / 2);
    }
};

TEST_F(LayoutPicture, AnIndexOfFiveStripedRows) {
    auto sheet = std::make_shared<FakeSheet>();
    sheet->header = 28;
    auto deco = drelDecoratorIndex::make(sheet, sheet->paper, listOf({globDrel::MU("z3newlb"), globDrel::MU("z3 desc")}),
                                         widthsOf({200, 0}), 1, "");
    deco->margins->becomes(30, 46);
    deco->noLabels = true;
    // The rows vary the description: two paragraphs, one too long for its column, an empty one,
    // and two short ones.
    const char* rows[][2] = {{"Fox", "Red fur, a white tail tip\rand quick paws"},
                             {"Owl", "Wise, wears round glasses that are far too large for a bird of her size"},
                             {"Mole", ""},
                             {"Badger", "Grumpy in the morning"},
                             {"Hedgehog", "Rolls into a ball"}};
    for (auto& r : rows) sheet->list->add(cardOf({{"z3newlb", r[0]}, {"z3 desc", r[1]}}));
    // Selects the second row, Owl, whose stripe colour is still expected at the sampled point
    // below.
    std::static_pointer_cast<kivRecord>(sheet->list->getObj(1))->setSelected(true);
    auto pic = render(deco, sheet, {}, 640, 560, "index.png");
    for (int i = 0; i < 5; ++i) {
        auto card = std::static_pointer_cast<kivRecord>(sheet->list->getObj(i));
        // The point is 150 into a column 200 wide, to the right of these short names, and 20 down
        // a row 22 high, so it meets the stripe and not a letter. Rows 0, 2 and 4 take palette 0,
        // rows 1 and 3 palette 1.
        EXPECT_EQ(at(pic, deco->colX[0] + 150, card->bounds->y() + 20), deco->palettes[size_t(i % 2)]->cardColor) << i;
    }
}

TEST_F(LayoutPicture, AScheduleWithThreeBands) {
    auto sheet = std::make_shared<FakeSheet>();
    sheet->pal = LiDB::newLiDBcolorPalette("zon6");
    sheet->paper = bRect::make(-350, -264, 700, 400);
    sheet->header = 64;
    sheet->corrX = 110;
    sheet->corrY = 6;
    auto deco = drelWPdecorator::make(sheet, sheet->paper,
                                      listOf({globDrel::MU("z6 tache"), globDrel::MU("z6 date"), globDrel::MU("z6 fait")}),
                                      widthsOf({320, 130, 28}), 0, "z6 phase");
    deco->margins->becomes(30, 32);
    deco->noLabels = true;
    // The fourth text is the stage. The values used are 1, 1, 2, 4, 4 and 9, which leaves stage 3
    // without a task.
    const char* tasks[][4] = {{"Choose the hero", "Monday", "x", "1"},   {"Draw a map of the forest", "", "", "1"},
                              {"Write the first chapter", "March 3", "", "2"}, {"Read it aloud", "", "x", "4"},
                              {"Fix the spelling", "", "", "4"},          {"Out of every stage", "", "", "9"}};
    for (auto& t : tasks) {
        auto r = cardOf({{"z6 tache", t[0]}, {"z6 date", t[1]}, {"z6 phase", t[3]}});
        // The tick is a choice field, so it is added apart from the texts, before the card joins
        // the list that arrange reads.
        r->content->add(templateChoice("z6 fait", t[2]));
        sheet->list->add(r);
    }
    auto pic = render(deco, sheet, {}, 760, 560, "schedule.png");
    for (int n : {1, 2, 4}) {
        auto band = deco->stage(n);
        // Samples 10 in from the left and 3 above the lower edge, where the band's own colour
        // shows beside its rows.
        EXPECT_EQ(at(pic, band->bounds->x() + 10, band->bounds->y() + band->bounds->h() - 3), sheet->pal->blockColor) << n;
    }
    EXPECT_TRUE(deco->stage(3)->content.empty());
}

TEST_F(LayoutPicture, ACardInTwoColumns) {
    auto sheet = std::make_shared<FakeSheet>();
    sheet->header = 28;
    auto deco = drelDecoratorPlain::make(sheet, sheet->paper, 10);
    // The same fields go into the sheet's list, to be placed by arrange, and to render, to be
    // drawn over the layout.
    std::vector<kivObjectRef> fields = {templateText("z3newlb", "Fox"),
                                        templateText("z3 desc", "Red fur, a white tail tip\rand quick paws", 60),
                                        templateImage("z3 pho", picture(160, 120, plat::Color(230, 120, 40))),
                                        templateText("z3 qua", "Brave and kind"), templateChoice("z6 fait", "x")};
    for (const auto& f : fields) sheet->list->add(f);
    auto pic = render(deco, sheet, fields, 640, 560, "card.png");
    auto image = std::static_pointer_cast<kivFldImage>(fields[2]);
    // A gap of more than 300 between the left edges shows that the picture went to the second
    // column and not under the description.
    EXPECT_GT(image->bounds->x(), std::static_pointer_cast<kivField>(fields[1])->bounds->x() + 300);
    EXPECT_EQ(at(pic, image->bounds->centerX(), image->bounds->centerY()), plat::Color(230, 120, 40));
}

}  // namespace
}  // namespace cardsTest
