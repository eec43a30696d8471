// The page commands of the book layout: choosing a page (clamped), the
// style and text position of the selected pages, one page's picture from a
// file, from the clipboard or none, the double click, and what the page
// number field shows; a picture that cannot be read or held, pasted or
// chosen for a page, named in a box in the edition's language.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "StripTestSupport.h"
#include "editing/bClipboard.h"
#include "platform/testing/PictureBytes.h"
#include "testkit/TestSupport.h"

using namespace booktest;

namespace {

// Gives each test a clipboard of its own, because kiv::theClipboard is global and a picture left
// there would reach later tests.
class PageCommands : public StripFixture {
protected:
    // The base sets up first; the former clipboard is kept before the global is replaced, or
    // TearDown would have nothing to put back.
    void SetUp() override {
        StripFixture::SetUp();
        previousClipboard = kiv::theClipboard;
        kiv::theClipboard = bClipboard::make();
    }
    // Runs in the reverse order of SetUp: the global is restored while the base fixture still
    // stands.
    void TearDown() override {
        kiv::theClipboard = previousClipboard;
        StripFixture::TearDown();
    }
    bClipboardRef previousClipboard;
};

TEST_F(PageCommands, SelectPageClampsTheIndex) {
    book(3);
    struct Case {
        int32_t index, selected;
        const char* field;
    };
    // The last row must select index 1, because the check after the pages are gone expects the
    // field to still read "2".
    for (const Case& c : {Case{-1, 0, "1"}, Case{99, 2, "3"}, Case{1, 1, "2"}}) {
        SCOPED_TRACE(c.index);
        view->selectPage(event(), c.index);
        EXPECT_EQ(view->workPage(), c.selected);
        // uBound() is the index of the last item: 0 means exactly one page selected, -1 none.
        EXPECT_EQ(view->selection->uBound(), 0);
        EXPECT_EQ(view->s1_noPage->text(), c.field);
        EXPECT_EQ(view->justSelectedByTool, view->pages(c.selected));
    }
    // Without pages the selection is emptied and the field keeps its text.
    while (view->pagesCount() >= 0) view->pagesRemove(0);
    // The loop above ran until pagesCount() was -1, so there is no index left to clamp to, and 0
    // must not be used as if a page were there.
    view->selectPage(event(), 0);
    EXPECT_EQ(view->selection->uBound(), -1);
    EXPECT_EQ(view->s1_noPage->text(), "2");
}

// The field follows the page chosen last, whether it replaces the selection or is added to it:
// index 2 shows "3", then index 0 shows "1".
TEST_F(PageCommands, SelectingAPageWithTheToolShowsItsNumber) {
    book(3);
    view->selectAddAlone(view->pages(2));
    EXPECT_EQ(view->s1_noPage->text(), "3");
    view->selectAdd(view->pages(0));
    EXPECT_EQ(view->s1_noPage->text(), "1");
    EXPECT_EQ(view->justSelectedByTool, view->pages(0));
}

// Styles run from 0 to 4. With pages 0 and 1 selected out of three, 7 becomes 4 and gives "440",
// -2 becomes 0 and gives "000"; the third digit shows that the unselected page is left alone.
TEST_F(PageCommands, SetPageStyleClampsAndRecordsTheFormerStyles) {
    struct Case {
        int32_t asked;
        const char* after;
    };
    for (const Case& c : {Case{7, "440"}, Case{-2, "000"}, Case{2, "220"}}) {
        SCOPED_TRACE(c.asked);
        makeView();
        book(3);
        // Two different former styles, so that the record's list {1, 3} also proves its order.
        view->pages(0)->layStyle = 1;
        view->pages(1)->layStyle = 3;
        select({0, 1});
        const size_t before = records();
        view->setPageStyle(event(), c.asked);
        EXPECT_EQ(styles(), c.after);
        // Two pages changed by one command make one undo record, not two.
        ASSERT_EQ(records(), before + 1);
        undoLayoutRef r = newest();
        EXPECT_EQ(r->kind(), undoLayout::Kind::Pages);
        EXPECT_EQ(r->layStyle, (std::vector<int32_t>{1, 3}));
        EXPECT_EQ(newestText(), "Modify Layout of 2 Page(s)");
        // The style changes at once, but the text must flow again, so the view goes to phase 2.
        EXPECT_EQ(view->phase, 2);
        EXPECT_EQ(view->toDo, 2);
    }
}

// The four commands act on the selection. With none they must leave no record, keep phase 1 and
// touch no page; pagesCount() of 1 stands for the two pages of the book.
TEST_F(PageCommands, AnEmptySelectionChangesNothing) {
    book(2);
    view->selectClear(event());
    view->setPageStyle(event(), 3);
    view->setPageTextTop(event(), true);
    view->deletePage(event());
    view->setPageImage(event(), false);
    EXPECT_EQ(records(), 0u);
    EXPECT_EQ(view->phase, 1);
    EXPECT_EQ(view->pagesCount(), 1);
    EXPECT_EQ(styles(), "00");
}

TEST_F(PageCommands, TheTextPositionMovesTheTextWithoutARestart) {
    book(2);
    // Style 2 splits the page between text and picture, so the text has somewhere to move; in
    // style 0 it fills the whole area.
    view->pages(0)->layStyle = 2;
    // Setting the style directly leaves the old rectangles in place; they are computed again here
    // so that the position read below belongs to style 2.
    view->pages(0)->prepareRect(view->infoLayout);
    select({0});
    const double below = view->pages(0)->txtR->y();
    view->setPageTextTop(event(), true);
    EXPECT_TRUE(view->pages(0)->textOnTop);
    // A smaller y is higher on the page. The rectangle is already updated when the command
    // returns, without settle().
    EXPECT_LT(view->pages(0)->txtR->y(), below);
    // The text area keeps its size when it moves, so the flow need not restart and the phase stays
    // 1.
    EXPECT_EQ(view->phase, 1);
    EXPECT_EQ(newestText(), "Modify Layout of 1 Page(s)");
}

TEST_F(PageCommands, ThePictureButtonRemovesThePictureOfOnePage) {
    book(2);
    auto picture = plat::Picture::NewPicture(10, 8, 32);
    view->pages(0)->myImage->pic = picture;
    view->pages(1)->myImage->pic = picture;
    select({0, 1});
    // With false the command takes the picture off; with true it asks for a file.
    view->setPageImage(event(), false);
    EXPECT_EQ(records(), 0u);  // two pages: nothing
    EXPECT_TRUE(view->pages(0)->hasPicture());
    // The command works on exactly one selected page, so the same call succeeds once the selection
    // is narrowed.
    select({0});
    view->setPageImage(event(), false);
    EXPECT_FALSE(view->pages(0)->hasPicture());
    // The page with the picture is recorded once; the refused call above has added nothing.
    ASSERT_EQ(records(), 1u);
    EXPECT_EQ(newest()->kind(), undoLayout::Kind::Picture);
    EXPECT_EQ(newest()->ima->pic, picture);  // the record shares the former picture
    EXPECT_EQ(newestText(), "Modify Image");
    EXPECT_EQ(view->phase, 1);
}

TEST_F(PageCommands, APictureFileGoesOnThePageAsItIs) {
    book(2);
    select({0});
    // The process number in the name keeps test runs at the same time from writing to each other's
    // file.
    const auto file = std::filesystem::temp_directory_path() / ("page_" + std::to_string(::getpid()) + ".png");
    {
        const std::vector<uint8_t> png = plat::Picture::NewPicture(30, 20, 32)->encodePNG();
        FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fwrite(png.data(), 1, png.size(), f);
        // Closing flushes the buffered bytes, so the file is complete before the dialog's answer
        // leads the view to it.
        std::fclose(f);
    }
    // Cancelled, then a file that is no picture, then the picture.
    const auto junk = std::filesystem::temp_directory_path() / ("page_" + std::to_string(::getpid()) + ".txt");
    { FILE* f = std::fopen(junk.c_str(), "w"); std::fputs("no picture", f); std::fclose(f); }
    // The answers are used up in this order, one for each of the three setPageImage calls below.
    plat::testing::answerNextFileDialogs({std::nullopt, plat::FolderItem(junk.string()), plat::FolderItem(file.string())});
    plat::testing::answerNextMessageBoxes({});
    view->setPageImage(event(), true);
    view->setPageImage(event(), true);
    // Neither the cancelled dialog nor the junk file may leave an undo record or a picture.
    EXPECT_EQ(records(), 0u);
    EXPECT_FALSE(view->pages(0)->hasPicture());
    view->setPageImage(event(), true);
    ASSERT_TRUE(view->pages(0)->hasPicture());
    // The size is that of the file, 30 by 20: the picture is not scaled to the page's area when it
    // is stored.
    EXPECT_EQ(view->pages(0)->myImage->pic->Width(), 30);
    EXPECT_EQ(view->pages(0)->myImage->pic->Height(), 20);
    EXPECT_EQ(records(), 1u);
    std::filesystem::remove(file);
    std::filesystem::remove(junk);
    // The junk file was refused with a message box; the list is emptied so that it does not count
    // in a later test.
    plat::testing::clearMessageBoxes();
}

TEST_F(PageCommands, APastedPictureGoesOnlyOnAPageWithAPictureArea) {
    book(2);
    kiv::theClipboard->cPic = plat::Picture::NewPicture(12, 9, 32);
    kiv::theClipboard->cViewCode = "zon5";
    struct Case {
        int32_t style;
        bool placed;
        int beeps;
    };
    // Style 0 has only text, so the paste beeps and changes nothing; style 2 has a picture area,
    // so the paste is silent and leaves one record.
    for (const Case& c : {Case{0, false, 1}, Case{2, true, 0}}) {
        SCOPED_TRACE(c.style);
        view->pages(1)->layStyle = c.style;
        // Clearing the picture makes hasPicture() speak for this paste alone.
        view->pages(1)->myImage->pic = nullptr;
        select({1});
        const size_t before = records();
        const int beeps = plat::beepCount();
        view->clipPaste(event());
        EXPECT_EQ(plat::beepCount() - beeps, c.beeps);
        EXPECT_EQ(view->pages(1)->hasPicture(), c.placed);
        EXPECT_EQ(records(), before + (c.placed ? 1 : 0));
        if (c.placed) {
            EXPECT_NE(view->pages(1)->myImage->pic, kiv::theClipboard->cPic);  // a copy
            EXPECT_EQ(view->pages(1)->myImage->pic->Width(), 12);
        }
    }
}

TEST_F(PageCommands, ADoubleClickOnATextPageDoesNothingAndIsHandled) {
    book(2);
    select({0});
    plat::testing::answerNextFileDialogs({});
    // The list of shown dialogs may already hold entries, so the test compares its growth rather
    // than its length.
    const size_t shown = plat::testing::shownFileDialogs().size();
    // True although nothing opens: the double click counts as handled.
    EXPECT_TRUE(view->toolDoubleClicEdit(event()));
    EXPECT_EQ(plat::testing::shownFileDialogs().size(), shown);
    // Style 1 has a picture area, so the same double click now opens one dialog; cancelling it
    // leaves no record.
    view->pages(0)->layStyle = 1;
    EXPECT_TRUE(view->toolDoubleClicEdit(event()));  // now the picture dialog (cancelled)
    EXPECT_EQ(plat::testing::shownFileDialogs().size(), shown + 1);
    EXPECT_EQ(records(), 0u);
}

TEST_F(PageCommands, DeletingEveryPageFlowsTheStoryIntoFreshPages) {
    book(3);
    // A style that differs from the default shows that the new pages do not take over the deleted
    // ones' styles: the result is "000", not "200".
    view->pages(0)->layStyle = 2;
    select({0, 1, 2});
    view->deletePage(event());
    // Directly after the command the book has no page at all, index -1; the new pages come only
    // while the layout runs in settle().
    EXPECT_EQ(view->pagesCount(), -1);
    settle();
    EXPECT_EQ(view->pagesCount(), 2);
    EXPECT_EQ(styles(), "000");
}

}  // namespace

