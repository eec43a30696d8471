// Cards taken from another story file into a real story, in both editions:
// the cards of each sheet at the end of the matching sheet, twice when taken
// twice, relabelled from the other edition with their texts kept; files that
// cannot be read change nothing and say so.
#include "IdeaStoryFixture.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "docframe/kivFile.h"
#include "foundation/trace.h"
#include "store/ddDepot.h"
#include "store/fileMessages.h"

using namespace ideaStoryTest;

namespace {

class StoryImport : public IdeaStory {
protected:
    // Index in charDBView: characters, objects, places.
    static constexpr int32_t kCharacters = 0, kObjects = 1, kPlaces = 2;

    // A story saved in the scratch folder whose three sheets hold those
    // numbers of cards, each card's main field naming it ("<sheet> <n>") and
    // its description reading "text of <sheet> <n>".
    std::filesystem::path sourceStory(const std::string& name, int32_t characters, int32_t objects, int32_t places) {
        auto src = newStory(9);
        const int32_t wanted[] = {characters, objects, places};
        for (int32_t s = 0; s < 3; ++s) {
            drelLiDBViewRef sheetView = sheet(src, s);
            clearCards(src, sheetView);
            for (int32_t n = 0; n < wanted[s]; ++n) {
                sheetView->addNewRecord(eventOf(src), true);
                kivRecordRef card = sheetView->lastRecordAdded;
                card->setValue("z3newlb", std::to_string(s) + " " + std::to_string(n));
                card->setValue("z3 desc", "text of " + std::to_string(s) + " " + std::to_string(n));
            }
            EXPECT_EQ(cardCount(sheetView), wanted[s]);
        }
        const std::filesystem::path p = saveAs(src, name);
        src->close();
        return p;
    }
    static void clearCards(const drelDocumentRef& d, const drelLiDBViewRef& s) {
        s->showIndex();
        auto all = kivList::make();
        for (int32_t i = 0; i < cardCount(s); ++i) all->add(cardOf(s, i));
        s->selectReplace(all);
        s->clipClear(eventOf(d));
        ASSERT_EQ(cardCount(s), 0);
    }
    static std::array<int32_t, 3> counts(const drelDocumentRef& d) {
        return {cardCount(sheet(d, 0)), cardCount(sheet(d, 1)), cardCount(sheet(d, 2))};
    }
    static bool import(const drelDocumentRef& d, const std::filesystem::path& p, int32_t kind = 3) {
        return d->importRecords(eventOf(d), plat::FolderItem(p), kind);
    }
};

INSTANTIATE_TEST_SUITE_P(Editions, StoryImport, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) {
                             return std::string(productTest::languageName(i.param));
                         });

TEST_P(StoryImport, CardsOfEachSheetGoToTheEndOfItsMatchAndTwiceGivesTwice) {
    const auto file = sourceStory("other.jux", 2, 1, 0);
    auto d = newStory();
    const auto start = counts(d);
    ASSERT_TRUE(import(d, file));
    const std::array<int32_t, 3> once = {start[0] + 2, start[1] + 1, start[2]};
    EXPECT_EQ(counts(d), once);
    EXPECT_EQ(d->view(), d->charDBView[kCharacters]);
    EXPECT_EQ(cardOf(sheet(d, kCharacters), start[0])->value("z3newlb"), "0 0");
    EXPECT_EQ(cardOf(sheet(d, kCharacters), start[0] + 1)->value("z3newlb"), "0 1");
    EXPECT_EQ(cardOf(sheet(d, kObjects), start[1])->value("z3 desc"), "text of 1 0");
    // The copies are cards of this story: new identifiers of its own store.
    kivRecordRef copy = cardOf(sheet(d, kCharacters), start[0]);
    ASSERT_TRUE(copy->privID);
    EXPECT_EQ(copy->privID->dd(), d->depot);

    ASSERT_TRUE(import(d, file));
    const std::array<int32_t, 3> twice = {start[0] + 4, start[1] + 2, start[2]};
    EXPECT_EQ(counts(d), twice);
    EXPECT_EQ(cardOf(sheet(d, kCharacters), start[0] + 3)->value("z3newlb"), "0 1");
    d->close();
}

TEST_P(StoryImport, AStoryOfTheOtherEditionIsRelabelledAndItsTextsKept) {
    const int32_t here = lang(), there = 1 - lang();
    useLanguage(there);
    const auto file = sourceStory("other-edition.jux", 1, 1, 1);
    useLanguage(here);
    auto d = newStory();
    const auto start = counts(d);
    ASSERT_TRUE(import(d, file));
    for (int32_t s = 0; s < 3; ++s) {
        kivRecordRef card = cardOf(sheet(d, s), start[size_t(s)]);
        ASSERT_TRUE(card) << s;
        for (const char* tag : {"z3newlb", "z3 desc"}) {
            kivFieldRef f = card->findField(tag);
            ASSERT_TRUE(f) << tag;
            EXPECT_EQ(f->label(), MU(tag)) << s << " " << tag;
            EXPECT_NE(f->label(), globDrel::MU(tag, there)) << tag;
        }
        EXPECT_EQ(card->value("z3 desc"), "text of " + std::to_string(s) + " 0");
    }
    d->close();
}

