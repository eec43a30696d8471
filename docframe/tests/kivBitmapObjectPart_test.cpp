// The document's picture editor and the picture part of an object.
#include <gtest/gtest.h>

#include "ViewTestSupport.h"
#include "docframe/kivBitmapObjectPart.h"
#include "editing/bClipboard.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "store/ddStream.h"
#include "store/pBitmap.h"

namespace docframeTest {
namespace {

// Checks a picture part inside an object: an empty picture is stored on binding, edits go through
// undo and redo, and pictures survive a save with their mask. Inserting the field into the view's
// content, or giving it an identity, links its part to the "PICTURE" value of its store view.
// Edits made by the part leave records in the document's undo memory, which the tests then replay.
// The suite runs once per language because the undo labels are translated.
class Field : public TestObject {
public:
    Field() : TestObject("field") {}
    void linkStuff() override {
        TestObject::linkStuff();
        // A second binding reuses the part and only links it again, so a pointer to the part stays
        // good when the identity is set anew.
        if (!part) part = kivBitmapObjectPart::make();
        // shared_from_this needs a field already held by a shared_ptr, so fields are built with
        // make_shared and are never linked from their constructor.
        part->resp = std::static_pointer_cast<uiSprite>(shared_from_this());
        part->linkStuff("PICTURE", bPoint::make(3, 4));
    }
    kivBitmapObjectPartRef part;
};

class PicturePart : public ViewFixture, public ::testing::WithParamInterface<int> {
public:
    void SetUp() override {
        ViewFixture::SetUp();
        language() = GetParam();
        // The clipboard is a global: each test gets an empty one of its own, and the earlier one
        // is put back in TearDown.
        previousClipboard = kiv::theClipboard;
        kiv::theClipboard = bClipboard::make();
        field = std::make_shared<Field>();
        // After the insertion the field has an identity and a linked part, which the tests use at
        // once without calling setPID.
        view->contentObjectInsert(field, -1);
        ev = event();
    }
    void TearDown() override {
        // The focus is dropped while the canvas and the event still exist, before the base fixture
        // is taken down.
        canvas->activateEditor(ev, nullptr);
        kiv::theClipboard = previousClipboard;
        ViewFixture::TearDown();
    }
    std::string label() { return doc->undoMem()->undoGetText(ev); }
    bClipboardRef previousClipboard;
    std::shared_ptr<Field> field;
    uiEventRef ev;
};

INSTANTIATE_TEST_SUITE_P(BothLanguages, PicturePart, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "French"; });

TEST_P(PicturePart, BindingStoresAnEmptyPictureOnce) {
    auto stored = field->stuff->at("PICTURE").objectAs<pBitmap>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(field->part->bitmap, stored);
    EXPECT_EQ(stored->pic, nullptr);
    ddMemoryStream body;
    // An empty picture still writes one byte, its kind, so a reader can tell "no picture" from a
    // missing value.
    stored->serializeWRITE(nullptr, body);
    EXPECT_EQ(body.bytes(), std::vector<uint8_t>{pBitmap::kNone});  // kind 255: no picture
    EXPECT_TRUE(field->part->toolSheep);
    int32_t last = doc->depot->lastIndex();
    // Binding to the same identity finds the value stored the first time. An unchanged last index
    // shows that no second record was added.
    field->setPID(field->pID());
    EXPECT_EQ(doc->depot->lastIndex(), last);
    EXPECT_EQ(field->part->bitmap, stored);
    auto copy = std::dynamic_pointer_cast<kivBitmapObjectPart>(field->part->clone());
    ASSERT_TRUE(copy);
    // The clone must not share the stored value, or an edit of the copy would change the
    // original's picture.
    EXPECT_NE(copy->bitmap, stored);
}

TEST_P(PicturePart, PasteCutAndClearAreUndoneAndRedone) {
    plat::PictureRef picture = plat::Picture::NewPicture(6, 4, 32);
    kiv::theClipboard->cPic = picture;
    field->part->clipPaste(ev);
    EXPECT_EQ(label(), T("undoImaPas"));
    ASSERT_TRUE(field->part->bitmap->pic);
    // The part edits the value held by the store, not a private copy, so a save sees the paste
    // without a further step.
    EXPECT_EQ(field->stuff->at("PICTURE").objectAs<pBitmap>()->pic, field->part->bitmap->pic);  // the stored value
    EXPECT_TRUE(doc->changed());
    undos::doUndo(ev);
    EXPECT_EQ(field->part->bitmap->pic, nullptr);
    undos::doRedo(ev);
    ASSERT_TRUE(field->part->bitmap->pic);
    EXPECT_EQ(field->part->bitmap->pic->Width(), 6);

    field->part->clipCut(ev);
    EXPECT_EQ(label(), T("undoImaCut"));
    EXPECT_EQ(field->part->bitmap->pic, nullptr);
    undos::doUndo(ev);
    EXPECT_TRUE(field->part->bitmap->pic);

    // A picture with transparency comes back with its mask.
    plat::PictureRef masked = plat::Picture::NewPicture(5, 5, 32);
    masked->Mask();
    // Set directly on the value, past the part, so this change leaves no undo record and the next
    // undo concerns the clear alone.
    field->part->bitmap->pic = masked;
    field->part->bitmap->hasMask = true;
    field->part->clipClear(ev);
    EXPECT_EQ(label(), T("undoImaDel"));
    undos::doUndo(ev);
    ASSERT_TRUE(field->part->bitmap->pic);
    EXPECT_NE(field->part->bitmap->pic, masked);  // a copy: the record keeps its own
    EXPECT_TRUE(field->part->bitmap->pic->hasMask());
    EXPECT_TRUE(field->part->bitmap->hasMask);
    // Going round once more shows that the records made by undo and redo can themselves be
    // replayed, not just the first one.
    undos::doRedo(ev);
    EXPECT_EQ(field->part->bitmap->pic, nullptr);
    undos::doUndo(ev);
    EXPECT_TRUE(field->part->bitmap->pic);

    canvas->theDocument = nullptr;
    // With no document on the canvas, undo returns no inverse record and a mouse press is
    // declined.
    EXPECT_EQ(field->part->undo(ev, undoImageEdit::make(field->part)), nullptr);
    EXPECT_FALSE(field->part->mouseDown(ev));
}

TEST_P(PicturePart, APastedPictureWithTransparencyReadsBackWithItsMask) {
    // A picture whose left column of pixels is transparent.
    plat::PictureRef picture = plat::Picture::NewPicture(6, 4, 32);
    picture->Mask()->Graphics()->setForeColor(plat::Color(255, 255, 255));
    // In a mask, white is transparent and black is opaque. The rectangle is 1 wide and 4 high, so
    // only x = 0 turns white: after reading back, pixel (0, 2) is white and (3, 2) is black.
    picture->Mask()->Graphics()->FillRect(0, 0, 1, 4);
    kiv::theClipboard->cPic = picture;
    field->part->clipPaste(ev);
    // The flag is taken from the pasted picture; nothing here sets it by hand.
    ASSERT_TRUE(field->part->bitmap->hasMask);

    // The answer must be queued before saveAs, which asks for its file through a dialog.
    plat::testing::answerNextFileDialogs({plat::FolderItem(folder.file("Masque.jux"))});
    ASSERT_TRUE(doc->saveAs());
    auto back = kivDocument::makeOpen<ViewDocument>(plat::FolderItem(folder.file("Masque.jux")));
    ASSERT_FALSE(back->errorReadingDoc);
    auto again = std::make_shared<Field>();
    // Only the identity is taken from the object read back. Binding a new field to it must find
    // the stored picture instead of creating an empty one.
    again->setPID(back->view->content->getObj(0)->pID());
    auto stored = again->stuff->at("PICTURE").objectAs<pBitmap>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(again->part->bitmap, stored);
    EXPECT_EQ(stored->serializeDUMP(), "<32 bits,HasMask=True,6x4 PNG!>");
    ASSERT_TRUE(stored->pic && stored->pic->hasMask());
    EXPECT_EQ(stored->pic->Mask()->Graphics()->Pixel(0, 2), plat::Color(255, 255, 255));
    EXPECT_EQ(stored->pic->Mask()->Graphics()->Pixel(3, 2), plat::Color(0, 0, 0));
}

TEST_P(PicturePart, AValueOfAnotherClassIsReplaced) {
    ddIDRef id = doc->depot->asIDsystem(plat::Variant());
    // The key already holds a text, so binding finds a value, but of the wrong class. It must put
    // an empty picture in its place and trace this once.
    doc->depot->directAdd(id, doc->depot->asIDsystem("PICTURE"), plat::Variant(pPlainString::make("no picture")));
    TraceCatcher traces;
    auto other = std::make_shared<Field>();
    other->setPID(id);
    EXPECT_EQ(other->stuff->at("PICTURE").objectAs<pBitmap>(), other->part->bitmap);
    EXPECT_EQ(traces.lines.size(), 1u);
}

// A replaced picture waits for its undo as its encoded form only: the
// record holds no pixels, and undo brings the picture back as it was.
TEST_P(PicturePart, AReplacedPictureIsKeptForUndoAsItsEncodedForm) {
    // Gives a noisy picture that depends on the seed alone. The unsigned product wraps modulo
    // 2^32, which is well defined. Red and green come from the top bytes of the seed; blue is x +
    // y, at most 119 + 79 = 198, so it fits in a byte.
    auto grain = [](uint32_t seed) {
        plat::PictureRef p = plat::Picture::NewPicture(120, 80, 32);
        plat::GraphicsRef g = p->Graphics();
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 120; ++x) {
                seed = seed * 1664525u + 1013904223u;
                g->setPixel(x, y, plat::Color(uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(x + y)));
            }
        return p;
    };
    const plat::PictureRef first = grain(1), second = grain(2), third = grain(3);
    for (const plat::PictureRef& p : {first, second, third}) {
        field->part->directInsertReplace(ev, p);
        // Shown, so decoded, before the next one replaces it.
        field->part->bitmap->pic->Graphics()->Pixel(0, 0);
    }
    size_t records = 0;
    // Three insertions give only two records with a removed picture, as the first one replaced an
    // empty value. The count also proves that the checks inside the loop did run.
    for (const undoContextRef& r : doc->undoMem()->undoStack_)
        if (auto edit = std::dynamic_pointer_cast<undoImageEdit>(r); edit && edit->deled) {
            ++records;
            EXPECT_FALSE(edit->deled->isDecoded());
            EXPECT_TRUE(edit->deled->hasEncodedForm());
        }
    EXPECT_EQ(records, 2u);
    // Undo goes from the newest edit back: taking out the third picture shows the second, then
    // taking out the second shows the first.
    for (const plat::PictureRef& want : {second, first}) {
        undos::doUndo(ev);
        ASSERT_TRUE(field->part->bitmap->pic);
        // First, middle and last pixel of a 120 by 80 picture. They are compared exactly, so the
        // encoded form must lose nothing.
        for (auto [x, y] : {std::pair{0, 0}, {60, 40}, {119, 79}})
            EXPECT_EQ(field->part->bitmap->pic->Graphics()->Pixel(x, y), want->Graphics()->Pixel(x, y));
    }
    // The record of the redo keeps the encoded form too.
    for (const undoContextRef& r : doc->undoMem()->redoStack) {
        // Records without a removed picture are skipped, such as the one whose undo brought back a
        // picture over nothing.
        if (auto edit = std::dynamic_pointer_cast<undoImageEdit>(r); edit && edit->deled) {
            EXPECT_FALSE(edit->deled->isDecoded());
        }
    }
}

}  // namespace
}  // namespace docframeTest
