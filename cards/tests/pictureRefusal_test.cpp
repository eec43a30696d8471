// A picture that cannot be read or held, pasted or chosen for a card's
// picture field, is named in a box with its reason, in the edition's
// language; the field keeps its picture and no undo step is made.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "CardsTestSupport.h"
#include "editing/bClipboard.h"
#include "platform/testing/PictureBytes.h"
#include "testkit/TestSupport.h"
#include "store/textHook.h"

namespace cardsTest {
namespace {

// Sends picture data that cannot be used through the two ways in, paste and file chooser, and
// expects one message box each time, with the field's picture and the undo stack as before. The
// whole set runs once per language number, 0 for English and 1 for French. SetUp swaps the shared
// clipboard and the store's text hook for the test's own, and TearDown puts them back. Shown boxes
// gather in a log that has to be emptied after each case, or the count of one would not hold.
class PictureRefusal : public CardsFixture, public ::testing::WithParamInterface<int32_t> {
public:
    void SetUp() override {
        // Set before the base set-up, so that everything done there already runs in the chosen
        // language.
        lang = GetParam();
        CardsFixture::SetUp();
        previousClipboard = kiv::theClipboard;
        kiv::theClipboard = bClipboard::make();
        // Boxes left from an earlier test would be counted with this one's.
        plat::testing::clearMessageBoxes();
        // The store's boxes speak through the text table, as the start-up wires them.
        previousText = fileUtils::textHook;
        fileUtils::textHook = [](const std::string& key) { return globDrel::MU(key); };
    }
    void TearDown() override {
        // The shared hook and clipboard go back before the base fixture is taken down.
        fileUtils::textHook = previousText;
        kiv::theClipboard = previousClipboard;
        plat::testing::clearMessageBoxes();
        CardsFixture::TearDown();
    }
    bClipboardRef previousClipboard;
    std::function<std::string(const std::string&)> previousText;
};

// reasonKey is a key of the text table and not the wording, so one row serves both languages.
struct Refused {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reasonKey;
};

// Each case stops at a different point: half a PNG still begins as a valid one and then breaks
// off, 20000 x 20000 is 400 million pixels, and plain text has no PNG signature at all.
std::vector<Refused> refusedPictures() {
    const std::vector<uint8_t> png = cardsTest::picture(64, 48, plat::Color(20, 200, 20))->encodePNG();
    const std::string text = "Le petit dragon regarde la mer.";
    return {
        {"a truncated PNG", std::vector<uint8_t>(png.begin(), png.begin() + long(png.size() / 2)), "fileWhyPictureDamaged"},
        {"a PNG of 20000 x 20000 pixels", plat::testing::pngHeadOfSize(20000, 20000), "fileWhyPictureTooLarge"},
        {"text that is no picture", std::vector<uint8_t>(text.begin(), text.end()), "fileWhyNotPicture"},
    };
}

TEST_P(PictureRefusal, APastedPictureThatCannotBeHeldIsNamedAndTheCardStays) {
    for (const Refused& r : refusedPictures()) {
        SCOPED_TRACE(r.what);
        auto f = templateImage("z3 pho", picture(40, 30, plat::Color(200, 20, 20)));
        view->newIDforObject(f);
        view->content->add(f);
        // The picture object itself is kept, so the later comparison also fails if the field was
        // given an equal copy.
        const plat::PictureRef before = f->myValue->bitmap->pic;
        // Counted anew for each case, because the cases share one document.
        const size_t undoSteps = doc->undoMem()->undoStack_.size();

        // All three are offered as image/png; the reason in the box has to come from the bytes,
        // not from the announced type.
        plat::testing::offerOnClipboard("image/png", r.bytes);
        kiv::theClipboard->getSystemClipboard();
        EXPECT_TRUE(kiv::theClipboard->isSomethingAvailable()) << "Paste stays offered, to tell why";
        f->myValue->clipPaste(event());

        // Stops the test here if no box was shown, since front() on an empty list is undefined.
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
        const std::string shown = plat::testing::shownMessageBoxes().front().text;
        EXPECT_NE(shown.find(fileUtils::MU("picturePasteRefused")), std::string::npos) << shown;
        EXPECT_NE(shown.find(fileUtils::MU(r.reasonKey)), std::string::npos) << shown;
        // The lookups above would agree with the box even in the wrong language, so the sentences
        // are also written out here.
        EXPECT_NE(shown.find(lang == 1 ? "Cette image ne peut pas être collée" : "This picture cannot be pasted"),
                  std::string::npos)
            << shown;
        EXPECT_NE(shown.find(lang == 1 ? "Rien n'a été changé." : "Nothing was changed."), std::string::npos) << shown;
        EXPECT_EQ(f->myValue->bitmap->pic, before);
        EXPECT_EQ(doc->undoMem()->undoStack_.size(), undoSteps);
        plat::testing::clearMessageBoxes();
    }
}

TEST_P(PictureRefusal, AChosenFileThatCannotBeHeldIsNamedAndTheCardStays) {
    for (const Refused& r : refusedPictures()) {
        SCOPED_TRACE(r.what);
        auto f = templateImage("z3 pho", picture(40, 30, plat::Color(200, 20, 20)));
        view->newIDforObject(f);
        view->content->add(f);
        const plat::PictureRef before = f->myValue->bitmap->pic;
        const auto path = folder.file("photo.png");
        // Each case overwrites the same file. It is named .png even when it holds text, so the
        // name does not decide the reason.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(r.bytes.data()), std::streamsize(r.bytes.size()));

        plat::testing::answerNextFileDialogs({plat::FolderItem(path)});
        f->action(event(), f->btnLittle.front(), plat::Variant());

        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
        const std::string shown = plat::testing::shownMessageBoxes().front().text;
        // A chosen file is named in the box, which a pasted picture cannot be.
        EXPECT_NE(shown.find("photo.png"), std::string::npos) << shown;
        EXPECT_NE(shown.find(lang == 1 ? "image" : "picture"), std::string::npos) << shown;
        EXPECT_NE(shown.find(fileUtils::MU(r.reasonKey)), std::string::npos) << shown;
        EXPECT_EQ(f->myValue->bitmap->pic, before);
        // Nothing in this test makes an undo step, so the stack must be empty and not merely
        // unchanged.
        EXPECT_TRUE(doc->undoMem()->undoStack_.empty());
        plat::testing::clearMessageBoxes();
    }
}

// The names replace the bare parameter numbers in the test report, so a failure shows its
// language.
INSTANTIATE_TEST_SUITE_P(Editions, PictureRefusal, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) { return i.param == 1 ? "French" : "English"; });

}  // namespace
}  // namespace cardsTest
