// The link step: the whole story built from its store.
#include "canvas/ui.h"
#include "foundation/trace.h"
#include "platform/core/Clock.h"
#include "platform/base/Strings.h"
#include "product/globDrelTexts.h"
#include "fileboxes/questionBoxes.h"
#include "story/drelDocument.h"
#include "story/zoneButton.h"
#include "story/zoneViews.h"

namespace {

std::string wholeMs(double fromMicroseconds) {
    return plat::Str(int64_t((plat::Microseconds() - fromMicroseconds) / 1000.0));
}

const std::string kPlusLine = "+++++++++++++++++++++++";

// Whether the root holds any of a story's own records: its version, its
// permanent data or a zone's view. An older story lacks some of them; a
// store file of other objects holds none.
bool holdsAStory(ddStuff& root) {
    if (!root.at("APP_VERSION").isNil() || !root.at("PERM_DATA").isNil()) return true;
    for (const auto& zone : zoneViews::table())
        if (zone.viewKey && *zone.viewKey && !root.at(zone.viewKey).isNil()) return true;
    return false;
}

}  // namespace

std::vector<std::string> drelDocument::namesADocumentHolds() const {
    // The properties holdsAStory looks for: without their names in the
    // table, no record can give the root any of them.
    std::vector<std::string> names = {"APP_VERSION", "PERM_DATA"};
    for (const auto& zone : zoneViews::table())
        if (zone.viewKey && *zone.viewKey) names.emplace_back(zone.viewKey);
    return names;
}

int32_t drelDocument::translationSource(int32_t language) { return language == 0 ? 0 : 1; }

drelDocument::drelDocument() = default;

ddIDRef drelDocument::getMeThisID(const std::string& key) {
    plat::require(stuff, "drelDocument.getMeThisID: no root object");
    ddIDRef id = stuff->asIDat(key);
    if (id) return id;
    // A damaged story holds something else under the key: the view gets a
    // fresh identifier (the old value stays behind it in the store).
    trace::put("drelDocument: the value under " + key + " is not an identifier; a new one replaces it");
    id = depot->asIDsystem(plat::Variant());
    stuff->setAt(key, plat::Variant(id));
    return id;
}

void drelDocument::linkStuff() {
    const double started = plat::Microseconds();
    stuff = ddStuff::make();
    stuff->setGather(depot->asIDsystem(plat::Variant(std::string("DREL_DOCUMENT"))));
    if (f && f->vf && !holdsAStory(*stuff)) {
        // A store file, but of no story: a story made over it would write a
        // blank story over its bytes at the first save. Nothing is bound.
        trace::put("<error> drelDocument: the file holds no story: " + f->vf->NativePath());
        fileUtils::queryDlogNotFound(*f->vf, 2);
        errorReadingDoc = true;
        return;
    }
    linkStuffVersLang();
    if (errorReadingDoc) return;

    viewNamed.Clear();
    const std::array<kivViewRef, 10> made = makeZoneViews();
    const auto& zones = zoneViews::table();
    for (size_t i = 0; i < zones.size(); ++i) viewRegister(made[i], zones[i].zoneKey);
    translateContent();
    joinSheetGroups();
    makeZoneButtons();
    chooseFirstView();
    trace::put("DOC.LINKSTUFF time: " + wholeMs(started) + " ms");

    const double ideasStarted = plat::Microseconds();
    currentView = 0;
    makeIdeaBanks();
    trace::put("HAZARD BUILDUP time: " + wholeMs(ideasStarted) + " ms");
}

std::array<kivViewRef, 10> drelDocument::makeZoneViews() {
    drelDocumentRef self = std::static_pointer_cast<drelDocument>(shared_from_this());
    using globDrel::MU;
    auto sheet = [](const std::string& zone, const std::string& header) {
        zoneViewArgs a;
        a.paletteZone = zone;
        a.header = header;
        return a;
    };
    auto cards = [](const std::string& tag, const std::string& zone, const std::string& header) {
        zoneViewArgs a;
        a.mainFieldTag = tag;
        a.newCardName = MU("z3newno");
        a.paletteZone = zone;
        a.header = header;
        return a;
    };
    const std::array<zoneViewArgs, 10> args = {
        sheet("zon6", MU("zon6")),
        sheet("zon1", MU("zon1")),
        zoneViewArgs{},
        cards(MU("z3newlb"), "zon3", MU("zon3a")),
        cards(MU("z3newlb"), "zon3", MU("zon3c")),
        cards(MU("z3newlb"), "zon3", MU("zon3b")),
        cards(MU("z4newlb"), "zon4", MU("zon4a")),
        cards(MU("z4Bnewlb"), "zon4", MU("zon4b")),
        zoneViewArgs{},
        zoneViewArgs{},
    };
    const auto& zones = zoneViews::table();
    std::array<kivViewRef, 10> made{};
    for (size_t i = 0; i < zones.size(); ++i) {
        ui::progressRun(-1);
        ddIDRef id = getMeThisID(zones[i].viewKey);
        zoneViewMaker maker = zoneViews::maker(zones[i].viewKey);
        kivViewRef v = maker ? maker(self, id, args[i]) : nullptr;
        if (!v) v = zoneViews::makePlaceholder(int32_t(i) + 1);
        made[i] = v;
    }
    wriprocView = made[0];
    titleView = made[1];
    planView = made[2];
    charDBView = {made[3], made[4], made[5]};
    vocaDBView = {made[6], made[7], nullptr};
    editView = made[8];
    layoutView = made[9];
    return made;
}

