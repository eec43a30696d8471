// The drawn card sprites and the banks' displays: how a card measures itself
// on its back, what it draws, the fan's places and order, the record card's
// text, and dragging a card.
#include <gtest/gtest.h>

#include "ideas/tests/hazDialogFixture.h"
#include "text/layout/textPresenter.h"

namespace {

using hazTest::DialogBench;
using hazTest::flat;
using hazTest::Part;
using hazTest::RecordingGraphics;

// pw and ph are the size of the picture handed in. iw and ih are the size of the part that is
// shown, and ix and iy its top left corner within the scaled picture.
struct Measure {
    const char* what;
    int32_t pw, ph;
    bool scale;
    int32_t iw, ih, ix, iy, shownW, shownH;  // shownW, shownH: the picture's size after scaling
};

// The window is the 300 x 400 back less 16 and 28, so 284 x 372. In the second case 100 x 50 grows
// to 800 x 400, and the cut is centred: (800 - 284) / 2 = 258 and (400 - 372) / 2 = 14. In the
// third the width of 200 fits and only the height is cut, from (500 - 372) / 2 = 64.
TEST(HazShowcard, ACardMeasuresItsPictureOnItsBack) {
    hazTest::prepareText();
    const std::vector<Measure> cases = {
        {"small, shown whole", 100, 50, false, 100, 50, 0, 0, 100, 50},
        {"scaled by 8, cut about its centre", 100, 50, true, 284, 372, 258, 14, 800, 400},
        {"tall, cut to the window", 200, 500, false, 200, 372, 0, 64, 200, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hazShowcard card(nullptr, 500, 300, flat(300, 400), flat(c.pw, c.ph), "head", "caption", 2, c.scale);
        EXPECT_EQ(card.w, 284);
        EXPECT_EQ(card.h, 372);
        EXPECT_EQ(std::make_tuple(card.iw, card.ih, card.ix, card.iy), std::make_tuple(c.iw, c.ih, c.ix, c.iy));
        EXPECT_EQ(card.ima->Width(), c.shownW);
        EXPECT_EQ(card.ima->Height(), c.shownH);
        // Drawn: the white window (358, 114, 284, 372), the shown part
        // centred on the card, then the back over it.
        auto g = std::make_shared<RecordingGraphics>();
        g->use(plat::Picture::NewPicture(1000, 700, 32), nullptr);
        card.draw(nullptr, g, nullptr);
        ASSERT_EQ(g->parts.size(), 2u);
        // A part is the target rectangle followed by the source rectangle. Both have the same size
        // here, so the scaling was done beforehand and drawing only copies. For the first case the
        // target is 500 - 50, 300 - 25, thus (450, 275, 100, 50).
        EXPECT_EQ(g->parts[0].second, (Part{500 - c.iw / 2, 300 - c.ih / 2, c.iw, c.ih, c.ix, c.iy, c.iw, c.ih}));
        EXPECT_EQ(g->parts[1].second, (Part{350, 100, 300, 400, 0, 0, 300, 400}));
        EXPECT_EQ(g->strings, (std::vector<std::string>{"head", "caption"}));
    }
}

// Style 5 goes through the text card's constructor and the others through the picture card's. Just
// the header is searched for among the recorded strings, so other strings the card may draw do not
// disturb the test.
TEST(HazShowcard, HeaderAndCaptionShowInEveryStyleButTheCoverAndTheRecord) {
    hazTest::prepareText();
    auto text = textPresenter::make();
    text->becomesWith("words", nullptr);
    for (int32_t style = 0; style <= 5; ++style) {
        SCOPED_TRACE(style);
        auto card = style == 5 ? std::make_shared<hazShowcard>(nullptr, 500, 300, flat(300, 400), text, "head", 5)
                               : std::make_shared<hazShowcard>(nullptr, 500, 300, flat(300, 400), flat(10, 10),
                                                               "head", "caption", style, false);
        auto g = std::make_shared<RecordingGraphics>();
        g->use(plat::Picture::NewPicture(1000, 700, 32), nullptr);
        card->draw(nullptr, g, nullptr);
        const bool shown = std::find(g->strings.begin(), g->strings.end(), "head") != g->strings.end();
        EXPECT_EQ(shown, style <= 3);
    }
}

// The stretched height is the text's plus 60. For 400 that makes 460 rows: 160 + 140 + 160,
// centred on 300 and so starting at 70. For 200 it would be 260, less than the back's own 320, and
// the back is drawn once, unstretched, from 300 - 160 = 140.
TEST(HazShowcard, ARecordCardStretchesItsBackToItsText) {
    hazTest::prepareText();
    auto back = flat(320, 320);
    struct Case {
        double textHeight;
        std::vector<Part> parts;
        int32_t hitTop, hitHeight;
    };
    const std::vector<Case> cases = {
        // 400 high: 460 rows from cy - 230, row 160 over 140 of them.
        {400, {{340, 70, 320, 160, 0, 0, 320, 160}, {340, 230, 320, 140, 0, 160, 320, 1},
               {340, 370, 320, 160, 0, 161, 320, 160}}, 70, 460},
        {200, {{340, 140, 320, 320, 0, 0, 320, 320}}, 140, 320},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.textHeight);
        auto text = textPresenter::make();
        hazShowcard card(nullptr, 500, 300, back, text, "", 1);
        // Style and text height are set after the constructor has measured the card. The expected
        // parts follow these later values, so the stretch must not be fixed once and for all when
        // the card is made.
        card.styleCard = 5;
        text->height = c.textHeight;  // the layout's height, as measured
        card.active();
        auto g = std::make_shared<RecordingGraphics>();
        g->use(plat::Picture::NewPicture(1000, 700, 32), nullptr);
        auto hitPic = plat::Picture::NewPicture(1000, 700, 32);
        hitPic->Graphics()->setUseOldRenderer(true);
        auto hit = bGraphics::make();
        hit->use(hitPic, nullptr);
        card.draw(nullptr, g, hit);
        EXPECT_EQ(g->of(back), c.parts);
        // The finder picture must carry the card's colour over exactly the rows that the back
        // covers. For the 460-row case these are rows 70 to 529, and rows 69 and 530 must be free;
        // otherwise a press beside the card would take hold of it or one on its edge would miss.
        EXPECT_EQ(hitPic->Graphics()->Pixel(500, c.hitTop), card.CLKID->c);
        EXPECT_EQ(hitPic->Graphics()->Pixel(500, c.hitTop + c.hitHeight - 1), card.CLKID->c);
        EXPECT_NE(hitPic->Graphics()->Pixel(500, c.hitTop - 1), card.CLKID->c);
        EXPECT_NE(hitPic->Graphics()->Pixel(500, c.hitTop + c.hitHeight), card.CLKID->c);
    }
}

// A long story start on the short text back: the back grows through its
// middle row so that the text keeps clear of the header and the caption.
TEST(HazShowcard, ALongTextCardStretchesItsBackAndKeepsItsHeaderClear) {
    hazTest::prepareText();
    auto back = flat(320, 220);
    for (double textHeight : {100.0, 200.0}) {
        SCOPED_TRACE(textHeight);
        auto text = textPresenter::make();
        hazShowcard card(nullptr, 500, 300, back, text, "Start", 1);
        text->height = textHeight;
        auto g = std::make_shared<RecordingGraphics>();
        g->use(plat::Picture::NewPicture(1000, 700, 32), nullptr);
        card.draw(nullptr, g, nullptr);
        const auto parts = g->of(back);
        if (textHeight == 100.0) {
            EXPECT_EQ(parts, (std::vector<Part>{{340, 190, 320, 220, 0, 0, 320, 220}}));
        } else {
            // 200 + 2 x 44 = 288 rows from 300 - 144.
            EXPECT_EQ(parts, (std::vector<Part>{{340, 156, 320, 110, 0, 0, 320, 110},
                                                {340, 266, 320, 68, 0, 110, 320, 1},
                                                {340, 334, 320, 110, 0, 111, 320, 110}}));
        }
    }
}

// Back and picture are both null here, and the card must still come out measured. The pixel at the
// corner belongs to the ink frame, the one at (5, 5) to the white inside it.
TEST(HazShowcard, ACardWithoutABackGetsAPlainOne) {
    hazTest::prepareText();
    hazShowcard card(nullptr, 500, 300, nullptr, nullptr, "h", "c", 2, false);
    ASSERT_TRUE(card.backCard);
    EXPECT_EQ(card.bw, 320);
    EXPECT_EQ(card.bh, 440);
    EXPECT_EQ(card.backCard->Graphics()->Pixel(0, 0), plat::Color(0, 0, 0));
    EXPECT_EQ(card.backCard->Graphics()->Pixel(5, 5), plat::Color(255, 255, 255));
}

// Style 3 swaps the given picture for a new one and leaves the caller's drawing alone. Painted on
// white paper, the white pixel of the copy must let the paper through, and the black one must
// appear in the card's DKCOLOR.
TEST(HazShowcard, AnEventsDrawingBecomesADarkSilhouette) {
    auto drawing = flat(4, 1, plat::Color(255, 255, 255));
    drawing->Graphics()->setPixel(1, 0, plat::Color(0, 0, 0));
    hazTest::prepareText();
    hazShowcard card(nullptr, 100, 100, flat(260, 340), drawing, "", "", 3, false);
    ASSERT_NE(card.ima, drawing);
    auto dst = flat(4, 1, plat::Color(255, 255, 255));
    dst->Graphics()->DrawPicture(card.ima, 0, 0);
    EXPECT_EQ(dst->Graphics()->Pixel(0, 0), plat::Color(255, 255, 255));
    EXPECT_EQ(dst->Graphics()->Pixel(1, 0), card.DKCOLOR);
}

class HazDisplays : public DialogBench {};

TEST_F(HazDisplays, AFiveCardFanArchesAcrossTheCanvasRightMostFirst) {
    open(1000, 700);
    auto deck = std::make_shared<hazDeck>("none");
    auto fan = std::make_shared<hazBucketShowTextAndPic>(1, "tag", "Elements of a Tale", deck, flat(200, 280), 5, 2,
                                                         false);
    // The drawn card is filled by hand, so the texts and their order are known and no bank file is
    // needed.
    fan->picked = hazCard::make();
    for (const char* t : {"a", "b", "c", "d", "e"}) fan->picked->add(t);
    fan->refPoint->becomes(500, 280);
    fan->buildShowcards(event());
    // Places are relative to the reference point (500, 280): the centre card sits on it, its
    // neighbours are 174 to each side and 28 lower, the outer two 342 to each side and 64 lower.
    // Index 0 is the right-most card and carries the last text, hence 'e' - k for the captions.
    const std::vector<std::pair<int, int>> centres = {{842, 344}, {674, 308}, {500, 280}, {326, 308}, {158, 344}};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(std::make_pair(int(fan->showcard[k]->loc->x), int(fan->showcard[k]->loc->y)), centres[k]) << k;
        EXPECT_EQ(fan->showcard[k]->affi, std::string(1, char('e' - k)));
    }
    // Pressing the middle card puts it last; the others keep their order.
    const auto before = fan->showcard;
    fan->bringToFront(event(), before[2]);
    EXPECT_EQ(fan->showcard, (std::array<hazShowcardRef, 5>{before[0], before[1], before[3], before[4], before[2]}));
}

