// The stored document format version: which stories open normally, which
// open as templates after a notice, which ask first; and the version numbers.
#include <climits>

#include "storyFixture.h"
#include "story/globVersion.h"

using namespace storyTest;

namespace {

// A saved story whose stored version is then replaced by the text (or
// removed), written back as it stands.
std::filesystem::path storyStamped(StoryFixture* f, const drelDocumentRef& d, const std::optional<std::string>& v,
                                   const std::filesystem::path& file) {
    // The save writes docAppVersion as it stands, so changing its text is enough. A nullopt takes
    // the whole entry out, which is not the same as an empty text: the two open differently.
    if (v)
        d->docAppVersion->text = *v;
    else
        d->stuff->remove("APP_VERSION");
    // The text was assigned directly, so the story is marked changed by hand. The story must
    // already have a file from saveAs, as no file dialog is answered here.
    d->setChanged(true);
    EXPECT_TRUE(d->saveFile());
    (void)f;
    return file;
}

}  // namespace

class StoryVersion : public StoryFixture {};

TEST_F(StoryVersion, OnlyMajorAndMinorDecide) {
    struct Case {
        std::optional<std::string> stored;
        int boxes;
        bool asTemplate;
    };
    // The program stands at 1.0.0. The 9 of 1.0.9 is a patch number and is ignored, while 0.99.5
    // has a lower major number and counts as older. The empty text and "abc" count as older too,
    // in line with calcVersion2Integer, which gives 0 for both. Only a missing entry gets the
    // milder treatment.
    const std::vector<Case> cases = {
        {"1.0.9", 0, false},    {"01.00.07", 0, false}, {std::nullopt, 0, false},  // no version counts 1.0.4
        {"0.99.5", 1, true},    {"", 1, true},          {"abc", 1, true},
    };
    for (int32_t language : {0, 1}) {
        // Set before the story is made and opened, so the boxes and the texts looked up for
        // comparison are in the same language.
        setLanguage(language);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.stored.value_or("<none>"));
            auto d = newStory();
            const auto file = saveAs(d, "Conte.jux");
            storyStamped(this, d, c.stored, file);
            // From the second case on, saveAs asks whether to replace Conte.jux. That box is
            // dropped here so that only those of the opening are counted.
            plat::testing::clearMessageBoxes();
            docframeTest::TraceCatcher traces;
            auto r = openStory(file);
            ASSERT_FALSE(r->errorReadingDoc);
            ASSERT_EQ(int(plat::testing::shownMessageBoxes().size()), c.boxes);
            EXPECT_EQ(r->openAsTemplate, c.asTemplate);
            if (c.asTemplate) {
                const auto& box = plat::testing::shownMessageBoxes()[0];
                // The version in brackets before the full stop.
                const std::string older = globDrel::MU("docV<appV");
                // The last character of the text, its full stop, is cut off and put back after the
                // brackets. A text "Older." with 0.99.5 becomes "Older (0.99.5).", and an empty
                // stored version leaves "()".
                EXPECT_EQ(box.text, older.substr(0, older.size() - 1) + " (" + *c.stored + ").");
                EXPECT_EQ(box.explanation, globDrel::MU("currentVersion") + "1.0.0. " + globDrel::MU("asTemplate"));
                EXPECT_EQ(box.buttons, std::vector<std::string>{" OK "});
                // A template takes the file's name without its extension, with "(?)" in front.
                EXPECT_EQ(r->f->docName, "(?)Conte");
                EXPECT_FALSE(r->f->vf);
            }
            // A missing version counts as 1.0.4, which is below 1.0.6, so this trace appears
            // although no box is shown.
            if (!c.stored) {
                EXPECT_TRUE(traces.has("OLDER DOCUMENT < 1.0.6"));
            }
            // Whatever the file held, the opened story carries the program's own format version,
            // which its next save will write.
            EXPECT_EQ(r->docAppVersion->text, "01.00.00");
            // Eleven entries: index 0, which is no view, and the views 1 to 10.
            EXPECT_EQ(r->views.size(), 11u);
        }
    }
}

