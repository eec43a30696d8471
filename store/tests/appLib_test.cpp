// The bitmap library that the build makes from assets/bitmaps/ reads back
// through the store and holds its pictures by name.
#include <gtest/gtest.h>

#include "platform/io/FolderItem.h"
#include "platform/gfx/Picture.h"
#include "store/ddDepot.h"
#include "store/ddFile.h"
#include "store/ddRef.h"
#include "store/pBitmap.h"
#include "store/storeValues.h"

namespace {

struct LibraryPicture {
    const char* name;
    int width, height;
};

TEST(AppLibrary, GeneratedFileHoldsThePicturesByName) {
    // Must come before the read, as the bitmaps are made through the factories registered here.
    storeValues::registerAll();
    plat::FolderItem lib = plat::FolderItem::applicationFolder().Child("appLib.vPref");
    ASSERT_TRUE(lib.Exists()) << "the build makes appLib.vPref beside the programs";
    ddFile file;
    ASSERT_TRUE(file.linkDirect(lib, "application/kivPref", ".vPref"));
    ASSERT_GT(file.read().count, 0);
    ASSERT_FALSE(file.readFailed()) << file.readFailure();
    ddDepotRef store = file.depot;
    auto all = ddRef::make();
    // Collects the records whose owner is the system identifier "BMP"; the picture's name is the
    // property, which the searches below use to narrow this list.
    store->search(nullptr, all, plat::Variant(store->asIDsystem("BMP")), 0, plat::Variant(), 0, plat::Variant());
    // A lower bound only, so pictures can be added to the library without changing the test.
    EXPECT_GE(all->count(), 2);

    const LibraryPicture expected[] = {{"popArrow", 12, 12}, {"fond toolbox", 64, 32}};
    for (const auto& e : expected) {
        auto found = ddRef::make();
        store->search(all, found, plat::Variant(), 0, plat::Variant(store->asIDsystem(e.name)), 0, plat::Variant());
        // Exactly one record may carry the name: a missing picture gives 0 and a duplicate 2, and
        // both stop the test before the value is read.
        ASSERT_EQ(found->count(), 1) << e.name;
        auto bitmap = found->vlu().objectAs<pBitmap>();
        ASSERT_NE(bitmap, nullptr) << e.name;
        ASSERT_NE(bitmap->pic, nullptr) << e.name;
        EXPECT_EQ(bitmap->pic->Width(), e.width) << e.name;
        EXPECT_EQ(bitmap->pic->Height(), e.height) << e.name;
    }
}

}  // namespace
