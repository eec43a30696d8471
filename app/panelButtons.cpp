/*
 * Hands out the functions that build the panels' buttons and the linking-words palette, so the
 * layers that show them need not know the concrete classes. Each maker is a lambda without
 * captures that builds a new object when its layer calls it. Nothing is built while wiring.
 */
#include "app/panelButtons.h"

#include "cards/sheetButtons.h"
#include "ideas/btnMagicHat.h"
#include "manuscript/drelEditView.h"
#include "manuscript/manuscriptHooks.h"
#include "panels/btnBoldItalicUnderline.h"
#include "panels/btnDrelSectionsGRP.h"
#include "panels/btnPrintNow.h"
#include "panels/btnRewo.h"
#include "panels/btnZoomscale.h"
#include "panels/rewoDialog.h"
#include "panels/viewMenuButtons.h"
#include "story/storyHooks.h"

namespace juxStartup {

namespace {
// The hooks of the manuscript and the sheets pass a plain sprite, while the buttons take a
// rollOverDisplay. A sprite of another type gives null here.
rollOverDisplayRef tips(const uiSpriteRef& display) { return std::dynamic_pointer_cast<rollOverDisplay>(display); }
}  // namespace

// These assignments replace whatever maker was set before, while wireManuscriptButtons fills only
// empty hooks. In either order the makers set here win, and noteToolButton, not set here, keeps
// the one from there.
void wirePanelButtons() {
    // The zone bar: one view, or a group of two or three sheets.
    storyHooks::zoneButton = [](const drelDocumentRef& doc, const zoneButtonEntry& e) -> btnToolRef {
        // The number of view IDs picks the button: 3 or more make a group of the first three, 2 a
        // group of two. A single ID makes a plain button, and an empty list does so with view 0.
        const auto& ids = e.viewIDs;
        if (ids.size() >= 3) return btnDrelSectionsGRP::make(doc, e.iconKey, e.shadowKey, ids[0], ids[1], ids[2], e.tip);
        if (ids.size() == 2) return btnDrelSectionsGRP::make(doc, e.iconKey, e.shadowKey, ids[0], ids[1], e.tip);
        return std::make_shared<btnDrelSections>(doc, e.iconKey, e.shadowKey, ids.empty() ? 0 : ids[0], e.tip);
    };
    storyHooks::textStyleButton = [](const rollOverDisplayRef& d) -> btnToolRef {
        return btnBoldItalicUnderline::make(d);
    };
    storyHooks::printButton = [](const rollOverDisplayRef& d) -> btnToolRef { return btnPrintNow::make(d); };
    storyHooks::zoomButton = [](const rollOverDisplayRef& d) -> btnToolRef { return btnZoomscale::make(d); };

    // The manuscript's row: the magic hat, the linking words, the two menus.
    manuscriptHooks::magicHatButton = [](const uiSpriteRef& d) -> uiSpriteRef { return btnMagicHat::make(tips(d)); };
    manuscriptHooks::linkingWordsButton = [](const drelEditViewRef& v, const uiSpriteRef& d) -> uiSpriteRef {
        return btnRewo::make(v, tips(d));
    };
    manuscriptHooks::linkingWordsPalette = [](const drelEditViewRef& v) -> uiSpriteRef { return rewoDialog::make(v); };
    manuscriptHooks::elastickerMenuButton = [](const drelEditViewRef& v, const uiSpriteRef& d) -> uiSpriteRef {
        return btnMenuElastickers::make(v, tips(d));
    };
    manuscriptHooks::styleMenuButton = [](const drelEditViewRef& v, const uiSpriteRef& d) -> uiSpriteRef {
        return btnMenuStyles::make(v, tips(d));
    };

    // The card sheets' rows: the magic hat first, the schedule's task menu.
    sheetButtons::magicHatButton = [](const uiSpriteRef& d) -> uiSpriteRef { return btnMagicHat::make(tips(d)); };
    sheetButtons::taskMenuButton = [](const menuPopupTriggableRef& sheet, const uiSpriteRef& d) -> btnToolRef {
        return btnMenuTask::make(sheet, tips(d));
    };
}

}  // namespace juxStartup
