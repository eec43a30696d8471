// The back cover: the photo in its own proportions, the biography beside it,
// the summary box below both, and what is drawn on screen and on paper.
#include <gtest/gtest.h>

#include "BookTestSupport.h"
#include "booklayout/layoutBack.h"
#include "platform/core/Exceptions.h"
#include "platform/gfx/Graphics.h"

using namespace booktest;

namespace {

// Checks the arithmetic and the drawing of a back cover on one Letter page of 816 x 1056. A test
// fills the source's fields, has a back cover arranged from them, then compares its rectangles, or
// draws it on a recording surface and compares the recorded lines. The arrangement reads the
// source when it runs, so the fields must be set first. The helpers at file level draw the page
// and pick out of the record what a test compares.
class BackCover : public ::testing::Test {
protected:
    void SetUp() override {
        info = layoutInfo::make(96);
        auto p = paperInfo::make();
        p->width = 816;
        p->height = 1056;
        info->preparePage(p);
        source = std::make_shared<MapSource>();
    }
    layoutBackRef arranged() {
        // A new back cover each time, so nothing carries over from an earlier arrangement; a test
        // about reuse has to keep its own object.
        auto back = layoutBack::make();
        back->prepareRect(info, source);
        return back;
    }
    // n short paragraphs: n lines of the biography (40 units each) or of
    // the summary (37 each).
    static std::string lines(int n, const std::string& word = "w") {
        std::string s;
        // The "\r" goes between paragraphs and not after the last: lines(3) gives "w0\rw1\rw2",
        // three lines and no empty fourth.
        for (int i = 0; i < n; ++i) s += (i ? "\r" : "") + word + std::to_string(i);
        return s;
    }
    // Swaps the global measuring surface as the fixture is built and puts the former one back when
    // it is destroyed, so the fake measures already hold in SetUp.
    SizedMeasuring measuring;
    layoutInfoRef info;
    std::shared_ptr<MapSource> source;
};

TEST_F(BackCover, LetterPageWithPhotoAndBiography) {
    source->pictures["tplIMA3"] = picture(300, 400);
    source->texts["tplBio"] = lines(5);
    source->texts["tplAbs"] = "summary";
    auto back = arranged();
    // Five lines of 40 make the biography 200 high, more than the photo's 160 (120 x 400 / 300),
    // so the biography decides where the summary starts: 72 + 200 + 24 = 296.
    EXPECT_DOUBLE_EQ(back->bioPres->height, 200);
    EXPECT_EQ(back->imaR->toStr(), bRect(72, 72, 120, 160).toStr());
    EXPECT_DOUBLE_EQ(back->bioPres->width, 528);
    EXPECT_DOUBLE_EQ(back->resY, 296);
    EXPECT_EQ(back->bioR->toStr(), bRect(216, 72, 528, 200).toStr());
    // The box runs down to the bottom margin: 1056 - 72 - 296 = 688. The text inside is inset by
    // 24 on each side (672 - 48 = 624) and starts 12 below resY.
    EXPECT_EQ(back->resR->toStr(), bRect(72, 296, 672, 688).toStr());
    EXPECT_DOUBLE_EQ(back->resLimH, 664);
    EXPECT_DOUBLE_EQ(back->resPres->width, 624);
    EXPECT_DOUBLE_EQ(back->resLoc->x, 96);
    EXPECT_DOUBLE_EQ(back->resLoc->y, 308);
    EXPECT_TRUE(back->withBio && back->withResume);
    EXPECT_EQ(back->pagR->toStr(), bRect(0, 0, 816, 1056).toStr());
}

struct PhotoCase {
    const char* name;
    // The picture's own size; w and h are the size expected on the page. A zero pw leaves the
    // field out of the source altogether.
    int32_t pw, ph;  // 0: none
    double w, h;
};

TEST_F(BackCover, ThePhotoKeepsItsProportionsWithinHalfThePage) {
    // The width is 120 unless the height would pass 1056 / 2 - 24 = 504. A 100 x 1000 picture
    // would be 1200 high at that width, so it is cut to 504 and its width follows: 50.4.
    const PhotoCase cases[] = {
        {"portrait", 300, 400, 120, 160},
        {"tall, reduced to half the page less the gap", 100, 1000, 50.4, 504},
        {"none: a portrait placeholder", 0, 0, 120, 180},
        {"wide", 1200, 300, 120, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        source->pictures.clear();
        if (c.pw) source->pictures["tplIMA3"] = picture(c.pw, c.ph);
        auto back = arranged();
        EXPECT_EQ(back->imaR->toStr(), bRect(72, 72, c.w, c.h).toStr());
        // There is no biography here, so the photo's height alone places the summary.
        EXPECT_DOUBLE_EQ(back->resY, 72 + c.h + 24);
    }
}

TEST_F(BackCover, ABiographyThatBecameEmptyNoLongerPushesTheSummary) {
    source->pictures["tplIMA3"] = picture(300, 400);
    source->texts["tplBio"] = lines(10);
    // The same object is arranged twice on purpose: the 400 units of the first biography must not
    // survive into the second arrangement, where the photo's 160 decides again.
    auto back = layoutBack::make();
    back->prepareRect(info, source);
    EXPECT_DOUBLE_EQ(back->resY, 72 + 400 + 24);
    source->texts["tplBio"] = "";
    back->prepareRect(info, source);
    EXPECT_FALSE(back->withBio);
    EXPECT_DOUBLE_EQ(back->resY, 72 + 160 + 24);
    // Even without text the biography keeps a rectangle, as high as the photo beside it.
    EXPECT_EQ(back->bioR->toStr(), bRect(216, 72, 528, 160).toStr());
}

bool has(const std::vector<std::string>& ops, const std::string& line) {
    // The whole line has to match, colour, pen and coordinates included.
    return std::find(ops.begin(), ops.end(), line) != ops.end();
}

std::vector<std::string> drawn(const layoutBackRef& back, bool printing, bool paper = false) {
    auto g = std::make_shared<RecordingSurface>();
    g->forPrinting = printing;
    // Neither an event nor a hit surface is needed to draw the page, so both are null here.
    back->drawPage(nullptr, g, nullptr, 0, 0, paper);
    return g->ops;
}

std::vector<std::string> texts(const std::vector<std::string>& ops) {
    std::vector<std::string> out;
    // A line reads "text r,g,b words@x,y". The colour holds no space, so the first space from
    // index 5 on ends it: "text 0,0,0 bio0@216,72" gives "bio0". An "@" within the words would cut
    // them short.
    for (const auto& o : ops)
        if (o.rfind("text ", 0) == 0) out.push_back(o.substr(o.find(' ', 5) + 1, o.find('@') - o.find(' ', 5) - 1));
    return out;
}

TEST_F(BackCover, WhatTheScreenShowsAndPaperDoesNot) {
    auto bare = arranged();  // no photo, no biography, no summary
    struct Case {
        const char* element;
        std::string line;
        bool paperFlag;
        bool onScreen, onPaper;
    };
    // With no photo the placeholder is 180 high, so resY is 72 + 180 + 24 = 276. The summary box
    // is drawn from 10 above that down to 984, the bottom margin.
    const Case cases[] = {
        {"outline of an absent biography", "rect 68,68,187 pen 1 " + box(216, 72, 528, 180), false, true, false},
        {"frame of a missing photo", "rect 0,0,0 pen 1.5 " + box(72, 72, 120, 180), false, true, true},
        {"an empty summary box", "fill 255,255,255 " + box(72, 276 - 10, 672, 708 + 10), false, true, true},
        {"its outline", "rect 0,0,0 pen 1.5 " + box(72, 266, 672, 718), false, true, true},
        {"the paper, when asked", "fill 255,255,255 " + box(0, 0, 816, 1056), true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        EXPECT_EQ(has(drawn(bare, false, c.paperFlag), c.line), c.onScreen);
        // The paper's fill stays out of print even when the flag asks for it.
        EXPECT_EQ(has(drawn(bare, true, c.paperFlag), c.line), c.onPaper);
    }
    EXPECT_TRUE(texts(drawn(bare, false)).empty());
}

TEST_F(BackCover, ThePhotoAndBiographyAreDrawn) {
    source->pictures["tplIMA3"] = picture(300, 400);
    source->texts["tplBio"] = lines(2, "bio");
    auto back = arranged();
    for (bool printing : {false, true}) {
        auto ops = drawn(back, printing);
        EXPECT_TRUE(has(ops, "picture 300x400 " + box(72, 72, 120, 160) + " from " + box(0, 0, 300, 400)));
        EXPECT_TRUE(has(ops, "rect 0,0,0 pen 1.5 " + box(72, 72, 120, 160)));
        EXPECT_EQ(texts(ops), (std::vector<std::string>{"bio0", "bio1"}));
    }
}

TEST_F(BackCover, TheSummaryStopsWhereItsBoxOrItsFirstPartEnds) {
    struct Case {
        const char* name;
        std::string summary;
        std::vector<std::string> shown;
    };
    std::vector<std::string> seventeen;
    // Eighteen strings, s0 to s17: 18 lines of 37 take 666 of the 684 units, and a 19th would need
    // 703.
    for (int i = 0; i < 18; ++i) seventeen.push_back("s" + std::to_string(i));
    const Case cases[] = {
        // 684 units of room, 37 a line.
        {"longer than its box", lines(30, "s"), seventeen},
        {"a page break", "one\rtwo\r\fthree\rfour", {"one", "two"}},
        {"fits", "one", {"one"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        source->texts["tplAbs"] = c.summary;
        auto back = arranged();
        EXPECT_DOUBLE_EQ(back->resLimH, 1056 - 276 - 72 - 24);
        // One arranged cover is drawn for the screen, then for paper; the first drawing must not
        // alter what the second shows.
        for (int round = 0; round < 2; ++round) EXPECT_EQ(texts(drawn(back, round == 1)), c.shown);
    }
}

TEST_F(BackCover, TheZonesAndTheirHitAreas) {
    source->pictures["tplIMA3"] = picture(300, 400);
    source->texts["tplBio"] = lines(5);
    auto back = arranged();
    // The number beside each tag is the card of the project sheet that a click on the zone opens.
    const std::pair<std::string, int32_t> expected[] = {{"tplIMA3", 1}, {"tplBio", 1}, {"tplAbs", 0}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back->jumpers[i]->tag, expected[i].first);
        EXPECT_EQ(back->jumpers[i]->rec, expected[i].second);
    }
    auto view = std::make_shared<bGraphics>();
    view->use(plat::Picture::NewPicture(816, 1056, 32), nullptr);
    auto hitPic = plat::Picture::NewPicture(816, 1056, 32);
    hitPic->Graphics()->setUseOldRenderer(true);
    auto hit = std::make_shared<bGraphics>();
    hit->use(hitPic, nullptr);
    back->drawPage(nullptr, view, hit, 0, 0, false);
    // Each zone is filled on the hit surface with its own CLKID colour, so the pixel under a point
    // tells which zone it belongs to; white means none.
    auto at = [&](int x, int y) { return hitPic->Graphics()->Pixel(x, y).toInt(); };
    EXPECT_EQ(at(100, 100), back->jumpers[0]->CLKID->c.toInt());
    EXPECT_EQ(at(400, 100), back->jumpers[1]->CLKID->c.toInt());
    EXPECT_EQ(at(400, 600), back->jumpers[2]->CLKID->c.toInt());
    EXPECT_EQ(at(400, 290), back->jumpers[2]->CLKID->c.toInt());  // the box reaches 10 above resY
    EXPECT_EQ(at(20, 20), 0xFFFFFFu);
}

TEST_F(BackCover, AbsentArgumentsRaise) {
    auto back = layoutBack::make();
    EXPECT_THROW(back->prepareRect(nullptr, source), plat::NilObjectException);
    EXPECT_THROW(back->prepareRect(info, coverSourceABLERef()), plat::NilObjectException);
    // The absent source is passed as a typed null, once as a cover source and once as a document.
    EXPECT_THROW(back->prepareRect(info, drelDocumentRef()), plat::NilObjectException);
    EXPECT_THROW(back->drawPage(nullptr, nullptr, nullptr, 0, 0, false), plat::NilObjectException);
}

}  // namespace