void drelDocument::translateContent() {
    const int32_t appLang = globDrel::theApplicationLanguage;
    trace::put(kPlusLine);
    trace::put("TRANSLATION OF CONTENT");
    trace::put("    docLang = " + plat::Str(int64_t(docLang)));
    trace::put("    appLang = " + plat::Str(int64_t(appLang)));
    if (docLang == appLang) {
        trace::put("no need!");
    } else {
        // Only English (0) and French (1) have a dictionary: a story without a
        // recorded language, or with any other number, is taken as French.
        const int32_t from = translationSource(docLang);
        for (size_t i = 0; i < views.size(); ++i) {
            trace::put("++++view " + plat::Str(int64_t(i)));
            if (views[i]) views[i]->translateContent(from, appLang);
        }
        translatedOnOpen = true;
    }
    trace::put(kPlusLine);
    trace::put("");
    ui::progressRun(-1);
}

void drelDocument::joinSheetGroups() {
    using globDrel::MU;
    // The three character sheets share one zoom and scroll, and so do the two
    // vocabulary sheets.
    if (charDBView[0]) {
        if (charDBView[1]) charDBView[1]->ctx = charDBView[0]->ctx;
        if (charDBView[2]) charDBView[2]->ctx = charDBView[0]->ctx;
    }
    ui::progressRun(-1);
    if (storyHooks::sheetTabs)
        storyHooks::sheetTabs({{charDBView[0], MU("zon3a")}, {charDBView[1], MU("zon3c")}, {charDBView[2], MU("zon3b")}});
    ui::progressRun(-1);
    if (vocaDBView[0] && vocaDBView[1]) vocaDBView[1]->ctx = vocaDBView[0]->ctx;
    if (storyHooks::sheetTabs) storyHooks::sheetTabs({{vocaDBView[0], MU("zon4a")}, {vocaDBView[1], MU("zon4b")}});
    ui::progressRun(-1);
}

btnToolRef drelDocument::makeZoneButton(const zoneButtonEntry& entry) {
    drelDocumentRef self = std::static_pointer_cast<drelDocument>(shared_from_this());
    if (storyHooks::zoneButton) {
        if (btnToolRef b = storyHooks::zoneButton(self, entry)) return b;
    }
    return zoneButton::make(self, entry);
}

void drelDocument::makeZoneButtons() {
    using globDrel::MU;
    auto id = [](const kivViewRef& v) { return v ? v->pID() : 0; };
    const std::vector<zoneButtonEntry> entries = {
        {"PROCESS", "PROCESS", {id(wriprocView)}, MU("zon6")},
        {"PROJECT", "PROJECT", {id(titleView)}, MU("zon1")},
        {"CHAR", "LIDB", {id(charDBView[0]), id(charDBView[1]), id(charDBView[2])}, MU("zon3")},
        {"VOCA", "LIDB", {id(vocaDBView[0]), id(vocaDBView[1])}, MU("zon4")},
        {"PLAN", "PLAN", {id(planView)}, MU("zon2")},
        {"EDIT", "EDIT", {id(editView)}, MU("zon5")},
        {"LAYOUT3", "LAYOUT3", {id(layoutView)}, MU("zon9")},
    };
    for (const auto& entry : entries) zoneBtnAccess.push_back(makeZoneButton(entry));
}

void drelDocument::chooseFirstView() {
    const int32_t schedule = wriprocView ? wriprocView->pID() : 0;
    const int32_t n = permData->get(0);
    if (n == 0) {
        savedActive->viewID = schedule;
        permData->a[0] = schedule;
    } else {
        savedActive->viewID = n;
        if (viewID2index(n) == 0) {
            savedActive->viewID = schedule;
            permData->a[0] = schedule;
        } else if (layoutView && n == layoutView->pID()) {
            // The book layout is never the first view: its story is laid out
            // from the manuscript.
            const int32_t manuscript = editView ? editView->pID() : schedule;
            savedActive->viewID = manuscript;
            permData->a[0] = manuscript;
        }
    }
    ui::progressRun(-1);
}

void drelDocument::makeIdeaBanks() {
    ideaBanks = ideaBankTable::storyBanks();
    ideaSections = ideaBankTable::storySections();
    // The progress display moves on once for each group of banks (each has
    // its heading) and after the last bank, then once the dialog with its
    // headings is made.
    for (size_t group = 0; group < ideaSections.size(); ++group) ui::progressRun(-1);
    ui::progressRun(-1);
    if (storyHooks::ideaDialog)
        hazPanel = storyHooks::ideaDialog(std::static_pointer_cast<drelDocument>(shared_from_this()), ideaBanks,
                                          ideaSections);
    ui::progressRun(-1);
}