TEST_F(StoryVersion, ANewerStoryAsksFirst) {
    for (int32_t language : {0, 1}) {
        setLanguage(language);
        for (bool goOn : {false, true}) {
            SCOPED_TRACE(goOn);
            auto d = newStory();
            const auto file = saveAs(d, "Neuf.jux");
            // The minor number alone makes this story newer: 1.1.0 is 10100 against 10000.
            storyStamped(this, d, "1.1.0", file);
            plat::testing::clearMessageBoxes();
            // The answer is an index into the buttons: 0 continues, 1 cancels. It has to be queued
            // before the opening, which shows the box while it runs.
            plat::testing::answerNextMessageBoxes({goOn ? 0 : 1});
            auto r = openStory(file);
            ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
            const auto& box = plat::testing::shownMessageBoxes()[0];
            // Before the exclamation mark, its space kept before it in French.
            EXPECT_EQ(box.text, language == 0 ? "This story was created by a newer version (1.1.0)!"
                                              : "Cette histoire a été créée par une version plus récente (1.1.0) !");
            EXPECT_EQ(box.explanation, globDrel::MU("currentVersion") + "1.0.0. " + globDrel::MU("prob&instab"));
            // The buttons speak the edition's language.
            const std::vector<std::string> buttons =
                language == 0 ? std::vector<std::string>{"Continue", "Cancel"} : std::vector<std::string>{"Continuer", "Annuler"};
            EXPECT_EQ(box.buttons, buttons);
            if (goOn) {
                EXPECT_FALSE(r->errorReadingDoc);
                EXPECT_TRUE(r->openAsTemplate);
                EXPECT_EQ(r->f->docName, "(?)Neuf");
                EXPECT_EQ(r->views.size(), 11u);
            } else {
                // Cancel ends the opening before any view is made, so only index 0 exists, and the
                // version is left as read instead of becoming 01.00.00.
                EXPECT_TRUE(r->errorReadingDoc);
                EXPECT_EQ(r->views.size(), 1u);  // no view, button or dialog
                EXPECT_TRUE(r->zoneBtnAccess.empty());
                EXPECT_EQ(r->theWindow(), nullptr);
                EXPECT_EQ(r->docAppVersion->text, "1.1.0");
                // The file keeps its version.
                plat::testing::answerNextMessageBoxes({0});
                // The boxes were not cleared, so this opening adds a second one. Its text names
                // the version, so equal texts mean that the file still holds 1.1.0.
                auto again = openStory(file);
                ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 2u);
                EXPECT_EQ(plat::testing::shownMessageBoxes()[1].text, plat::testing::shownMessageBoxes()[0].text);
            }
        }
    }
}

TEST_F(StoryVersion, ASaveWritesTheFormatVersion) {
    auto d = newStory();
    EXPECT_EQ(d->docAppVersion->text, "01.00.00");
    const auto file = saveAs(d, "Conte.jux");
    auto r = openStory(file);
    auto stored = r->stuff->at("APP_VERSION").objectAs<pPlainString>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->text, "01.00.00");
}

TEST_F(StoryVersion, PermanentDataKeepsWhatFollowsTheLanguage) {
    auto d = newStory();
    const auto file = saveAs(d, "Conte.jux");
    auto r = openStory(file);
    // An extra entry behind the two that the save writes itself. The expected list starts with the
    // identifier of the view current at the save, then 0 for the language, and 77 has to come
    // through untouched.
    r->permData->append(77);
    r->zoneGo(5);
    r->setChanged(true);
    ASSERT_TRUE(r->save());
    auto again = openStory(file);
    EXPECT_EQ(again->permData->a, (std::vector<int32_t>{r->editView->pID(), 0, 77}));
}

TEST(VersionNumbers, IntegerFormsSaturate) {
    struct Case {
        const char* text;
        int32_t integer;
    };
    // The integer is major * 10000 + minor * 100 + patch, so 1.0.4 gives 10004. A minor of 100
    // runs into the major: 1.100.0 gives 10000 + 10000, the same as 2.0.0. Leading digits count
    // and other text is 0, so "1.2beta.x" gives 10200. A fourth part is ignored, and a value too
    // large stays at INT32_MAX.
    const Case cases[] = {
        {"01.00.00", 10000}, {"1.0.4", 10004}, {"", 0}, {"abc", 0}, {"1.100.0", 20000}, {"2.0.0", 20000},
        {"99999999999.1.1", INT32_MAX}, {"1.2beta.x", 10200}, {"3", 30000}, {"1.2.3.4", 10203},
    };
    for (const auto& c : cases) {
        // A new catcher for each case, so that the trace of an earlier case with the same integer
        // cannot pass for this one.
        docframeTest::TraceCatcher traces;
        EXPECT_EQ(globApp::calcVersion2Integer(c.text), c.integer) << c.text;
        EXPECT_TRUE(traces.has("CALC_VERSION_2_INTEGER() = " + std::to_string(c.integer))) << c.text;
    }
    EXPECT_EQ(globApp::calcVersion2Integer(1, 0, 4), 10004);
    EXPECT_EQ(globApp::theDocumentFormatVersion, "01.00.00");
    // The text and the integer state the same version and have to be changed together: 01.00.00 is
    // 1 * 10000.
    EXPECT_EQ(globApp::docVersionBigInt, 10000);
}
