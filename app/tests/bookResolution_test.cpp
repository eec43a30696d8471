// The book of a real story laid out where it prints: entering the book of a
// new story (its page setup accepted) or of a story whose stored setup was
// made at another resolution lays the text out once, at the resolution of
// the printer; no line of the preview runs past its text area, and printing
// lays nothing out again and breaks every line where the view breaks it.
#include <gtest/gtest.h>


#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramStory.h"
#include "canvas/uiCanvas.h"
#include "docframe/kivDocument.h"
#include "foundation/bGraphics.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "platform/gfx/Picture.h"
#include "platform/print/PrintDialogs.h"
#include "testkit/PdfText.h"
#include "testkit/PrinterDouble.h"
#include "testkit/TestSupport.h"
#include "store/pPlainString.h"

namespace {

using Line = std::vector<std::string>;  // the words of one line

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Draws as the screen does, and notes each text drawn: where it starts and
// ends and its baseline, in world units.
class DrawnTexts : public bGraphics {
public:
    struct Drawn {
        std::string text;
        double x, right, baseline;
    };
    std::vector<Drawn> drawn;
    void drawString(const std::string& text, double x, double y, double wrap) override {
        drawn.push_back({text, x, x + bGraphics::stringWidth(text), y});
        bGraphics::drawString(text, x, y, wrap);
    }
    // The words of each line, top to bottom: the texts of one baseline, left
    // to right.
    std::vector<Line> lines() const {
        std::map<long, std::vector<Drawn>> byBaseline;
        for (const Drawn& d : drawn) byBaseline[std::lround(d.baseline * 100)].push_back(d);
        std::vector<Line> out;
        for (auto& [baseline, parts] : byBaseline) {
            std::sort(parts.begin(), parts.end(), [](const Drawn& a, const Drawn& b) { return a.x < b.x; });
            std::string text;
            for (const Drawn& d : parts) text += d.text;
            Line words = wordsOf(text);
            if (!words.empty()) out.push_back(words);
        }
        return out;
    }
};

// The words of each printed line of a PDF page, top to bottom.
std::vector<Line> printedLines(const plat::testing::PdfPage& page) {
    std::vector<plat::testing::PdfWord> words = page.words;
    std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
        return std::abs(a.yMax - b.yMax) > 2 ? a.yMax < b.yMax : a.xMin < b.xMin;
    });
    std::vector<Line> out;
    double baseline = -1e9;
    for (const auto& w : words) {
        if (out.empty() || std::abs(w.yMax - baseline) > 2) {
            out.emplace_back();
            baseline = w.yMax;
        }
        out.back().push_back(w.text);
    }
    return out;
}

