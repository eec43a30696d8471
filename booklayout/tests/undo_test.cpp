// The book layout's undo, in both editions: undo and redo of settings (the
// whole layout information, the choice of sheets included), of page styles
// and text positions and of a page's picture, the restart they lead to, and
// the removal of pages. The names of its records in the Edit menu and the
// changed mark they give a story are tested in a real story in app/tests.
#include <gtest/gtest.h>

#include "StripTestSupport.h"

using namespace booktest;

namespace {

class LayoutUndo : public StripFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        StripFixture::SetUp();
        globDrel::theApplicationLanguage = GetParam();
        makeView();  // the strip's texts in the edition's language
    }
    void undo() { undos::doUndo(event()); }
    void redo() { undos::doRedo(event()); }
};

INSTANTIATE_TEST_SUITE_P(BothEditions, LayoutUndo, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "French"; });

TEST_P(LayoutUndo, UndoingASettingBringsBackTheWholeLayoutInformation) {
    book(4, 1, true);
    view->setWhichSheetsToPrint(event(), 2);
    view->setPagesBySheets(event(), 2);
    settle();
    view->setWhichSheetsToPrint(event(), 1);
    const double narrow = view->infoLayout->pageWidth;
    const layoutInfoRef stored = view->infoLayout;
    undo();
    EXPECT_EQ(view->infoLayout, stored);  // the same record object, its fields put back
    EXPECT_EQ(view->infoLayout->pagesBySheet, 1);
    EXPECT_EQ(view->infoLayout->whichSheetsToPrint, 2);
    EXPECT_GT(view->infoLayout->pageWidth, narrow);
    EXPECT_EQ(view->phase, 2);
    EXPECT_EQ(view->toDo, 3);  // the re-wrap of the text
    settle();
    redo();
    EXPECT_EQ(view->infoLayout->pagesBySheet, 2);
    EXPECT_EQ(view->infoLayout->whichSheetsToPrint, 1);  // as it was before the undo
    EXPECT_DOUBLE_EQ(view->infoLayout->pageWidth, narrow);
    EXPECT_EQ(view->phase, 2);
    EXPECT_EQ(view->toDo, 0);  // the inverse's depth; the re-activation lays everything out again
    settle();
    undo();
    EXPECT_EQ(view->infoLayout->pagesBySheet, 1);  // undo and redo alternate without end
}

TEST_P(LayoutUndo, UndoingAStyleChangeGivesBackStylesAndTextPositions) {
    book(3);
    view->pages(0)->layStyle = 1;
    view->pages(1)->textOnTop = true;
    view->pages(2)->layStyle = 3;
    select({0, 1, 2});
    view->setPageStyle(event(), 4);
    EXPECT_EQ(styles(), "44t4");
    const std::vector<layoutPageRef> pages = {view->pages(0), view->pages(1), view->pages(2)};
    undo();
    EXPECT_EQ(pages[0]->layStyle, 1);
    EXPECT_TRUE(pages[1]->textOnTop);
    EXPECT_EQ(pages[2]->layStyle, 3);
    redo();
    for (const auto& p : pages) EXPECT_EQ(p->layStyle, 4);
    undo();
    select({1});
    view->setPageTextTop(event(), false);
    undo();
    EXPECT_TRUE(pages[1]->textOnTop);
    redo();
    EXPECT_FALSE(pages[1]->textOnTop);
}

TEST_P(LayoutUndo, UndoingAPictureChangeGivesBackTheSamePicture) {
    book(2);
    auto first = plat::Picture::NewPicture(8, 8, 32), second = plat::Picture::NewPicture(6, 4, 32);
    const layoutPageRef page = view->pages(0);
    page->myImage->pic = nullptr;
    page->myImage->hasMask = true;
    view->setPageImageDirect(event(), page, first);
    view->setPageImageDirect(event(), page, second);
    EXPECT_EQ(page->myImage->pic, second);
    undo();
    EXPECT_EQ(page->myImage->pic, first);
    undo();
    EXPECT_EQ(page->myImage->pic, nullptr);  // one picture further back: none
    EXPECT_TRUE(page->myImage->hasMask);
    redo();
    EXPECT_EQ(page->myImage->pic, first);
    redo();
    EXPECT_EQ(page->myImage->pic, second);
}

TEST_P(LayoutUndo, ARemovalComesBackAtItsPlace) {
    book(3);
    view->pages(1)->layStyle = 2;
    const layoutPageRef removed = view->pages(1);
    select({1});
    view->deletePage(event());
    settle();
    undo();
    EXPECT_EQ(view->pages(1), removed);
    EXPECT_EQ(view->phase, 2);
}

}  // namespace
