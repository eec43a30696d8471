#include "panels/btnDrelSectionsGRP.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/kivView.h"

btnDrelSectionsGRP::btnDrelSectionsGRP(const std::shared_ptr<drelDocument>& document, const std::string& iconKey,
                                       const std::string& shadowKey, int32_t first, int32_t second, int32_t third,
                                       const std::string& tip)
    : btnDrelSections(document, iconKey, shadowKey, 0, tip) {
    grpViews = {bVContext::make(first, bVContext::kKeepPage), bVContext::make(second, bVContext::kKeepPage),
                bVContext::make(third, bVContext::kKeepPage)};
    vCUR = 0;
    viewRepresented = grpViews[0];
}

bVContextRef btnDrelSectionsGRP::viewInfo() {
    viewRepresented = grpViews[size_t(vCUR)];
    return viewRepresented;
}

void btnDrelSectionsGRP::checkInactive(const uiEventRef& ev) {
    uiCanvas* canvas = ev ? ev->stage : nullptr;
    if (canvas && canvas->theDialog) {
        inactif = true;
    } else {
        inactif = false;
        // Only the group's own sheets carry these identifiers, so a match
        // is a sheet of the group; the first entry that matches wins (a
        // group of two holds its second sheet twice).
        if (auto view = std::dynamic_pointer_cast<kivView>(canvas ? canvas->theDocument : nullptr)) {
            const int32_t id = view->pID();
            for (int32_t i = 0; i < 3; ++i) {
                if (grpViews[size_t(i)]->viewID == id) {
                    vCUR = i;
                    inactif = true;
                    break;
                }
            }
        }
        viewRepresented = grpViews[size_t(vCUR)];
    }
    state = inactif ? 1 : 0;
}
