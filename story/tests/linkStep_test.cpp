// The link step of a new and of a reopened story: the views and their
// identifiers, the permanent data, the translation and the first view.
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "storyFixture.h"
#include "docframe/drelDummy.h"
#include "store/ddFile.h"
#include "store/pPlainString.h"

using namespace storyTest;

namespace {

// Entry i - 1 belongs to views[i]: zon6 is view 1 and zon3c, which stands before zon3b, is view 5.
// The tests below use these positions as plain numbers, so a change of order here affects them
// too.
const std::vector<std::string> kZoneOrder = {"zon6",  "zon1",  "zon2", "zon3a", "zon3c",
                                             "zon3b", "zon4a", "zon4b", "zon5",  "zon9"};

// Replaces the story's "PERM_DATA" by a list the story does not own, so the
// save writes it as it stands.
void craftPermData(const drelDocumentRef& d, std::vector<int32_t> values) {
    // The new list goes into the stored entry only; d->permData is left alone, and the crafted
    // values are read when the file is opened again.
    auto list = ddArray::make();
    list->a = std::move(values);
    d->stuff->setAt("PERM_DATA", plat::Variant(list));
    d->setChanged(true);
}

std::vector<int32_t> viewIDs(const drelDocumentRef& d) {
    std::vector<int32_t> ids;
    // Starts at 1 because views[0] is null.
    for (size_t i = 1; i < d->views.size(); ++i) ids.push_back(d->views[i]->pID());
    return ids;
}

}  // namespace

class LinkStep : public StoryFixture {};

TEST_F(LinkStep, NewStoryMakesTenViewsAndOpensOnTheSchedule) {
    for (int32_t language : {0, 1}) {
        SCOPED_TRACE(language);
        setLanguage(language);
        // Zeroed for each language, since the 20 steps expected below are those of a single story.
        counter->steps = 0;
        docframeTest::TraceCatcher traces;
        auto d = newStory();
        // Eleven entries: the empty slot 0 and the ten views. The test stops here if the size
        // differs, as the loop below indexes up to 10.
        ASSERT_EQ(d->views.size(), 11u);
        EXPECT_EQ(d->views[0], nullptr);
        for (size_t i = 1; i <= 10; ++i) {
            EXPECT_EQ(d->views[i]->codeOfView, kZoneOrder[i - 1]);
            EXPECT_EQ(zoneView(d, int32_t(i))->key, kZoneOrder[i - 1]);
            EXPECT_EQ(d->views[i]->nameOfView(), globDrel::MU(kZoneOrder[i - 1]));
        }
        // The permanent data has two elements: the identifier of the current view, then the
        // language. The reopening tests rely on this layout.
        EXPECT_EQ(d->permData->a, (std::vector<int32_t>{d->wriprocView->pID(), language}));
        EXPECT_TRUE(traces.has("no need!"));
        EXPECT_TRUE(traces.has("pData IS EMPTY!!!!"));
        EXPECT_TRUE(traces.has("NEW DOCUMENT"));
        EXPECT_EQ(counter->steps, 20);
        // currentView is an index into views, while permData holds an identifier; index 1 is zon6,
        // the schedule.
        EXPECT_EQ(d->currentView, 1);
        EXPECT_EQ(d->view(), d->wriprocView);
        EXPECT_EQ(d->theCanvas()->theDocument, d->wriprocView);
        EXPECT_FALSE(d->changed());
        EXPECT_EQ(d->docAppVersion->text, "01.00.00");
        // The properties name the views of their zones.
        EXPECT_EQ(d->titleView->codeOfView, "zon1");
        EXPECT_EQ(d->charDBView[1]->codeOfView, "zon3c");
        EXPECT_EQ(d->charDBView[2]->codeOfView, "zon3b");
        EXPECT_EQ(d->vocaDBView[1]->codeOfView, "zon4b");
        EXPECT_EQ(d->layoutView->codeOfView, "zon9");
        // The three character sheets share one transform, the two vocabulary ones too.
        EXPECT_EQ(d->charDBView[1]->ctx, d->charDBView[0]->ctx);
        EXPECT_EQ(d->charDBView[2]->ctx, d->charDBView[0]->ctx);
        EXPECT_EQ(d->vocaDBView[1]->ctx, d->vocaDBView[0]->ctx);
        // The timing traces come in whole milliseconds.
        int timings = 0;
        for (const auto& l : traces.lines)
            if (l.rfind("DOC.LINKSTUFF time: ", 0) == 0 || l.rfind("HAZARD BUILDUP time: ", 0) == 0) {
                ++timings;
                // The search starts at position 5 to step over the dot of "DOC.", which is at
                // position 3; a dot found later would mean a fraction.
                EXPECT_EQ(l.find('.', 5), std::string::npos) << l;
                // The matched prefix guarantees more than three characters, so the subtraction
                // cannot wrap around.
                EXPECT_EQ(l.substr(l.size() - 3), " ms");
            }
        // Without this count the loop would also pass when no timing line was traced at all.
        EXPECT_EQ(timings, 2);
    }
}

