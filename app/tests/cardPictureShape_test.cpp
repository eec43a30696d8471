// A photo on the project card of a real story keeps its shape: drawn whole
// inside its frame, centred, on screen, in the card's picture and on the
// printed card, whatever its shape (a 10 to 1 panorama in a frame that
// keeps its least height too).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ProgramStory.h"
#include "canvas/uiCanvas.h"
#include "cards/drelProjView.h"
#include "cards/kivFldImage.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/PictureFiles.h"
#include "platform/io/FolderItem.h"
#include "testkit/PdfText.h"
#include "testkit/PrinterDouble.h"

namespace {

// The photo's colour, which nothing else of the card has.
const plat::Color kPhotoColour{13, 222, 177};

bool isPhotoColour(plat::Color c) {
    return std::abs(c.r - kPhotoColour.r) + std::abs(c.g - kPhotoColour.g) + std::abs(c.b - kPhotoColour.b) < 100;
}

// The box of the photo's pixels in a picture (w 0 when none).
struct PhotoBox {
    int32_t x = 0, y = 0, w = 0, h = 0;
};

PhotoBox photoBox(const plat::PictureRef& picture) {
    PhotoBox b;
    if (!picture) return b;
    plat::GraphicsRef g = picture->Graphics();
    int32_t left = picture->Width(), top = picture->Height(), right = -1, bottom = -1;
    for (int32_t y = 0; y < picture->Height(); ++y)
        for (int32_t x = 0; x < picture->Width(); ++x)
            if (isPhotoColour(g->Pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right >= 0) b = {left, top, right - left + 1, bottom - top + 1};
    return b;
}

// The photo's width along the row and its height along the column through
// the middle of a box found coarser: one line each, measured finely.
PhotoBox photoLines(const plat::PictureRef& picture) {
    PhotoBox b;
    if (!picture) return b;
    plat::GraphicsRef g = picture->Graphics();
    const int32_t midY = picture->Height() / 2, midX = picture->Width() / 2;
    for (int32_t x = 0; x < picture->Width(); ++x)
        if (isPhotoColour(g->Pixel(x, midY))) ++b.w;
    for (int32_t y = 0; y < picture->Height(); ++y)
        if (isPhotoColour(g->Pixel(midX, y))) ++b.h;
    return b;
}

plat::PictureRef plainPhoto(int32_t w, int32_t h) {
    plat::PictureRef p = plat::Picture::NewPicture(w, h, 32);
    p->Graphics()->setForeColor(kPhotoColour);
    p->Graphics()->FillRect(0, 0, w, h);
    return p;
}

// A region of a PDF's first page rendered at that resolution (the whole
// page without a region); none when pdftoppm fails.
plat::PictureRef renderCardPdf(const std::string& pdf, const std::string& stem, int dpi, const PhotoBox* region = nullptr) {
    std::string command = "pdftoppm -f 1 -l 1 -singlefile -png -r " + std::to_string(dpi);
    if (region)
        command += " -x " + std::to_string(region->x) + " -y " + std::to_string(region->y) + " -W " +
                   std::to_string(region->w) + " -H " + std::to_string(region->h);
    command += " '" + pdf + "' '" + stem + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return nullptr;
    return plat::OpenPictureFile(plat::FolderItem(stem + ".png")).picture;
}

class CardPictureShape : public programStory::Fixture<> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startProgram(0));
        ASSERT_NO_FATAL_FAILURE(programStory::newBookStory(story));
        sheet = std::dynamic_pointer_cast<drelProjView>(story->titleView);
        ASSERT_TRUE(sheet);
        canvas = story->theCanvas();
        story->viewActivate(bVContext::make(sheet->pID()), nullptr, nullptr, nullptr);
        ASSERT_EQ(canvas->theDocument, sheet);
        field = std::dynamic_pointer_cast<kivFldImage>(sheet->findField("tplIMA1"));
        ASSERT_TRUE(field);
    }
    uiEventRef event() { return uiEvent::make(canvas.get()); }
    // The photo given to the cover field as the picture chooser gives it.
    void givePhoto(const plat::PictureRef& photo) {
        uiEventRef ev = event();
        field->myValue->directInsertReplace(ev, photo);
        field->resizeViewer(0, photo->Height());
        field->myValue->recalc(ev);
        canvas->drawRemote();
    }
    drelProjViewRef sheet;
    kivFldImageRef field;
};