// The part after " - " is taken when there is one, otherwise the text before the first space. A
// title without a space is used whole, and so is one that begins with a space, where the first
// word would come out empty.
TEST_F(HazDisplays, TrioHeadersComeFromTheTitle) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Word Trio - Exploration", "Exploration"}, {"Words of the day", "Words"}, {"Words", "Words"},
        {" Words here", " Words here"}};
    for (const auto& [title, header] : cases) EXPECT_EQ(hazBucketShowTextAndPic::headerOfTrio(title), header);
}

// Labels and texts are matched by index. The third text is empty, so its label "Situation" is left
// out too. The first text stands without its label, under the bank's title, which makes six
// paragraphs: title, name, and two pairs of label and text.
TEST_F(HazDisplays, ARecordCardListsOnlyItsFilledFields) {
    auto deck = std::make_shared<hazDeck>("none");
    deck->fields = hazCard::make();
    for (const char* l : {"NAME(S)", "Looks", "Situation", "Strengths"}) deck->fields->add(l);
    hazBucketShowRecord bank(31, "P", "Intriguing Character", deck, flat(320, 220), true);
    bank.picked = hazCard::make();
    for (const char* t : {"Ada", "tall", "", "brave"}) bank.picked->add(t);
    bank.buildShowcards(event());
    std::vector<std::string> paragraphs;
    for (const auto& p : bank.tPres->chops) paragraphs.push_back(p->xtractData());
    EXPECT_EQ(paragraphs, (std::vector<std::string>{"Intriguing Character", "Ada", "Looks", "tall", "Strengths",
                                                    "brave"}));
    // The text is laid out 60 pixels narrower than the back. Its height must be known by now,
    // because a card of style 5 stretches its back to it.
    EXPECT_EQ(bank.tPres->width, 320 - 60);
    EXPECT_EQ(bank.showCard->styleCard, 5);
    EXPECT_GT(bank.tPres->height, 0);
}

