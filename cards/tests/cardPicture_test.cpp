// A card of the characters' zone drawn as the sheets draw it, on screen and
// for printing: a text field, a ticked check box and a picture field. Set
// JUX_CARDS_PNG to a file name to keep the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "CardsTestSupport.h"

namespace cardsTest {
namespace {

class CardPicture : public CardsFixture {
public:
    // Lays the fields out in one column from (x, y), as a card layout does.
    static void layOut(const kivRecordRef& card, double x, double y, double width) {
        auto zon3 = LiDB::newLiDBcolorPalette("zon3");
        for (int32_t i = 0; i <= card->content->uBound(); ++i) {
            auto f = std::static_pointer_cast<kivField>(card->content->getObj(i));
            f->setPalette(zon3);
            const double labelH = f->moveAndResizeLabel(x, y + f->myLabel->topA, width, 0);
            y += labelH + 2;
            y += f->moveAndResize(x, y + f->topA(), width, 0) + 8;
        }
    }
    static int count(const plat::PictureRef& pic, plat::Color c, int x0, int y0, int x1, int y1) {
        auto g = bGraphics::make();
        g->use(pic, nullptr);
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (g->pixel(x, y) == c) ++n;
        return n;
    }
};

TEST_F(CardPicture, ACharacterCardOnScreenAndOnPaper) {
    auto zon3 = LiDB::newLiDBcolorPalette("zon3");
    globDrel::styLabel->setValue("color", plat::Variant(zon3->textColors[0]));
    auto pic = plat::Picture::NewPicture(600, 400, 32);
    const plat::Color photo(220, 120, 40);
    for (int side = 0; side < 2; ++side) {
        const double x0 = side * 300;
        auto card = kivRecord::make();
        auto name = templateText("z3 desc", "Tall, with a red scarf\rand muddy boots", 40);
        name->doClearUnderneath = true;
        auto done = templateChoice("z6 fait", "x");
        auto face = templateImage("z3 pho", picture(160, 120, photo));
        card->content->add(name);
        card->content->add(done);
        card->content->add(face);
        layOut(card, x0 + 20, 20, 240);
        if (side == 1) name->myLabel->inEdition = true;  // on paper an edited label shows white

        auto g = bGraphics::make();
        g->use(pic, nullptr);
        g->forPrinting = side == 1;
        g->printWorldContentHeight = 400;  // the page's content band
        g->setForeColor(side == 1 ? plat::Color(255, 255, 255) : zon3->cardColor);
        g->fillRect(x0, 0, 300, 400);
        auto finder = bGraphics::make();
        finder->use(plat::Picture::NewPicture(600, 400, 32), nullptr);
        for (int32_t i = 0; i <= card->content->uBound(); ++i) card->content->getObj(i)->draw(event(), g, finder);

        SCOPED_TRACE(side == 0 ? "screen" : "paper");
        EXPECT_TRUE(done->checked);
        const auto& box = *done->bounds;
        EXPECT_GT(count(pic, zon3->textColors[0], int(box.x()), int(box.y() - 2), int(box.x() + 30),
                        int(box.y() + box.h())),
                  20);
        EXPECT_GT(count(pic, photo, int(x0), 0, int(x0 + 300), 400), 150 * 100);
    }
    if (const char* path = std::getenv("JUX_CARDS_PNG")) {
        const auto png = pic->encodePNG();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
}

}  // namespace
}  // namespace cardsTest
