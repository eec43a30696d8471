// The picture editor: its frame, the squeezed drawing with its percentage
// and the natural size; focus, keys and mouse; cut, copy, paste and clear
// through the internal and the system clipboard, with undo.
#include "editing/tests/bitmap_fixture.h"
#include "platform/gui/Clipboard.h"
#include "platform/core/Exceptions.h"
#include "store/textHook.h"
#include "foundation/pictureSurface.h"

#include <algorithm>

using namespace edtest;

namespace {
class BitmapEditor : public BitmapCanvas {};
}  // namespace

TEST_F(BitmapEditor, FrameFollowsTheViewerAboveTheMinimumSize) {
    struct Case {
        double vw, vh, w, h;
    };
    for (const Case& c : {Case{218, 168, 218, 168}, Case{0, 0, 42, 42}, Case{30, 100, 42, 100}}) {
        RecordingBitmapEditorRef e = showBitmap(solid(400, 300, red), c.vw, c.vh, 20, 20);
        bRectRef r = e->getBounds(nullptr);
        EXPECT_EQ(r->x(), 20);
        EXPECT_EQ(r->y(), 20);
        EXPECT_EQ(r->w(), c.w);
        EXPECT_EQ(r->h(), c.h);
        EXPECT_EQ(e->topA, 0);
        list->removeAll();
    }
    uiBitmapEditor plain;
    EXPECT_EQ(plain.topW, 0);
    EXPECT_EQ(plain.margFrame, 9);
    EXPECT_TRUE(plain.squeezed);
    EXPECT_NE(plain.bitmap, nullptr);
    EXPECT_THROW(uiBitmapEditor(nullptr, bPoint::make(0, 0)), plat::NilObjectException);
}

// The drawn picture's box on the canvas.
struct Drawn {
    int32_t x = 0, y = 0, w = 0, h = 0;
};

