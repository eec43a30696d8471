// The application's picture library: loading, lookups by name, the stop
// box when the library is missing, and letting it go.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "DocframeTestSupport.h"
#include "docframe/appLibrary.h"
#include "platform/gfx/Picture.h"
#include "store/ddFile.h"

namespace docframeTest {
namespace {

// These tests build a store in memory, write it as the library file in the scratch folder and load
// it with kiv::initAppLibrary, so lookups run on what was read back from disk. The loaded library
// is global state in kiv, so tear-down releases it before the base fixture resets the hooks. The
// recorded message boxes tell the outcomes apart: none for a readable library, even an empty one,
// and one when the file is unreadable or missing.
class AppLibrary : public DocframeFixture {
protected:
    void TearDown() override {
        kiv::releaseAppLibrary();
        DocframeFixture::TearDown();
    }
    // The width is the mark by which a test recognises the picture a lookup returned; height and
    // depth stay the same.
    pBitmapRef picture(int width) {
        auto b = pBitmap::make();
        b->pic = plat::Picture::NewPicture(width, 4, 32);
        return b;
    }
    // Writes the library beside the application.
    void writeLibrary(const ddDepotRef& store) {
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ddFile file(store);
        ASSERT_TRUE(file.linkDirect(folder.file("appLib.vPref").string(), "application/kivPref", ".vPref"));
        ASSERT_GT(file.write(), 0);
    }
};

TEST_F(AppLibrary, PicturesAreFoundByNameAndShared) {
    auto store = ddDepot::make();
    ddIDRef bmp = store->asIDsystem("BMP");
    store->directAdd(bmp, store->asIDsystem("ico arrowleft"), plat::Variant(picture(10)));
    store->directAdd(bmp, store->asIDsystem("fond toolbar2"), plat::Variant(picture(20)));
    store->directAdd(bmp, store->asIDsystem("ico arrowleft"), plat::Variant(picture(30)));  // a duplicate
    store->directAdd(store->asIDsystem("OTHER"), store->asIDsystem("btn wtxt"), plat::Variant(picture(40)));
    store->directAdd(bmp, store->asIDsystem("not a picture"), plat::Variant(pPlainString::make("text")));
    writeLibrary(store);

    ASSERT_TRUE(kiv::initAppLibrary());
    EXPECT_TRUE(boxes().empty());
    ASSERT_TRUE(kiv::appBMPLib);
    // Five records were added, but the one under OTHER does not count; the duplicate and the text
    // record do, which gives 4.
    EXPECT_EQ(kiv::appBMPLib->count(), 4);

    pBitmapRef arrow = kiv::getAppBmp("ico arrowleft");
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->pic->Width(), 10);  // the first in the file wins
    EXPECT_EQ(kiv::getAppBmp("ico arrowleft"), arrow);  // the library's own object
    EXPECT_EQ(kiv::getAppBmp("ICO ArrowLeft"), arrow);
    EXPECT_EQ(kiv::getAppBmpPicture("ico arrowleft"), arrow->pic);
    EXPECT_EQ(kiv::getAppBmp("fond toolbar2")->pic->Width(), 20);

    // Taken before the misses, so a lookup that registered an unknown name such as "no such
    // picture" would raise the count.
    size_t names = kiv::appLibrary->depot()->nameCount();
    EXPECT_EQ(kiv::getAppBmp("btn wtxt"), nullptr);  // another object's record
    EXPECT_EQ(kiv::getAppBmp("not a picture"), nullptr);
    EXPECT_EQ(kiv::getAppBmp("no such picture"), nullptr);
    EXPECT_EQ(kiv::getAppBmpPicture("no such picture"), nullptr);
    EXPECT_EQ(kiv::appLibrary->depot()->nameCount(), names);  // lookups add no names

