/*
 * Ties seven view keys to makers that build a card sheet from an identifier and the caller's
 * arguments. The makers capture nothing and ignore the document, so a sheet depends only on those
 * two inputs.
 */
#include "cards/cardSheets.h"

#include "cards/drelCharView.h"
#include "cards/drelProjView.h"
#include "cards/drelVocaView.h"
#include "cards/drelWPview.h"
#include "story/zoneViews.h"

namespace LiDB {

namespace {

// For sheets that also need the main field's tag and the name given to new cards.
template <class T>
zoneViewMaker sheetWithCards() {
    return [](const drelDocumentRef&, const ddIDRef& id, const zoneViewArgs& a) -> kivViewRef {
        return drelLiDBView::makeSheet<T>(id, a.mainFieldTag, a.newCardName, a.paletteZone, a.header);
    };
}

// Passes on only the palette zone and header; the tag and card name are dropped.
template <class T>
zoneViewMaker sheetOfItsOwn() {
    return [](const drelDocumentRef&, const ddIDRef& id, const zoneViewArgs& a) -> kivViewRef {
        return drelLiDBView::makeSheetInZone<T>(id, a.paletteZone, a.header);
    };
}

}  // namespace

void registerSheetMakers() {
    zoneViews::setMaker("DREL_WP2_VIEW", sheetOfItsOwn<drelWPview>());
    zoneViews::setMaker("DREL_PROJECT_VIEW", sheetOfItsOwn<drelProjView>());
    zoneViews::setMaker("DREL_CHAR_VIEW", sheetWithCards<drelCharView>());
    zoneViews::setMaker("DREL_PROP_VIEW", sheetWithCards<drelPropView>());
    zoneViews::setMaker("DREL_PLACE_VIEW", sheetWithCards<drelPlaceView>());
    zoneViews::setMaker("DREL_VOCA_VIEW", sheetWithCards<drelVocaView>());
    zoneViews::setMaker("DREL_HINT_VIEW", sheetWithCards<drelHintView>());
}

}  // namespace LiDB
