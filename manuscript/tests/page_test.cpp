// The manuscript page and its view: loading, the sheet's geometry, drawing
// on the screen and on a printer page, typewriter scrolling.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "ManuscriptTestSupport.h"
#include "foundation/bGContext.h"
#include "platform/gfx/Graphics.h"
#include "product/globElastikers.h"
#include "store/ddDepot.h"
#include "store/pPoint.h"
#include "canvas/uiButton.h"

using namespace manuscriptTest;

namespace {

// Drives one story's page and compares the numbers, recorded drawing operations or pixels that
// come out. The tests begin with the doc, view, page and canvas the fixture prepares, usually fill
// the story with typeStory, and set the view's height, width and ctx by hand where drawing or
// scrolling depends on them. Drawing goes to a RecordingGraphics when single operations matter,
// and to a real picture or PDF when the result does. Loading is repeated either by making a second
// drelEditView on the same privID or by saveAndReopen, after which page and view stand for the
// reopened story.
class PageTest : public ManuscriptFixture {};

// A record of a page-less class or an unknown code in the view's store.
ddIDRef objectRecord(const ddDepotRef& store, const std::string& name, const std::string& code) {
    ddIDRef id = store->asID(name);
    // CLASS is the only value written, so the loader has a code to look up and nothing else to go
    // by.
    store->directAdd(id, store->asIDsystem("CLASS"), plat::Variant(pClassID::make(code)));
    return id;
}

}  // namespace

// The expected numbers fit together: the text's left edge at -234 less 36 gives the sheet's -270,
// the text width 468 plus 36 on both sides gives 540, and 702 of text plus 42 above and below
// gives 786.
TEST_F(PageTest, NewStoryHasOnePageAtItsFirstPlaceWithTheSheetOf540By786) {
    ASSERT_TRUE(page);
    // uBound is the last index, not a count, so 0 means the page is the only object.
    EXPECT_EQ(view->content->uBound(), 0);
    EXPECT_EQ(view->content->getObj(0), page);
    EXPECT_DOUBLE_EQ(page->loc->x, -234);
    EXPECT_DOUBLE_EQ(page->loc->y, 2);
    auto stored = page->stuff->at("POSITION").objectAs<pPoint>();
    ASSERT_TRUE(stored);
    // The same object, not an equal copy: changing page->loc changes what is stored under
    // POSITION, which is how a new place reaches the saved file.
    EXPECT_EQ(stored.get(), page->loc.get());
    EXPECT_DOUBLE_EQ(page->bounds->x(), -270);
    EXPECT_DOUBLE_EQ(page->bounds->w(), 540);
    EXPECT_DOUBLE_EQ(page->bounds->h(), 786);
    EXPECT_DOUBLE_EQ(page->bounds->y(), page->myEditor->topY - 42);
    EXPECT_EQ(page->myEditor->resp.lock(), page);
    EXPECT_TRUE(page->myEditor->specialKeepCaretCenteredY);
    EXPECT_TRUE(page->myEditor->showPassiveSelect);
    EXPECT_DOUBLE_EQ(page->story()->width, 468);
    EXPECT_TRUE(page->story()->wrap);
}

// Up to a text height of 702 the sheet stays at 786; beyond it the sheet is the text plus 84. Both
// rules give 786 at 702, so the sheet grows without a jump.
TEST_F(PageTest, SheetGrowsWithTheTextOnlyPast702) {
    typeStory({"Il était une fois."});
    EXPECT_DOUBLE_EQ(page->bounds->h(), 786);
    std::vector<std::string> many(60, "Une ligne de l'histoire qui continue encore un peu.");
    typeStory(many);
    // A text that stayed below 702 would leave the sheet at 786 and the formula of the next check
    // would not apply, so the test stops here.
    ASSERT_GT(page->story()->height, 702);
    EXPECT_DOUBLE_EQ(page->bounds->h(), page->story()->height + 84);
}

