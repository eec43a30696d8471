// The book layout's changes in a real story window, in both editions: each
// (a setting, the style of selected pages, a page's picture, the removal of
// pages) marks the story and its window changed, the Edit menu's Undo item
// names it in the edition's words, and its undo and redo from that menu
// bring the story back to its saved state and away from it again; an undo
// prepared for no page records nothing and changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ProgramStory.h"
#include "app/drelMenubar.h"
#include "canvas/uiCanvas.h"
#include "docframe/kivList.h"
#include "editing/undoStack.h"
#include "platform/gfx/Picture.h"
#include "platform/gui/Menus.h"
#include "product/globDrelTexts.h"
#include "testkit/MenuPicking.h"

namespace {

const char* const kBookUndoA4 = "jux-print 1;paper=A4;orientation=portrait;margins=36,36,36,36;resolution=300";

class BookUndoInTheStory : public programStory::Fixture<::testing::TestWithParam<int32_t>> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startProgram(GetParam(), true));
        // The story window shows the application's bar.
        plat::setApplicationMenuBar(drelMenubar::drelMenubar());
        ASSERT_NO_FATAL_FAILURE(programStory::newBookStory(story));
        plat::testing::answerNextPageSetups({{true, kBookUndoA4, 0}});
        ASSERT_NO_FATAL_FAILURE(programStory::showLayout(story, layout, canvas));
        ASSERT_NO_FATAL_FAILURE(settle());
        ASSERT_GE(layout->pagesCount() + 1, 4);
    }
    void TearDown() override {
        programStory::Fixture<::testing::TestWithParam<int32_t>>::TearDown();
        plat::setApplicationMenuBar(nullptr);
        drelMenubar::reset();
    }
    bool english() const { return GetParam() == 0; }
    uiEventRef event() { return uiEvent::make(canvas.get()); }
    plat::Window* window() { return story->theWindow().get(); }
    void settle() {
        for (int tick = 0; tick < 400 && !(layout->phase == 1 && layout->finishedLoading); ++tick) canvas->nextFrame();
        canvas->nextFrame();
        ASSERT_EQ(layout->phase, 1);
    }
    // The story as a save leaves it.
    void saved() {
        story->undoMem()->markSaved();
        story->setChanged(false);
    }
    // The item's text once the menus are prepared, or "<off>" when it is
    // disabled.
    std::string item(const char* name) {
        if (!plat::testing::menuItemEnabled(name, -1, window())) return "<off>";
        return plat::menuBarOf(window())->find(name)->text();
    }
    void select(std::initializer_list<int32_t> indexes) {
        layout->selectClear(event());
        for (int32_t i : indexes) layout->kivView::selectAdd(layout->pages(i));
    }
};

TEST_P(BookUndoInTheStory, EachChangeMarksTheStoryAndTheMenuUndoesItByName) {
    struct Case {
        const char* name;
        std::function<void()> change;
        const char *en, *fr;
    };
    const Case cases[] = {
        {"settings", [&] { layout->setRectoVerso(event(), !layout->infoLayout->rectoVerso); }, "Modify Setup",
         "Modifier les réglages"},
        {"pages", [&] { select({0, 1, 2}); layout->setPageStyle(event(), 2); }, "Modify Layout of 3 Page(s)",
         "Modifier la disposition de 3 page(s)"},
        {"picture",
         [&] { select({0}); layout->setPageImageDirect(event(), layout->pages(0), plat::Picture::NewPicture(8, 8, 32)); },
         "Modify Image", "Modifier l'image de la page"},
        {"removal", [&] { select({1, 2}); layout->deletePage(event()); }, "Delete 2 Object(s)", "Effacer 2 objet(s)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saved();
        c.change();
        const std::string named = english() ? c.en : c.fr;
        EXPECT_TRUE(story->changed());
        EXPECT_TRUE(window()->isModified());
        EXPECT_EQ(item("EditUndo"), globDrel::MU("Undo") + named);
        ASSERT_NO_FATAL_FAILURE(settle());

        // Undone from the menu: back at the saved state, the redo named.
        ASSERT_TRUE(plat::testing::pickMenuItem("EditUndo", -1, window()));
        EXPECT_FALSE(story->changed());
        EXPECT_FALSE(window()->isModified());
        EXPECT_EQ(item("EditRedo"), globDrel::MU("Redo") + named);
        ASSERT_NO_FATAL_FAILURE(settle());

        // Redone: changed again.
        ASSERT_TRUE(plat::testing::pickMenuItem("EditRedo", -1, window()));
        EXPECT_TRUE(story->changed());
        EXPECT_TRUE(window()->isModified());
        EXPECT_EQ(item("EditUndo"), globDrel::MU("Undo") + named);
        EXPECT_EQ(item("EditRedo"), "<off>");
        ASSERT_NO_FATAL_FAILURE(settle());
    }
}

TEST_P(BookUndoInTheStory, AnUndoPreparedForNoPageRecordsNothing) {
    saved();
    const size_t depth = story->undoMem()->undoStack_.size();
    const std::string undoBefore = item("EditUndo");
    layout->undoPrepare(event(), kivList::make(), 0);
    EXPECT_EQ(story->undoMem()->undoStack_.size(), depth);
    EXPECT_EQ(item("EditUndo"), undoBefore);
    EXPECT_FALSE(story->changed());
    EXPECT_FALSE(window()->isModified());
}

INSTANTIATE_TEST_SUITE_P(Editions, BookUndoInTheStory, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) { return i.param ? "French" : "English"; });

}  // namespace
