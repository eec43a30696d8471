// A picture on a printed card: the project card of a real story printed to
// a PDF file carries its picture with every pixel the picture has, not the
// copy made for the screen at the size of the card's field.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ProgramStory.h"
#include "canvas/uiCanvas.h"
#include "cards/drelProjView.h"
#include "cards/kivFldImage.h"
#include "platform/gfx/Picture.h"
#include "testkit/PdfText.h"
#include "testkit/PrinterDouble.h"

namespace {

// The width and height of each picture of a PDF file, as pdfimages -list
// reads them; empty when it cannot read the file.
std::vector<std::pair<int, int>> pdfPictureSizes(const std::string& path) {
    std::vector<std::pair<int, int>> out;
    FILE* pipe = ::popen(("pdfimages -list '" + path + "' 2>/dev/null").c_str(), "r");
    if (!pipe) return out;
    std::string text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    ::pclose(pipe);
    std::istringstream lines(text);
    std::string line;
    // Two heading lines, then: page num type width height ...
    for (int skip = 0; skip < 2 && std::getline(lines, line); ++skip) {
    }
    while (std::getline(lines, line)) {
        std::istringstream row(line);
        int page = 0, num = 0, width = 0, height = 0;
        std::string type;
        if (row >> page >> num >> type >> width >> height && type == "image") out.emplace_back(width, height);
    }
    return out;
}

class CardPicturePrint : public programStory::Fixture<> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startProgram(0));
        ASSERT_NO_FATAL_FAILURE(programStory::newBookStory(story));
        sheet = std::dynamic_pointer_cast<drelProjView>(story->titleView);
        ASSERT_TRUE(sheet);
        canvas = story->theCanvas();
        story->viewActivate(bVContext::make(sheet->pID()), nullptr, nullptr, nullptr);
        ASSERT_EQ(canvas->theDocument, sheet);
        canvas->drawRemote();
    }
    drelProjViewRef sheet;
};

TEST_F(CardPicturePrint, TheProjectCardPrintsItsPictureWhole) {
    if (std::system("pdfimages -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdfimages (poppler-utils)";
    auto field = std::dynamic_pointer_cast<kivFldImage>(sheet->findField("tplIMA1"));
    ASSERT_TRUE(field && field->myValue->bitmap && field->myValue->bitmap->pic);
    const plat::PictureRef pic = field->myValue->bitmap->pic;
    ASSERT_TRUE(field->myValue->squeezed);
    // On screen the field is smaller than the picture: the screen's copy
    // would lose pixels.
    ASSERT_LT(field->myValue->topW, pic->Width());
    const std::string path = (scratch / "card.pdf").string();
    // The card's page setup (A4 at 300 dots an inch), then the print to a file.
    plat::testing::answerNextPageSetups(
        {{true, "jux-print 1;paper=A4;orientation=portrait;margins=36,36,36,36;resolution=300", 300}});
    plat::testing::answerNextPrintDialogs({{true, {}, path}});
    sheet->print(uiEvent::make(canvas.get()));
    ASSERT_GE(plat::testing::pdfPageCount(path), 1);
    const auto sizes = pdfPictureSizes(path);
    bool whole = false;
    std::string seen;
    for (const auto& [w, h] : sizes) {
        whole = whole || (w == pic->Width() && h == pic->Height());
        seen += std::to_string(w) + "x" + std::to_string(h) + " ";
    }
    EXPECT_TRUE(whole) << "the picture is " << pic->Width() << "x" << pic->Height() << "; printed: " << seen;
}

}  // namespace