namespace {

// The book in the edition of the parameter (0 English, 1 French).
class RefusedPagePicture : public PageCommands, public ::testing::WithParamInterface<int32_t> {
protected:
    // The language is set after the base fixture is ready. The boxes are cleared because the tests
    // expect exactly one.
    void SetUp() override {
        PageCommands::SetUp();
        globDrel::theApplicationLanguage = GetParam();
        plat::testing::clearMessageBoxes();
    }
    void TearDown() override {
        plat::testing::clearMessageBoxes();
        PageCommands::TearDown();
    }
    bool french() const { return GetParam() == 1; }
};

// A picture that must be refused: a label for the trace, the raw bytes, and the key under which
// fileUtils::MU finds the expected reason in the language in use.
struct RefusedBytes {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reasonKey;
};

// Three ways to fail, each with its own reason: half of a valid PNG starts correctly but ends too
// soon, a head announcing 400 million pixels is refused for its size, and plain text is not a
// picture at all.
std::vector<RefusedBytes> refusedPictures() {
    const std::vector<uint8_t> png = plat::Picture::NewPicture(64, 48, 32)->encodePNG();
    const std::string text = "Le petit dragon regarde la mer.";
    return {
        {"a truncated PNG", std::vector<uint8_t>(png.begin(), png.begin() + long(png.size() / 2)), "fileWhyPictureDamaged"},
        {"a PNG of 20000 x 20000 pixels", plat::testing::pngHeadOfSize(20000, 20000), "fileWhyPictureTooLarge"},
        {"text that is no picture", std::vector<uint8_t>(text.begin(), text.end()), "fileWhyNotPicture"},
    };
}

}  // namespace