TEST_F(PageTest, LoadingPutsThePageFirstDropsASecondPageAndSkipsUnknownCodes) {
    ddDepotRef store = doc->depot;
    const ddIDRef first = page->pID();
    // A second page, a record of an unknown class and one without a class.
    auto second = drelPage::make(view);
    second->prepareNew(0, 0);
    // The second page needs an ID of its own before it can be listed in contentID.
    view->newIDforObject(second);
    const ddIDRef unknown = objectRecord(store, "odd", "zzzz");
    const ddIDRef bare = store->asID("bare");
    store->directAdd(bare, store->asIDsystem("NAME"), plat::Variant(pPlainString::make("x")));
    // The list is rebuilt with the page third, behind two records that give no object, so finding
    // it at index 0 afterwards shows that they were skipped and left no gap.
    view->contentID->empty();
    view->contentID->append(unknown);
    view->contentID->append(bare);
    view->contentID->append(first);
    view->contentID->append(second->pID());

    auto again = drelEditView::make(view->privID);
    ASSERT_TRUE(again->thePage);
    // Both listed pages are of the same class; the ID's number tells that the one listed earlier
    // was kept.
    EXPECT_EQ(again->thePage->pID()->no(), first->no());
    EXPECT_EQ(again->content->uBound(), 0);
    EXPECT_EQ(again->content->getObj(0), again->thePage);
    // The list written at the next save holds only the page.
    again->prepareSerialize(again->contentID.get());
    ASSERT_EQ(again->contentID->uBound(), 0);
    EXPECT_EQ(again->contentID->get(0), first->no());
}

TEST_F(PageTest, ContentWithoutAPageGivesAFreshPage) {
    ddDepotRef store = doc->depot;
    view->contentID->empty();
    // The only entry is of another class than the page's "mPAG", so the view finds nothing to use
    // as its page and has to make one, at a new story's place.
    view->contentID->append(objectRecord(store, "note", "mNOT"));
    auto again = drelEditView::make(view->privID);
    ASSERT_TRUE(again->thePage);
    EXPECT_EQ(again->content->uBound(), 0);
    EXPECT_DOUBLE_EQ(again->thePage->loc->x, -234);
}

TEST_F(PageTest, ReopenedStoryKeepsItsTextAndPlaceAndANonFinitePlaceIsReset) {
    typeStory({"Il était une fois.", "La suite."});
    page->loc->becomes(-200, 10);
    saveAndReopen();
    EXPECT_EQ(page->story()->xtractData(""), "Il était une fois.\rLa suite.");
    EXPECT_DOUBLE_EQ(page->loc->x, -200);
    EXPECT_EQ(view->content->getObj(0), page);

    // Only x is made non-finite, yet y is expected back at 2 and not at 10: one bad coordinate
    // resets the whole place.
    page->loc->becomes(std::numeric_limits<double>::quiet_NaN(), 10);
    saveAndReopen("nan.jux");
    EXPECT_DOUBLE_EQ(page->loc->x, -234);
    EXPECT_DOUBLE_EQ(page->loc->y, 2);
    EXPECT_TRUE(std::isfinite(page->bounds->h()));
}

// The extra paper is the view's height divided by the zoom, so that it covers one view height on
// screen: 800 / 0.5 = 1600. A view without a height gets the fixed 999.
TEST_F(PageTest, ExtraPaperFollowsTheViewHeightInWorldUnits) {
    struct Case {
        int32_t height;
        double zoom;
        double extra;
    } cases[] = {{800, 0.5, 1600}, {800, 2, 400}, {800, 1, 800}, {0, 1, 999}};
    for (const Case& c : cases) {
        view->height = c.height;
        if (!view->ctx) view->ctx = bGContext::make();
        view->ctx->z = c.zoom;
        auto g = std::make_shared<RecordingGraphics>();
        EXPECT_DOUBLE_EQ(page->extraPaper(g), c.extra) << c.height << " " << c.zoom;
        page->draw(event(), g, nullptr);
        auto fills = g->of("fill", globElastikers::paperColor);
        ASSERT_EQ(fills.size(), 1u);
        // The paper is one single fill, sheet and extra together: in the first case 786 + 1600 =
        // 2386.
        EXPECT_DOUBLE_EQ(fills[0].h, page->bounds->h() + c.extra);
    }
}