TEST_F(LinkStep, MakersGetTheirArguments) {
    auto d = newStory();
    // The numbers are positions in kZoneOrder: 1 is zon6, 3 is zon2, 5 is zon3c, 7 is zon4a and 8
    // is zon4b.
    EXPECT_EQ(zoneView(d, 1)->args.paletteZone, "zon6");
    EXPECT_EQ(zoneView(d, 1)->args.header, globDrel::MU("zon6"));
    EXPECT_EQ(zoneView(d, 3)->args.paletteZone, "");
    EXPECT_EQ(zoneView(d, 5)->args.mainFieldTag, "NAME(S)");
    EXPECT_EQ(zoneView(d, 5)->args.newCardName, "Unnamed ");
    // A sheet takes the palette of its whole group, zon3, but keeps a header of its own, zon3c.
    // View 8 likewise takes zon4.
    EXPECT_EQ(zoneView(d, 5)->args.paletteZone, "zon3");
    EXPECT_EQ(zoneView(d, 5)->args.header, globDrel::MU("zon3c"));
    EXPECT_EQ(zoneView(d, 7)->args.mainFieldTag, "WORD");
    EXPECT_EQ(zoneView(d, 8)->args.mainFieldTag, "TOPIC");
    EXPECT_EQ(zoneView(d, 8)->args.paletteZone, "zon4");
}

TEST_F(LinkStep, IdeaBanksAsData) {
    auto d = newStory();
    // Stops the test on a wrong size, since entries up to index 13 are read below.
    ASSERT_EQ(d->ideaBanks.size(), 14u);
    EXPECT_TRUE(d->ideaBanks[5].rowBreak);
    EXPECT_TRUE(d->ideaBanks[9].rowBreak);
    EXPECT_EQ(d->ideaBanks[0].fieldTag, "TITLE");
    EXPECT_EQ(d->ideaBanks[4].cardBack, "card4cover");
    EXPECT_EQ(d->ideaBanks[4].qty, 1);
    EXPECT_TRUE(d->ideaBanks[4].scaleImage);
    EXPECT_EQ(d->ideaBanks[8].viewNumber, 33);
    EXPECT_EQ(d->ideaBanks[13].deck, 11);
    ASSERT_EQ(d->ideaSections.size(), 3u);
    EXPECT_EQ(d->ideaSections[2].firstBank, 8);
    EXPECT_EQ(d->hazPanel, nullptr);  // no dialog maker
}

// Reopening: the same identifiers, and the first view chosen from the one
// current at save.
TEST_F(LinkStep, ReopenKeepsIdentifiersAndChoosesTheFirstView) {
    struct Case {
        const char* current;   // zone current when saved
        const char* reopened;  // zone shown first after reopening
        std::vector<std::string> makersLeftOut;
    };
    const std::vector<Case> cases = {
        {"zon9", "zon5", {}},                 // the book layout opens on the manuscript
        {"zon3c", "zon3c", {}},               // objects on objects
        {"zon2", "zon6", {"DREL_PLAN_VIEW"}},  // a view gone from the story: the schedule
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        // All makers are put back for the story to be saved, because a case before may have left
        // some out.
        installMakers();
        auto d = newStory();
        const std::vector<int32_t> ids = viewIDs(d);
        // viewByName turns the zone code into the view's identifier; activating that view makes it
        // the one current at save.
        d->viewActivate(bVContext::make(d->viewByName(c.current)), nullptr, nullptr, nullptr);
        d->setChanged(true);
        const auto file = saveAs(d, std::string(c.current) + ".jux");
        // Makers are left out only between the save and the reopening, so the file names a current
        // view that the reopened story can no longer make.
        installMakers(c.makersLeftOut);
        docframeTest::TraceCatcher traces;
        auto r = openStory(file);
        ASSERT_FALSE(r->errorReadingDoc);
        std::vector<int32_t> reopened = viewIDs(r);
        // A zone without a maker gets a placeholder with an identifier of its own, so the lists
        // can agree only when every maker is there.
        if (c.makersLeftOut.empty()) {
            EXPECT_EQ(reopened, ids);
        }
        EXPECT_EQ(r->view()->codeOfView, c.reopened);
        // The stored identifier follows the view really shown: after a save on zon9 it is that of
        // zon5. This adjustment alone must not mark the story as changed.
        EXPECT_EQ(r->permData->a[0], r->view()->pID());
        EXPECT_TRUE(traces.has("no need!"));
        EXPECT_FALSE(r->changed());
    }
}

