// The linking-words palette and its button, on the manuscript of a story.
#include "PanelsFixture.h"

#include "editing/undos.h"
#include "manuscript/drelPage.h"
#include "platform/gui/Clipboard.h"

namespace panelsTest {
namespace {

// A surface that keeps the texts drawn on it, with their baselines.
class TextRecorder : public bGraphics {
public:
    struct Drawn {
        std::string text;
        double x, y;
    };
    // The last argument is dropped, since the tests compare only the text and its position.
    void drawString(const std::string& t, double x, double y, double) override { texts.push_back({t, x, y}); }
    // Returns the first exact match, or null when the text was not drawn. The pointer goes into
    // texts, so recording another string may invalidate it.
    const Drawn* find(const std::string& t) const {
        for (const Drawn& d : texts)
            if (d.text == t) return &d;
        return nullptr;
    }
    std::vector<Drawn> texts;
};

// The helpers read the palette member, so showPalette must run first, or the test must set the
// member itself. They call the palette's handlers directly, without the canvas's own dispatch.
class Palette : public PanelsFixture {
public:
    // The manuscript current with its palette shown.
    void showPalette(int32_t language = 0) {
        openStory(language);
        show(story->editView);
        palette = std::dynamic_pointer_cast<rewoDialog>(manuscript()->rewoMenu);
        // A failed ASSERT here leaves this helper, not the test that called it.
        ASSERT_TRUE(palette);
        manuscript()->marqRelaShow(ev());
        redraw();
        ASSERT_EQ(canvas->theDialog, palette);
    }
    uiEventRef mouseAt(double x, double y) {
        auto e = uiEvent::make(canvas.get());
        e->mousex = x;
        e->mousey = y;
        return e;
    }
    // A move then a release at the point, as the canvas sends them.
    void clickPalette(double x, double y) {
        palette->mouseMove(mouseAt(x, y));
        palette->mouseUp(mouseAt(x, y), mouseAt(x, y));
    }
    // The point is two pixels inside the zone's top left corner, taken from the rectangles as they
    // stand at the time of the call.
    void clickZone(int32_t zone) {
        const bRectRef& r = palette->rewoRect[size_t(zone)];
        clickPalette(r->x() + 2, r->y() + 2);
    }
    // The middle of word i's cell in the open section.
    std::pair<double, double> cellOf(int32_t i) {
        // Words fill a column of four from top to bottom before the next one starts: word 9 gives
        // j = 2 and k = 1, the second cell of the third column. The point returned is five pixels
        // in from that cell's top left corner.
        const int32_t j = i / 4, k = i % 4;
        return {palette->zonX + palette->zonW * j + 5.0, palette->zonY + palette->zonH * k + 5.0};
    }
    // The redraw between the two clicks matters: cellOf reads zonX, zonY, zonW and zonH, which
    // must be those of the section just opened and not of the index.
    void chooseWord(int32_t zone, int32_t word) {
        clickZone(zone);
        redraw();
        auto [x, y] = cellOf(word);
        clickPalette(x, y);
        redraw();
    }
    // Goes through a new Clipboard object, so the text comes from the system and not from the
    // program's own kiv::theClipboard.
    std::string systemClipboardText() { return plat::Clipboard().Text(); }