TEST_F(PageTest, ScreenDrawingHasTitlePaperFrameEditLineAndHitArea) {
    typeStory({"Un.", "Deux."});
    view->height = 600;
    auto g = std::make_shared<RecordingGraphics>();
    auto finder = std::make_shared<RecordingGraphics>();
    // The caret on the second line: the edit line runs under it.
    page->myEditor->char2Loc(6, page->myEditor->chBegin);
    page->draw(event(), g, finder);
    const double x = page->bounds->x(), y = page->bounds->y(), w = page->bounds->w();
    bool title = false;
    for (auto& o : g->ops)
        if (o.kind == "text" && o.text == "Manuscript") {
            title = true;
            EXPECT_DOUBLE_EQ(o.x, x);
            EXPECT_DOUBLE_EQ(o.y, y - 8);
        }
    EXPECT_TRUE(title);
    auto lines = g->of("line", plat::Color::fromInt(0xAAAACC));
    ASSERT_EQ(lines.size(), 7u);
    const auto caret = page->myEditor->chBegin;
    // The caret's place is relative to the text, so topY is added; adding its height gives the
    // line's bottom, cut to a whole number as the drawing does.
    const double yb = std::trunc(page->myEditor->topY + caret->y + caret->h);
    EXPECT_GT(caret->y, 0);
    EXPECT_DOUBLE_EQ(lines[3].y, yb);  // the long line, left triangle to right triangle
    EXPECT_DOUBLE_EQ(lines[3].x, std::trunc(x + 2) + 4);
    // With x = -270 and w = 540 the line begins at -268 + 4 = -264, and the recorded w is 267 - 4
    // = 263: the x of its other end, just inside the sheet's right edge at 270.
    EXPECT_DOUBLE_EQ(lines[3].w, std::trunc(std::trunc(x + 2) + w - 5) - 4);
    auto hits = finder->of("fill", page->myEditor->CLKID->c);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_DOUBLE_EQ(hits[0].x, x - 4);
    // The hit area stands out by 4 on each side and includes the extra paper, here the view's
    // height of 600, so a click below the sheet still reaches the editor.
    EXPECT_DOUBLE_EQ(hits[0].h, page->bounds->h() + 600 + 8);
}

TEST_F(PageTest, PrintedPageHasNoPaperFillNoEditLineNoExtraPaper) {
    typeStory({"Il était une fois."});
    view->height = 600;
    // Recorded, then for real into a PDF file.
    auto g = std::make_shared<RecordingGraphics>();
    // The flag on the graphics decides, not the page or the view: the view's height is still 600,
    // yet the frame below must have the sheet's height alone.
    g->forPrinting = true;
    page->draw(event(), g, nullptr);
    EXPECT_TRUE(g->of("fill", globElastikers::paperColor).empty());
    EXPECT_TRUE(g->of("line", plat::Color::fromInt(0xAAAACC)).empty());
    auto frame = g->of("rect", globElastikers::borderColor);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_DOUBLE_EQ(frame[0].h, page->bounds->h());

    const std::string pdf = folder.file("page.pdf").string();
    plat::GraphicsRef printer = plat::Graphics::openPDF(pdf, 612, 792);
    ASSERT_TRUE(printer);
    auto onPaper = bGraphics::make();
    auto place = bGContext::make();
    place->sx = 300;
    place->sy = 60;
    onPaper->use(printer, place);
    onPaper->forPrinting = true;
    page->draw(event(), onPaper, nullptr);
    // The PDF can still be open through printer and through onPaper, so both are let go before its
    // bytes are read.
    printer.reset();
    onPaper.reset();
    EXPECT_GT(docframeTest::bytesOf(pdf).size(), 1000u);
}