class BookAtThePrintingResolution : public programStory::Fixture<> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startProgram(0)); }
    void newStory() {
        ASSERT_NO_FATAL_FAILURE(programStory::newBookStory(story));
        layout = std::dynamic_pointer_cast<drelLayoutView>(story->layoutView);
        ASSERT_TRUE(layout);
        // A story of short words, as a child writes them: its lines end
        // close to the right edge of their text area.
        auto manuscript = std::dynamic_pointer_cast<drelEditView>(story->editView);
        ASSERT_TRUE(manuscript && manuscript->thePage);
        static const char* const words[] = {"Il", "avait", "un", "ami", "parce", "que", "le", "petit", "dragon",
                                            "Flamèche", "vivait", "dans", "la", "forêt", "et", "il", "a", "vu",
                                            "une", "fée", "qui", "lui", "dit", "oui"};
        std::string all;
        for (int p = 0; p < 60; ++p) {
            if (p) all += "\r";
            for (int w = 0; w < 70; ++w) all += std::string(w ? " " : "") + words[(w * 7 + p * 5 + w / 9) % 24];
            all += ".";
        }
        auto text = manuscript->thePage->story();
        text->paste(1, text->length(), all, manuscript->thePage->styles[0]);
        manuscript->thePage->myEditor->recalcIntern();
        // One page a sheet, one side, no covers: printer page k is page k.
        layout->infoLayout->pagesBySheet = 1;
        layout->infoLayout->rectoVerso = false;
        layout->infoLayout->withCover = layout->infoLayout->withBack = false;
    }
    void closeStory() {
        programStory::closeUnsaved(story);
        layout = nullptr;
        canvas = nullptr;
    }
    uiEventRef event() { return uiEvent::make(canvas.get()); }
    // Enters the book and lets its pipeline run to rest.
    void enter() {
        ASSERT_NO_FATAL_FAILURE(programStory::showLayout(story, layout, canvas));
        auto surface = bGraphics::make();
        static plat::PictureRef screen = plat::Picture::NewPicture(1280, 800, 32);
        surface->use(screen, nullptr);
        for (int tick = 0; tick < 200 && !(layout->phase == 1 && layout->finishedLoading); ++tick) {
            layout->draw(event(), surface, nullptr);
            layout->nextFrame(event());
        }
        ASSERT_EQ(layout->phase, 1);
    }
    // Each page drawn as the preview draws it, at the view's zoom: the
    // words of its lines. A line drawn past its text area fails the test.
    std::vector<std::vector<Line>> previewLines() {
        static plat::PictureRef picture = plat::Picture::NewPicture(1280, 800, 32);
        std::vector<std::vector<Line>> pages;
        for (int32_t i = 0; i <= layout->pagesCount(); ++i) {
            layoutPageRef page = layout->pages(i);
            auto transform = bGContext::make();
            transform->z = layout->ctx->z;
            auto g = std::make_shared<DrawnTexts>();
            g->use(picture, transform);
            page->drawPage(event(), g, nullptr, layout->textFormated, layout->textPointer, 0, 0, i, false);
            const double right = page->txtR->x() + page->txtR->w();
            // Half a screen pixel of rounding.
            const double slack = 0.5 / transform->z;
            for (const auto& d : g->drawn) {
                if (d.baseline < page->txtR->y() + page->txtR->h()) {  // not the folio
                    EXPECT_LE(d.right, right + slack) << "page " << i + 1 << ": \"" << d.text << "\" ends at "
                                                      << d.right << ", its text area at " << right;
                }
            }
            pages.push_back(g->lines());
        }
        return pages;
    }
};

TEST_F(BookAtThePrintingResolution, EnteredOnceAndPrintedWithTheViewsLineBreaks) {
    struct Case {
        const char* what;
        const char* storedSetup;  // empty: none, the page setup dialog comes
    };
    const Case cases[] = {
        {"a new story, its page setup accepted", ""},
        {"a story whose page setup was made at 72 dots an inch",
         "jux-print 1;paper=A4;orientation=portrait;margins=36,36,36,36;resolution=72"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(newStory());
        if (*c.storedSetup) {
            layout->printerSettings = plat::PrinterSetup::make();
            ASSERT_TRUE(layout->printerSettings->setSetupString(c.storedSetup));
            layout->printerSettingsSaved->text = c.storedSetup;
        } else {
            layout->printerSettings = nullptr;
            layout->printerSettingsSaved->text = "";
            plat::testing::answerNextPageSetups({{true, ""}});
        }
        ASSERT_NO_FATAL_FAILURE(enter());
        const int32_t printing = plat::printerResolution();
        ASSERT_TRUE(layout->printerSettings);
        EXPECT_EQ(layout->printerSettings->horizontalResolution(), printing);
        EXPECT_DOUBLE_EQ(layout->textFormated->ctx->z, printing / 96.0);
        EXPECT_EQ(layout->layoutsDone, 1) << "the book is laid out once";
        ASSERT_GE(layout->pagesCount(), 5);

        const std::vector<std::vector<Line>> view = previewLines();
        const std::string path = (scratch / "book.pdf").string();
        plat::testing::answerNextPrintDialogs({{true, {}, path}});
        layout->print(event());
        EXPECT_EQ(layout->layoutsAtPrint, 0) << "printing lays nothing out again";
        EXPECT_EQ(layout->layoutsDone, 1);
        EXPECT_EQ(layout->printerSettings->horizontalResolution(), printing);
        EXPECT_DOUBLE_EQ(layout->textFormated->ctx->z, printing / 96.0);
        const auto printed = plat::testing::pdfPageWords(path);
        ASSERT_EQ(printed.size(), view.size());
        for (size_t p = 0; p < printed.size(); ++p) EXPECT_EQ(printedLines(printed[p]), view[p]) << "page " << p + 1;
        closeStory();
    }
}

}  // namespace
