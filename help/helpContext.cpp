// The choice of the help page from the zone shown and the object edited.
#include "canvas/uiCanvas.h"
#include "docframe/kivDocuments.h"
#include "editing/uiEditor.h"
#include "help/globBulle.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "product/globDrelTexts.h"
#include "story/drelDocument.h"
#include "story/helpContextABLE.h"

namespace globBulle {

std::string helpForView;
int32_t helpForEditedObject = 0;

namespace {

// The sheet zones and what they fold to.
struct sheetZone {
    const char* key;
    const char* folded;
    int32_t object;
};
// The numbers do not follow the letters: "zon3c" gives 2 and "zon3b" gives 3. The folded keys
// "Zon3" and "Zon4" still meet the "zon3" and "zon4" rows of pageRows because zones are compared
// without regard to case.
const sheetZone sheetZones[] = {
    {"zon3a", "Zon3", 1}, {"zon3c", "Zon3", 2}, {"zon3b", "Zon3", 3}, {"zon4a", "Zon4", 1}, {"zon4b", "Zon4", 2},
};

// The labels of the project's first card, by the number they give.
struct projectLabel {
    const char* key;
    int32_t object;
};
const projectLabel projectLabels[] = {
    {"tplTit", 11}, {"tplSuj", 12}, {"tplTypReci", 13}, {"tplIntent", 14}, {"tplDest", 15}, {"tplMire", 16},
};

// Zone, edited-object number (-1: any), page.
struct pageRow {
    const char* zone;
    int32_t object;
    const char* page;
};
// Searched from the top, the first matching row winning. In "zon1", 1 to 4 are card positions and
// 11 to 16 come from projectLabels, so the two sets cannot collide.
const pageRow pageRows[] = {
    {"zon6", 0, "C0-03"},  {"zon6", 1, "C1-01"},  {"zon6", 2, "C2-01"},  {"zon6", 3, "C3-01"},
    {"zon6", 4, "C4-01"},  {"zon6", 5, "C5-01"},  {"zon6", 6, "C6-01"},  {"zon1", 1, "IG-1"},
    {"zon1", 2, "I00"},    {"zon1", 3, "I00"},    {"zon1", 4, "C6-01"},  {"zon1", 11, "C5-02"},
    {"zon1", 12, "C1-02"}, {"zon1", 13, "C1-09"}, {"zon1", 14, "C1-06"}, {"zon1", 15, "C1-07"},
    {"zon1", 16, "C1-08"}, {"zon3", 1, "C1-24"},  {"zon3", 2, "C2-07"},  {"zon3", 3, "C2-07"},
    {"zon4", 1, "C4-03"},  {"zon4", 2, "C4-02"},  {"zon2", 0, "C1-25"},  {"zon2", 2, "C1-25"},
    {"zon2", 1, "C1-26"},  {"zon5", 0, "IL-2"},   {"zon5", 1, "IL-2"},   {"zon5", 2, "C2-03"},
    {"zon9", -1, "C5-01"},
};

// The whole number a stage field's text starts with; 0 for none.
int32_t leadingNumber(const std::string& text) { return plat::toInt32(plat::Val(text)); }

}  // namespace

void contextualizeHelp(const uiEventRef& ev) {
    // Cleared before the early returns, so an event without a stage or a story document leaves ""
    // and 0, which no row matches, and the help opens at "I00".
    helpForView.clear();
    helpForEditedObject = 0;
    if (!ev || !ev->stage) return;
    uiCanvas* canvas = ev->stage;
    auto story = std::dynamic_pointer_cast<drelDocument>(kiv::documentOfCanvas(canvas));
    if (!story) return;
    kivDocumentRef keep = story;
    kivViewRef view = story->view();
    helpForView = story->viewFindName();

    // The object whose text the active editor edits, if any.
    uiSpriteRef edited;
    if (auto editor = std::dynamic_pointer_cast<uiEditor>(canvas->theEditor)) edited = editor->owner();
    auto* object = dynamic_cast<helpEditedABLE*>(edited.get());
    // Without an edited object kind falls back to cardField, which is why editingField and the
    // branches below test object as well.
    const auto kind = object ? object->helpKind() : helpEditedABLE::editedKind::cardField;
    const bool editingField = object && kind == helpEditedABLE::editedKind::cardField;
    auto* sheet = dynamic_cast<helpSheetABLE*>(view.get());

    if (plat::EqualsText(helpForView, "zon6")) {
        // A stage field starting with 3 leads to "C3-01". When no card field is being edited the
        // number stays 0, which has its own row, "C0-03".
        if (editingField && sheet) helpForEditedObject = leadingNumber(sheet->helpCardValue(edited, sheet->helpStageTag()));
    } else if (plat::EqualsText(helpForView, "zon1")) {
        // The shown card counts from 0 and the table from 1, leaving 0 for a view that is no
        // sheet.
        if (sheet) helpForEditedObject = sheet->helpShownCard() + 1;
        // Only the first card is refined by field. A label equal to the text of "tplDest" turns 1
        // into 15, page "C1-07"; a label found in no row keeps 1, page "IG-1".
        if (helpForEditedObject == 1 && editingField) {
            const std::string label = object->helpLabel();
            for (const projectLabel& row : projectLabels) {
                if (label == globDrel::MU(row.key)) {
                    helpForEditedObject = row.object;
                    break;
                }
            }
        }
    } else if (plat::EqualsText(helpForView, "zon2")) {
        if (object && kind == helpEditedABLE::editedKind::planElasticker) helpForEditedObject = 1;
        else if (object && kind == helpEditedABLE::editedKind::plan) helpForEditedObject = 2;
    } else if (plat::EqualsText(helpForView, "zon5")) {
        if (object && kind == helpEditedABLE::editedKind::page) helpForEditedObject = 1;
        else if (object && kind == helpEditedABLE::editedKind::note) helpForEditedObject = 2;
    } else {
        // A zone outside the list keeps its key and 0, as "zon9" does, whose row accepts any
        // number.
        for (const sheetZone& zone : sheetZones) {
            if (plat::EqualsText(helpForView, zone.key)) {
                helpForView = zone.folded;
                helpForEditedObject = zone.object;
                break;
            }
        }
    }
}

std::string getAppropriateHelp() {
    for (const pageRow& row : pageRows)
        if (plat::EqualsText(helpForView, row.zone) && (row.object < 0 || row.object == helpForEditedObject))
            return row.page;
    return "I00";
}

}  // namespace globBulle
