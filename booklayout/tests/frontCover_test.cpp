// The front cover: the author's size fitted to its band, the title's size
// from its length, the picture cropped to its frame, the genre label's
// place, and what is drawn on screen and on paper.
#include <gtest/gtest.h>

#include "BookTestSupport.h"
#include "booklayout/layoutCover.h"
#include "canvas/uiHooks.h"
#include "foundation/bColor.h"
#include "foundation/mathAndGraphics.h"
#include "platform/core/Numbers.h"
#include "platform/core/Exceptions.h"
#include "platform/gfx/Graphics.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"

using namespace booktest;

namespace {

// Fixture for the cover tests. A test fills the source's texts and pictures, calls arranged(), and
// reads the rectangles and text sizes that prepareRect left in the cover, or hands the cover to
// drawPage and reads what was drawn. The info, the source and the uiHooks callback are set anew
// for each test, so texts put in by one test don't reach the next.
class FrontCover : public ::testing::Test {
protected:
    void SetUp() override {
        info = layoutInfo::make(96);
        auto p = paperInfo::make();
        p->width = 816;  // Letter
        p->height = 1056;
        // Comes after the width and height are set, because preparePage works out the page sizes
        // from them. 816 x 1056 is 8.5 x 11 inches at 96 units an inch.
        info->preparePage(p);
        source = std::make_shared<MapSource>();
        // The logo, 300 x 100 as in the library.
        uiHooks::getAppBmp = [](const std::string& name) -> bBitmapRef {
            // The other names get a null bitmap, so the logo is the one application picture a
            // cover can find here.
            if (name != "juxSIGNATURE") return nullptr;
            auto b = bBitmap::make();
            b->pic = picture(300, 100);
            return b;
        };
    }
    void TearDown() override {
        // Both hooks are globals that outlive the fixture, so they are emptied here. Otherwise a
        // later test would run this test's callback.
        textUtils::backgroundYield = nullptr;
        uiHooks::getAppBmp = nullptr;
    }
    // Makes a new cover at each call. This matters because a cover remembers the author size it
    // reached and starts the next fit from there; a reused cover would carry the size of one case
    // into another.
    layoutCoverRef arranged() {
        auto cover = layoutCover::make();
        cover->prepareRect(info, source);
        return cover;
    }
    SizedMeasuring measuring;
    layoutInfoRef info;
    std::shared_ptr<MapSource> source;
};

// Counts the calls of textUtils::backgroundYield. It stands at namespace scope so that the
// callback can reach it without a capture, and it must go back to 0 before each case.
int yields = 0;

// One author name, given as a count of letters, with the size expected after the fit. big is
// expected where the name is still too wide at the smallest size.
struct AuthorCase {
    const char* name;
    size_t letters;
    int32_t size;
    bool big;
    int yields;  // one per step of the fit
};

// The fit starts at 22. A name that fits grows one step at a time until it is too wide or passes
// 32, then takes the last good size; one that is too wide shrinks until it fits or reaches 8. 52
// letters take 572 at 22 but 598 at 23, so they stay at 22 after one try. 54 letters take 594 at
// 22 and 567 at 21. 150 letters still take 600 at 8, after 14 steps down.
TEST_F(FrontCover, TheAuthorsSizeIsFittedToTheBand) {
    // The band leaves 592 units for the name; a letter is half the size wide.
    const AuthorCase cases[] = {
        {"short name grows to 32", 2, 32, false, 11},  // 23 to 33 tried
        {"grows until too wide", 45, 26, false, 5},    // 45 x 13.5 = 607.5 > 592
        {"fits at 22 only", 52, 22, false, 1},
        {"too wide shrinks to the first fit", 54, 21, false, 1},
        {"too wide at every size stops at 8", 150, 8, true, 14},
        {"empty keeps its size", 0, 22, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        source->texts["tplNom"] = std::string(c.letters, 'a');
        yields = 0;
        // Set before arranged(), since the fit runs inside prepareRect. The count then shows how
        // many sizes were tried, including the one rejected at the end of a growth.
        textUtils::backgroundYield = [] { ++yields; };
        auto cover = arranged();
        // The source holds small letters and the cover shows capitals, so the width that is fitted
        // is that of the capitals.
        EXPECT_EQ(cover->autMet->tData, std::string(c.letters, 'A'));
        EXPECT_EQ(cover->autMet->tSize, c.size);
        EXPECT_EQ(cover->autBig, c.big);
        // The band is 624 wide with 16 kept free on either side, which leaves 592.
        EXPECT_DOUBLE_EQ(cover->inWidth, 592);
        // The band: under the top, as high as the name plus the inner margin.
        EXPECT_EQ(cover->autR->toStr(), bRect(96, 84, 624, 16 + c.size + 11).toStr());
        const double width = double(c.letters) * c.size / 2;
        // A name that fits is centred: two letters at 32 are 32 wide, so x is 112 + 560 / 2 = 392.
        // A name that is too big starts at the left inner edge, 112, because centring 600 in 592
        // would push its start out to 108.
        EXPECT_DOUBLE_EQ(cover->autLoc->x, c.big ? 112 : 112 + (592 - plat::toInt32(width)) / 2.0);
        // The baseline lies half the inner margin plus the text size under the band's top: at size
        // 32 it is 84 + 8 + 32 = 124.
        EXPECT_DOUBLE_EQ(cover->autLoc->y, 84 + 8 + c.size);
        EXPECT_EQ(yields, c.yields);
    }
}

// Arranges one cover twice on purpose. The first name drives the size down to 8; the second must
// climb all the way back to 32, so the growth is not tied to a start at 22.
TEST_F(FrontCover, TheNextArrangementStartsFromTheSizeReached) {
    auto cover = layoutCover::make();
    source->texts["tplNom"] = std::string(150, 'a');
    cover->prepareRect(info, source);
    ASSERT_EQ(cover->autMet->tSize, 8);
    source->texts["tplNom"] = "ab";
    cover->prepareRect(info, source);
    EXPECT_EQ(cover->autMet->tSize, 32);
    // The flag set by the first name has to be cleared, or the short name would be placed at the
    // left edge instead of the centre.
    EXPECT_FALSE(cover->autBig);
}

// Counts of letters for both texts and the title size expected from the pair.
struct TitleCase {
    size_t authorLetters;
    size_t titleLetters;
    int32_t size;
};

// With the author at 22 the title starts at 42, and with the author at 32 it starts at 53. Up to
// 24 letters leave that size alone; each further letter takes off half a unit. So 30 letters give
// 42 - 3 = 39, 25 give 41.5, cut to 41, and 100 would give 4 but stop at 22.
TEST_F(FrontCover, TheTitlesSizeFollowsTheAuthorsAndItsLength) {
    const TitleCase cases[] = {
        {0, 30, 39}, {0, 25, 41}, {0, 100, 22}, {0, 24, 42}, {0, 0, 42}, {2, 24, 53}, {2, 10, 53},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.authorLetters) + " / " + std::to_string(c.titleLetters));
        source->texts["tplNom"] = std::string(c.authorLetters, 'a');
        source->texts["tplTit"] = std::string(c.titleLetters, 't');
        auto cover = arranged();
        EXPECT_EQ(cover->titPres->defaultTextStyle->tSize, c.size);
        // The line spacing is tightened by a sixteenth of the size before it is made whole, while
        // tSize holds the whole number, so the two agree only nearly. For 25 letters it is 41.5 /
        // 16 against 41 / 16.
        EXPECT_NEAR(cover->titPres->defaultParagStyle->dyLine, -cover->titPres->defaultTextStyle->tSize / 16.0, 0.5);
        EXPECT_EQ(cover->titPres->defaultParagStyle->align, 2);
        EXPECT_TRUE(cover->titPres->defaultTextStyle->tBold);
        EXPECT_DOUBLE_EQ(cover->titPres->width, 592);
    }
}