// Pasted from the desktop's clipboard on a page with a picture area: the box
// with the reason instead of silence; the page keeps its picture, no undo
// step, no beep. On a text-only page the paste is refused as any picture is.
TEST_P(RefusedPagePicture, APastedPictureThatCannotBeHeldIsNamedAndThePageStays) {
    book(2);
    // Kept as a reference so that the checks can compare the object itself, not just its size.
    const plat::PictureRef before = plat::Picture::NewPicture(10, 10, 32);
    for (const RefusedBytes& r : refusedPictures()) {
        SCOPED_TRACE(r.what);
        view->pages(1)->layStyle = 2;
        view->pages(1)->myImage->pic = before;
        select({1});
        plat::testing::offerOnClipboard("image/png", r.bytes);
        // Takes the offered bytes into the application's clipboard. That must fail to give a
        // picture, as asserted next, or clipPaste would follow its normal path.
        kiv::theClipboard->getSystemClipboard();
        ASSERT_FALSE(kiv::theClipboard->hasPicture());
        const size_t records0 = records();
        const int beeps = plat::beepCount();
        view->clipPaste(event());
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
        const std::string shown = plat::testing::shownMessageBoxes().front().text;
        // The fixed sentences are spelled out for both languages, while the reason is looked up by
        // key, so the box has to carry both parts in the same language.
        EXPECT_NE(shown.find(french() ? "Cette image ne peut pas être collée" : "This picture cannot be pasted"),
                  std::string::npos)
            << shown;
        EXPECT_NE(shown.find(fileUtils::MU(r.reasonKey)), std::string::npos) << shown;
        EXPECT_NE(shown.find(french() ? "Rien n'a été changé." : "Nothing was changed."), std::string::npos) << shown;
        EXPECT_EQ(view->pages(1)->myImage->pic, before);
        EXPECT_EQ(records(), records0);
        EXPECT_EQ(plat::beepCount(), beeps);
        // Emptied here so that the text-only page below can be checked for no box, and the next
        // round again for exactly one.
        plat::testing::clearMessageBoxes();

        // The same refused clipboard on a page without a picture area: the style is what refuses
        // now, with a beep and no box.
        view->pages(1)->layStyle = 0;
        view->clipPaste(event());
        EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
        // The first paste made no sound, so the count taken before it still serves: one more beep
        // in all.
        EXPECT_EQ(plat::beepCount(), beeps + 1);
        EXPECT_EQ(records(), records0);
    }
}