    // Let go, the library keeps none of its pictures alive.
    std::weak_ptr<pBitmap> kept = arrow;
    // The test's own strong reference has to go first, or the weak one could not expire whatever
    // the release did.
    arrow.reset();
    store.reset();
    kiv::releaseAppLibrary();
    EXPECT_EQ(kiv::getAppBmp("ico arrowleft"), nullptr);
    EXPECT_TRUE(kept.expired());
}

// The drawings beside the library stand for its pictures on a dense
// screen; a picture without a readable drawing keeps its pixels alone.
TEST_F(AppLibrary, PicturesTakeTheirDrawingsFromBesideTheLibrary) {
    // The second round loads again with no release in between, so the arrow losing its drawing
    // also shows that the new load replaced the earlier library.
    for (bool withFolder : {true, false}) {
        SCOPED_TRACE(withFolder);
        auto store = ddDepot::make();
        ddIDRef bmp = store->asIDsystem("BMP");
        store->directAdd(bmp, store->asIDsystem("ico arrowLeft"), plat::Variant(picture(10)));
        store->directAdd(bmp, store->asIDsystem("fond toolbar2"), plat::Variant(picture(20)));
        store->directAdd(bmp, store->asIDsystem("btn wtxt"), plat::Variant(picture(30)));
        writeLibrary(store);
        const std::filesystem::path drawings = folder.file(kiv::kAppDrawingsFolder);
        // Clears the drawings the first round left; with no folder there, remove_all does nothing.
        std::filesystem::remove_all(drawings);
        if (withFolder) {
            std::filesystem::create_directories(drawings);
            std::ofstream(drawings / "ico arrowLeft.svg")
                << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="4"><rect width="5" height="4"/></svg>)";
            std::ofstream(drawings / "fond toolbar2.svg") << "not a drawing";
        }
        ASSERT_TRUE(kiv::initAppLibrary());
        EXPECT_EQ(kiv::getAppBmpPicture("ico arrowleft")->hasVectorSource(), withFolder);
        EXPECT_FALSE(kiv::getAppBmpPicture("fond toolbar2")->hasVectorSource());
        EXPECT_FALSE(kiv::getAppBmpPicture("btn wtxt")->hasVectorSource());
        EXPECT_TRUE(boxes().empty());
    }
}

TEST_F(AppLibrary, EmptyOrUnreadableLibraryGoesOnWithoutPictures) {
    // A store without records still writes more than zero bytes, so the load finds a file and only
    // the lookup comes back empty.
    writeLibrary(ddDepot::make());
    EXPECT_TRUE(kiv::initAppLibrary());
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(kiv::getAppBmp("popArrow"), nullptr);

    // The length is explicit: 1 byte, 16 characters of text and 2 more bytes make 19, and the file
    // ends there.
    writeBytes(folder.file("appLib.vPref"), std::string("\x10TOLVEKddFile 0.3\x7f\xff", 19));
    EXPECT_TRUE(kiv::initAppLibrary());
    EXPECT_EQ(boxes().size(), 1u);  // the store's read-error box
    EXPECT_EQ(kiv::getAppBmp("popArrow"), nullptr);
}

TEST_F(AppLibrary, LookupsBeforeLoadingFindNothing) {
    // With nothing loaded yet, this release must be harmless, and tear-down then repeats it.
    kiv::releaseAppLibrary();
    EXPECT_EQ(kiv::getAppBmp("popArrow"), nullptr);
    EXPECT_EQ(kiv::getAppBmpPicture("popArrow"), nullptr);
}

TEST_F(AppLibrary, MissingLibraryShowsTheStopBoxInBothLanguages) {
    for (int lang : {0, 1}) {
        SCOPED_TRACE(lang);
        language() = lang;
        // Boxes accumulate, so without this the second language would count two.
        plat::testing::clearMessageBoxes();
        EXPECT_FALSE(kiv::initAppLibrary());
        ASSERT_EQ(boxes().size(), 1u);
        // In English this reads "[appLib.vPref] is not found. Please re-install."; the text brings
        // its own leading space, which the title keeps.
        EXPECT_EQ(boxes()[0].text, "[appLib.vPref]" + T("libError"));
        EXPECT_EQ(boxes()[0].title, T("libError"));
        EXPECT_EQ(boxes()[0].icon, plat::MessageBoxIcon::Stop);
        EXPECT_EQ(boxes()[0].buttons.size(), 0u);  // one OK
        EXPECT_EQ(kiv::getAppBmp("popArrow"), nullptr);
    }
}

}  // namespace
}  // namespace docframeTest