TEST_F(FrontCover, TheTitleBoxHangsUnderTheBandAndCentresItsText) {
    // The line break counts as a character of the title: 30 + 1 + 30 = 61, which is 37 above the
    // 24 that cost nothing.
    source->texts["tplTit"] = std::string(30, 't') + "\r" + std::string(30, 't');  // 61 characters
    auto cover = arranged();
    // max(22, 42 - 37 / 2) = 23.5, made whole.
    EXPECT_EQ(cover->titPres->defaultTextStyle->tSize, 23);
    // Two lines at 23: 34 - 23.5/16 each.
    const double dy = -(42 - 18.5) / 16;
    // The last term gives back the tightening of the last line, so just the gap between the two
    // lines is narrowed. That makes 68 - 1.46875 = 66.53 for the height of the text.
    const double B = 2 * (23 + 11 + dy) + 23.5 / 16;
    // An empty author keeps size 22, whose line is 22 + 11 = 33 high, so the band is 49.
    const double bandH = 16 + 33;
    // The title box is at least twice as high as the band, 98. Here the text plus 16 above and
    // below needs 98.53, so the text decides the height, by a narrow margin.
    EXPECT_EQ(cover->titR->toStr(), bRect(96, 84 + bandH, 624, std::max(2 * bandH, B + 32)).toStr());
    EXPECT_DOUBLE_EQ(cover->titLoc->x, 112);
    // The free height is shared equally above and below the text. Here that is 16 on either side,
    // so the text starts at 133 + 16 = 149.
    EXPECT_NEAR(cover->titLoc->y, cover->titR->y() + (cover->titR->h() - B) / 2, 1e-9);
}