// Chosen through the page's own picture dialog: a box naming the file and
// the reason; the page keeps its picture.
TEST_P(RefusedPagePicture, AChosenFileThatCannotBeHeldIsNamedAndThePageStays) {
    book(2);
    const plat::PictureRef before = plat::Picture::NewPicture(10, 10, 32);
    // The three cases share one name ending in .png, even the plain text, so the refusal has to
    // come from the content and not from the extension.
    const auto file = std::filesystem::temp_directory_path() / ("photo_" + std::to_string(::getpid()) + ".png");
    for (const RefusedBytes& r : refusedPictures()) {
        SCOPED_TRACE(r.what);
        view->pages(0)->layStyle = 1;
        view->pages(0)->myImage->pic = before;
        select({0});
        {
            // Mode "wb" empties the file first, so nothing of a longer earlier case remains behind
            // the new bytes.
            FILE* f = std::fopen(file.c_str(), "wb");
            ASSERT_TRUE(f);
            std::fwrite(r.bytes.data(), 1, r.bytes.size(), f);
            std::fclose(f);
        }
        plat::testing::answerNextFileDialogs({plat::FolderItem(file.string())});
        view->setPageImage(event(), true);
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
        const std::string shown = plat::testing::shownMessageBoxes().front().text;
        // The box has to show the file's name; the folder is not required.
        EXPECT_NE(shown.find(file.filename().string()), std::string::npos) << shown;
        EXPECT_NE(shown.find(fileUtils::MU(r.reasonKey)), std::string::npos) << shown;
        EXPECT_EQ(view->pages(0)->myImage->pic, before);
        // Compared with 0 rather than a count taken before, since no round may record anything.
        EXPECT_EQ(records(), 0u);
        plat::testing::clearMessageBoxes();
    }
    std::filesystem::remove(file);
}

// Runs both tests once in each language, four runs in all; the lambda puts English or French in
// the test's name instead of an index.
INSTANTIATE_TEST_SUITE_P(Editions, RefusedPagePicture, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) { return i.param == 1 ? "French" : "English"; });
