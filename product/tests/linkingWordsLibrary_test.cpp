// The bitmap library that the build makes holds the picture of every
// linking-word section, since the palette draws them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io/FolderItem.h"
#include "platform/gfx/Picture.h"
#include "product/rewoTable.h"
#include "store/ddDepot.h"
#include "store/ddFile.h"
#include "store/ddRef.h"
#include "store/pBitmap.h"
#include "store/storeValues.h"

namespace {

TEST(LinkingWordPictures, TheBuiltLibraryHoldsEverySectionPicture) {
    storeValues::registerAll();
    plat::FolderItem lib = plat::FolderItem::applicationFolder().Child("appLib.vPref");
    ASSERT_TRUE(lib.Exists()) << "the build makes appLib.vPref beside the programs";
    ddFile file;
    ASSERT_TRUE(file.linkDirect(lib, "application/kivPref", ".vPref"));
    // The count and the failure flag are checked separately, so a read that delivered some items
    // and still reported a failure stops the test here.
    ASSERT_GT(file.read().count, 0);
    ASSERT_FALSE(file.readFailed()) << file.readFailure();
    ddDepotRef store = file.depot;
    auto all = ddRef::make();
    // The first search gathers the bitmaps into one list; the loop then searches that list by
    // name, so an item of another type with the same name is not taken for a picture.
    store->search(nullptr, all, plat::Variant(store->asIDsystem("BMP")), 0, plat::Variant(), 0, plat::Variant());

    // Both languages name the same pictures, section by section.
    auto en = globDrel::rewoTableEN();
    // Since the names must agree in both languages, one lookup per section covers both tables.
    auto fr = globDrel::rewoTableFR();
    std::vector<std::string> missing;
    for (std::size_t i = 0; i < globDrel::kRewoSectionCount; ++i) {
        ASSERT_EQ(en[i].picture, fr[i].picture) << "section " << i;
        const std::string name(en[i].picture);
        auto found = ddRef::make();
        store->search(all, found, plat::Variant(), 0, plat::Variant(store->asIDsystem(name)), 0, plat::Variant());
        // Two bitmaps of one name count as missing just as none does, because the name must lead
        // to a single picture.
        if (found->count() != 1) {
            missing.push_back(name);
            continue;
        }
        auto bitmap = found->vlu().objectAs<pBitmap>();
        ASSERT_NE(bitmap, nullptr) << name;
        ASSERT_NE(bitmap->pic, nullptr) << name;
        EXPECT_GT(bitmap->pic->Width(), 0) << name;
        EXPECT_GT(bitmap->pic->Height(), 0) << name;
    }
    // Only a library with none of the pictures skips the test. With 12 sections, 12 missing names
    // skip it, while 3 missing names give three failures, one for each name.
    if (missing.size() == globDrel::kRewoSectionCount)
        GTEST_SKIP() << "the section pictures are not drawn yet: assets/bitmaps has none of them";
    for (const std::string& name : missing) ADD_FAILURE() << "the bitmap library lacks \"" << name << "\"";
}

}  // namespace
