#pragma once
// The ten zone views of a story and where they come from. Each zone view
// class lives above the story layer: its maker is registered here, keyed by
// the zone's view identifier key ("DREL_WP2_VIEW" ...), at start-up
// (app/wiring.cpp). A zone without a maker is shown by the placeholder view;
// its stored records stay in the store as they are and are written back
// unchanged.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "docframe/kivView.h"
#include "store/ddID.h"

class drelDocument;
using drelDocumentRef = std::shared_ptr<drelDocument>;

// One zone, in creation order.
struct zoneViewEntry {
    const char* viewKey;  // the root property that holds the view's identifier
    const char* zoneKey;  // the key it is registered under (also its name's text key)
};

// What the link step hands each maker beside the document and the view's
// identifier (empty where the zone's view takes none): the card sheets'
// palette zone, header text, main field tag and the name of a new card.
struct zoneViewArgs {
    std::string paletteZone;
    std::string header;
    std::string mainFieldTag;
    std::string newCardName;
};

using zoneViewMaker = std::function<kivViewRef(const drelDocumentRef&, const ddIDRef&, const zoneViewArgs&)>;

namespace zoneViews {

// schedule, project, plan, characters, objects, places, vocabulary,
// strategies, manuscript, book layout.
const std::array<zoneViewEntry, 10>& table();

// Registers (or, with an empty maker, removes) the maker of a zone's view.
void setMaker(const std::string& viewKey, zoneViewMaker maker);
// The maker of the zone, empty when none is registered.
zoneViewMaker maker(const std::string& viewKey);
void clearMakers();

// The placeholder view of the zone registered at that index of the story's
// views (1-based); it reports -(index + 10000) as its identifier number.
kivViewRef makePlaceholder(int32_t index);

}  // namespace zoneViews
