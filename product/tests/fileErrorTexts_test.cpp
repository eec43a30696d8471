/*
 * Checks the wording of the boxes shown when a file cannot be read or written. The suite loads the
 * shipped translation table once, and each test routes the store's text hook to globDrel::MU, so
 * the texts built by fileMessages come from that table. Two tests compare built texts, one with a
 * given detail or none, one after a real failure to create a file. The last test unloads the table
 * to look at the fallback rows, then loads it again, because the dictionary is shared by the whole
 * program.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/io/FolderItem.h"
#include "product/fileErrorRows.h"
#include "product/globDrelTexts.h"
#include "store/fileMessages.h"
#include "store/textHook.h"
#include "testkit/ScratchFolders.h"

namespace {

// The read-error and write-error boxes' texts, from the shipped table in the
// language asked, whatever the language of the run.
class FileErrorTexts : public ::testing::Test {
protected:
    // The data folder stands in for the application folder only during the load. gtest runs this
    // once before the suite's first test, so the result is kept in a static for SetUp to check.
    static void SetUpTestSuite() {
        plat::FolderItem::overrideApplicationFolder(JUX_PRODUCT_DATA_DIR);
        loaded = globDrel::initGlobDrelTranslationDictionary();
        plat::FolderItem::overrideApplicationFolder({});
    }
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test's body, so no text is compared
        // against a table that did not load.
        ASSERT_TRUE(loaded);
        fileUtils::textInLanguageHook = [](const std::string& key, int language) {
            return globDrel::MU(key, language);
        };
    }
    // The hook is global and would otherwise stay in place for the suites that run afterwards.
    void TearDown() override { fileUtils::textInLanguageHook = nullptr; }
    static inline bool loaded = false;
};

struct BoxCase {
    bool reading;
    int language;
    fileMessages::Cause cause;
    std::string detail;
    std::string expected;
};

// The sentence about access restrictions stands before a reason of access
// only; any other reason stands alone.
TEST_F(FileErrorTexts, ExactBilingualTexts) {
    using fileMessages::Cause;
    // Nothing is done with this file before the texts are built, so its error code is still 0: the
    // case with an empty detail expects "(0)". The headings show only the last part of the path.
    plat::FolderItem file("/nowhere/notes.txt");
    // An access cause puts the detail in parentheses after the sentence; another cause shows it
    // bare. Language 7 expects the same French wording as language 1.
    const BoxCase cases[] = {
        {true, 0, Cause::Access, "access denied, error 13",
         "Cannot read the file [notes.txt]\n\nThis may be because of access restrictions, or because the file belongs "
         "to another user. (access denied, error 13)\nPlease choose another file."},
        {false, 0, Cause::Access, "42",
         "Cannot write the file [notes.txt]\n\nThis may be because of access restrictions, or because the file "
         "belongs to another user. (42)\nPlease try saving it under another name or in another place."},
        {false, 0, Cause::Other, "the disk is full, error 28",
         "Cannot write the file [notes.txt]\n\nthe disk is full, error 28\nPlease try saving it under another name "
         "or in another place."},
        {true, 0, Cause::Other, "UTF8-101",
         "Cannot read the file [notes.txt]\n\nUTF8-101\nPlease choose another file."},
        {true, 1, Cause::Access, "x",
         "Impossible de lire le fichier [notes.txt]\n\nCela vient peut-être de restrictions d'accès, ou le fichier "
         "appartient à un autre utilisateur. (x)\nChoisis un autre fichier."},
        {false, 1, Cause::Access, "",
         "Impossible d'écrire dans le fichier [notes.txt]\n\nCela vient peut-être de restrictions d'accès, ou le "
         "fichier appartient à un autre utilisateur. (0)\nEnregistre-le plutôt sous un autre nom ou à un autre "
         "endroit."},
        {false, 1, Cause::Other, "le fichier est endommagé",
         "Impossible d'écrire dans le fichier [notes.txt]\n\nle fichier est endommagé\nEnregistre-le plutôt sous un "
         "autre nom ou à un autre endroit."},
        {true, 7, Cause::Access, "y",
         "Impossible de lire le fichier [notes.txt]\n\nCela vient peut-être de restrictions d'accès, ou le fichier "
         "appartient à un autre utilisateur. (y)\nChoisis un autre fichier."},
    };
    for (const auto& c : cases) {
        const std::string text = c.reading ? fileMessages::readErrorText(file, c.language, c.detail, c.cause)
                                           : fileMessages::writeErrorText(file, c.language, c.detail, c.cause);
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(FileErrorTexts, EmptyDetailShowsTheFilesErrorCode) {
    // The parent folder does not exist, so the creation fails and leaves an error code in the file
    // object.
    plat::FolderItem file("/nonexistent-folder/x/notes.txt");
    EXPECT_EQ(file.CreateTextFile(), nullptr);
    // With a code of 0 the search below would look for "(0)", which an untouched file gives too.
    ASSERT_NE(file.LastErrorCode(), 0);
    std::string text = fileMessages::writeErrorText(file, 0, "", fileMessages::Cause::Access);
    EXPECT_NE(text.find("(" + std::to_string(file.LastErrorCode()) + ")"), std::string::npos) << text;
}

// The rows kept for the box about a table that cannot be read are the
// table's own, in both languages.
TEST_F(FileErrorTexts, TheRowsKeptForAMissingTableAreTheTables) {
    const char* keys[] = {"fileBoxReadHeading", "fileBoxWriteHeading", "fileBoxAccess", "fileBoxReadAdvice",
                          "fileBoxWriteAdvice"};
    // Copied while the shipped table is still loaded, since the load below drops its rows.
    std::string shipped[5][2];
    for (int k = 0; k < 5; ++k)
        for (int language = 0; language < 2; ++language) shipped[k][language] = globDrel::MU(keys[k], language);
    {
        plat::testing::ScratchAppFolder noTable;  // an application folder without the table
        EXPECT_FALSE(globDrel::initGlobDrelTranslationDictionary());
    }
    // A key without a row comes back as itself. This shows the shipped rows are gone, so the
    // comparison below really reads the kept ones.
    EXPECT_EQ(globDrel::MU("fileBoxReadHeading", 0), "fileBoxReadHeading");
    globDrel::defineFileErrorRows();
    for (int k = 0; k < 5; ++k)
        for (int language = 0; language < 2; ++language) {
            SCOPED_TRACE(keys[k]);
            // Without this, a key missing from both tables would pass, as both sides would be the
            // key itself.
            EXPECT_NE(shipped[k][language], keys[k]);
            EXPECT_EQ(globDrel::MU(keys[k], language), shipped[k][language]);
        }
    // Later tests need the shipped table back. The checks above are not fatal, so this is reached
    // even when one fails.
    plat::FolderItem::overrideApplicationFolder(JUX_PRODUCT_DATA_DIR);
    loaded = globDrel::initGlobDrelTranslationDictionary();
    plat::FolderItem::overrideApplicationFolder({});
}

}  // namespace
