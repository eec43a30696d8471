#pragma once
// The picture library editor's tests: a small library beside a scratch
// application folder, loaded as at start-up, and the editor window over it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "devtools/BmpEditor.h"
#include "devtools/devWindowMenus.h"
#include "devtoolsTestSupport.h"
#include "docframe/appLibrary.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "testkit/TestSupport.h"
#include "store/ddFile.h"
#include "store/pBitmap.h"
#include "store/pPlainString.h"
#include "store/storeValues.h"

namespace bmpEditorTest {

using Cells = std::vector<std::string>;

inline plat::PictureRef solid(int w, int h, plat::Color c) {
    plat::PictureRef p = plat::Picture::NewPicture(w, h, 32);
    p->Graphics()->setForeColor(c);
    p->Graphics()->FillRect(0, 0, w, h);
    return p;
}

// Every pixel its own colour: (x * 20, y * 20, 100).
inline plat::PictureRef pattern(int w, int h) {
    plat::PictureRef p = plat::Picture::NewPicture(w, h, 32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p->Graphics()->setPixel(x, y, plat::Color(uint8_t(x * 20), uint8_t(y * 20), 100));
    return p;
}

inline plat::Color pixel(const plat::PictureRef& p, int x, int y) { return p->Graphics()->Pixel(x, y); }

// Whether two pictures have the same size and pixels.
inline bool samePixels(const plat::PictureRef& a, const plat::PictureRef& b) {
    if (!a || !b || a->Width() != b->Width() || a->Height() != b->Height()) return false;
    for (int y = 0; y < a->Height(); ++y)
        for (int x = 0; x < a->Width(); ++x)
            if (pixel(a, x, y) != pixel(b, x, y)) return false;
    return true;
}

inline pBitmapRef bitmapOf(const plat::PictureRef& p) {
    auto b = pBitmap::make();
    b->pic = p;
    b->hasMask = p && p->hasMask();
    return b;
}

// Red, its left half opaque and its right half hidden by the mask; the
// mask's top-left pixel half grey.
inline plat::PictureRef maskedRed() {
    plat::PictureRef p = solid(6, 5, plat::Color(255, 0, 0));
    plat::PictureRef m = p->Mask();
    m->Graphics()->setForeColor(plat::Color(255, 255, 255));
    m->Graphics()->FillRect(3, 0, 3, 5);
    m->Graphics()->setPixel(0, 0, plat::Color(128, 128, 128));
    return p;
}

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        storeValues::registerAll();
        BmpEditor::resetForTesting();
        savedMenuBar = devtoolsHooks::menuBar;
        devtoolsHooks::menuBar = nullptr;
    }
    void TearDown() override {
        BmpEditor::resetForTesting();
        kiv::releaseAppLibrary();
        devtoolsHooks::menuBar = savedMenuBar;
        plat::testing::clearMessageBoxes();
    }
    // The records, in this order: 1 "ico one" (10 x 8, no mask), 2 a picture
    // of another object, 3 a text under "BMP", 4 "fond masked" (6 x 5).
    ddDepotRef standardLibrary() {
        auto store = ddDepot::make();
        ddIDRef bmp = store->asIDsystem("BMP");
        store->directAdd(bmp, store->asIDsystem("ico one"), plat::Variant(bitmapOf(pattern(10, 8))));
        store->directAdd(store->asIDsystem("OTHER"), store->asIDsystem("btn x"),
                         plat::Variant(bitmapOf(solid(4, 4, plat::Color(0, 0, 255)))));
        store->directAdd(bmp, store->asIDsystem("not a picture"), plat::Variant(pPlainString::make("text")));
        store->directAdd(bmp, store->asIDsystem("fond masked"), plat::Variant(bitmapOf(maskedRed())));
        return store;
    }
    // Writes the library beside the application, loads it as the start-up
    // does and opens the editor over it.
    BmpEditor* openOver(const ddDepotRef& store) {
        ddFile file(store);
        EXPECT_TRUE(file.linkDirect(folder.file("appLib.vPref").string(), "application/kivPref", ".vPref"));
        EXPECT_GT(file.write(), 0);
        EXPECT_TRUE(kiv::initAppLibrary());
        editor = BmpEditor::instance();
        trace.lines.clear();
        return editor;
    }
    // The editor's rows of the trace, without the store file's own timing rows.
    Cells editorRows() const {
        Cells out;
        for (const auto& l : trace.lines)
            if (l.rfind("[a] ", 0) != 0 && l.rfind("[R] ", 0) != 0 && l.rfind("    ", 0) != 0) out.push_back(l);
        return out;
    }
    ddDepotRef library() const { return kiv::appLibrary->depot(); }
    std::vector<Cells> rows() const {
        std::vector<Cells> out;
        for (int r = 0; r < editor->BMPList->ListCount(); ++r)
            out.push_back({editor->BMPList->Cell(r, 0), editor->BMPList->Cell(r, 1), editor->BMPList->Cell(r, 2)});
        return out;
    }
    std::string nameOf(int32_t record) const {
        const ddIDRef& p = library()->getP(record);
        return p ? p->name() : "<none>";
    }
    pBitmapRef valueOf(int32_t record) const { return library()->getV(record).objectAs<pBitmap>(); }
    plat::Color canvasPixel(plat::PaintedCanvas& c, int x, int y) const {
        plat::Color colour;
        EXPECT_TRUE(c.pixelAt(x, y, colour));
        return colour;
    }
    // Shows the window and makes it the active one; false when this display
    // gives no activation.
    bool activeWindow() {
        editor->show();
        editor->activate();
        plat::testing::runEventLoopFor(30);
        return editor->isActive();
    }

    plat::testing::ScratchAppFolder folder;
    devtoolsTest::TraceRows trace;
    BmpEditor* editor = nullptr;
    std::function<plat::MenuBarRef()> savedMenuBar;
};

}  // namespace bmpEditorTest
