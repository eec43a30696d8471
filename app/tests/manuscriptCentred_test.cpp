// A new story's manuscript page, in a real story window grown to each
// screen size before the manuscript is first entered: the page stands at
// the window's centre as every other zone does, its elasticker labels in
// the window, and a note placed beside it keeps its place next to the page
// after the story is saved and opened again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ProgramStory.h"
#include "canvas/uiCanvas.h"
#include "docframe/bVContext.h"
#include "docframe/kivDocument.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelElasticker.h"
#include "manuscript/drelNote.h"
#include "manuscript/drelPage.h"
#include "platform/io/FolderItem.h"
#include "platform/core/Numbers.h"
#include "testkit/TestSupport.h"

namespace {

struct Placed {
    int32_t pageLeft = 0, pageRight = 0, pageTop = 0;
    double noteX = 0, noteY = 0;  // the note's corner from the page's, in pixels
    double labelLeft = 0;         // the elasticker label's left edge, in pixels
};

class NewStoryManuscript : public programStory::Fixture<> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startProgram(1)); }
    static drelEditViewRef manuscriptOf(const drelDocumentRef& d) {
        return std::dynamic_pointer_cast<drelEditView>(d->editView);
    }
    // The window grown to that size, as when it is shown maximised, until
    // its canvas fills it; then the manuscript entered and drawn.
    static void showManuscript(const drelDocumentRef& d, int32_t w, int32_t h) {
        uiCanvasRef canvas = d->theCanvas();
        d->theWindow()->resize(w, h);
        ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return canvas->Width() == w; }, 5000)) << canvas->Width();
        plat::testing::runEventLoopFor(50);
        d->viewActivate(bVContext::make(d->editView->pID()), nullptr, nullptr, nullptr);
        canvas->drawRemote();
    }
    static Placed placed(const drelDocumentRef& d) {
        drelEditViewRef m = manuscriptOf(d);
        Placed p;
        const double z = m->ctx->z;
        bRectRef page = m->thePage->getBounds();
        p.pageLeft = plat::toInt32(page->x() * z + m->ctx->sx);
        p.pageRight = plat::toInt32((page->x() + page->w()) * z + m->ctx->sx);
        p.pageTop = plat::toInt32(page->y() * z + m->ctx->sy);
        if (m->noteList->uBound() >= 0) {
            bRectRef note = std::dynamic_pointer_cast<drelNote>(m->noteList->get(0))->getBounds();
            p.noteX = (note->x() - page->x()) * z;
            p.noteY = (note->y() - page->y()) * z;
        }
        if (m->elasLIST->uBound() >= 0) p.labelLeft = m->elasAt(0)->bounds->x() * z + m->ctx->sx;
        return p;
    }
};

TEST_F(NewStoryManuscript, ItsPageIsCentredAndItsNoteKeepsItsPlaceNextToIt) {
    const std::pair<int32_t, int32_t> sizes[] = {{1024, 700}, {1280, 800}, {1920, 1080}};
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        story = kivDocument::makeNew<drelDocument>(1);
        ASSERT_TRUE(story);
        ASSERT_NO_FATAL_FAILURE(showManuscript(story, w, h));
        drelEditViewRef m = manuscriptOf(story);
        ASSERT_TRUE(m && m->thePage);
        const Placed first = placed(story);
        EXPECT_NEAR((first.pageLeft + first.pageRight) / 2.0, w / 2.0, 1);
        // The schedule, the zone a new story opens on, stands at the same centre.
        EXPECT_EQ(story->wriprocView->ctx->sx, m->ctx->sx);

        // An elasticker stuck at the start of the text: its label stands in
        // the window, left of the page.
        auto press = uiEvent::make(story->theCanvas().get());
        auto start = textLocator::make();
        m->thePage->story()->loc2char(0, 0, start);
        m->actionInsert(press, m->newElastickerObject(press, start), "");
        story->theCanvas()->drawRemote();
        EXPECT_GE(placed(story).labelLeft, 0) << "the elasticker's label is in the window";
        // A note double-clicked 40 pixels right of the page.
        press->mousex = first.pageRight + 40;
        press->mousey = first.pageTop + 120;
        m->placeNewNote(press);
        story->theCanvas()->drawRemote();
        const Placed before = placed(story);
        EXPECT_GT(before.noteX, first.pageRight - first.pageLeft) << "the note stands right of the page";

        const std::filesystem::path file = scratch / ("story" + std::to_string(w) + ".jux");
        plat::testing::answerNextFileDialogs({plat::FolderItem(file)});
        ASSERT_TRUE(story->saveAs());
        // The file the story is bound to, its type's extension added.
        ASSERT_TRUE(story->f->vf);
        const plat::FolderItem saved = *story->f->vf;
        story->close();
        story = nullptr;
        reopened = kivDocument::makeOpen<drelDocument>(saved);
        ASSERT_TRUE(reopened);
        ASSERT_NO_FATAL_FAILURE(showManuscript(reopened, w, h));
        const Placed after = placed(reopened);
        EXPECT_NEAR((after.pageLeft + after.pageRight) / 2.0, w / 2.0, 1);
        EXPECT_NEAR(after.noteX, before.noteX, 1);
        EXPECT_NEAR(after.noteY, before.noteY, 1);
        EXPECT_NEAR(after.labelLeft - after.pageLeft, before.labelLeft - before.pageLeft, 1);
        reopened->setChanged(false);
        reopened->close();
        reopened = nullptr;
    }
}

}  // namespace
