// The book layout view's keys: each key's command, the keys that do
// nothing, the keys swallowed while the book is laid out, and a book
// without page setup where only "p" acts.
#include <gtest/gtest.h>

#include <functional>

#include "StripTestSupport.h"

using namespace booktest;

namespace {

// Adds nothing to the strip fixture; the name only groups these tests.
class Keys : public StripFixture {};

// One row of the key table: the string handed to keyDown, and a predicate that reads the view
// afterwards and tells whether the command took effect.
struct KeyCase {
    const char* key;
    std::function<bool(drelLayoutView&)> done;
};

// The predicates run right after keyDown, with no settle() between, so a command must show its
// effect at once. pagesCount() is the index of the last page, 2 for three pages, which is why End
// and the down arrow are compared with it directly.
TEST_F(Keys, EachKeyCarriesOutItsCommand) {
    const KeyCase cases[] = {
        {"a", [](auto& v) { return v.pages(1)->layStyle == 0; }},
        {"b", [](auto& v) { return v.pages(1)->layStyle == 1; }},
        {"c", [](auto& v) { return v.pages(1)->layStyle == 2; }},
        {"d", [](auto& v) { return v.pages(1)->layStyle == 3; }},
        {"e", [](auto& v) { return v.pages(1)->layStyle == 4; }},
        {"A", [](auto& v) { return v.pages(1)->layStyle == 0; }},
        {"B", [](auto& v) { return v.pages(1)->layStyle == 1; }},
        {"C", [](auto& v) { return v.pages(1)->layStyle == 2; }},
        {"D", [](auto& v) { return v.pages(1)->layStyle == 3; }},
        {"E", [](auto& v) { return v.pages(1)->layStyle == 4; }},
        {"\x01", [](auto& v) { return v.workPage() == 0; }},                    // Home
        {"\x1e", [](auto& v) { return v.workPage() == 0; }},                    // up arrow
        {"\x04", [](auto& v) { return v.workPage() == v.pagesCount(); }},       // End
        {"\x1f", [](auto& v) { return v.workPage() == v.pagesCount(); }},       // down arrow
        {"\x0b", [](auto& v) { return v.workPage() == 0; }},                    // Page Up
        {"\x1c", [](auto& v) { return v.workPage() == 0; }},                    // left arrow
        {"\x0c", [](auto& v) { return v.workPage() == 2; }},                    // Page Down
        {"\x1d", [](auto& v) { return v.workPage() == 2; }},                    // right arrow
        {"2", [](auto& v) { return v.workScreen == 1; }},
        {"3", [](auto& v) { return v.workScreen == 2; }},
        {"1", [](auto& v) { return v.workScreen == 0; }},
        {":", [](auto& v) { return v.infoLayout->pagesBySheet == 2; }},
        {".", [](auto& v) { return v.infoLayout->pagesBySheet == 1; }},
        {"v", [](auto& v) { return v.infoLayout->rectoVerso; }},
        {"r", [](auto& v) { return !v.infoLayout->rectoVerso; }},
        {"V", [](auto& v) { return v.infoLayout->rectoVerso; }},
        {"R", [](auto& v) { return !v.infoLayout->rectoVerso; }},
        {"p", [](auto& v) { return v.phase == 3; }},
    };
    for (const auto& c : cases) {
        // The numeric code is traced because several keys are control characters that would not
        // print; a failure of Home shows as 1.
        SCOPED_TRACE(std::to_string(int(c.key[0])));
        // A new view for each row keeps a style, screen or phase set by one key from reaching the
        // next, so the rows can stand in any order.
        makeView();
        book(3);
        // The middle page of three leaves room both ways: Page Up has to reach 0 and Page Down 2.
        view->selectPage(event(), 1);
        // The page starts in another style than the key's.
        view->pages(1)->layStyle = (c.key[0] == 'a' || c.key[0] == 'A') ? 4 : 0;
        EXPECT_TRUE(view->keyDown(event(), c.key));
        EXPECT_TRUE(c.done(*view));
    }
}

// Upper case counts for a to e, v and r, but "P" is not "p", and "7" lies beyond the screens 1 to
// 3.
TEST_F(Keys, KeysOutsideTheTableDoNothing) {
    book(3);
    view->selectPage(event(), 1);
    view->pages(1)->layStyle = 2;
    // One digit per page, "020" here, so a style changed on another page would show too.
    const std::string before = styles();
    const size_t recorded = records();
    for (const char* key : {"f", "F", "P", "z", "7", " "}) {
        SCOPED_TRACE(key);
        const int beeps = plat::beepCount();
        // True means that the view took the key, not that a command ran.
        EXPECT_TRUE(view->keyDown(event(), key));
        EXPECT_EQ(plat::beepCount(), beeps);
        EXPECT_EQ(styles(), before);
        EXPECT_EQ(view->phase, 1);
        EXPECT_EQ(view->workPage(), 1);
        EXPECT_EQ(view->workScreen, 0);
    }
    // Counted once after the loop: none of the six keys may leave an undo record.
    EXPECT_EQ(records(), recorded);
}

TEST_F(Keys, TabGivesTheFocusToThePageNumberAndEscapeTakesItBack) {
    book(3);
    view->selectPage(event(), 2);
    view->keyDown(event(), "\t");
    // The field itself becomes the canvas's editor, compared through its focus interface.
    EXPECT_EQ(canvas->theEditor, view->s1_noPage->asFocusABLE());
    // The field counts from one, so page index 2 reads "3".
    EXPECT_EQ(view->s1_noPage->text(), "3");
    // Escape goes to the field first and then to the view; the focus is checked after both.
    view->s1_noPage->keyDown(event(), "\x1b");
    view->keyDown(event(), "\x1b");
    EXPECT_FALSE(canvas->theEditor);
}

TEST_F(Keys, DeleteRemovesTheSelectedPages) {
    book(3);
    select({1, 2});
    view->keyDown(event(), "\x7f");
    EXPECT_EQ(newestText(), "Delete 2 Object(s)");
    // Deleting starts a new layout: phase 2 lasts until settle() has let it finish, so the pages
    // are counted only after that.
    EXPECT_EQ(view->phase, 2);
    settle();
    // The story flows again from the first page: its three pages come back.
    EXPECT_EQ(view->pagesCount(), 2);
}

TEST_F(Keys, KeysAreSwallowedWhileTheBookIsLaidOut) {
    book(3);
    view->selectPage(event(), 1);
    // The phase is set by hand and settle() is not called, so the view stays in phase 2 for all
    // the keys below.
    view->changePhase(event(), 2, 1);
    const int beeps = plat::beepCount();
    // Four of these keys have a command in phase 1 and "f" has none; here they are all taken
    // alike.
    for (const char* key : {"e", "2", "p", "\x01", "f"}) EXPECT_TRUE(view->keyDown(event(), key));
    EXPECT_EQ(view->pages(1)->layStyle, 0);
    EXPECT_EQ(view->workScreen, 0);
    EXPECT_EQ(view->phase, 2);
    // Silence tells this state from a view without page setup, where the same keys beep.
    EXPECT_EQ(plat::beepCount(), beeps);
}

TEST_F(Keys, WithoutPageSetupEveryKeyButPBeeps) {
    // Entering the view without book() leaves it with no printer settings; the assertion below
    // stops the test if that no longer holds, since the keys would then act instead of beeping.
    view->viewEntering(event());
    settle();
    ASSERT_FALSE(view->printerSettings);
    for (const char* key : {"e", "2", ":", "v", "\x01", "\t", "f", "P", " "}) {
        SCOPED_TRACE(key);
        const int beeps = plat::beepCount();
        EXPECT_TRUE(view->keyDown(event(), key));
        // The difference is taken per key, so two beeps for one key fail as surely as none.
        EXPECT_EQ(plat::beepCount() - beeps, 1);
    }
    // These four checks match the keys "2", ":", "v" and Tab above: a beep must replace the
    // command, not go with it.
    EXPECT_EQ(view->workScreen, 0);
    EXPECT_EQ(view->infoLayout->pagesBySheet, 1);
    EXPECT_FALSE(view->infoLayout->rectoVerso);
    EXPECT_FALSE(canvas->theEditor);
    const int beeps = plat::beepCount();
    view->keyDown(event(), "p");
    EXPECT_EQ(plat::beepCount(), beeps);
    EXPECT_EQ(view->phase, 3);  // the page setup on the next tick
}

}  // namespace