TEST_F(LinkStep, OtherLanguageStoryIsTranslatedAndChanged) {
    setLanguage(1);
    auto d = newStory();
    d->setChanged(true);
    const auto file = saveAs(d, "francais.jux");
    setLanguage(0);
    docframeTest::TraceCatcher traces;
    auto r = openStory(file);
    // Runs from 0, as the translation traces the empty slot as well as the ten views.
    for (int i = 0; i <= 10; ++i) EXPECT_TRUE(traces.has("++++view " + std::to_string(i))) << i;
    EXPECT_FALSE(traces.has("no need!"));
    // Each view is translated exactly once, from language 1 to language 0.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(zoneView(r, i)->translations, (std::vector<std::pair<int32_t, int32_t>>{{1, 0}})) << i;
    // The translation is a change without undo: the story differs from its file.
    EXPECT_TRUE(r->changed());
    EXPECT_TRUE(r->theWindow()->isModified());
    // A save writes the program's language.
    ASSERT_TRUE(r->save());
    // The file now carries language 0, the same as the interface, so this opening finds nothing to
    // translate and the story stays unchanged.
    auto again = openStory(file);
    EXPECT_EQ(again->permData->a[1], 0);
    EXPECT_FALSE(again->changed());
}

// Stored languages the link step must not trust, and the old one-element form.
TEST_F(LinkStep, StoredLanguagesOutsideTheTwoAreTranslatedFromFrench) {
    // Only 0 and 1 count as languages. Any other value, or none, is taken as 1 and translated from
    // there, even when the interface is 1 already: {0, 7} with interface 1 expects the pair {1,
    // 1}. A list of one element reads as language -1.
    struct Case {
        std::vector<int32_t> stored;
        int32_t interface;
        int32_t docLang;
        int32_t from;  // -1: no translation
        const char* trace;
    };
    const std::vector<Case> cases = {
        {{0}, 1, -1, 1, "pData IS OLD ! no language information..."},
        {{7}, 0, -1, 1, "pData = ddArray[7,-1]"},
        {{0, 0}, 1, 0, 0, "This document was made in ENGLISH!!"},
        {{0, 1}, 1, 1, -1, "Ce document a été créé en FRANÇAIS!!"},
        {{0, 7}, 0, 7, 1, "DocLang ?? 7"},
        {{0, 7}, 1, 7, 1, "The Dictionary of the language of the document doesn't exist!!!!  docLang=7"},
        {{0, INT32_MIN}, 1, INT32_MIN, 1, "DocLang ?? -2147483648"},
        {{0, -1}, 0, -1, 1, "DocLang ?? -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        setLanguage(c.interface);
        auto d = newStory();
        craftPermData(d, c.stored);
        const auto file = saveAs(d, "crafted.jux");
        // Set up after the save, so that only the traces of the opening are caught and not those
        // of newStory, which include "no need!".
        docframeTest::TraceCatcher traces;
        auto r = openStory(file);
        // The odd value is kept as read: a stored 7 leaves docLang at 7 although the translation
        // starts from 1.
        EXPECT_EQ(r->docLang, c.docLang);
        EXPECT_TRUE(traces.has(c.trace));
        // Either no translation or a single one to the interface language; {0, 0} with interface 1
        // gives the pair {0, 1}.
        const std::vector<std::pair<int32_t, int32_t>> expected =
            c.from < 0 ? std::vector<std::pair<int32_t, int32_t>>{}
                       : std::vector<std::pair<int32_t, int32_t>>{{c.from, c.interface}};
        for (int i = 1; i <= 10; ++i) EXPECT_EQ(zoneView(r, i)->translations, expected) << i;
        EXPECT_EQ(traces.has("no need!"), c.from < 0);
        // uBound is the last index, so the list has its language element after opening even when
        // one element was stored.
        ASSERT_GE(r->permData->uBound(), 1);
    }
}

TEST_F(LinkStep, PlaceholderZonesKeepTheirRecords) {
    installMakers({"DREL_PLAN_VIEW"});
    auto d = newStory();
    EXPECT_NE(std::dynamic_pointer_cast<drelDummyView>(d->planView), nullptr);
    // A placeholder's identifier is -(position + 10000), and zon2 is view 3.
    EXPECT_EQ(d->planView->pID(), -10003);
    EXPECT_EQ(d->viewByName("zon2"), -10003);
    // The stored record has its own number, separate from the placeholder's -10003, and it is this
    // record that must survive.
    ddIDRef planID = d->stuff->asIDat("DREL_PLAN_VIEW");
    ASSERT_TRUE(planID);
    const int32_t planNo = planID->no();
    // Written straight into the depot under the plan's record, since the placeholder is no real
    // plan view that could hold content.
    d->depot->directAdd(planID, d->depot->asIDsystem("CONTENT"), plat::Variant(pPlainString::make("plan content")));
    d->setChanged(true);
    const auto file = saveAs(d, "placeholder.jux");

    auto r = openStory(file);
    // A save may decline when nothing has changed, so either outcome is accepted here. The change
    // set next makes the following save a required one, which rewrites the file from a story that
    // knows the plan only as a placeholder.
    ASSERT_TRUE(r->save() || !r->changed());
    r->setChanged(true);
    ASSERT_TRUE(r->save());
    auto again = openStory(file);
    ddIDRef id = again->stuff->asIDat("DREL_PLAN_VIEW");
    ASSERT_TRUE(id);
    EXPECT_EQ(id->no(), planNo);
    // Gathers the record's fields directly, so the content can be read without a view for the
    // zone.
    auto plan = ddStuff::make();
    plan->setGather(id);
    auto content = plan->at("CONTENT").objectAs<pPlainString>();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->text, "plan content");
}