TEST_F(BitmapEditor, SqueezedPictureKeepsItsShapeCentredWithItsPercentage) {
    // The frame is 218 x 168: its picture area is 200 x 150 at (29, 29).
    struct Case {
        int32_t width, height;
        int language;  // 0 English, 1 French
        std::string label;
        Drawn drawn;
    };
    const Case cases[] = {
        // Inside the area's outline: 198 x 148 at (30, 30).
        {400, 300, 0, "49%", {30, 30, 197, 148}},  // near the area's own shape
        {100, 300, 0, "49%", {104, 30, 49, 147}},  // tall: margins alike left and right
        {300, 300, 0, "49%", {55, 30, 148, 148}},  // square
        // French writes a no-break space before the per cent sign, English none.
        {300, 300, 1, "49\xC2\xA0%", {55, 30, 148, 148}},
        {800, 100, 0, "24%", {33, 92, 192, 24}},   // a panorama: bands above and below
        {1000, 100, 0, "19%", {34, 94, 190, 19}},  // 10 to 1
    };
    const auto previousLanguage = fileUtils::languageHook;
    for (const Case& c : cases) {
        fileUtils::languageHook = [language = c.language] { return language; };
        SCOPED_TRACE(c.label + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
        RecordingBitmapEditorRef e = showBitmap(solid(c.width, c.height, red), 218, 168, 20, 20);
        Drawn d{-1, -1, 0, 0};
        for (int32_t y = 29; y < 179; ++y)
            if (count(red, 29, y, 200, 1) > 0) {
                if (d.y < 0) d.y = y;
                d.h = y - d.y + 1;
            }
        for (int32_t x = 29; x < 229; ++x)
            if (count(red, x, 29, 1, 150) > 0) {
                if (d.x < 0) d.x = x;
                d.w = x - d.x + 1;
            }
        EXPECT_EQ(d.x, c.drawn.x);
        EXPECT_EQ(d.y, c.drawn.y);
        EXPECT_EQ(d.w, c.drawn.w);
        EXPECT_EQ(d.h, c.drawn.h);
        // The picture's shape to the pixel: within half a pixel of its long side.
        const double shape = double(c.width) / c.height, drawnShape = double(d.w) / std::max(1, d.h);
        EXPECT_NEAR(drawnShape / shape, 1.0, 0.5 / std::max(d.w, d.h) + 1e-9);
        // What the picture leaves of the area shows the background.
        if (d.y > 30) {
            EXPECT_EQ(viewPixel(120, 30), back);
        }
        if (d.x > 30) {
            EXPECT_EQ(viewPixel(30, 100), back);
        }
        auto surface = std::make_shared<StringRecorder>();
        surface->use(canvas->bufferView, nullptr);
        e->draw(ev(), surface, nullptr);
        ASSERT_EQ(surface->strings.size(), 1u);
        EXPECT_EQ(surface->strings[0].text, c.label);
        EXPECT_EQ(surface->strings[0].x, 20 + 11);
        EXPECT_EQ(surface->strings[0].y, 20 + 166);
        EXPECT_EQ(surface->strings[0].size, 8);
        // A picture of the view shows the picture without its percentage.
        auto picture = std::make_shared<StringRecorder>();
        picture->use(canvas->bufferView, nullptr);
        {
            pictureSurface::scope taking(picture.get());
            e->draw(ev(), picture, nullptr);
        }
        EXPECT_TRUE(picture->strings.empty());
        list->removeAll();
    }
    fileUtils::languageHook = previousLanguage;
    // The outlines around the area; the cache is the picture as drawn.
    RecordingBitmapEditorRef e = showBitmap(solid(400, 300, red), 218, 168, 20, 20);
    EXPECT_EQ(count(red, 29, 29, 200, 150), 197 * 148);
    EXPECT_EQ(viewPixel(20, 20), plat::Color(0, 0, 0));
    EXPECT_EQ(viewPixel(29, 29), plat::Color(0, 0, 0));
    EXPECT_EQ(viewPixel(237, 187), plat::Color(0, 0, 0));
    ASSERT_NE(e->cache, nullptr);
    EXPECT_EQ(e->cache->Width(), 197);
    EXPECT_EQ(e->cache->Height(), 148);
    EXPECT_FALSE(e->mustRecalcCache);
    // The whole frame is the hit area.
    EXPECT_EQ(canvas->bufferFinder->Graphics()->Pixel(20, 20), e->CLKID->c);
    EXPECT_EQ(canvas->bufferFinder->Graphics()->Pixel(237, 187), e->CLKID->c);
    EXPECT_NE(canvas->bufferFinder->Graphics()->Pixel(238, 188), e->CLKID->c);
}

TEST_F(BitmapEditor, NaturalSizeCentresAndCrops) {
    // Larger: 240 x 190, a red band 20 wide all round, blue at (20, 20):
    // the area shows the middle 200 x 150, from (20, 20).
    plat::PictureRef big = solid(240, 190, red);
    big->Graphics()->setForeColor(green);
    big->Graphics()->FillRect(20, 20, 200, 150);
    big->Graphics()->setForeColor(blue);
    big->Graphics()->FillRect(20, 20, 2, 2);
    RecordingBitmapEditorRef e = showBitmap(big, 218, 168, 20, 20);
    e->squeezed = false;
    canvas->drawRemote();
    EXPECT_EQ(count(red, 30, 30, 198, 148), 0);
    EXPECT_EQ(viewPixel(30, 30), blue);
    EXPECT_EQ(viewPixel(217, 170), green);

    // Smaller: 100 x 50 centred with the back colour around.
    list->removeAll();
    RecordingBitmapEditorRef s = showBitmap(solid(100, 50, green), 218, 168, 20, 20);
    s->squeezed = false;
    canvas->drawRemote();
    EXPECT_EQ(count(green, 29, 29, 200, 150), 100 * 50);
    EXPECT_EQ(viewPixel(29 + 50, 29 + 50), green);
    EXPECT_EQ(viewPixel(29 + 49, 29 + 50), back);
    EXPECT_EQ(viewPixel(29 + 150, 29 + 100), back);
}

TEST_F(BitmapEditor, WithoutAPictureOnlyTheOutlinesShow) {
    RecordingBitmapEditorRef e = showBitmap(nullptr, 218, 168, 20, 20);
    EXPECT_FALSE(e->isSomethingThere());
    EXPECT_FALSE(e->isSomethingSelected());
    EXPECT_EQ(count(back, 20, 20, 218, 168), 0);
    EXPECT_EQ(viewPixel(29, 29), plat::Color(0, 0, 0));
}

TEST_F(BitmapEditor, CutThenPasteRunsTheHooksAndShowsTheNewPicture) {
    RecordingBitmapEditorRef e = showBitmap(solid(400, 300, red), 218, 168);
    e->clipCut(ev());
    EXPECT_FALSE(e->isSomethingThere());
    ASSERT_NE(kiv::theClipboard->cPic, nullptr);
    EXPECT_EQ(kiv::theClipboard->cPic->Width(), 400);
    canvas->drawRemote();
    EXPECT_EQ(count(red, 29, 29, 200, 150), 0);

    // Another picture of the same size: the cache is drawn again.
    kiv::theClipboard->cPic = solid(400, 300, green);
    e->clipPaste(ev());
    canvas->drawRemote();
    EXPECT_EQ(viewPixel(120, 100), green);
    EXPECT_EQ(e->hooks, (Log{"prepare", "deleted 400", "close 1", "prepare", "deleted nil", "close 3"}));
    EXPECT_EQ(owner->changes.size(), 2u);

    // Undo puts the cut picture back, then the empty editor, redo the green.
    stack->undo(ev());
    EXPECT_FALSE(e->isSomethingThere());
    stack->undo(ev());
    canvas->drawRemote();
    EXPECT_EQ(viewPixel(120, 100), red);
    stack->redo(ev());
    stack->redo(ev());
    canvas->drawRemote();
    EXPECT_EQ(viewPixel(120, 100), green);
}

TEST_F(BitmapEditor, CopyAndClearWithTheInternalClipboard) {
    plat::PictureRef mine = solid(40, 30, blue);
    RecordingBitmapEditorRef e = showBitmap(mine, 100, 100);
    e->clipCopy(ev());
    ASSERT_NE(kiv::theClipboard->cPic, nullptr);
    EXPECT_NE(kiv::theClipboard->cPic, mine);
    EXPECT_EQ(kiv::theClipboard->cPic->Width(), 40);
    EXPECT_TRUE(e->hooks.empty());

    e->clipClear(ev());
    EXPECT_EQ(e->hooks, (Log{"prepare", "deleted 40", "close 5"}));
    EXPECT_FALSE(e->isSomethingThere());
    EXPECT_NE(kiv::theClipboard->cPic, nullptr);  // clear leaves the clipboard alone
    stack->undo(ev());
    EXPECT_EQ(e->bitmap->pic, mine);

    // A copy from an empty editor leaves no picture; a paste then does nothing.
    e->changeSrc(nullptr);
    e->clipCopy(ev());
    EXPECT_EQ(kiv::theClipboard->cPic, nullptr);
    e->hooks.clear();
    e->clipPaste(ev());
    EXPECT_TRUE(e->hooks.empty());
    // Cut of nothing still files its step.
    e->clipCut(ev());
    EXPECT_EQ(e->hooks, (Log{"prepare", "deleted nil", "close 1"}));
}

TEST_F(BitmapEditor, PicturesTravelThroughTheSystemClipboard) {
    RecordingBitmapEditorRef e = showBitmap(solid(40, 30, blue), 100, 100);
    e->clipCopy(ev());
    {
        plat::Clipboard sys;
        ASSERT_TRUE(sys.PictureAvailable());
        EXPECT_EQ(sys.Picture().picture->Width(), 40);
    }
    // A picture copied in another application arrives and is pasted.
    {
        plat::Clipboard other;
        other.setPicture(solid(11, 7, green));
    }
    kiv::theClipboard->getSystemClipboard();
    e->clipPaste(ev());
    ASSERT_TRUE(e->isSomethingThere());
    EXPECT_EQ(e->bitmap->pic->Width(), 11);
    EXPECT_EQ(e->bitmap->pic->Height(), 7);
    stack->undo(ev());
    EXPECT_EQ(e->bitmap->pic->Width(), 40);
}

TEST_F(BitmapEditor, InsertedPicturesAreCopiesThatKeepTheirMaskAndHasMaskFollows) {
    // A green picture whose right half is transparent.
    plat::PictureRef masked = solid(20, 20, green);
    masked->Mask()->Graphics()->setForeColor(plat::Color(255, 255, 255));
    masked->Mask()->Graphics()->FillRect(10, 0, 10, 20);
    auto maskOf = [](const plat::PictureRef& p, int32_t x) { return p->Mask()->Graphics()->Pixel(x, 5); };
    RecordingBitmapEditorRef e = showBitmap(solid(20, 20, red), 100, 100);
    e->directInsertReplace(ev(), masked);
    EXPECT_NE(e->bitmap->pic, masked);
    EXPECT_TRUE(e->bitmap->hasMask);
    ASSERT_TRUE(e->bitmap->pic->hasMask());
    EXPECT_EQ(maskOf(e->bitmap->pic, 15), plat::Color(255, 255, 255));
    EXPECT_EQ(maskOf(e->bitmap->pic, 5), plat::Color(0, 0, 0));
    EXPECT_EQ(e->bitmap->pic->Graphics()->Pixel(5, 5), green);
    EXPECT_EQ(e->hooks, (Log{"prepare", "deleted 20", "close 3"}));

    // Copied and pasted back, the transparency stays.
    e->clipCopy(ev());
    ASSERT_TRUE(kiv::theClipboard->cPic);
    EXPECT_TRUE(kiv::theClipboard->cPic->hasMask());
    e->clipPaste(ev());
    EXPECT_EQ(maskOf(e->bitmap->pic, 15), plat::Color(255, 255, 255));

    // A picture without a mask gives a bitmap without one.
    e->changeSrcData(solid(20, 20, blue));
    EXPECT_FALSE(e->bitmap->hasMask);
    e->changeSrcData(masked);
    EXPECT_TRUE(e->bitmap->hasMask);
    EXPECT_NE(e->bitmap->pic, masked);
}

// The copy of a masked picture takes its pixels and mask as they are: no
// encoding is made of either picture, and each changes alone afterwards.
TEST_F(BitmapEditor, CopyingAMaskedPictureEncodesNothing) {
    plat::PictureRef masked = solid(300, 200, green);
    masked->Graphics()->setPixel(7, 7, red);
    masked->Mask()->Graphics()->setForeColor(plat::Color(128, 128, 128));
    masked->Mask()->Graphics()->FillRect(150, 0, 150, 200);
    plat::PictureRef copy = uiBitmapEditor::copyKeepingMask(masked);
    ASSERT_TRUE(copy && copy->hasMask());
    EXPECT_FALSE(masked->hasEncodedForm());
    EXPECT_FALSE(copy->hasEncodedForm());
    for (int32_t x : {0, 7, 149, 150, 299}) {
        EXPECT_EQ(copy->Graphics()->Pixel(x, 7), masked->Graphics()->Pixel(x, 7)) << x;
        EXPECT_EQ(copy->Mask()->Graphics()->Pixel(x, 7), masked->Mask()->Graphics()->Pixel(x, 7)) << x;
    }
    copy->Mask()->Graphics()->setPixel(0, 0, plat::Color(255, 255, 255));
    EXPECT_EQ(masked->Mask()->Graphics()->Pixel(0, 0), plat::Color(0, 0, 0));
}

TEST_F(BitmapEditor, ChangeSrcNilEmptiesButKeepsTheBitmap) {
    RecordingBitmapEditorRef e = showBitmap(solid(20, 20, red), 100, 100);
    bBitmapRef b = e->bitmap;
    e->blink = 2;
    e->changeSrc(nullptr);
    EXPECT_EQ(e->bitmap, b);
    EXPECT_FALSE(e->isSomethingThere());
    EXPECT_EQ(e->blinkCycle, 3);
    EXPECT_EQ(e->blink, 0);
    kiv::theClipboard->cPic = solid(5, 5, blue);
    e->clipPaste(ev());
    EXPECT_EQ(b->pic->Width(), 5);
    bBitmapRef other = bBitmap::make();
    e->changeSrc(other);
    EXPECT_EQ(e->bitmap, other);
}

TEST_F(BitmapEditor, CloneHasItsOwnPicture) {
    RecordingBitmapEditorRef e = showBitmap(solid(20, 20, red), 100, 80, 30, 40);
    e->margFrame = 4;
    e->squeezed = false;
    uiBitmapEditorRef c = e->clone();
    EXPECT_EQ(c->margFrame, 9);
    EXPECT_FALSE(c->squeezed);
    EXPECT_EQ(c->topX, 30);
    EXPECT_EQ(c->topH, 80);
    EXPECT_EQ(c->viewerDim->x, 100);
    EXPECT_EQ(c->owner(), e->owner());
    EXPECT_EQ(c->backColor, back);
    ASSERT_NE(c->bitmap->pic, nullptr);
    EXPECT_NE(c->bitmap->pic, e->bitmap->pic);
    c->clipClear(ev());
    EXPECT_TRUE(e->isSomethingThere());
}

TEST_F(BitmapEditor, PressFocusesAndKeysAreSwallowedWhileFocused) {
    RecordingBitmapEditorRef e = showBitmap(solid(20, 20, red), 100, 100, 20, 20);
    EXPECT_FALSE(e->keyDown(ev(), "a"));
    EXPECT_TRUE(press(25, 25));  // in the margin
    release(25, 25);
    EXPECT_EQ(canvas->theEditor, e->asFocusABLE());
    EXPECT_TRUE(e->inEdition);
    EXPECT_EQ(e->caret(), e->bidon);
    EXPECT_TRUE(e->isMine(plat::Variant(std::static_pointer_cast<uiSprite>(e))));
    for (const std::string& key : {std::string("a"), std::string(1, char(8)), std::string(1, char(127)), std::string(1, char(28))}) {
        EXPECT_TRUE(e->keyDown(ev(), key));
        EXPECT_TRUE(canvas->KeyDown(key));
    }
    EXPECT_EQ(e->bitmap->pic->Width(), 20);
    EXPECT_TRUE(e->hooks.empty());

    // A second press on the focused editor does not ask for the focus again;
    // the press of a double click does not either, and an owner that is no
    // responder hears of no double click.
    log.clear();
    pause();
    click(30, 30);
    click(30, 30);
    EXPECT_TRUE(log.empty());
    canvas->activateEditor(ev(), nullptr);
    EXPECT_FALSE(e->inEdition);
}

TEST_F(BitmapEditor, AnOwnerThatRefusesKeepsItUnfocused) {
    RecordingBitmapEditorRef e = showBitmap(solid(20, 20, red), 100, 100, 20, 20);
    owner->accepts = false;
    click(30, 30);
    EXPECT_EQ(canvas->theEditor, nullptr);
    EXPECT_FALSE(e->inEdition);
}

TEST_F(BitmapEditor, BlinkingFlipsWithoutARedraw) {
    RecordingBitmapEditorRef e = showBitmap(solid(20, 20, red), 100, 100);
    e->changeSrcData(e->bitmap->pic);
    for (int i = 0; i < 4; ++i) e->nextBlinking(ev(), true);
    EXPECT_FALSE(e->blinkVisible);
    EXPECT_EQ(e->blink, 0);
}
