// The idea banks' readers and draws: card, labels and records files cut at CR
// only, the hats that give every card once per cycle, the three draw modes
// and the traces of missing files.
#include <gtest/gtest.h>

#include <set>

#include "ideas/tests/hazFixture.h"

namespace {

using hazTest::IdeaFolder;
using hazTest::TraceLines;

// What one card of the file should hold: its text, and how many picture entries it has, whether or
// not a picture can be loaded for them.
struct Want {
    std::string text;
    int32_t pictures;  // picture entries
};

TEST(HazCardFiles, LinesAreCutAtCROnlyAndColumnsAtTab) {
    struct Case {
        const char* what;
        std::string bytes;
        bool pictureFolder;
        std::vector<Want> cards;
    };
    // In the first case the empty line and the line with two tabs give no card, and a tab with
    // nothing after it gives no picture entry. In the second a picture name counts as an entry
    // even though the bank has no picture folder. LF is never a line end: it stays in the text, as
    // "\nB" shows.
    const std::vector<Case> cases = {
        {"five lines, final CR", "A\ta.png\rB\rC\t\r\rD\tx\ty\r", true, {{"A", 1}, {"B", 0}, {"C", 0}}},
        {"no picture folder", "A\ta.png\rB", false, {{"A", 1}, {"B", 0}}},
        {"CR LF", "A\r\nB\r\nC", false, {{"A", 0}, {"\nB", 0}, {"\nC", 0}}},
        {"LF only", "A\nB\nC\n", false, {{"A\nB\nC\n", 0}}},
        {"texts untrimmed", "  x  \r", false, {{"  x  ", 0}}},
        {"empty file", "", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IdeaFolder haz;
        haz.file("bank", c.bytes);
        if (c.pictureFolder) haz.pictureFolder("bank");
        hazDeck deck("bank");
        EXPECT_FALSE(deck.badlyDamaged);
        EXPECT_EQ(deck.mode, 1);
        ASSERT_EQ(deck.d1.size(), c.cards.size());
        // `loaded` is the last card's index, so three cards give 2 and an empty file gives -1. An
        // empty file that exists is not damaged, as the expectation above states for the whole
        // table.
        EXPECT_EQ(deck.loaded, int32_t(c.cards.size()) - 1);
        for (size_t i = 0; i < c.cards.size(); ++i) {
            EXPECT_EQ(deck.d1[i]->txt, std::vector<std::string>{c.cards[i].text});
            EXPECT_EQ(deck.d1[i]->uBoundImage(), c.cards[i].pictures - 1);
        }
    }
}

// An entry and its image are two things. With a picture folder the entry holds a path even if no
// such file exists, and image() then gives null. Without a folder the entry itself is null, but it
// still takes its place in the list.
TEST(HazCardFiles, APictureEntryIsBoundToItsBanksFolderAndNullWithoutOne) {
    IdeaFolder haz;
    haz.file("with", "A\ta.png");
    haz.pictureFolder("with");
    haz.file("without", "A\ta.png");
    hazDeck with("with"), without("without");
    ASSERT_EQ(with.d1[0]->pic.size(), 1u);
    ASSERT_TRUE(with.d1[0]->pic[0]);
    EXPECT_EQ(with.d1[0]->pic[0]->fItem->path(), haz.dir() / "with" / "a.png");
    EXPECT_EQ(with.d1[0]->image(), nullptr);  // the file is not there
    ASSERT_EQ(without.d1[0]->pic.size(), 1u);
    EXPECT_EQ(without.d1[0]->pic[0], nullptr);
}

// Bank files come from outside: a picture name that would leave the
// picture folder gives a null entry, with a trace.
TEST(HazCardFiles, APictureNameThatIsNotAPlainFileNameGivesANullEntry) {
    for (const std::string name : {"../secret.png", "sub/a.png", "sub\\a.png", ".", ".."}) {
        SCOPED_TRACE(name);
        IdeaFolder haz;
        haz.file("bank", "A\t" + name);
        // The picture folder exists in this test, so a null entry can come only from the refused
        // name and not from a missing folder.
        haz.pictureFolder("bank");
        // Made before the deck, because the file is read, and the trace written, in the deck's
        // constructor.
        TraceLines trace;
        hazDeck deck("bank");
        ASSERT_EQ(deck.d1.size(), 1u);
        ASSERT_EQ(deck.d1[0]->pic.size(), 1u);
        EXPECT_EQ(deck.d1[0]->pic[0], nullptr);
        EXPECT_EQ(trace.starting("hazDeck: picture name").size(), 1u);
    }
}

// A record takes as many lines as there are labels. An empty line inside a record is an empty
// value, but where a new record would begin it is skipped: "N1", "", "A1" with two labels gives N1
// with an empty value, then a record of A1 alone. A final CR in the labels adds an empty third
// label, so records there take three lines.
TEST(HazRecords, RecordsTakeOneLinePerLabelAndSkipBlankSeparators) {
    struct Case {
        const char* what;
        std::string labels, records;
        std::vector<std::vector<std::string>> cards;
    };
    const std::vector<Case> cases = {
        {"two labels, two blank lines between", "NAME\rLOOK", "N1\rA1\r\r\rN2\rA2", {{"N1", "A1"}, {"N2", "A2"}}},
        {"an empty value, then a short record", "NAME\rLOOK", "N1\r\rA1", {{"N1", ""}, {"A1"}}},
        {"labels ending in CR: one more, empty, label", "NAME\rLOOK\r", "N1\rA1\rB1\rN2\rA2\rB2",
         {{"N1", "A1", "B1"}, {"N2", "A2", "B2"}}},
        {"empty records file", "NAME", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IdeaFolder haz;
        haz.file("recFLD", c.labels);
        haz.file("rec", c.records);
        hazDeck deck("recFLD", "rec");
        EXPECT_EQ(deck.mode, 1);
        ASSERT_TRUE(deck.fields);
        EXPECT_EQ(deck.fields->txt, hazDeck::cutAtCR(c.labels));
        ASSERT_EQ(deck.d1.size(), c.cards.size());
        for (size_t i = 0; i < c.cards.size(); ++i) EXPECT_EQ(deck.d1[i]->txt, c.cards[i]);
    }
    IdeaFolder haz;
    haz.file("recFLD", "NAME\rLOOK");
    haz.file("rec", "N1\r\rA1");
    hazDeck deck("recFLD", "rec");
    // Asking a short record for a text it lacks gives an empty string, and for a picture it lacks,
    // null. Callers may therefore go through all the labels without checking the record's length.
    EXPECT_EQ(deck.d1[1]->text(1), "");
    EXPECT_EQ(deck.d1[1]->text(5), "");
    EXPECT_EQ(deck.d1[1]->image(0), nullptr);
}

// The labels are read first, and without them the records file is not even tried, which the
// absence of a trace for rec.u8 shows. An empty labels file counts the same as none, since it
// gives no number of lines per record. Mode stays 0, and a draw then gives null but still leaves
// its "0 / 0" trace.
TEST(HazRecords, AMissingOrEmptyLabelsFileLeavesTheDeckUnread) {
    for (bool present : {false, true}) {
        SCOPED_TRACE(present ? "empty labels file" : "no labels file");
        IdeaFolder haz;
        if (present) haz.file("recFLD", "");
        haz.file("rec", "N1\rA1");
        TraceLines trace;
        hazDeck deck("recFLD", "rec");
        EXPECT_EQ(deck.mode, 0);
        EXPECT_TRUE(deck.d1.empty());
        EXPECT_EQ(trace.starting("ERROR!! file recFLD is absent or damaged").size(), 1u);
        EXPECT_TRUE(trace.starting("fi=nil or NOT fi.exists .... rec.u8").empty());
        EXPECT_EQ(deck.pickOne(), nullptr);
        EXPECT_EQ(trace.lines.back(), "----HAZARD PICKONE----0 / 0");
    }
}

// The text ends with a CR, and the empty line after it gives no card, so there are exactly twelve.
std::string twelveCards() {
    std::string s;
    for (int i = 0; i < 12; ++i) s += "card" + std::to_string(i) + "\r";
    return s;
}

// Drawn cards leave the hat, so twelve draws must give twelve different texts. The thirteenth
// finds the hat empty, fills it again and takes one card, which leaves 11 and sets the traced
// number back to 1.
TEST(HazDraws, TwelveDrawsGiveTwelveCardsThenANewCycle) {
    IdeaFolder haz;
    haz.file("bank", twelveCards());
    hazDeck deck("bank");
    TraceLines trace;
    std::set<std::string> seen;
    for (int i = 1; i <= 12; ++i) {
        const auto card = deck.pickOne();
        ASSERT_TRUE(card);
        seen.insert(card->text());
        EXPECT_EQ(trace.lines.back(), "----HAZARD PICKONE----" + std::to_string(i) + " / 12");
    }
    EXPECT_EQ(seen.size(), 12u);
    ASSERT_TRUE(deck.pickOne());
    EXPECT_EQ(trace.lines.back(), "----HAZARD PICKONE----1 / 12");
    EXPECT_EQ(deck.hat1.size(), 11u);
}

// Three draws from two cards empty the hat and go on into the next cycle. Three draws in a row
// hold one full cycle wherever they start, so both words appear; the four rounds try both starting
// points.
TEST(HazDraws, ACountBankMergesItsDrawsEvenFromTooFewCards) {
    IdeaFolder haz;
    haz.file("word", "sun\rmoon");
    hazDeck deck("word", 3);
    EXPECT_EQ(deck.mode, 3);
    EXPECT_EQ(deck.quantityToPick, 3);
    for (int k = 0; k < 4; ++k) {
        const auto card = deck.pickOne();
        ASSERT_TRUE(card);
        ASSERT_EQ(card->uBoundText(), 2);
        std::set<std::string> distinct(card->txt.begin(), card->txt.end());
        EXPECT_EQ(distinct, (std::set<std::string>{"sun", "moon"}));
        // The merged card must be a new one. Adding the other texts to one of the deck's own cards
        // would change that card for later draws.
        EXPECT_NE(card, deck.d1[0]);
        EXPECT_NE(card, deck.d1[1]);
    }
}

TEST(HazDraws, AFiveFileBankDrawsOneCardOfEachFile) {
    IdeaFolder haz;
    for (int i = 1; i <= 5; ++i) {
        haz.pictureFolder("tale" + std::to_string(i));
        haz.file("tale" + std::to_string(i),
                 i == 2 ? "friend" : "role" + std::to_string(i) + "\tp" + std::to_string(i) + ".png");
    }
    // The second file holds a text without a picture column, so the merged card has five texts but
    // four picture entries, with a bound of 3. Picture and text indexes part from there on.
    hazDeck deck("tale1", "tale2", "tale3", "tale4", "tale5");
    EXPECT_EQ(deck.mode, 5);
    EXPECT_EQ(deck.loaded, 0);
    const auto card = deck.pickOne();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->txt, (std::vector<std::string>{"role1", "friend", "role3", "role4", "role5"}));
    ASSERT_EQ(card->uBoundImage(), 3);
    // The second file gave no picture entry: picture 1 belongs to text 2.
    EXPECT_EQ(card->pic[1]->fItem->path().filename(), "p3.png");
}

// The bank can draw no more often than its shortest file allows, and the missing one has no cards,
// hence -1. Unlike a bank of one file, it is not marked damaged.
TEST(HazDraws, AFiveFileBankWithoutItsFirstFileIsShownButDrawsNothing) {
    IdeaFolder haz;
    for (int i = 2; i <= 5; ++i) haz.file("tale" + std::to_string(i), "x");
    TraceLines trace;
    hazDeck deck("tale1", "tale2", "tale3", "tale4", "tale5");
    EXPECT_EQ(trace.starting("fi=nil or NOT fi.exists .... tale1.u8").size(), 1u);
    EXPECT_FALSE(deck.badlyDamaged);
    EXPECT_EQ(deck.loaded, -1);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(deck.pickOne(), nullptr);
}

TEST(HazDraws, AMissingFileMarksTheDeckDamaged) {
    IdeaFolder haz;
    TraceLines trace;
    hazDeck deck("nothing");
    EXPECT_TRUE(deck.badlyDamaged);
    EXPECT_EQ(deck.loaded, -1);
    // The whole trace is compared, so a second message about the same file would fail the test
    // too.
    EXPECT_EQ(trace.lines, std::vector<std::string>{"fi=nil or NOT fi.exists .... nothing.u8"});
    EXPECT_EQ(deck.pickOne(), nullptr);
    EXPECT_EQ(trace.lines.size(), 1u);  // no pick trace when nothing can be drawn
}

// The first card has a null picture entry, the second has none. After the merge the null entry is
// there at index 0: entries are carried over even when empty. Emptying a card clears both lists,
// which puts both bounds back to -1.
TEST(HazCards, MergingAppendsTextsThenPictures) {
    auto a = std::make_shared<hazCard>("a", nullptr);
    hazCard b("b");
    b.add(*a);
    EXPECT_EQ(b.txt, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(b.uBoundImage(), 0);
    EXPECT_EQ(b.image(0), nullptr);
    EXPECT_EQ(b.text(), "b");
    b.empty();
    EXPECT_EQ(b.uBoundText(), -1);
    EXPECT_EQ(b.uBoundImage(), -1);
}

}  // namespace
