// The picture field: the sizing rule, choosing a picture from a file, the
// display modes, the stored form and the copies.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "CardsTestSupport.h"
#include "editing/bClipboard.h"
#include "editing/undos.h"
#include "platform/testing/PictureBytes.h"
#include "testkit/TestSupport.h"
#include "store/pBitmap.h"

namespace cardsTest {
namespace {

// Drives a picture field by its own calls and reads back its box, the part inside it (myValue),
// its stored form and the undo stack. moveAndResize turns a width into a height, so tests call it
// before they look at the box. A field that has to be stored, reopened or undone is first bound to
// the view by boundField, while tests of sizing and copying use a loose one. File choices go
// through choose, which prepares the dialog's answer and then presses the field's little button.
class PictureField : public CardsFixture {
public:
    // The id is given before the field joins the view's content; stored and load later find the
    // field's record by that id.
    kivFldImageRef boundField(const plat::PictureRef& pic = nullptr) {
        auto f = templateImage("z3 pho", pic);
        view->newIDforObject(f);
        view->content->add(f);
        return f;
    }
    // A PNG file in the scratch folder.
    plat::FolderItem pngFile(int32_t w, int32_t h) {
        const auto bytes = picture(w, h)->encodePNG();
        const auto path = folder.file("chosen.png");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is handed out. A second call overwrites the same file.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return plat::FolderItem(path);
    }
    // The answer has to be queued first, because the dialog opens inside action. An empty optional
    // stands for Cancel.
    void choose(const kivFldImageRef& f, std::optional<plat::FolderItem> file) {
        plat::testing::answerNextFileDialogs({std::move(file)});
        f->action(event(), f->btnLittle.front(), plat::Variant());
    }
};

// With a picture the height is width * ph / pw: 200 * 300 / 400 = 150, and 120 * 300 / 100 = 360.
// Without one it is width * 5 / 4: 200 gives 250, but 20 would give 25, below the least size, so
// both sides become 42.
TEST_F(PictureField, TheHeightFollowsThePictureOrFiveQuartersOfTheWidth) {
    struct Case {
        const char* what;
        int32_t pw, ph;  // 0: no picture
        double width;
        double height, boxW;
    } cases[] = {
        {"a 400 by 300 picture", 400, 300, 200, 150, 200},
        {"no picture", 0, 0, 200, 250, 200},
        {"no picture, narrow: the least size wins", 0, 0, 20, 42, 42},
        {"a tall picture", 100, 300, 120, 360, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = templateImage("z3 pho", c.pw ? picture(c.pw, c.ph) : nullptr);
        // The height passed in, 999, has no effect; the call returns the height it worked out.
        EXPECT_EQ(f->moveAndResize(10, 20, c.width, 999), c.height);
        EXPECT_EQ(f->bounds->w(), c.boxW);
        EXPECT_EQ(f->bounds->h(), c.height);
        EXPECT_EQ(f->bounds->x(), 10);
        EXPECT_EQ(f->loc->y, 20);
    }
}

TEST_F(PictureField, PlacingColoursTheButtonAndThePartFromThePalette) {
    auto f = templateImage("z3 pho");
    auto zon3 = LiDB::newLiDBcolorPalette("zon3");
    // The palette is set first, since placing the field is what carries its colours to the button
    // and the part.
    f->setPalette(zon3);
    f->moveAndResize(0, 0, 200, 0);
    EXPECT_EQ(f->btnLittle.front()->bgColor[0], zon3->cardColor);
    EXPECT_EQ(f->btnLittle.front()->letter, "i");
    EXPECT_EQ(f->btnLittle.front()->diametre, 14);
    EXPECT_EQ(f->myValue->foreColor, zon3->cardColorDK);
    EXPECT_EQ(f->myValue->backColor, zon3->cardColorLT);
}

TEST_F(PictureField, AChosenPictureKeepsTheWidthAndCancelChangesNothing) {
    auto f = boundField();
    f->moveAndResize(0, 0, 200, 0);
    // No picture yet, so 200 * 5 / 4.
    ASSERT_EQ(f->bounds->h(), 250);

    choose(f, std::nullopt);
    EXPECT_FALSE(f->myValue->bitmap->pic);
    EXPECT_EQ(f->bounds->h(), 250);
    EXPECT_TRUE(doc->undoMem()->undoStack_.empty());

    // 400 by 100 at the kept width of 200 gives a height of 50. The whole choice is one undo step,
    // and the field's text value stays empty.
    choose(f, pngFile(400, 100));
    ASSERT_TRUE(f->myValue->bitmap->pic);
    EXPECT_EQ(f->myValue->bitmap->pic->Width(), 400);
    EXPECT_EQ(f->bounds->w(), 200);
    EXPECT_EQ(f->bounds->h(), 50);
    EXPECT_EQ(f->value(), "");
    EXPECT_EQ(doc->undoMem()->undoStack_.size(), 1u);
    // The stored picture is the part's own value.
    EXPECT_EQ(f->myValue->bitmap, stored(f, "PICTURE").objectAs<pBitmap>());

    // Another sprite's action asks for nothing.
    plat::testing::answerNextFileDialogs({pngFile(10, 10)});
    // The sender is the field and not its button. If the dialog opened all the same, the queued
    // file would bring the width down to 10.
    f->action(event(), f, plat::Variant());
    EXPECT_EQ(f->myValue->bitmap->pic->Width(), 400);
}

// Every way a picture arrives in the field gives the field the picture's
// shape at the width it has: the file chooser, a paste from another
// program, an idea card's picture dropped in (the editor's direct insert),
// undo and redo.
TEST_F(PictureField, TheFieldTakesTheShapeOfEveryPictureThatArrives) {
    // bring is handed the fixture because the ways need its helpers and its event. Each must leave
    // a picture of p's size in the field.
    struct Way {
        const char* what;
        std::function<void(PictureField&, const kivFldImageRef&, const plat::PictureRef&)> bring;
    };
    const plat::PictureRef square = picture(100, 100);
    const Way ways[] = {
        {"chosen", [](PictureField& t, const kivFldImageRef& f, const plat::PictureRef& p) {
             // Only p's size is carried over; the file holds a new picture of that shape.
             t.choose(f, t.pngFile(p->Width(), p->Height()));
         }},
        {"pasted from another program", [](PictureField& t, const kivFldImageRef& f, const plat::PictureRef& p) {
             plat::testing::offerOnClipboard("image/png", p->encodePNG());
             // The program's clipboard has to take up what the system offers before the part can
             // paste it.
             kiv::theClipboard->getSystemClipboard();
             f->myValue->clipPaste(t.event());
         }},
        {"dropped", [](PictureField& t, const kivFldImageRef& f, const plat::PictureRef& p) {
             f->myValue->directInsertReplace(t.event(), p);
         }},
        {"brought back by undo", [square](PictureField& t, const kivFldImageRef& f, const plat::PictureRef& p) {
             f->myValue->directInsertReplace(t.event(), p);
             f->myValue->directInsertReplace(t.event(), square);
             // Two inserts make two steps, so one undo removes the square and brings p back.
             undos::doUndo(t.event());
         }},
        {"brought back by redo", [](PictureField& t, const kivFldImageRef& f, const plat::PictureRef& p) {
             f->myValue->directInsertReplace(t.event(), p);
             // The undo returns to the starting square, and the redo then has p to bring back.
             undos::doUndo(t.event());
             undos::doRedo(t.event());
         }},
    };
    const bClipboardRef previousClipboard = kiv::theClipboard;
    // The clipboard is shared by the whole program, so a fresh one keeps earlier contents out of
    // the paste; the former one is put back after the loop.
    kiv::theClipboard = bClipboard::make();
    for (const Way& way : ways)
        for (auto [w, h] : {std::pair{400, 100}, {100, 300}}) {
            SCOPED_TRACE(std::string(way.what) + ", " + std::to_string(w) + " x " + std::to_string(h));
            // Starting from a square gives a height of 200, while the arriving shapes need 50 and
            // 600, so a field that kept its old height fails.
            auto f = boundField(square);
            f->moveAndResize(0, 0, 200, 0);
            ASSERT_EQ(f->bounds->h(), 200);
            way.bring(*this, f, picture(w, h));
            ASSERT_TRUE(f->myValue->bitmap->pic);
            ASSERT_EQ(f->myValue->bitmap->pic->Width(), w);
            EXPECT_EQ(f->myValue->viewerDim->x, 200);
            EXPECT_EQ(f->myValue->viewerDim->y, 200.0 * h / w);
            EXPECT_EQ(f->bounds->w(), 200);
            EXPECT_EQ(f->bounds->h(), 200.0 * h / w);
        }
    kiv::theClipboard = previousClipboard;
}

TEST_F(PictureField, ModeZeroDrawsAtNaturalSizeCentredAndCropped) {
    auto f = boundField(picture(40, 20, plat::Color(0, 0, 255)));
    // The mode is read when a field is loaded: the reopened copy is no longer squeezed, while the
    // live part keeps the state it had.
    f->squeezANDsnap->x = 0;
    auto back = load<kivFldImage>(reopened(), f->pID()->no());
    EXPECT_FALSE(back->myValue->squeezed);
    EXPECT_TRUE(f->myValue->squeezed);
    // The inner box is 9 in from each side. A picture of 40 by 20 centred on (50, 25) starts at 50
    // - 20 = 30 and 25 - 10 = 15.
    back->moveAndResize(0, 0, 100, 0);  // a box of 100 by 50, inside it 82 by 32
    auto pic = plat::Picture::NewPicture(200, 200, 32);
    auto g = bGraphics::make();
    g->use(pic, nullptr);
    back->myValue->draw(event(), g, nullptr);
    auto blue = [&](int x, int y) { return g->pixel(x, y) == plat::Color(0, 0, 255); };
    // The picture at 30 .. 69 across, 15 .. 34 down.
    EXPECT_TRUE(blue(50, 25));
    EXPECT_TRUE(blue(31, 16));
    EXPECT_TRUE(blue(68, 33));
    // This point and the next lie inside the inner box but outside the picture. Enlarged to fit,
    // it would be 64 by 32 and cover both.
    EXPECT_FALSE(blue(28, 25));
    EXPECT_FALSE(blue(50, 36));

    // Cropped: a picture larger than the inner box stays inside it.
    back->myValue->changeSrcData(picture(300, 300, plat::Color(0, 0, 255)));
    // The new shape needs a new height, 100. The picture reaches past the box on every side, so
    // (95, 50) in the margin and (150, 150) outside it stay free only if the drawing is cropped.
    back->moveAndResize(0, 0, 100, 0);  // 100 by 100, inside it 82 by 82
    back->myValue->draw(event(), g, nullptr);
    EXPECT_TRUE(blue(50, 50));
    EXPECT_TRUE(blue(10, 10));
    EXPECT_FALSE(blue(95, 50));
    EXPECT_FALSE(blue(150, 150));
}

TEST_F(PictureField, ABoundFieldStoresItsNineKeys) {
    auto f = boundField();
    for (const char* key : {"CLASS", "POSITION", "ACCESSPATH", "PAN", "MODE&ANCHOR", "PICTURE", "LABEL",
                            "LABEL_MINDIM", "LABELTAG"})
        EXPECT_FALSE(stored(f, key).isNil()) << key;
    // The stored class code is what the file knows the field by, so a change to it would affect
    // files already written.
    EXPECT_EQ(stored(f, "CLASS").objectAs<pClassID>()->k4, "mFDI");
    EXPECT_EQ(stored(f, "ACCESSPATH").objectAs<pPlainString>()->text, "");
    EXPECT_EQ(stored(f, "MODE&ANCHOR").objectAs<pPoint>()->x, 1);
    EXPECT_EQ(stored(f, "PAN").objectAs<pPoint>()->x, 0);
    EXPECT_EQ(stored(f, "LABELTAG").objectAs<pPlainString>()->text, "z3 pho");

    // A value of the wrong type under this key must not stop the load: the mode falls back to
    // squeezed, and the label and tag are still read.
    f->stuff->setAt("MODE&ANCHOR", plat::Variant(pPlainString::make("junk")));
    auto back = load<kivFldImage>(reopened(), f->pID()->no());
    EXPECT_TRUE(back->myValue->squeezed);
    // The file keeps the tag, and the label is the text looked up for it.
    EXPECT_EQ(back->label(), globDrel::MU("z3 pho"));
    EXPECT_EQ(back->myTag->text, "z3 pho");
}

// clone makes a picture object of its own, so the two fields do not share one. cloneTemplate keeps
// the label but starts without a picture.
TEST_F(PictureField, ATemplateCopyHasNoPictureAndACloneKeepsIt) {
    auto f = templateImage("z3 pho", picture(40, 30));
    auto copy = std::static_pointer_cast<kivFldImage>(f->clone());
    auto fresh = std::static_pointer_cast<kivFldImage>(f->cloneTemplate());
    ASSERT_TRUE(copy->myValue->bitmap->pic);
    EXPECT_NE(copy->myValue->bitmap->pic, f->myValue->bitmap->pic);
    EXPECT_FALSE(fresh->myValue->bitmap->pic);
    EXPECT_EQ(fresh->label(), f->label());
    // The part must point to the copy; left on the original, it would report its changes to the
    // wrong field.
    EXPECT_EQ(copy->myValue->owner(), copy);
    EXPECT_EQ(fresh->value(), "");
}

}  // namespace
}  // namespace cardsTest