TEST_F(LinkStep, AllZonesPlaceholdersWithoutMakers) {
    zoneViews::clearMakers();
    auto d = newStory();
    // Positions 1 to 10 give -10001 to -10010, all distinct, and the schedule is still the first
    // view shown.
    for (int32_t i = 1; i <= 10; ++i) EXPECT_EQ(d->views[size_t(i)]->pID(), -(i + 10000));
    EXPECT_EQ(d->permData->a[0], -10001);
    EXPECT_EQ(d->currentView, 1);
}

namespace {

// Binary mode keeps line ends untranslated, so two results are equal only when the files match
// byte for byte.
std::string bytesOf(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// A store file that holds none of a story's records (no version, no
// permanent data, no view) is no story: refused with the not-a-story box,
// no window, its bytes as they were. An older story that lacks only some of
// them opens as before.
TEST_F(LinkStep, AStoreFileWithoutAnyStoryRecordIsRefusedAndAnOlderStoryOpens) {
    installMakers();
    const struct {
        const char* name;
        std::function<void(const ddDepotRef&)> fill;
    } others[] = {
        {"empty.jux", [](const ddDepotRef&) {}},
        {"others.jux",
         [](const ddDepotRef& dd) {
             auto note = pPlainString::make();
             note->text = "a note of another program";
             dd->directAdd(dd->asID("page"), dd->asIDsystem("NOTE"), plat::Variant(note));
             // The document's own record is present here but holds a field no story has, so the
             // refusal must depend on the fields and not on the record being there.
             dd->directAdd(dd->asIDsystem("DREL_DOCUMENT"), dd->asIDsystem("SOMETHING_ELSE"), 7);
         }},
    };
    for (const auto& c : others) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = scratch->file(c.name);
        ddDepotRef dd = ddDepot::make();
        c.fill(dd);
        auto f = ddFile::make(dd);
        f->linkDirect(plat::FolderItem(file), "", "");
        // The file must really have been written; otherwise the refusal below could come from a
        // missing file.
        ASSERT_GT(f->write(), 0);
        const std::string before = bytesOf(file);
        const size_t windows = plat::Window::frontToBack().size();
        // Boxes left from before are cleared, so the single one counted below belongs to this
        // opening.
        plat::testing::clearMessageBoxes();
        auto r = openStory(file);
        EXPECT_TRUE(r->errorReadingDoc);
        EXPECT_FALSE(r->theWindow());
        ASSERT_EQ(plat::testing::shownMessageBoxes().size(), 1u);
        EXPECT_EQ(plat::testing::shownMessageBoxes()[0].text,
                  fileUtils::quotedName(std::string(c.name)) + globDrel::MU("dlogNotJUXDoc") + ".");
        EXPECT_EQ(plat::Window::frontToBack().size(), windows);
        // The document is released before the bytes are read again, so a write made while it
        // closes would be noticed too.
        r.reset();
        EXPECT_EQ(bytesOf(file), before);
    }

    // A story saved before the version was stored: the rest is a story's.
    auto d = newStory();
    // Only the version goes; the permanent data and the views remain, which is enough for the file
    // to count as a story.
    d->stuff->remove("APP_VERSION");
    d->setChanged(true);
    const auto older = saveAs(d, "older.jux");
    plat::testing::clearMessageBoxes();
    docframeTest::TraceCatcher traces;
    auto r = openStory(older);
    EXPECT_FALSE(r->errorReadingDoc);
    EXPECT_TRUE(r->theWindow());
    EXPECT_TRUE(traces.has("OLDER DOCUMENT < 1.0.6"));
}
