// The advice page chosen from the zone shown and the object being edited,
// over every row of the choice table, in both languages.
#include "BubbleTestSupport.h"
#include "editing/uiEditor.h"
#include "story/helpContextABLE.h"

using namespace helptest;

namespace {

// A card sheet: the card it shows and the stage value of the card that
// holds the edited field (fields it does not hold have no card).
class SheetView : public storyTest::TestZoneView, public helpSheetABLE {
public:
    int32_t shown = 0;
    uiSpriteRef heldField;
    std::string stage;
    std::string tag;
    int32_t helpShownCard() override { return shown; }
    // Answers with the stage only for the held field under the sheet's own tag; a sheet with an
    // empty tag, as zon1 has here, gives the empty string whatever is asked.
    std::string helpCardValue(const uiSpriteRef& field, const std::string& name) override {
        return field == heldField && name == tag && !tag.empty() ? stage : std::string();
    }
    std::string helpStageTag() override { return tag; }
};

class Edited : public uiSprite, public helpEditedABLE {
public:
    editedKind k = editedKind::cardField;
    std::string label;
    editedKind helpKind() const override { return k; }
    std::string helpLabel() override { return label; }
};

class FocusEditor : public uiEditor {
public:
    bool focusGetting(const uiEventRef&) override { return true; }
};

}  // namespace

class HelpContext : public BubbleFixture {
protected:
    void sheetMaker(const std::string& viewKey, const std::string& zone, const std::string& stageTag) {
        // zone and stageTag are captured by value because the maker can run after sheetMaker has
        // returned.
        zoneViews::setMaker(viewKey, [zone, stageTag](const drelDocumentRef&, const ddIDRef& id, const zoneViewArgs& a) {
            auto v = kivView::make<SheetView>(id);
            v->key = zone;
            v->args = a;
            v->tag = stageTag;
            return v;
        });
    }
};