// An older story's cards may hold control characters no text shows (pasted
// before they were left out): the imported cards come without them, the tab
// and the line ends kept.
TEST_P(StoryImport, ImportedCardsLeaveOutControlCharacters) {
    auto src = newStory(9);
    drelLiDBViewRef sheetView = sheet(src, kCharacters);
    clearCards(src, sheetView);
    sheetView->addNewRecord(eventOf(src), true);
    sheetView->lastRecordAdded->setValue("z3newlb", "Zo\x01\x7F\x1F\u00e9");
    sheetView->lastRecordAdded->setValue("z3 desc", "une\x0B ligne\tet\rune autre");
    const std::filesystem::path file = saveAs(src, "older.jux");
    src->close();
    auto d = newStory();
    const int32_t start = cardCount(sheet(d, kCharacters));
    ASSERT_TRUE(import(d, file));
    kivRecordRef card = cardOf(sheet(d, kCharacters), start);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->value("z3newlb"), "Zo\u00e9");
    EXPECT_EQ(card->value("z3 desc"), "une ligne\tet\rune autre");
    d->close();
}

TEST_P(StoryImport, AFileThatIsNoReadableStoryShowsTheReadErrorAndChangesNothing) {
    const std::filesystem::path deleted = sourceStory("deleted.jux", 1, 1, 1);
    std::filesystem::remove(deleted);
    const std::filesystem::path text = scratch->file("notes.jux");
    std::ofstream(text) << "Dear diary, this is not a story.\n";
    // A store file of the program that holds no story.
    const std::filesystem::path foreign = scratch->file("foreign.jux");
    {
        auto f = kivFile::make();
        ASSERT_TRUE(f->open(plat::FolderItem(foreign), nullptr));
        ddDepotRef store = f->depot();
        store->directAdd(store->asID("something"), store->asIDsystem("ELSE"), plat::Variant(int32_t(1)));
        ASSERT_GT(f->write(), 0);
    }
    const std::string heading = fileMessages::readErrorText(plat::FolderItem(deleted), lang(), "").substr(0, 20);
    // Chosen in the dialog, which hands back only a file that exists (the
    // missing one is imported by its name below).
    for (const auto& p : {text, foreign}) {
        auto d = newStory();
        d->zoneGo(0);
        kivViewRef shown = d->view();
        const auto start = counts(d);
        plat::testing::clearMessageBoxes();
        plat::testing::answerNextFileDialogs({plat::FolderItem(p)});
        ASSERT_TRUE(window(d)->fileImportRecords(0));
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u) << p;
        EXPECT_EQ(plat::testing::shownMessageBoxes()[0].text.substr(0, 20), heading) << p;
        EXPECT_EQ(counts(d), start) << p;
        EXPECT_EQ(d->view(), shown) << p;
        EXPECT_FALSE(d->changed()) << p;
        EXPECT_FALSE(import(d, p)) << p;
        d->close();
    }
    // The box says why: a missing file, a folder, a pipe (refused at once:
    // nothing writes into it).
    const std::filesystem::path shelf = scratch->file("shelf.jux"), pipe = scratch->file("pipe.jux");
    std::filesystem::create_directory(shelf);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    for (const auto& [p, why] : {std::pair{deleted, fileMessages::reasonOf(ENOENT)},
                                 std::pair{shelf, fileMessages::reason("fileWhyNotAFile", EISDIR)},
                                 std::pair{pipe, fileMessages::reason("fileWhyNotAFile", EINVAL)}}) {
        auto d = newStory();
        plat::testing::clearMessageBoxes();
        EXPECT_FALSE(import(d, p)) << p;
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u) << p;
        EXPECT_NE(plat::testing::shownMessageBoxes()[0].text.find(why), std::string::npos)
            << plat::testing::shownMessageBoxes()[0].text;
        d->close();
    }
}

TEST_P(StoryImport, TheCommandMarksTheStoryChangedOnlyWhenACardCame) {
    struct Case {
        int32_t characters, objects, places;
        bool changed;
    };
    const Case cases[] = {{1, 0, 0, true}, {0, 0, 1, true}, {0, 0, 0, false}};
    for (const Case& c : cases) {
        const auto file = sourceStory("cmd.jux", c.characters, c.objects, c.places);
        auto d = newStory();
        const auto start = counts(d);
        plat::testing::clearMessageBoxes();
        plat::testing::answerNextFileDialogs({plat::FolderItem(file)});
        ASSERT_TRUE(window(d)->fileImportRecords(0));
        EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
        const std::array<int32_t, 3> now = {start[0] + c.characters, start[1] + c.objects, start[2] + c.places};
        EXPECT_EQ(counts(d), now);
        EXPECT_EQ(d->changed(), c.changed) << c.characters << c.objects << c.places;
        // No undo leads back to the story as it was before the cards came.
        EXPECT_FALSE(d->undoMem()->undoPossible());
        d->close();
    }
}

TEST_P(StoryImport, AnotherKindImportsNothing) {
    const auto file = sourceStory("kinds.jux", 1, 1, 1);
    auto d = newStory();
    const auto start = counts(d);
    for (int32_t kind : {0, 2, 5}) {
        EXPECT_FALSE(import(d, file, kind)) << kind;
        EXPECT_EQ(counts(d), start) << kind;
    }
    d->close();
}

}  // namespace