TEST_F(PageTest, TypewriterScrollingKeepsTheCaretLineInTheMiddle) {
    view->width = 800;
    view->height = 600;
    if (!view->ctx) view->ctx = bGContext::make();
    view->ctx->z = 1;
    view->ctx->sx = 400;
    view->ctx->sy = 0;
    std::vector<std::string> many(40, "Une ligne de l'histoire.");
    typeStory(many);
    auto e = page->myEditor;
    const auto middle = [&] {
        // The middle of what the two panels leave free. With panels of 40 and 20 and a height of
        // 600, the free part runs from 40 to 580 and its middle is 310.
        return (globDrel::topPanelHeight + view->height - globDrel::botPanelHeight) / 2.0;
    };
    // The centre of the caret's line in view pixels. The zoom is left out, which is right only
    // because the test sets it to 1.
    const auto caretY = [&] { return e->topY + e->chBegin->y + e->chBegin->h / 2 + view->ctx->sy; };

    // A change of the text scrolls the caret's line to the middle.
    e->char2Loc(page->story()->length() + 1, e->chBegin);
    e->chEnd->becomes(e->chBegin);
    // An inactive chEnd means a plain caret without a selection.
    e->chEnd->inactive = true;
    // What the Variant holds tells the page what changed: the editor itself stands for the text,
    // chBegin for a caret move.
    page->internalChange(event(), plat::Variant(std::static_pointer_cast<uiTextEditor>(e)));
    EXPECT_NEAR(caretY(), middle(), 1);

    // A caret move scrolls its line to the middle, also when it is the
    // moving end of a selection.
    const int32_t before = view->ctx->sy;
    // The caret goes from the end of forty paragraphs back to the first one, so a page that did
    // not scroll would fail both checks below.
    select(1, 10);
    page->internalChange(event(), plat::Variant(e->chBegin));
    EXPECT_NE(view->ctx->sy, before);
    EXPECT_NEAR(caretY(), middle(), 1);
    e->chEnd->inactive = true;
    page->internalChange(event(), plat::Variant(e->chBegin));
    EXPECT_NEAR(caretY(), middle(), 1);

    // Taking the focus while the mouse is down does not scroll.
    e->char2Loc(page->story()->length() + 1, e->chBegin);
    const int32_t held = view->ctx->sy;
    EXPECT_TRUE(page->focusGetting(event(false, true)));
    EXPECT_EQ(view->ctx->sy, held);
    EXPECT_TRUE(page->focusGetting(event(false, false)));
    EXPECT_NE(view->ctx->sy, held);
}

TEST_F(PageTest, PageNeverMovesAndRefusesDrops) {
    page->moveTo(100, 100);
    EXPECT_DOUBLE_EQ(page->loc->x, -234);
    EXPECT_FALSE(page->dropAcceptable(nullptr));
    EXPECT_EQ(page->hasEditor(event()), page->myEditor);
    EXPECT_EQ(page->myKind()->k4, "mPAG");
    EXPECT_EQ(view->getNextObject(event(), nullptr), page);
}

TEST_F(PageTest, UnsetHooksLeaveGapsInTheButtonRow) {
    ASSERT_TRUE(view->myButtons);
    ASSERT_EQ(view->myButtons->uBound(), 7);
    for (int32_t i = 0; i <= 7; ++i) {
        // An unset hook still puts an object in its place, only not a uiButton, so the other
        // buttons keep their index in the row.
        ASSERT_TRUE(view->myButtons->getBlindly(i)) << i;
        EXPECT_FALSE(std::dynamic_pointer_cast<uiButton>(view->myButtons->getBlindly(i))) << i;
    }
    EXPECT_FALSE(view->stylesBox);
}