TEST_F(CardPictureShape, APhotoKeepsItsShapeOnScreenInThePictureAndOnPaper) {
    const bool canPrint = std::system("pdftoppm -v >/dev/null 2>&1") == 0;
    struct Case {
        const char* what;
        int32_t w, h;
    };
    const Case cases[] = {
        {"2 to 1", 1600, 800},
        {"4 to 3", 1600, 1200},
        {"3 to 4", 1200, 1600},
        {"a 10 to 1 panorama", 4000, 400},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(givePhoto(plainPhoto(c.w, c.h)));
        const double shape = double(c.w) / c.h;
        auto within = [shape](const PhotoBox& b, const char* where) {
            ASSERT_GT(b.w, 0) << where << ": no photo";
            ASSERT_GT(b.h, 0) << where << ": no photo";
            EXPECT_NEAR(double(b.w) / b.h / shape, 1.0, 0.01) << where << ": drawn " << b.w << " x " << b.h;
        };

        // On screen: inside the frame less its margins, centred in it.
        const PhotoBox screen = photoBox(canvas->bufferView);
        within(screen, "on screen");
        const double z = sheet->ctx ? sheet->ctx->z : 1;
        const double sx = sheet->ctx ? sheet->ctx->sx : 0, sy = sheet->ctx ? sheet->ctx->sy : 0;
        const auto& e = *field->myValue;
        const double m = e.margFrame;
        const double left = screen.x - ((e.topX + m) * z + sx), right = ((e.topX + e.topW - m) * z + sx) - (screen.x + screen.w);
        const double above = screen.y - ((e.topY + m) * z + sy), below = ((e.topY + e.topH - m) * z + sy) - (screen.y + screen.h);
        EXPECT_GE(std::min({left, right, above, below}), 0) << "the photo leaves its frame's area";
        EXPECT_LE(std::abs(left - right), 1) << "not centred across";
        EXPECT_LE(std::abs(above - below), 1) << "not centred down";

        // The card's picture (File > Export > PNG), without the scale that
        // the screen writes in the frame's bottom margin.
        const plat::PictureRef exported = sheet->exportAsPNG(event());
        within(photoBox(exported), "in the card's picture");
        ASSERT_TRUE(sheet->bounds);
        auto marks = [&e, m](const plat::PictureRef& picture, double z, double sx, double sy) {
            int32_t n = 0;
            plat::GraphicsRef g = picture->Graphics();
            const int32_t y0 = plat::toInt32((e.topY + e.topH - m + 1) * z + sy), y1 = plat::toInt32((e.topY + e.topH - 1) * z + sy);
            const int32_t x0 = plat::toInt32((e.topX + 2) * z + sx), x1 = plat::toInt32((e.topX + e.topW - 2) * z + sx);
            // Anything drawn over the margin's own colour.
            const plat::Color plain = g->Pixel(x0, y0);
            for (int32_t y = y0; y < y1; ++y)
                for (int32_t x = x0; x < x1; ++x)
                    if (g->Pixel(x, y) != plain) ++n;
            return n;
        };
        EXPECT_GT(marks(canvas->bufferView, z, sx, sy), 0) << "the screen shows the scale";
        EXPECT_EQ(marks(exported, 1, 40 - sheet->bounds->x(), 40 - sheet->bounds->y()), 0) << "the card's picture shows the scale";
        // Nor the field's little "i" button, at the top right of its label and frame.
        ASSERT_TRUE(field->selectBounds && !field->btnLittle.empty() && field->btnLittle.front());
        auto button = [&](const plat::PictureRef& picture, double zz, double ox, double oy) {
            const double r = field->btnLittle.front()->diametre / 2;
            const double cx = field->selectBounds->x() + field->selectBounds->w() - r - 2, cy = field->selectBounds->y() + r - 2;
            plat::GraphicsRef g = picture->Graphics();
            // Below the rule over the label, which the button's top edge meets.
            const int32_t x0 = plat::toInt32((cx - r) * zz + ox), y0 = plat::toInt32((cy - r + 4) * zz + oy);
            const int32_t x1 = plat::toInt32((cx + r) * zz + ox), y1 = plat::toInt32((cy + r) * zz + oy);
            const plat::Color plain = g->Pixel(x0 - 3, y0 + 2);
            int32_t n = 0;
            for (int32_t y = y0; y <= y1; ++y)
                for (int32_t x = x0; x <= x1; ++x)
                    if (g->Pixel(x, y) != plain) ++n;
            return n;
        };
        EXPECT_GT(button(canvas->bufferView, z, sx, sy), 0) << "the screen shows the button";
        EXPECT_EQ(button(exported, 1, 40 - sheet->bounds->x(), 40 - sheet->bounds->y()), 0) << "the card's picture shows the button";

        // The printed card, read back from the PDF: the photo found on the
        // page, then its middle lines measured finely.
        if (!canPrint) continue;
        const std::string pdf = (scratch / ("card" + std::to_string(++made) + ".pdf")).string();
        plat::testing::answerNextPageSetups(
            {{true, "jux-print 1;paper=A4;orientation=portrait;margins=36,36,36,36;resolution=300", 300}});
        plat::testing::answerNextPrintDialogs({{true, {}, pdf}});
        sheet->print(event());
        ASSERT_GE(plat::testing::pdfPageCount(pdf), 1);
        const PhotoBox coarse = photoBox(renderCardPdf(pdf, (scratch / "coarse").string(), 50));
        ASSERT_GT(coarse.w, 0) << "no photo on the printed card";
        const int fine = 1200, k = fine / 50;
        const PhotoBox region{(coarse.x - 1) * k, (coarse.y - 1) * k, (coarse.w + 2) * k, (coarse.h + 2) * k};
        within(photoLines(renderCardPdf(pdf, (scratch / "fine").string(), fine, &region)), "on paper");
    }
    if (!canPrint) GTEST_SKIP() << "no pdftoppm (poppler-utils): the printed card was not read";
}

}  // namespace