TEST_F(HazDisplays, ADraggedCardKeepsItsGrip) {
    auto deck = std::make_shared<hazDeck>("none");
    auto bank = std::make_shared<hazBucketShowTextAndPic>(5, "A", "Sudden Event", deck, flat(260, 340), 1, 3, false);
    bank->picked = std::make_shared<hazCard>("storm");
    bank->refPoint->becomes(400, 300);
    bank->buildShowcards(event());
    // The bank is not a sprite itself, so this one stands in the panel and passes the drawing on,
    // with the finder graphics that the card marks for mouse presses.
    struct Shows : uiSprite {
        hazBucketRef bank;
        void draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& hg) override {
            bank->drawCardPicked(ev, g, hg);
        }
    };
    auto shows = std::make_shared<Shows>();
    shows->bank = bank;
    panel->setSpriteVisible(0, shows);
    // Comes before the press so that the card has been drawn, and marked in the finder graphics,
    // when the mouse goes down on it.
    redraw();
    // The press is 10 right of the centre, and that distance is kept during the drag. The centre
    // goes to (370, 320), then to (350, 300). A card that jumped to the mouse would end at 360
    // instead.
    ASSERT_TRUE(press(410, 300));  // 10 right of the centre
    drag(380, 320);
    drag(360, 300);
    release(360, 300);
    EXPECT_EQ(bank->showcard[0]->loc->x, 350);  // 10 left of the mouse
    EXPECT_EQ(bank->showcard[0]->loc->y, 300);
}

}  // namespace
