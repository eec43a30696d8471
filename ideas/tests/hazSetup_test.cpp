// The start-up of the idea banks: the base names of each edition, the reading
// order, and what a missing idea folder leaves.
#include <gtest/gtest.h>

#include "ideas/tests/hazFixture.h"
#include "foundation/mathAndGraphics.h"
#include "product/globDrelTexts.h"

namespace {

using hazTest::TraceLines;

// The tests switch the language and start-up sets the idea folder. Both are global, so SetUp saves
// them and TearDown puts them back.
class HazSetup : public ::testing::Test {
protected:
    // The text table is loaded once for the suite, as the tale labels are compared with its
    // entries. The folder override ends here because the tests use scratch folders.
    static void SetUpTestSuite() {
        plat::FolderItem::overrideApplicationFolder(JUX_PRODUCT_DATA_DIR);
        tableLoaded = globDrel::initGlobDrelTranslationDictionary();
        plat::FolderItem::overrideApplicationFolder({});
    }
    void SetUp() override {
        ASSERT_TRUE(tableLoaded);
        language_ = globDrel::theApplicationLanguage;
        folder_ = globDrel::hazardFolder;
        globDrel::hazMachine.clear();
    }
    void TearDown() override {
        globDrel::theApplicationLanguage = language_;
        globDrel::hazardFolder = folder_;
        globDrel::hazMachine.clear();
    }
    static inline bool tableLoaded = false;
    int32_t language_ = 0;
    std::optional<plat::FolderItem> folder_;
};

TEST_F(HazSetup, WithoutTheFolderEveryBankIsMadeEmptyAndDamaged) {
    struct Case {
        int32_t language;
        std::vector<std::string> files;
        std::vector<std::string> labels;
    };
    // The files stand in reading order. Sixteen names go with twelve decks because the five tale
    // files feed one deck. A record bank shows only its label file: charFLD is expected in the
    // trace, char is not.
    const std::vector<Case> cases = {
        {0,
         {"tale1", "tale2", "tale3", "tale4", "tale5", "titles", "topics", "starts", "images", "charFLD",
          "objeFLD", "placFLD", "actions", "word1", "word2", "word3"},
         {"charFLD", "objeFLD", "placFLD"}},
        {1,
         {"conte1", "conte2", "conte3", "conte4", "conte5", "titres", "sujets", "debuts", "images", "persFLD",
          "objeFLD", "lieuFLD", "actions", "mot1", "mot2", "mot3"},
         {"persFLD", "objeFLD", "lieuFLD"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The count of twelve below is for a single start-up, so the previous language's decks are
        // dropped first.
        globDrel::hazMachine.clear();
        globDrel::theApplicationLanguage = c.language;
        plat::testing::ScratchAppFolder app;
        // Must be in place before start-up runs, and is made anew for each language so that the
        // counts start from zero.
        TraceLines trace;
        globDrel::initHasardSystem();
        EXPECT_FALSE(globDrel::hazardFolder);
        EXPECT_EQ(trace.starting("ERROR: folder haz/ NOT present!").size(), 1u);
        std::vector<std::string> want;
        for (const auto& f : c.files) want.push_back("hazFolder=nil .... " + f + ".u8");
        // Comparing whole vectors also catches a wrong order, a repeated line or an extra one.
        EXPECT_EQ(trace.starting("hazFolder=nil"), want);
        std::vector<std::string> labelErrors;
        for (const auto& f : c.labels) labelErrors.push_back("ERROR!! file " + f + " is absent or damaged");
        EXPECT_EQ(trace.starting("ERROR!! file"), labelErrors);
        ASSERT_EQ(globDrel::hazMachine.size(), 12u);
        for (const auto& deck : globDrel::hazMachine) {
            EXPECT_TRUE(deck->badlyDamaged);
            EXPECT_EQ(deck->pickOne(), nullptr);
        }
        // The tale bank's labels are made, not read.
        ASSERT_TRUE(globDrel::hazMachine[3]->fields);
        // The upper bound is the last index, so 4 means five labels, one for each tale file.
        EXPECT_EQ(globDrel::hazMachine[3]->fields->uBoundText(), 4);
        EXPECT_EQ(globDrel::hazMachine[3]->fields->text(0), globDrel::MU("HZero"));
    }
}

TEST_F(HazSetup, EachEditionReadsItsOwnBaseNames) {
    struct Case {
        int32_t language;
        std::string records, labels, word;
    };
    for (const Case& c : {Case{0, "char", "charFLD", "word1"}, Case{1, "pers", "persFLD", "mot1"}}) {
        SCOPED_TRACE(c.language);
        globDrel::hazMachine.clear();
        globDrel::theApplicationLanguage = c.language;
        plat::testing::ScratchAppFolder app;
        const auto haz = app.path() / "haz";
        std::filesystem::create_directories(haz);
        auto write = [&](const std::string& base, const std::string& bytes) {
            // The temporary stream closes at the end of the statement, so the bytes are written
            // out before start-up reads them.
            std::ofstream(haz / (base + ".u8"), std::ios::binary) << bytes;
        };
        write(c.labels, "NAME\rLOOK");
        // One record of two lines, matching the two labels above; hence d1 has size 1 while
        // fields->txt has two entries.
        write(c.records, "Ann\rtall");
        write(c.word, "sun");
        globDrel::initHasardSystem();
        ASSERT_TRUE(globDrel::hazardFolder);
        ASSERT_EQ(globDrel::hazMachine.size(), 12u);
        EXPECT_EQ(globDrel::hazMachine[5]->d1.size(), 1u);
        EXPECT_EQ(globDrel::hazMachine[5]->fields->txt, (std::vector<std::string>{"NAME", "LOOK"}));
        EXPECT_FALSE(globDrel::hazMachine[5]->badlyDamaged);
        EXPECT_EQ(globDrel::hazMachine[9]->mode, 3);
        EXPECT_EQ(globDrel::hazMachine[9]->d1.size(), 1u);
        // No titles file was written: a missing file damages its own deck and leaves the
        // characters' deck usable.
        EXPECT_TRUE(globDrel::hazMachine[0]->badlyDamaged);
    }
}

TEST_F(HazSetup, TheColoursAreSet) {
    // The scratch folder has no haz inside, so the colours must be set even when no bank can be
    // read.
    plat::testing::ScratchAppFolder app;
    globDrel::initHasardSystem();
    EXPECT_EQ(globDrel::theHazardColor, mathAndGraphics::HSB(222, 62, 82));
    EXPECT_EQ(globDrel::theHazardColorDK, mathAndGraphics::HSB(222, 80, 20));
}

}  // namespace