TEST_F(PageTest, DrawnOnAPictureThePaperTheTitleAndTheTextShow) {
    typeStory({"Le dragon bleu", "Il était une fois un dragon qui volait au-dessus des montagnes.", "La fin."});
    select(1, 1);
    page->styleApplySpecial(event(), 2);
    const int32_t last = page->story()->length() - 7;
    select(last, last + 1);
    page->styleApplyPageBreak(event());
    view->width = 900;
    view->height = 700;
    auto place = bGContext::make();
    // These offsets put the world point (wx, wy) on the pixel (wx + 450, wy + 100), which the
    // lambda "at" repeats below; the sheet's left edge at -270 lands on pixel 180.
    place->sx = 450;
    place->sy = 100;
    view->ctx = place;
    plat::PictureRef picture = plat::Picture::NewPicture(900, 700, 32);
    auto g = bGraphics::make();
    g->use(picture, place);
    page->draw(event(), g, nullptr);
    g.reset();
    // Setting this variable to a path keeps the picture for a look by eye; the checks do not
    // depend on it.
    if (const char* keep = std::getenv("JUX_SAVE_PICTURE")) {
        const std::vector<uint8_t> png = picture->encodePNG();
        docframeTest::writeBytes(keep, std::string(png.begin(), png.end()));
    }
    plat::GraphicsRef pixels = picture->Graphics();
    const auto at = [&](double wx, double wy) { return pixels->Pixel(int32_t(wx + 450), int32_t(wy + 100)); };
    // Inside the sheet, below the text: the paper; left of the sheet: the picture's white.
    EXPECT_EQ(at(200, 500), globElastikers::paperColor);
    EXPECT_EQ(at(-300, 500), plat::Color(255, 255, 255));
    // The sheet's border and the margin frame.
    EXPECT_EQ(at(-270, 300), globElastikers::borderColor);
    EXPECT_EQ(at(-234, 400), globElastikers::paperColorLighter);
    // Ink in the centred chapter's line and in the body's first line.
    const double chapterTop = page->myEditor->topY + page->story()->chops[0]->pStyle->dyBefore;
    int ink = 0;
    for (int x = -200; x < 200; ++x)
        for (int y = 0; y < 30; ++y)
            if (at(x, chapterTop + y) != globElastikers::paperColor) ++ink;
    EXPECT_GT(ink, 50);
}

// The press that first enters the manuscript is replayed on the page's
// editor: the caret goes where it was made, and typing goes there.
TEST_F(PageTest, FirstEnteringPlacesTheCaretWhereTheEnteringPressWas) {
    view->width = 756;
    view->height = 560;
    typeStory({"Il était une fois un loup.", "Il avait faim."});
    auto at = textLocator::make();
    page->myEditor->char2Loc(10, at);
    auto ev = event(false, true);
    // One unit right of the character's left edge and half way down its line, so that rounding
    // cannot move the press to a neighbour.
    const double wx = page->myEditor->loc->x + at->x + 1, wy = page->myEditor->topY + at->y + at->h / 2;
    // World units become canvas pixels by zoom, then offset; the view has to undo exactly this to
    // find the character again.
    ev->mousex = wx * view->ctx->z + view->ctx->sx;
    ev->mousey = wy * view->ctx->z + view->ctx->sy;
    const double px = ev->mousex, py = ev->mousey;
    view->viewEntering(ev);
    EXPECT_EQ(canvas->theEditor, std::dynamic_pointer_cast<focusABLE>(page->myEditor));
    EXPECT_EQ(page->myEditor->chBegin->ch, 10);
    // The event the caller passed keeps its canvas pixels.
    EXPECT_DOUBLE_EQ(ev->mousex, px);
    EXPECT_DOUBLE_EQ(ev->mousey, py);
    page->myEditor->keyDown(event(), "X");
    // "Il était " has nine characters, so position 10 is just before "une". Searching backwards
    // from 0 and expecting 0 tests the beginning of the text only.
    EXPECT_EQ(page->story()->xtractData("").rfind("Il était Xune fois", 0), 0u);
}

TEST_F(PageTest, FirstEnteringOpensTheEditorAndTypingGoesInOrder) {
    view->width = 756;
    view->height = 560;
    view->viewEntering(event());
    EXPECT_FALSE(view->veryFirstTime);
    EXPECT_EQ(canvas->theEditor, std::dynamic_pointer_cast<focusABLE>(page->myEditor));
    for (const char* k : {"L", "e", " ", "d"}) page->myEditor->keyDown(event(), k);
    EXPECT_EQ(page->story()->xtractData(""), "Le d");
    // Four characters typed from position 1 leave the caret at 5; a caret set anew between keys
    // would also have mixed up their order.
    EXPECT_EQ(page->myEditor->chBegin->ch, 5);
}