    rewoDialogRef palette;
};

// The expected x fits width / 2 - 357.5 cut towards zero: 1000 gives 142.5, hence 142, and 600
// gives -57.5, hence -57, so a narrow canvas lets the index overflow on the left. Zone 0 stands 41
// pixels under the panel, whatever the width: 54 gives 95 and 60 gives 101.
TEST(PaletteZones, TheIndexIsCentredOnAnyCanvasWidthAndTheZonesFollowThePanel) {
    struct Case {
        int32_t width;
        int32_t panel;
        double zone0x, zone0y, zone2y;
    };
    const std::vector<Case> cases = {
        {767, 54, 26, 95, 61}, {768, 54, 26, 95, 61}, {1000, 54, 142, 95, 61}, {1000, 60, 142, 101, 67},
        {600, 54, -57, 95, 61},
    };
    // The panel height is a static shared by the whole process. It is put back after the loop, and
    // the checks inside are EXPECTs, so a failed one still reaches that line.
    const int32_t savedPanel = globDrel::topPanelHeight;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        uiCanvasRef canvas = uiCanvas::make();
        canvas->setSize(c.width, 300);
        globDrel::topPanelHeight = c.panel;
        // No story is needed: the event carries the canvas, and adjustRects is called directly
        // instead of through a drawing.
        auto palette = rewoDialog::make(nullptr);
        palette->adjustRects(uiEvent::make(canvas.get()));
        EXPECT_EQ(palette->rewoRect[0]->x(), c.zone0x);
        EXPECT_EQ(palette->rewoRect[0]->y(), c.zone0y);
        EXPECT_EQ(palette->rewoRect[2]->y(), c.zone2y);
        // The index picture stands 7 pixels under the panel: zone 2's top
        // edge is the picture's top in every height.
        EXPECT_EQ(palette->rewoRect[2]->y(), c.panel + 7);
    }
    globDrel::topPanelHeight = savedPanel;
}

TEST_F(Palette, TheButtonShowsThePaletteOnItsIndexAndStaysDownUntilItCloses) {
    openStory();
    show(story->editView);
    auto button = std::dynamic_pointer_cast<btnRewo>(manuscript()->rewoBtn);
    ASSERT_TRUE(button);
    auto p = pointOf(button);
    ASSERT_TRUE(p);
    pause();
    click(p->first, p->second);
    palette = std::dynamic_pointer_cast<rewoDialog>(manuscript()->rewoMenu);
    EXPECT_EQ(canvas->theDialog, palette);
    EXPECT_EQ(button->state, 1);
    // A null selectedZone means the index is showing, and -1 means that no zone is hovered.
    EXPECT_EQ(palette->selectedZone, nullptr);
    EXPECT_EQ(palette->isOverZone, -1);
    // Character 27 is Escape. Closing the palette by the keyboard must release the button too,
    // although no mouse event reaches it.
    palette->keyDown(ev(), std::string(1, char(27)));
    EXPECT_EQ(canvas->theDialog, nullptr);
    EXPECT_EQ(button->state, 0);
}

TEST_F(Palette, TenWordsStandInThreeColumnsAndEmptyCellsHitNothing) {
    showPalette();
    // A section made by hand fixes the count at ten, which gives columns of 4, 4 and 2 words,
    // whatever the real sections hold. It is put in selectedZone without a click.
    auto ten = rewoSection::make();
    for (int i = 0; i < 10; ++i) {
        ten->choices.push_back("w" + std::to_string(i));
        ten->choicesExamp.push_back("example " + std::to_string(i));
    }
    palette->selectedZone = ten;
    redraw();
    struct Case {
        int32_t column, row, word;
    };
    const std::vector<Case> cases = {
        {0, 0, 0}, {0, 3, 3}, {1, 0, 4}, {1, 3, 7}, {2, 0, 8}, {2, 1, 9}, {2, 2, -1}, {2, 3, -1},
    };
    for (const Case& c : cases) {
        // locate takes the mouse position from mxy, so setting that is enough and no event is
        // sent. Column 2, row 1 is word 2 * 4 + 1 = 9; the row below would be word 10, which does
        // not exist, hence -1.
        palette->mxy->becomes(palette->zonX + palette->zonW * c.column + 3.0, palette->zonY + palette->zonH * c.row + 3.0);
        EXPECT_EQ(palette->locate(), c.word) << "column " << c.column << " row " << c.row;
    }
    // A release on an empty cell clears the selection.
    auto [x, y] = cellOf(9);
    // Word 9 is selected first, so that the -1 at the end proves a clearing and not just an
    // untouched start value.
    clickPalette(x, y);
    EXPECT_EQ(palette->selectedChoice, 9);
    clickPalette(palette->zonX + palette->zonW * 2 + 3.0, palette->zonY + palette->zonH * 3 + 3.0);
    EXPECT_EQ(palette->selectedChoice, -1);
}

TEST_F(Palette, TheExampleShownIsThatOfTheLowerOfTheSelectedAndTheHoveredWords) {
    showPalette();
    clickZone(0);
    const auto& section = globDrel::rewoPage[0];
    // The highest index used below is 8, so the section needs at least nine words.
    ASSERT_GE(section->choices.size(), size_t(9));
    struct Case {
        int32_t selected, hovered, shown;  // -1: the hint line
    };
    // The value -1 stands for no word and must not win as the lower number: {5, -1} shows 5 and
    // {-1, 7} shows 7. The hint appears when both are -1.
    const std::vector<Case> cases = {{5, 2, 2}, {5, 8, 5}, {5, -1, 5}, {-1, 7, 7}, {-1, -1, -1}};
    for (const Case& c : cases) {
        // Both indexes are set directly, so the pairs do not depend on the mouse, and one draw
        // into a new recorder shows the result.
        palette->selectedChoice = c.selected;
        palette->isOverZone = c.hovered;
        auto recorder = std::make_shared<TextRecorder>();
        palette->draw(ev(), recorder, nullptr);
        const std::string expected =
            c.shown < 0 ? globDrel::MU("petitEx") : section->choicesExamp[size_t(c.shown)];
        EXPECT_NE(recorder->find(expected), nullptr) << "selected " << c.selected << " hovered " << c.hovered;
    }
}

TEST_F(Palette, CopyPutsTheLowerCasedWordOnTheSystemClipboard) {
    showPalette();
    // The word must hold a capital, or the check for "behind" would not prove the lower-casing.
    ASSERT_EQ(globDrel::rewoPage[0]->choices.at(3), "Behind");
    // A known text is put there first, so that a copy that does nothing cannot pass on an old
    // content.
    plat::Clipboard().setText("before");
    chooseWord(0, 3);
    EXPECT_EQ(palette->selectedChoice, 3);
    EXPECT_FALSE(palette->btn[0]->inactif);
    palette->action(ev(), palette->btn[0], plat::Variant());
    EXPECT_EQ(systemClipboardText(), "behind");
    // Copy fills two places, the system clipboard and the program's own, and then closes the
    // palette.
    ASSERT_TRUE(kiv::theClipboard->cText);
    EXPECT_EQ(kiv::theClipboard->cText->xtractData(""), "behind");
    EXPECT_EQ(canvas->theDialog, nullptr);
}

TEST_F(Palette, InsertReplacesTheSelectedWordAsOneUndoStep) {
    showPalette();
    drelPageRef page = manuscript()->thePage;
    // The palette was shown to reach the manuscript; it is taken down while the text and the
    // selection are prepared, then shown again over them.
    canvas->showDialog(nullptr);
    auto t = page->story();
    t->paste(1, t->length(), "The cat sat", page->styles[0]);
    page->myEditor->recalcIntern();
    // Positions count from 1: "c" is at 5 and the space after "cat" at 8, so the range takes
    // characters 5 to 7. chEnd stands before chBegin here, as in a selection made backwards.
    page->myEditor->char2Loc(5, page->myEditor->chEnd);    // "cat"
    page->myEditor->char2Loc(8, page->myEditor->chBegin);
    page->myEditor->chEnd->inactive = false;
    manuscript()->marqRelaShow(ev());
    redraw();
    chooseWord(0, 3);
    palette->action(ev(), palette->btn[1], plat::Variant());
    EXPECT_EQ(page->story()->xtractData(""), "The behind sat");
    EXPECT_EQ(canvas->theDialog, nullptr);
    // A single undo must bring back "cat" as well as take out "behind"; two separate steps would
    // leave the text half restored.
    undos::doUndo(ev());
    EXPECT_EQ(page->story()->xtractData(""), "The cat sat");
}

TEST_F(Palette, WhatDoesNothingAndWhatCloses) {
    struct Case {
        const char* what;
        // The action takes the fixture as its argument because the palette it acts on is made anew
        // for each case, after this table is built.
        std::function<void(Palette&)> act;
        bool stillOpen;
    };
    const std::vector<Case> cases = {
        {"Return on the index", [](Palette& f) { f.palette->keyDown(f.ev(), std::string(1, char(13))); }, true},
        {"a letter", [](Palette& f) { f.palette->keyDown(f.ev(), "a"); }, true},
        {"Copy with no word", [](Palette& f) { f.palette->action(f.ev(), f.palette->btn[0], plat::Variant()); }, true},
        {"a release outside the band", [](Palette& f) { f.clickPalette(20, f.palette->bounds->y() + f.palette->bounds->h() + 20); }, false},
        {"a release over the top panel", [](Palette& f) { f.clickPalette(20, 5); }, false},
        {"Esc", [](Palette& f) { f.palette->keyDown(f.ev(), std::string(1, char(27))); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        story.reset();
        showPalette();
        // None of the six cases may copy, including the ones that close the palette, so this text
        // must survive them all.
        plat::Clipboard().setText("untouched");
        c.act(*this);
        EXPECT_EQ(canvas->theDialog == palette, c.stillOpen);
        EXPECT_EQ(systemClipboardText(), "untouched");
    }
}

TEST_F(Palette, AReleaseActsOnWhatLiesUnderItNotOnTheLastHover) {
    showPalette();
    const bRectRef& hovered = palette->rewoRect[1];
    const bRectRef& released = palette->rewoRect[0];
    palette->mouseMove(mouseAt(hovered->x() + 2, hovered->y() + 2));
    ASSERT_EQ(palette->isOverZone, 1);
    // No move comes between the hover on zone 1 and this release on zone 0, so isOverZone still
    // holds 1 when the release arrives. The palette has to locate the release itself.
    palette->mouseUp(mouseAt(released->x() + 2, released->y() + 2), mouseAt(released->x() + 2, released->y() + 2));
    EXPECT_EQ(palette->selectedZone, globDrel::rewoPage[0]);
    // In the open section: the word under the release.
    redraw();
    auto [hx, hy] = cellOf(5);
    palette->mouseMove(mouseAt(hx, hy));
    auto [x, y] = cellOf(2);
    palette->mouseUp(mouseAt(x, y), mouseAt(x, y));
    EXPECT_EQ(palette->selectedChoice, 2);
}

TEST_F(Palette, ADoubleClickOnAZoneOpensItAndCopiesNothing) {
    showPalette();
    plat::Clipboard().setText("untouched");
    const bRectRef& r = palette->rewoRect[4];
    palette->mouseMove(mouseAt(r->x() + 2, r->y() + 2));
    palette->mouseUp(mouseAt(r->x() + 2, r->y() + 2), mouseAt(r->x() + 2, r->y() + 2));
    // The first release has already opened the section, so the double one reaches an open section
    // at a point that was aimed at the index. It must neither close the palette nor copy.
    palette->mouseUpDouble(mouseAt(r->x() + 2, r->y() + 2), mouseAt(r->x() + 2, r->y() + 2));
    EXPECT_EQ(palette->selectedZone, globDrel::rewoPage[4]);
    EXPECT_EQ(canvas->theDialog, palette);
    EXPECT_EQ(systemClipboardText(), "untouched");
}

TEST_F(Palette, TheArrowsMoveTheStripTextAtTheNextRedraw) {
    showPalette();
    clickZone(0);
    auto before = std::make_shared<TextRecorder>();
    // A zone was opened but no word chosen or hovered, so the strip shows the hint, whose height
    // can be compared before and after.
    palette->draw(ev(), before, nullptr);
    const std::string hint = globDrel::MU("petitEx");
    ASSERT_NE(before->find(hint), nullptr);
    // Code 30 is the up arrow, 28 left and 29 right. Three ups raise the baseline by 3, while the
    // left and right leave its height alone.
    for (const char* key : {"\x1e", "\x1e", "\x1e", "\x1c", "\x1d"}) EXPECT_TRUE(palette->keyDown(ev(), key));
    auto after = std::make_shared<TextRecorder>();
    palette->draw(ev(), after, nullptr);
    EXPECT_EQ(after->find(hint)->y, before->find(hint)->y - 3);
}

TEST_F(Palette, EveryShowingStartsOnTheIndexInBothEditions) {
    for (int32_t language : {0, 1}) {
        SCOPED_TRACE(language);
        story.reset();
        showPalette(language);
        EXPECT_EQ(palette->index->width(), rewoDialog::kIndexWidth);
        // Leaves a section open and a word selected, the state that the next showing has to clear.
        chooseWord(2, 1);
        EXPECT_NE(palette->selectedZone, nullptr);
        palette->close(ev());
        manuscript()->marqRelaShow(ev());
        EXPECT_EQ(palette->selectedZone, nullptr);
        EXPECT_EQ(palette->selectedChoice, -1);
        EXPECT_TRUE(palette->btn[0]->inactif || palette->selectedChoice < 0);
    }
}

}  // namespace
}  // namespace panelsTest