TEST_F(FrontCover, ThePictureIsCroppedToItsFrameAroundItsCentre) {
    // Empty author and title: the band is 49 high, the title box 98, so the
    // frame starts 24.5 above the box's bottom: 672 x 753.5 from (72, 206.5).
    auto frame = arranged()->imaR;
    // Asserted rather than expected, because the crops below are worked out from these
    // proportions. The frame ends at 206.5 + 753.5 = 960, which is 96 above the paper's lower
    // edge.
    ASSERT_EQ(frame->toStr(), bRect(72, 206.5, 672, 753.5).toStr());
    // pw and ph are the size of the picture; the other four are the part of it that should be
    // shown, in the picture's own units.
    struct Case {
        const char* name;
        int32_t pw, ph;
        double sx, sy, sw, sh;
    };
    // The first picture is exactly twice the frame, so nothing is cut. The second has 2688 - 1344
    // = 1344 to spare in width, 672 a side. The third has the frame's width and 4521 - 753.5 =
    // 3767.5 to spare in height, 1883.75 at either end.
    const Case cases[] = {
        {"same proportions", 1344, 1507, 0, 0, 1344, 1507},
        {"wider: equal strips left and right", 2688, 1507, 672, 0, 1344, 1507},
        {"taller: equal strips top and bottom", 672, 4521, 0, 1883.75, 672, 753.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        source->pictures["tplIMA1"] = picture(c.pw, c.ph);
        auto cover = arranged();
        EXPECT_EQ(cover->imaSrcR->toStr(), bRect(c.sx, c.sy, c.sw, c.sh).toStr());
    }
    source->pictures.clear();
    // Without a picture the crop is left undefined, not given as an empty or whole rectangle.
    EXPECT_TRUE(arranged()->imaSrcR->undefined());
}

TEST_F(FrontCover, TheGenreHangsFromTheTitleOverAPictureElseSitsLow) {
    source->texts["tplTypReci"] = "tale";  // 4 letters of 9 at 18 points
    auto without = arranged();
    // The text is 36 wide and is centred on 408, half the paper's width. The box adds 16 on either
    // side, which gives x 374 and width 68, and without a picture its top is 204 above the lower
    // edge, at 852.
    EXPECT_EQ(without->genR->toStr(), bRect(408 - 18 - 16, 1056 - 204, 36 + 32, 8 + 29).toStr());
    EXPECT_DOUBLE_EQ(without->genLoc->x, 408 - 18);
    EXPECT_DOUBLE_EQ(without->genLoc->y, 1056 - 204 + 4 + 18);
    EXPECT_EQ(without->genMet->tSize, 18);
    EXPECT_TRUE(without->genMet->tBold && without->genMet->tItalic);

    source->pictures["tplIMA1"] = picture(400, 300);
    auto with = arranged();
    // With a picture the label moves up to the title box and overlaps its lower edge by 3, so that
    // no gap shows between them.
    EXPECT_DOUBLE_EQ(with->genR->y(), with->titR->y() + with->titR->h() - 3);
}

TEST_F(FrontCover, AbsentArgumentsRaise) {
    auto cover = layoutCover::make();
    // The null info and both null sources must raise. The sources are passed as typed empty
    // references because prepareRect has one overload for a cover source and one for a document,
    // and the type picks which one is tested.
    EXPECT_THROW(cover->prepareRect(nullptr, source), plat::NilObjectException);
    EXPECT_THROW(cover->prepareRect(info, coverSourceABLERef()), plat::NilObjectException);
    EXPECT_THROW(cover->prepareRect(info, drelDocumentRef()), plat::NilObjectException);
}

// ---- drawing ----

struct Drawn {
    // What the same cover drew on the two surfaces, one recorded operation per string, in drawing
    // order.
    std::vector<std::string> screen, paper;
};

// Draws one cover twice with the same arguments and changes just forPrinting, so a difference
// between the two lists comes from the kind of surface. No hit surface is given.
Drawn drawBoth(const layoutCoverRef& cover, bool paperFlag = false) {
    Drawn d;
    auto screen = std::make_shared<RecordingSurface>();
    cover->drawPage(nullptr, screen, nullptr, 0, 0, paperFlag);
    auto paper = std::make_shared<RecordingSurface>();
    paper->forPrinting = true;
    cover->drawPage(nullptr, paper, nullptr, 0, 0, paperFlag);
    d.screen = screen->ops;
    d.paper = paper->ops;
    return d;
}

// Compares whole lines, so colour, pen and coordinates must match to the digit. The place in the
// drawing order is not checked.
bool coverHas(const std::vector<std::string>& ops, const std::string& line) {
    return std::find(ops.begin(), ops.end(), line) != ops.end();
}

TEST_F(FrontCover, WhatTheScreenShowsAndPaperDoesNot) {
    source->texts["tplNom"] = "ab";
    source->texts["tplTit"] = "title";
    // No picture and no genre are set, so their placeholders can be looked for. The expected lines
    // use the rectangles of this same cover.
    auto bare = arranged();
    const std::string missingPicture = "rect 68,68,187 pen 1 " + box(bare->imaR->x(), bare->imaR->y(), bare->imaR->w(),
                                                                    bare->imaR->h());
    const std::string emptyGenre =
        "rect 68,68,187 pen 1 " + box(bare->genR->x(), bare->genR->y(), bare->genR->w(), bare->genR->h());
    const std::string sheet = "fill 255,255,255 " + box(0, 0, 816, 1056);
    struct Case {
        const char* element;
        std::string line;
        bool paperFlag;
        bool onScreen, onPaper;
    };
    // The band is 16 + 32 + 11 = 59 high, as the name grew to 32, and the title box starts below
    // it at 84 + 59 = 143. The white of that box is drawn from 10 higher and is 10 taller, so its
    // lower edge stays where titR ends.
    const Case cases[] = {
        {"outline of a missing picture", missingPicture, false, true, false},
        {"box of an empty genre", emptyGenre, false, true, false},
        {"the paper, when asked", sheet, true, true, false},
        {"no paper unless asked", sheet, false, false, false},
        {"the band", "fill " + rgb(mathAndGraphics::HSB(48, 100, 70)) + " " + box(96, 84, 624, 59), false, true, true},
        {"the band's outline", "rect 0,0,0 pen 1.5 " + box(96, 84, 624, 59), false, true, true},
        {"the name in white", "text 255,255,255 AB@" + plat::Str(112 + (592 - 32) / 2) + ",124", false, true, true},
        {"the title box", "fill 255,255,255 " + box(96, 143 - 10, 624, bare->titR->h() + 10), false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        Drawn d = drawBoth(bare, c.paperFlag);
        // Both surfaces are checked in each case, so a false in the table asserts that the line is
        // absent, not merely that it goes untested.
        EXPECT_EQ(coverHas(d.screen, c.line), c.onScreen);
        EXPECT_EQ(coverHas(d.paper, c.line), c.onPaper);
    }
}

TEST_F(FrontCover, AGenreIsPrintedAndWithoutPictureKeepsItsThinOutline) {
    source->texts["tplTypReci"] = "tale";
    auto cover = arranged();
    const std::string outline =
        "rect 68,68,187 pen 1 " + box(cover->genR->x(), cover->genR->y(), cover->genR->w(), cover->genR->h());
    // The name starts at 408 - 18 = 390, and its baseline is at 852 + 4 + 18 = 874.
    const std::string text = "text 0,0,0 tale@390," + plat::Str(1056 - 204 + 4 + 18);
    Drawn d = drawBoth(cover);
    EXPECT_TRUE(coverHas(d.screen, outline) && coverHas(d.paper, outline));
    EXPECT_TRUE(coverHas(d.screen, text) && coverHas(d.paper, text));

    // Arranged again after the picture is added, since the genre's box moves up under the title.
    // Now the label needs a white ground to be readable over the picture, and the picture gets a
    // black frame with a pen of 1.5.
    source->pictures["tplIMA1"] = picture(400, 300);
    auto framed = arranged();
    Drawn p = drawBoth(framed);
    const std::string white =
        "fill 255,255,255 " + box(framed->genR->x(), framed->genR->y(), framed->genR->w(), framed->genR->h());
    EXPECT_TRUE(coverHas(p.paper, white));
    EXPECT_TRUE(coverHas(p.paper, "rect 0,0,0 pen 1.5 " + box(framed->imaR->x(), framed->imaR->y(), framed->imaR->w(),
                                                          framed->imaR->h())));
    // The paper gets the picture from the source, cropped.
    ASSERT_EQ(std::count_if(p.paper.begin(), p.paper.end(),
                            [](const std::string& s) { return s.rfind("picture 400x300", 0) == 0; }),
              1);
}

// Empty texts keep the layout standing: the author stays at 22, so the band is 16 + 22 + 11 = 49
// high and is drawn on both surfaces.
TEST_F(FrontCover, AnEmptyAuthorAndTitleStillShowTheirBoxes) {
    Drawn d = drawBoth(arranged());
    for (const auto& ops : {d.screen, d.paper}) {
        EXPECT_TRUE(coverHas(ops, "fill " + rgb(mathAndGraphics::HSB(48, 100, 70)) + " " + box(96, 84, 624, 49)));
        // No text but the logo's name.
        EXPECT_FALSE(std::any_of(ops.begin(), ops.end(), [](const std::string& s) {
            // rfind with position 0 tests whether the line begins with "text". Lines holding the
            // application's name are let through, because the logo writes it even on an empty
            // cover.
            return s.rfind("text", 0) == 0 && s.find(globDrel::MU("appName")) == std::string::npos;
        }));
    }
}

TEST_F(FrontCover, LaterElementsCoverEarlierOnesOnTheHitSurface) {
    source->texts["tplTypReci"] = "tale";
    source->texts["tplTit"] = "title";
    source->pictures["tplIMA1"] = picture(400, 300);
    auto cover = arranged();
    auto view = std::make_shared<bGraphics>();
    // The picture has the size of the page and drawing starts at 0, 0, so page coordinates can be
    // used as pixels.
    view->use(plat::Picture::NewPicture(816, 1056, 32), nullptr);
    auto hitPic = plat::Picture::NewPicture(816, 1056, 32);
    hitPic->Graphics()->setUseOldRenderer(true);
    auto hit = std::make_shared<bGraphics>();
    hit->use(hitPic, nullptr);
    cover->drawPage(nullptr, view, hit, 0, 0, false);
    // Coordinates are cut to whole pixels, so a point read here should lie well inside its element
    // and not on an edge.
    auto at = [&](double x, double y) { return hitPic->Graphics()->Pixel(int32_t(x), int32_t(y)).toInt(); };
    // Each zone is painted on the hit surface in the colour of its CLKID, so a pixel names the
    // zone painted there last. The indices are 0 author, 1 genre, 2 title, 3 picture.
    auto colourOf = [&](size_t zone) { return cover->jumpers[zone]->CLKID->c.toInt(); };
    const double titleBottom = cover->titR->y() + cover->titR->h();
    // The picture's top strip lies under the title box: the title answers.
    EXPECT_EQ(at(150, cover->imaR->y() + 2), colourOf(2));
    // Makes sure the point just read really lies inside the title box too. Without the overlap the
    // check would say nothing about which zone lies on top.
    EXPECT_LT(cover->imaR->y() + 2, titleBottom);
    EXPECT_EQ(at(150, titleBottom + 10), colourOf(3));
    // The genre label lies over the picture.
    EXPECT_EQ(at(cover->genR->centerX(), cover->genR->centerY() + 4), colourOf(1));
    EXPECT_EQ(at(400, 100), colourOf(0));
    // The logo (180 x 60, centred, its top 120 above the bottom edge) has no zone.
    EXPECT_EQ(cover->ediR->toStr(), bRect(318, 936, 180, 60).toStr());
    // The logo keeps its 3 to 1 shape and spans 936 to 996. The point at 980 lies on it and below
    // the picture, and is still white, so a click there finds no zone.
    EXPECT_EQ(at(400, 980), 0xFFFFFFu);
}

TEST_F(FrontCover, TheZonesOpenTheirFields) {
    auto cover = layoutCover::make();
    // The order is part of the contract: the test of the hit surface finds its zones by these
    // indices. The cover is not arranged here, so the zones and their colours must exist as soon
    // as make() returns.
    const std::pair<std::string, int32_t> expected[] = {{"tplNom", 1}, {"tplTypReci", 0}, {"tplTit", 0}, {"tplIMA1", 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(cover->jumpers[i]->tag, expected[i].first);
        EXPECT_EQ(cover->jumpers[i]->rec, expected[i].second);
        EXPECT_TRUE(cover->jumpers[i]->CLKID);
    }
}

}  // namespace

// The logo names the edition: its name from the text table, written inside
// the logo's frame on screen and on paper alike, made smaller when it is long.
TEST_F(FrontCover, TheLogoWritesTheEditionsNameInsideItsFrame) {
    // Gives one text per language: the first is used for language 0, the second for 1.
    globDrel::def("appName", "Jux! Writing", "Jux! Durizi");
    struct Case {
        int32_t language;
        std::string name;
    };
    for (const Case& c : {Case{0, "Jux! Writing"}, Case{1, "Jux! Durizi"}, Case{0, std::string(40, 'n')}}) {
        SCOPED_TRACE(c.name);
        // Long enough to force the smaller size. It is set for both languages, so the chosen
        // language makes no difference in this case.
        if (c.name.size() == 40) globDrel::def("appName", c.name, c.name);
        globDrel::theApplicationLanguage = c.language;
        auto cover = arranged();
        // Put back before the drawing below. The second case still expects "Jux! Durizi" on both
        // surfaces, so the name has to be taken when the cover is arranged, not when it is drawn.
        globDrel::theApplicationLanguage = 0;
        const bRectRef frame = cover->ediR;
        ASSERT_FALSE(frame->undefined());
        // The name may take 80 percent of the frame, 0.8 x 180 = 144. Forty letters, each half the
        // size wide, fit only up to size 7.2, which is still above the floor of 6.
        EXPECT_LE(cover->ediMet->width, 0.8 * frame->w());
        EXPECT_GE(cover->ediMet->tSize, 6);
        const int32_t x = plat::toInt32(frame->x() + (frame->w() - cover->ediMet->width) / 2);
        // The baseline sits at 62 percent of the frame's height: 936 + 0.62 x 60 = 973.2, then
        // made whole.
        const int32_t y = plat::toInt32(frame->y() + 0.62 * frame->h());
        EXPECT_GT(x, frame->x());
        EXPECT_LT(y, frame->y() + frame->h());
        const std::string line = "text 0,0,0 " + c.name + "@" + plat::Str(x) + "," + plat::Str(y);
        Drawn d = drawBoth(cover);
        EXPECT_TRUE(coverHas(d.screen, line));
        EXPECT_TRUE(coverHas(d.paper, line));
    }
    // The text table is global, so the forty-letter name has to be replaced before other tests
    // read it.
    globDrel::def("appName", "Jux! Writing", "Jux! Durizi");
}