TEST_F(HelpContext, EveryRowOfTheChoiceTable) {
    using K = helpEditedABLE::editedKind;
    struct Case {
        std::string zone;
        // Copied to SheetView::shown, so it has no effect where the zone's view is not a
        // SheetView.
        int32_t shownCard;
        std::string edited;  // "" nothing, "field", "field:<label key>", "other field", "elasticker", "plan", "page", "note"
        // Text the sheet reads back for the held field; it counts only where the sheet has a stage
        // tag, here zon6.
        std::string stage;
        std::string page;
    };
    // In zon6 the stage text picks the page: " 4 (corriger)" still gives C4-01, so the leading
    // blank and the trailing word are tolerated, an empty stage gives C0-03, and 7 gives I00.
    const std::vector<Case> cases = {
        {"zon6", 0, "", "", "C0-03"},
        {"zon6", 0, "field", "1", "C1-01"},
        {"zon6", 0, "field", "2", "C2-01"},
        {"zon6", 0, "field", "3", "C3-01"},
        {"zon6", 0, "field", "4", "C4-01"},
        {"zon6", 0, "field", "5", "C5-01"},
        {"zon6", 0, "field", "6", "C6-01"},
        {"zon6", 0, "field", " 4 (corriger)", "C4-01"},
        {"zon6", 0, "field", "", "C0-03"},
        {"zon6", 0, "field", "7", "I00"},
        {"zon6", 0, "other field", "4", "C0-03"},
        {"zon6", 0, "note", "4", "C0-03"},
        {"zon1", -1, "", "", "I00"},
        {"zon1", 0, "", "", "IG-1"},
        {"zon1", 0, "field", "", "IG-1"},
        {"zon1", 0, "field:tplTit", "", "C5-02"},
        {"zon1", 0, "field:tplSuj", "", "C1-02"},
        {"zon1", 0, "field:tplTypReci", "", "C1-09"},
        {"zon1", 0, "field:tplIntent", "", "C1-06"},
        {"zon1", 0, "field:tplDest", "", "C1-07"},
        {"zon1", 0, "field:tplMire", "", "C1-08"},
        {"zon1", 1, "", "", "I00"},
        {"zon1", 2, "", "", "I00"},
        {"zon1", 1, "field:tplTit", "", "I00"},
        {"zon1", 3, "", "", "C6-01"},
        {"zon1", 4, "", "", "I00"},
        {"zon3a", 0, "field", "", "C1-24"},
        {"zon3c", 0, "", "", "C2-07"},
        {"zon3b", 0, "field", "", "C2-07"},
        {"zon4a", 0, "", "", "C4-03"},
        {"zon4b", 0, "field", "", "C4-02"},
        {"zon2", 0, "elasticker", "", "C1-26"},
        {"zon2", 0, "plan", "", "C1-25"},
        {"zon2", 0, "", "", "C1-25"},
        {"zon5", 0, "page", "", "IL-2"},
        {"zon5", 0, "", "", "IL-2"},
        {"zon5", 0, "note", "", "C2-03"},
        {"zon9", 0, "", "", "C5-01"},
        {"zon9", 0, "note", "", "C5-01"},
    };
    // Before any reading: the master index.
    EXPECT_EQ(globBulle::getAppropriateHelp(), "I00");
    // The whole table runs once per language, because the labels given to the edited fields are
    // translated texts.
    for (int32_t language : {0, 1}) {
        setLanguage(language);
        sheetMaker("DREL_WP2_VIEW", "zon6", "z6 phase");
        sheetMaker("DREL_PROJECT_VIEW", "zon1", "");
        auto d = newStory(language + 1);
        auto canvas = d->theCanvas();
        auto ev = canvas->eventDraw;
        for (const Case& c : cases) {
            // Names the row in a failure message, as in "0 zon6 card 0 field [2]".
            SCOPED_TRACE(std::to_string(language) + " " + c.zone + " card " + std::to_string(c.shownCard) + " " +
                         c.edited + " [" + c.stage + "]");
            // The zone's view has to be active before d->view() is cast to SheetView below, or the
            // row's values would go to the previous row's view.
            d->viewOnlyActivate(ev, d->viewID2index(d->viewByName(c.zone)), -999);
            auto thing = std::make_shared<Edited>();
            // "field:tplTit" loses its first six characters, which leaves the key tplTit; its text
            // in the current language becomes the label.
            if (c.edited.rfind("field:", 0) == 0) thing->label = globDrel::MU(c.edited.substr(6));
            else if (c.edited == "field" || c.edited == "other field") thing->label = "RÉSUMÉ";
            const std::map<std::string, K> kinds = {{"elasticker", K::planElasticker},
                                                    {"plan", K::plan},
                                                    {"page", K::page},
                                                    {"note", K::note}};
            // Names outside the map, such as "field" and "other field", keep the default kind
            // cardField.
            if (kinds.count(c.edited)) thing->k = kinds.at(c.edited);
            if (auto sheet = std::dynamic_pointer_cast<SheetView>(d->view())) {
                sheet->shown = c.shownCard;
                // With no held field the sheet answers an empty stage, so the zon6 row "other
                // field" with stage 4 expects C0-03 and not C4-01.
                sheet->heldField = c.edited == "other field" ? nullptr : thing;
                sheet->stage = c.stage;
            }
            auto editor = std::make_shared<FocusEditor>();
            editor->resp = thing;
            // A row with nothing edited passes null. View and editor must both be in place before
            // contextualizeHelp works out the page.
            canvas->activateEditor(ev, c.edited.empty() ? nullptr : focusABLERef(editor));
            globBulle::contextualizeHelp(ev);
            EXPECT_EQ(globBulle::getAppropriateHelp(), c.page);
            // The sheet zones fold to their group.
            const std::string folded = c.zone.rfind("zon3", 0) == 0   ? "Zon3"
                                       : c.zone.rfind("zon4", 0) == 0 ? "Zon4"
                                                                      : c.zone;
            // zon3a, zon3b and zon3c must all read back as Zon3, with a capital Z, while zon1
            // stays zon1.
            EXPECT_EQ(globBulle::helpForView, folded);
            // Takes the editor away so that it does not stay active into the next row's change of
            // view.
            canvas->activateEditor(ev, nullptr);
        }
        // A view under no zone key gives the master index.
        globBulle::helpForView = "";
        // Cleared together with the view key, so that nothing of the last row is left when the
        // answer is read.
        globBulle::helpForEditedObject = 0;
        EXPECT_EQ(globBulle::getAppropriateHelp(), "I00");
    }
}
