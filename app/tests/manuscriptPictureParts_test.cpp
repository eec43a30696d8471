// File > Export > PNG of a real story's manuscript taller than one picture
// can be: it is written whole, as pictures of its parts named in order,
// each within the picture limits and cut between the story's lines, and a
// box says so.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ProgramStory.h"
#include "app/drelMenubar.h"
#include "canvas/uiCanvas.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/PictureFiles.h"
#include "platform/gui/Menus.h"
#include "text/layout/textLocator.h"
#include "product/globDrelTexts.h"
#include "testkit/TestSupport.h"

namespace {

class ManuscriptPictureParts : public programStory::Fixture<> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startProgram(0));
        plat::setApplicationMenuBar(drelMenubar::drelMenubar());
    }
    void TearDown() override {
        programStory::Fixture<>::TearDown();
        plat::setApplicationMenuBar(nullptr);
        drelMenubar::reset();
    }
    // A story of forty pages and more in that paragraph style exported.
    void writeTallStoryAndExport(int32_t style);
};

// Rows of a picture's column strip that hold ink, as runs: the lines of text
// the strip crosses (a line cut by the picture's edge counts in each part).
int32_t inkRuns(const plat::PictureRef& picture, int32_t fromX, int32_t toX, int32_t fromY, int32_t toY) {
    plat::GraphicsRef g = picture->Graphics();
    int32_t runs = 0;
    bool inRun = false;
    for (int32_t y = std::max(0, fromY); y < std::min(toY, picture->Height()); ++y) {
        bool ink = false;
        for (int32_t x = fromX; x < toX && !ink; ++x) {
            const plat::Color c = g->Pixel(x, y);
            ink = c.r + c.g + c.b < 3 * 160;
        }
        if (ink && !inRun) ++runs;
        inRun = ink;
    }
    return runs;
}

TEST_F(ManuscriptPictureParts, ATallManuscriptIsWrittenWholeInPartsCutBetweenLines) {
    // Each paragraph style spaces its lines its own way: the picture's limit
    // falls elsewhere across a line.
    for (int32_t style = 0; style < 3; ++style) {
        SCOPED_TRACE("paragraph style " + std::to_string(style));
        ASSERT_NO_FATAL_FAILURE(writeTallStoryAndExport(style));
        programStory::closeUnsaved(story);
        canvas = nullptr;
    }
}

void ManuscriptPictureParts::writeTallStoryAndExport(int32_t style) {
    ASSERT_NO_FATAL_FAILURE(programStory::newBookStory(story));
    auto manuscript = std::dynamic_pointer_cast<drelEditView>(story->editView);
    ASSERT_TRUE(manuscript && manuscript->thePage);
    // A story of forty pages and more, one short line a paragraph, no letter
    // reaching below the line.
    const int32_t paragraphs = 1500;
    std::string text;
    for (int32_t i = 1; i <= paragraphs; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "Line %04d of the tale.\r", int(i));
        text += line;
    }
    text.pop_back();
    const textPresenterRef story_text = manuscript->thePage->story();
    story_text->paste(1, story_text->length(), text, manuscript->thePage->styles[size_t(style)]);
    story_text->touchRESETALL();
    manuscript->thePage->myEditor->recalcIntern();
    canvas = story->theCanvas();
    story->viewActivate(manuscript->viewInfo(), nullptr, nullptr, nullptr);
    ASSERT_EQ(canvas->theDocument, manuscript);
    canvas->drawRemote();

    const std::filesystem::path folder = scratch / std::to_string(style);
    std::filesystem::create_directories(folder);
    const std::filesystem::path chosen = folder / "tale.png";
    plat::testing::clearMessageBoxes();
    plat::testing::answerNextFileDialogs({plat::FolderItem(chosen)});
    ASSERT_TRUE(plat::testing::pickMenuItem("ExporterSousPNG", -1, story->theWindow().get()));

    // The parts, in order, each within the limits; no file of the name chosen.
    EXPECT_FALSE(std::filesystem::exists(chosen));
    std::vector<plat::PictureRef> parts;
    for (int i = 1; std::filesystem::exists(folder / ("tale-" + std::to_string(i) + ".png")); ++i) {
        const plat::PictureRead read = plat::OpenPictureFile(plat::FolderItem(folder / ("tale-" + std::to_string(i) + ".png")));
        ASSERT_TRUE(read.picture) << "part " << i << " cannot be read";
        EXPECT_FALSE(read.madeSmaller);
        parts.push_back(read.picture);
    }
    ASSERT_GE(parts.size(), 3u) << "the manuscript is over two pictures tall";
    EXPECT_FALSE(std::filesystem::exists(folder / ("tale-" + std::to_string(parts.size() + 1) + ".png")));
    int64_t total = 0;
    for (const plat::PictureRef& p : parts) {
        EXPECT_LE(p->Height(), plat::Picture::kMaxSide);
        EXPECT_LE(int64_t(p->Width()) * p->Height(), plat::Picture::kMaxPixels);
        EXPECT_EQ(p->Width(), parts[0]->Width());
        total += p->Height();
    }
    // Together they are the whole content with its margin.
    ASSERT_TRUE(manuscript->bounds);
    EXPECT_EQ(total, plat::toInt32(manuscript->bounds->h() + 80));

    // Every line whole in one part: the parts' lines, counted in a strip at
    // the start of the text's lines, are the story's lines, none counted
    // twice (cut in two) or lost.
    const auto& editor = *manuscript->thePage->myEditor;
    const int32_t left = plat::toInt32(editor.topX - (manuscript->bounds->x() - 40)) + 2;
    const int32_t textTop = plat::toInt32(editor.topY - (manuscript->bounds->y() - 40));
    auto last = textLocator::make();
    story_text->char2Loc(story_text->length(), last);
    const int32_t textBottom = textTop + plat::toInt32(last->y + last->h) + 2;
    int32_t lines = 0, above = 0;
    for (const plat::PictureRef& p : parts) {
        lines += inkRuns(p, left, left + 110, textTop - above, textBottom - above);
        above += p->Height();
    }
    EXPECT_EQ(lines, paragraphs);
    // And each cut lies between two lines' boxes, none inside one.
    std::vector<double> cuts;
    double at = manuscript->bounds->y() - 40;
    for (size_t i = 0; i + 1 < parts.size(); ++i) cuts.push_back(at += parts[i]->Height());
    auto line = textLocator::make();
    for (int32_t i = 0; i < paragraphs; ++i) {
        story_text->char2Loc(1 + i * 23, line);
        const double top = editor.topY + line->y, bottom = top + line->h;
        for (double cut : cuts) EXPECT_FALSE(top < cut && cut < bottom) << "line " << i + 1 << " is cut at " << cut;
    }

    // The box says how it was written, naming the first and last files.
    const auto& boxes = plat::testing::shownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    const std::string n = std::to_string(parts.size());
    EXPECT_EQ(boxes[0].text, "This page is taller than one picture can be (16,384 pixels): it was written as " + n +
                                 " pictures, from \u201Ctale-1.png\u201D to \u201Ctale-" + n + ".png\u201D.");
    EXPECT_EQ(globDrel::MU("exPictureInParts1", 1) + n + globDrel::MU("exPictureInParts2", 1) + "A" +
                  globDrel::MU("exPictureInParts3", 1) + "B",
              "Cette page est plus haute qu'une image ne peut l'être (16 384 pixels) : elle a été écrite en " + n +
                  " images, de A à B");
}

}  // namespace
