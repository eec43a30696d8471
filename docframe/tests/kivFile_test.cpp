// The document file binding: names, extensions and types, the preference
// file of the picture library, and reads and writes through the store file.
#include <gtest/gtest.h>

#include "DocframeTestSupport.h"
#include "docframe/kivFile.h"

namespace docframeTest {
namespace {

using KivFile = DocframeFixture;

// Checks how a document file object is bound to a path and then used. Opening sets the name, the
// type and the store file without needing the file to exist; reading and writing then move records
// between that file and a depot. The extension and type come from global settings with built-in
// fallbacks, and preference files use their own.
TEST_F(KivFile, NameOfTheBoundFileLosesOnlyItsLastExtension) {
    // Only the last dot counts, so "a.b.c" gives "a.b". A dot in first place starts the name and
    // not an extension, so ".hidden" stays whole.
    const std::pair<const char*, const char*> cases[] = {
        {"Mon histoire.jux", "Mon histoire"}, {"a.b.c", "a.b"}, {"readme", "readme"}, {".hidden", ".hidden"}};
    for (const auto& [file, name] : cases) {
        SCOPED_TRACE(file);
        auto f = kivFile::make();
        ASSERT_TRUE(f->open(plat::FolderItem(folder.file(file)), nullptr));
        EXPECT_EQ(f->docName, name);
        ASSERT_TRUE(f->ddf);
        EXPECT_EQ(f->ddf->fileType, "document/jux");
        EXPECT_EQ(f->ddf->fileExt, ".jux");
        EXPECT_FALSE(f->exists());  // bound, not yet on disk
        // Reading a bound file that is not on disk gives zero records and does not throw, unlike
        // reading with nothing bound.
        EXPECT_EQ(f->read().count, 0);
    }
}

TEST_F(KivFile, ExtensionAndTypeFallBackUntilTheProductSetsThem) {
    kiv::documentFileExtension.clear();
    kiv::documentFileType.clear();
    EXPECT_EQ(kiv::docFileExtension(), ".dd");
    EXPECT_EQ(kiv::docFileType(), "application/ddFile");
    EXPECT_EQ(kivFile::make()->withExtension("Conte"), "Conte.dd");
    // These are also the values that the name test above relies on.
    kiv::documentFileExtension = ".jux";
    kiv::documentFileType = "document/jux";
    EXPECT_EQ(kivFile::make()->withExtension("Conte"), "Conte.jux");
    EXPECT_EQ(kiv::docFileType(), "document/jux");
}

TEST_F(KivFile, NoFileOrAFolderBindsNothing) {
    auto f = kivFile::make();
    EXPECT_FALSE(f->open(std::nullopt, nullptr));
    EXPECT_FALSE(f->open(plat::FolderItem(), nullptr));
    // A missing file can be bound, but an existing folder is refused.
    EXPECT_FALSE(f->open(plat::FolderItem(folder.path()), nullptr));
    EXPECT_FALSE(f->vf);
    EXPECT_FALSE(f->ddf);
    EXPECT_FALSE(f->exists());
    // After a refused open there is no store file, so read and write throw: check the result of
    // open first.
    EXPECT_THROW(f->read(), plat::NilObjectException);
    EXPECT_THROW(f->write(), plat::NilObjectException);
}

TEST_F(KivFile, PreferenceFileIsBesideTheApplication) {
    auto f = kivFile::make();
    EXPECT_TRUE(f->openPref("appLib", nullptr));  // missing: still bound
    EXPECT_TRUE(f->isPref);
    EXPECT_EQ(f->docName, "appLib");
    ASSERT_TRUE(f->vf);
    EXPECT_EQ(f->vf->path(), folder.file("appLib.vPref"));
    EXPECT_EQ(f->ddf->fileType, "application/kivPref");
    EXPECT_FALSE(f->exists());

    auto g = kivFile::make();
    // Given a bare name, open adds the document extension and uses the same folder as openPref.
    EXPECT_TRUE(g->open("Conte", nullptr));
    EXPECT_EQ(g->vf->path(), folder.file("Conte.jux"));
}

TEST_F(KivFile, WriteThenReadGivesTheRecordsBack) {
    auto store = ddDepot::make();
    store->directAdd(store->asID("story"), store->asIDsystem("TITLE"), plat::Variant(pPlainString::make("Été")));
    auto f = kivFile::make();
    ASSERT_TRUE(f->open(plat::FolderItem(folder.file("Été.jux")), store));
    EXPECT_EQ(f->depot(), store);
    EXPECT_GT(f->write(), 0);
    EXPECT_TRUE(f->exists());

    auto g = kivFile::make();
    // With no depot passed in, the file supplies its own, reached through depot().
    ASSERT_TRUE(g->open(plat::FolderItem(folder.file("Été.jux")), nullptr));
    EXPECT_GT(g->read().count, 0);
    EXPECT_FALSE(g->readFailed());
    // Record indexes start at 1, so a last index of 1 means a single record.
    ASSERT_EQ(g->depot()->lastIndex(), 1);
    EXPECT_EQ(g->depot()->getV(1).objectAs<pPlainString>()->text, "Été");
}

}  // namespace
}  // namespace docframeTest
